/*
 * Works out each place at call time from its override or a default, and loads the settings file
 * again for each value, so nothing is kept here between calls. file() builds on assets(), so
 * moving the bundle folder also moves the default settings file.
 */
#include "core/game_settings.hpp"

#include "platform/files/file_system.hpp"

namespace grotto::game_settings {

namespace {

using Rule = platform::SettingsFile::Rule;

std::string required(const char* key, Rule rule) {
  return platform::SettingsFile::load(file()).require(key, rule);
}

}  // namespace

std::string assets() {
  return assets_folder.empty() ? platform::executable_folder() + "/StreamingAssets" : assets_folder;
}

std::string resources() {
  return resources_folder.empty() ? platform::executable_folder() + "/resources" : resources_folder;
}

std::string file() {
  return settings_file.empty() ? assets() + "/grotto.ini" : settings_file;
}

std::string cipher_key() {
  return required("cipher_key", Rule::letters_or_digits_16);
}
std::string cipher_iv() {
  return required("cipher_iv", Rule::letters_or_digits_16);
}
std::string bundle_password() {
  return required("bundle_password", Rule::password_19);
}
std::string speech_program() {
  // get with value_or, unlike the require used by the other settings, accepts a missing entry.
  return platform::SettingsFile::load(file()).get("speech_program").value_or("");
}

}  // namespace grotto::game_settings
