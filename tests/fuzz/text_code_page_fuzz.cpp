// Text of unknown encoding (`file_cont::ReadTextFile`): fuzzed bytes in a file are decoded as
// UTF-8, Shift_JIS, UTF-16LE, UTF-16BE and EUC-JP. The result is valid UTF-8, is the decoding of
// the code page it names, and no other code page gives a shorter text (an earlier one wins a
// tie); `file_ENcode` names the same code page.

#include <string>

#include "core/file_cont.hpp"
#include "platform/text/code_page.hpp"
#include "platform/text/utf8.hpp"
#include "tests/fuzz/fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace grotto;
  fuzz::Scratch& scratch = fuzz::setup();
  const std::string path = scratch / "text.txt";
  fuzz::write_input(path, data, size);
  platform::CodePage chosen{};
  const std::string text = file_cont::ReadTextFile(path, chosen);
  fuzz::require(platform::utf8::valid(text), "the text read is UTF-8");
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string fallback = "\xEF\xBF\xBD[FALLBACK]";
  fuzz::require(platform::decode(bytes, chosen, fallback) == text,
                "the text is the decoding of the code page named");
  bool before = true;
  for (platform::CodePage page :
       {platform::CodePage::utf8, platform::CodePage::shift_jis, platform::CodePage::utf16le,
        platform::CodePage::utf16be, platform::CodePage::euc_jp}) {
    if (page == chosen) {
      before = false;
      continue;
    }
    const std::size_t other = platform::decode(bytes, page, fallback).size();
    fuzz::require(before ? other > text.size() : other >= text.size(),
                  "no other code page gives a shorter text");
  }
  fuzz::require(file_cont::file_ENcode(path) == chosen, "file_ENcode names the same code page");
  return 0;
}
