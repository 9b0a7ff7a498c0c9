// Outside pictures from the user's data folder: checked decoding, nothing for bad files.

#include <cstdlib>

#include "tests/core/files_fixture.hpp"

namespace grotto::file_cont {
namespace {

using testing::FilesTest;
using GetImageFile = FilesTest;

TEST_F(GetImageFile, DecodesAPngAndRefusesWhatIsNot) {
  const char* root = std::getenv("GROTTO_SOURCE_DIR");
  platform::Bytes png = platform::read_file(std::string(root ? root : ".") +
                                            "/tests/platform/files/fixtures/two_pixels.png");
  FILE_OUTPUT_BYTE("pic/good.png", png);
  auto image = GET_IMAGE_FLIE("pic/good.png");
  ASSERT_TRUE(image.has_value());
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 1);

  platform::Bytes huge = png;
  // Bytes 16 to 19 of a PNG hold the width, highest byte first, so 2 becomes 0x7F000002, or
  // 2130706434. The decoder must refuse this size.
  huge[16] = 0x7F;  // width 2^30 and more
  FILE_OUTPUT_BYTE("pic/huge.png", huge);
  // The signature and the header chunk take 33 bytes, so a cut at 40 ends inside the start of the
  // next chunk.
  FILE_OUTPUT_BYTE("pic/short.png", platform::Bytes(png.begin(), png.begin() + 40));
  FILE_OUTPUT_BYTE("pic/text.png", string_byte("not a picture at all"));
  for (const char* path : {"pic/huge.png", "pic/short.png", "pic/text.png"}) {
    log.clear();
    EXPECT_EQ(GET_IMAGE_FLIE(path), std::nullopt) << path;
    EXPECT_EQ(log.error_count(), 1u) << path;
  }
  log.clear();
  // A missing picture gives nullopt without an error line, whereas each bad file above logs
  // exactly one.
  EXPECT_EQ(GET_IMAGE_FLIE("pic/missing.png"), std::nullopt);
  EXPECT_EQ(log.error_count(), 0u);
}

}  // namespace
}  // namespace grotto::file_cont
