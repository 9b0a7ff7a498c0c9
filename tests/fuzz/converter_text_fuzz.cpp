// The script converters over any text: the main-text converter's `syori` (ill-formed UTF-8, no
// speaker lines, lone "：", runs of line feeds, "＄" chunks and angle brackets included) and the
// reverse converter's `syori` over every block of its script as the loader cuts it, and over the
// blocks of the fuzzed text read as a script. Whatever the text: no crash; CR LF line ends
// convert as LF; and for dialogue in UTF-8 that the script format can hold as text (no "＄",
// "＜", "<", "＊", "/" or CR), every non-empty line without a colon or ">" comes back whole as a
// line of the reversed text. (In ill-formed UTF-8 a speaker line may not be found: a pattern
// cannot match across an ill-formed byte, so such text is only checked not to crash.)

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "data/split_text.hpp"
#include "devtools/play_daihon_0bunsyou.hpp"
#include "devtools/play_daihon_6gyakumodosi.hpp"
#include "platform/text/utf8.hpp"
#include "script/play_text_com.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

std::string reversed(play_daihon_6gyakumodosi& reverse, const std::string& script) {
  std::string out;
  for (const play_text_com::one_datas& block : play_text_com::read_txt_str(script).data_list) {
    std::string paragraph = reverse.syori(block.moto_str);
    if (!paragraph.empty()) out += paragraph + "\n\n\n";
  }
  return out;
}

bool holds_any(std::string_view text, std::initializer_list<std::string_view> marks) {
  for (std::string_view mark : marks)
    if (text.find(mark) != std::string_view::npos) return true;
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);

  play_daihon_0bunsyou main_text;
  const std::string script = main_text.syori(text);
  if (text.find('\r') == std::string::npos) {
    fuzz::require(main_text.syori(fuzz::with_crlf(text)) == script, "CR LF converts as LF");
  }

  play_daihon_6gyakumodosi reverse;
  const std::string back = reversed(reverse, script);
  (void)reversed(reverse, text);

  if (platform::utf8::valid(text) && !holds_any(text, {"＄", "＜", "<", "＊", "/", "\r"})) {
    std::unordered_set<std::string_view> lines;
    for (std::string_view line : data_text::split(back, "\n")) lines.insert(line);
    for (std::string_view line : data_text::split(text, "\n")) {
      if (line.empty() || holds_any(line, {"：", ":", "＞", ">"})) continue;
      fuzz::require(lines.contains(line), "every spoken line comes back");
    }
  }
  return 0;
}
