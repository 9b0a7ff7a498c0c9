#pragma once

// The four asset bundles, one index from asset key to bundle, and every asset request of the
// game by path, with the built-in resources (the loose staged tree) as the fallback.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/files/asset_tree.hpp"
#include "platform/files/bundle.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::asseting {

// One index entry: the extension of the asset's name (after its first ".") and its bundle.
struct aset_data {
  std::string kakutyousi;
  std::shared_ptr<platform::Bundle> bandle;
};

// Asset key (lower-case entry name before its first ".") -> entry.
inline std::unordered_map<std::string, aset_data> asset_datas;
// Bundle name -> loaded bundle, in load order.
inline platform::OrderedMap<std::string, std::shared_ptr<platform::Bundle>> asset_band;
inline const std::string aset_path = "assets/editor/resources/";

// What a lookup gives: the asset's bytes and its extension ("png", "txt", "b.png"). Decoding is
// the caller's.
struct asset {
  std::vector<std::uint8_t> bytes;
  std::string kakutyousi;
};

// When d::asseting_flag is 1: closes the bundles loaded before (a soft reset runs this again),
// makes both dictionaries new and loads "pic", "db", "text", "sound" from the bundle folder.
// A missing bundle, a wrong password or a bad setting throws.
void main_load();

// The asset for path (below the resources root, without extension, such as "asset/pic/a"):
// from the bundles when d::asseting_flag is 1 and the index holds it, else from the built-in
// resources; nothing when neither has it.
std::optional<asset> load(const std::string& path);

// The entry names of the loaded bundle band_name ("db"), in archive order; empty when it is not
// loaded.
std::vector<std::string> band_asset_names(const std::string& band_name);

// The built-in resources, indexed once per root (game_settings::resources()).
const platform::LooseTree& resources();

}  // namespace grotto::asseting
