// The scripted input format (`--input` files): a fuzzed text read by InputScript::parse. A text
// that is refused names, in its error, a line that the text has ("NAME:LINE: ..."); a text that
// is read plays its first 300 frames against a lister that offers two boxes from frame 40 on,
// so the anchored lines (box, tap until box, +N, quit, the time-out) all act, nothing fails and
// the pointer and the wheel stay finite numbers ("nan" and "inf" are refused as positions).

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/input.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr std::string_view source = "fuzz.input";

// The line an error names, or 0 when it names none.
std::size_t line_named(const std::string& error) {
  if (error.rfind(std::string(source) + ":", 0) != 0) return 0;
  const char* from = error.data() + source.size() + 1;
  const char* to = error.data() + error.size();
  std::size_t line = 0;
  auto r = std::from_chars(from, to, line);
  return r.ec == std::errc() && r.ptr != to && *r.ptr == ':' ? line : 0;
}

std::size_t lines_of(std::string_view text) {
  std::size_t n = 1;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);
  std::string error;
  auto script = platform::InputScript::parse(text, source, &error);
  if (!script) {
    const std::size_t line = line_named(error);
    fuzz::require(line >= 1 && line <= lines_of(text), "a refused text names one of its lines");
    return 0;
  }
  std::uint64_t frame = 0;
  script->set_box_lister([&frame] {
    std::vector<platform::InputScript::OfferedBox> boxes;
    if (frame >= 40) {
      boxes.push_back({"下のメニュータイトル_はじめから_クリック", "メニュー＿はじめから", 180, 55,
                       frame / 50});
      boxes.push_back({"box", "", 640, 360, frame / 50});
    }
    return boxes;
  });
  platform::InputState input;
  for (frame = 1; frame <= 300 && !script->quit_request(); ++frame) {
    input.begin_frame();
    script->apply(frame, input);
    fuzz::require(std::isfinite(input.pointer().x) && std::isfinite(input.pointer().y) &&
                      std::isfinite(input.wheel()),
                  "the pointer and the wheel are finite");
  }
  return 0;
}
