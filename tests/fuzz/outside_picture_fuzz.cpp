// The outside-picture loader: file_cont::GET_IMAGE_FLIE on fuzzed bytes in the local data folder
// gives nothing (and a log line) or a picture within the size cap whose pixels fill it exactly.

#include <string>

#include "core/file_cont.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::Scratch& scratch = fuzz::setup();
  fuzz::write_input(scratch / "picture.png", data, size);
  auto image = file_cont::GET_IMAGE_FLIE("picture.png");
  if (image) {
    fuzz::require(image->width >= 1 && image->width <= platform::max_image_side &&
                      image->height >= 1 && image->height <= platform::max_image_side,
                  "picture size outside the cap");
    fuzz::require(image->rgba.size() == static_cast<std::size_t>(image->width) *
                                            static_cast<std::size_t>(image->height) * 4,
                  "pixels do not fill the picture");
  }
  return 0;
}
