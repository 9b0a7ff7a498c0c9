/*
 * Turns the text of a settings file into a map of trimmed keys and values and hands the values
 * out, either as they are or checked against a rule. load reads the file and passes its text to
 * parse, which fills the map; get and require only look things up afterwards. Failures leave as
 * SettingsError, with the read error translated so that callers have one type to catch.
 */
#include "platform/files/settings_file.hpp"

#include <algorithm>

#include "platform/files/file_system.hpp"

namespace grotto::platform {

namespace {

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The carriage return is dropped at the end only, which makes lines ending in CR LF parse like
  // lines ending in LF.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

}  // namespace

SettingsFile SettingsFile::load(const std::string& path) {
  std::string text;
  try {
    text = read_text(path);
  } catch (const FileError& e) {
    throw SettingsError(std::string("cannot read settings: ") + e.what());
  }
  return parse(text, path);
}

SettingsFile SettingsFile::parse(std::string_view text, const std::string& path) {
  SettingsFile file;
  file.path_ = path;
  // The byte order mark has to go before the first line is cut, or it would become part of the
  // first key.
  if (text.starts_with(utf8_bom)) text.remove_prefix(utf8_bom.size());
  int line_no = 0;
  while (!text.empty()) {
    auto end = text.find('\n');
    std::string_view line = trim(text.substr(0, end));
    // On a last line without a newline, end is npos: the substr above took the whole rest, and the
    // empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++line_no;
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    auto eq = line.find('=');
    std::string_view key = eq == std::string_view::npos ? line : trim(line.substr(0, eq));
    if (eq == std::string_view::npos || key.empty()) {
      throw SettingsError("settings file " + path + " line " + std::to_string(line_no) +
                          ": expected key = value");
    }
    // Only the first "=" splits, so "a = b=c" gives the key a and the value "b=c". An empty value,
    // as in "a =", is accepted here.
    std::string_view value = trim(line.substr(eq + 1));
    // emplace leaves an existing entry alone and reports false, which is how a repeated key is
    // noticed.
    if (!file.values_.emplace(std::string(key), std::string(value)).second) {
      throw SettingsError("settings file " + path + " line " + std::to_string(line_no) +
                          ": setting " + std::string(key) + " is given twice");
    }
  }
  return file;
}

std::optional<std::string> SettingsFile::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

std::string SettingsFile::require(std::string_view key, Rule rule) const {
  std::string where = "setting " + std::string(key) + " in " + path_;
  auto value = get(key);
  if (!value) throw SettingsError(where + " is missing");
  // Stays false for a rule without a case below, so such a value is refused.
  bool ok = false;
  const char* expect = "";
  switch (rule) {
    case Rule::letters_or_digits_16:
      expect = " must be 16 ASCII letters or digits";
      ok = value->size() == 16 && std::all_of(value->begin(), value->end(), [](char c) {
             return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
      break;
    case Rule::password_19:
      expect = " must be 19 characters of a-z and _";
      ok = value->size() == 19 && std::all_of(value->begin(), value->end(), [](char c) {
             return (c >= 'a' && c <= 'z') || c == '_';
           });
      break;
  }
  if (!ok) throw SettingsError(where + expect);
  return *value;
}

}  // namespace grotto::platform
