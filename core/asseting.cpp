/*
 * Turns an asset path into bytes. main_load fills a shared index from the bundles; load asks that
 * index first and falls back to the loose tree kept by resources(). Unless d::asseting_flag is 1
 * the index is neither filled nor asked, so main_load has to run before a bundled asset can be
 * found.
 */
#include "core/asseting.hpp"

#include "core/d.hpp"
#include "core/game_settings.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/unicode.hpp"

namespace grotto::asseting {

void main_load() {
  if (d::asseting_flag != 1) return;
  // Dropping the old dictionaries closes the bundles of the previous start-up.
  asset_datas = {};
  // Both maps share ownership of the bundles, so both are emptied before a new one is opened.
  asset_band = {};
  std::string password = d::andoro_flag > 0 ? std::string() : game_settings::bundle_password();
  std::string folder = game_settings::assets();
  for (std::string_view name : platform::bundle_names) {
    std::string path = folder + "/" + std::string(name);
    std::shared_ptr<platform::Bundle> bundle = d::andoro_flag > 0
                                                   ? platform::Bundle::open_plain(path)
                                                   : platform::Bundle::open(path, password, name);
    asset_band[std::string(name)] = bundle;
    for (const std::string& entry : bundle->names()) {
      auto [key, extension] = platform::split_asset_name(entry);
      // The first bundle to bring a key keeps it; the same key in a later bundle is ignored.
      asset_datas.try_emplace(key, aset_data{extension, bundle});
    }
  }
}

std::vector<std::string> band_asset_names(const std::string& band_name) {
  const std::shared_ptr<platform::Bundle>* bundle = asset_band.find(band_name);
  if (!bundle || !*bundle) return {};
  return (*bundle)->names();
}

const platform::LooseTree& resources() {
  static std::optional<platform::LooseTree> tree;
  std::string root = game_settings::resources();
  // A changed root setting rebuilds the tree in place, so callers should not keep the reference
  // across such a change.
  if (!tree || tree->root() != root) tree.emplace(root);
  return *tree;
}

std::optional<asset> load(const std::string& path) {
  if (d::asseting_flag == 1) {
    // Index keys are lower-case: "asset/pic/A" is looked up as
    // "assets/editor/resources/asset/pic/a".
    std::string key = platform::to_lower(aset_path + path);
    if (auto it = asset_datas.find(key); it != asset_datas.end()) {
      const aset_data& entry = it->second;
      try {
        return asset{entry.bandle->read(key + "." + entry.kakutyousi), entry.kakutyousi};
      } catch (const std::exception& e) {
        // An indexed asset that fails to read gives nothing; only a key absent from the index goes
        // on to the loose tree.
        d::b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
        return std::nullopt;
      }
    }
  }
  const platform::LooseTree& tree = resources();
  auto file = tree.find(path);
  if (!file) return std::nullopt;
  try {
    return asset{platform::read_file(*file), tree.extension(path)};
  } catch (const std::exception& e) {
    d::b("(<color=red>" + std::string(e.what()) + "</color>) ", 1);
    return std::nullopt;
  }
}

}  // namespace grotto::asseting
