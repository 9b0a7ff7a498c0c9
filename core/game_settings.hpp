#pragma once

// Where the game finds its bundles, its built-in resources and its settings file ("grotto.ini"),
// and the checked settings. The command line (--assets, --resources, --settings) sets the places;
// left empty, they are "StreamingAssets/" and "resources/" beside the executable and
// "grotto.ini" in the bundle folder.

#include <string>

#include "platform/files/settings_file.hpp"

namespace grotto::game_settings {

inline std::string assets_folder;
inline std::string resources_folder;
inline std::string settings_file;

std::string assets();
std::string resources();
std::string file();

// Each reads the settings file and checks its value (16 ASCII letters or digits for the key and
// IV, 19 of a-z and _ for the password). A missing file or a missing or malformed value throws
// platform::SettingsError naming the setting, never its value.
std::string cipher_key();
std::string cipher_iv();
std::string bundle_password();
// The path of the speech-synthesis program the developer tools start ("speech_program"); empty
// when the file does not set it. A missing settings file throws platform::SettingsError.
std::string speech_program();

}  // namespace grotto::game_settings
