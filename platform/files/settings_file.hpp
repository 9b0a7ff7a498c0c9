#pragma once

// The settings file: UTF-8 lines "key = value"; blank lines and lines starting with "#" or ";"
// are ignored. Values may hold secrets, so no message here ever contains one: errors name the
// file, the line and the key.

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace grotto::platform {

class SettingsError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SettingsFile {
 public:
  // Throws SettingsError when the file cannot be read, a line is not "key = value" or a key is
  // given twice; the message names the file, the line number and the key, never a value.
  static SettingsFile load(const std::string& path);

  // Parses text as if read from a file named path.
  static SettingsFile parse(std::string_view text, const std::string& path);

  const std::string& path() const { return path_; }
  std::optional<std::string> get(std::string_view key) const;

  // The value of key, which must be there and follow rule; else SettingsError naming the key
  // and the rule.
  enum class Rule {
    letters_or_digits_16,  // exactly 16 ASCII letters or digits (a cipher key or IV)
    password_19,           // exactly 19 characters of [a-z_] (the bundle password)
  };
  std::string require(std::string_view key, Rule rule) const;

 private:
  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace grotto::platform
