// The settings file ("grotto.ini", `platform::SettingsFile::parse`): a fuzzed text is read or
// refused. A refused text names the file and a line it has, and its message is made of the file
// name, the line number and a key only, never a value (the values may be secrets); a read text
// answers every "key = value" line with its value, trimmed, and the checked reading of the cipher
// settings refuses with the setting's name and the file only.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/settings_file.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

const std::string source = "fuzz.ini";

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

struct line {
  std::string key, value;
};

// The "key = value" lines, as a reader must see them (comments and blank lines left out).
std::vector<line> lines_of(std::string_view text, std::size_t* count) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<line> out;
  *count = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view l = trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++*count;
    if (l.empty() || l.front() == '#' || l.front() == ';') continue;
    auto eq = l.find('=');
    if (eq == std::string_view::npos) continue;
    out.push_back({std::string(trim(l.substr(0, eq))), std::string(trim(l.substr(eq + 1)))});
  }
  return out;
}

// Whether a refusal of the text is one of the parser's messages, made of the file name, a line
// number and a key of the text only: then it holds no value.
bool parse_refusal(const std::string& message, const std::vector<line>& lines) {
  const std::string start = "settings file " + source + " line ";
  if (!message.starts_with(start)) return false;
  std::size_t at = start.size();
  while (at < message.size() && message[at] >= '0' && message[at] <= '9') ++at;
  const std::string rest = message.substr(at);
  if (rest == ": expected key = value") return true;
  for (const line& l : lines) {
    // what() is a C string: a key holding "\0" reads up to it.
    std::string expected = ": setting " + l.key + " is given twice";
    expected.resize(std::min(expected.size(), expected.find('\0')));
    if (rest == expected) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  const std::string text = fuzz::text_of(data, size);
  std::size_t count = 0;
  const std::vector<line> lines = lines_of(text, &count);
  try {
    platform::SettingsFile file = platform::SettingsFile::parse(text, source);
    for (const line& l : lines) {
      fuzz::require(file.get(l.key) == l.value, "every line answers with its value");
    }
    for (const char* key : {"cipher_key", "cipher_iv"}) {
      try {
        fuzz::require(
            file.require(key, platform::SettingsFile::Rule::letters_or_digits_16) == *file.get(key),
            "a checked value is the value");
      } catch (const platform::SettingsError& e) {
        const std::string where = "setting " + std::string(key) + " in " + source;
        const std::string message = e.what();
        fuzz::require(message == where + " is missing" ||
                          message == where + " must be 16 ASCII letters or digits",
                      "a refused setting names the setting and the file, no value");
      }
    }
  } catch (const platform::SettingsError& e) {
    const std::string message = e.what();
    fuzz::require(message.starts_with("settings file " + source + " line "),
                  "a refused text names the file and the line");
    const std::size_t named =
        std::stoul(message.substr(("settings file " + source + " line ").size()));
    fuzz::require(named >= 1 && named <= count, "the line named is one of the text's");
    fuzz::require(parse_refusal(message, lines), "a refused text names no value");
  }
  return 0;
}
