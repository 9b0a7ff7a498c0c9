/*
 * Maps a staged folder tree to bundle entries for packing, and indexes the same kind of tree for
 * loose lookup. Both paths cut names at the first dot with split_asset_name and lower-case them,
 * so a key means the same in either. They differ on clashes: plan_bundles throws, while LooseTree
 * keeps the first file.
 */
#include "platform/files/asset_tree.hpp"

#include "platform/files/bundle.hpp"
#include "platform/files/file_system.hpp"
#include "platform/text/unicode.hpp"

namespace grotto::platform {

std::string_view bundle_for(std::string_view relative_path) {
  for (std::string_view name : {"db", "text", "sound"}) {
    // The closing slash makes the whole folder name count: "asset/database/x" does not match
    // "asset/db/" and goes to "pic".
    std::string folder = "asset/" + std::string(name) + "/";
    if (relative_path.starts_with(folder)) return name;
  }
  return "pic";
}

std::pair<std::string, std::string> split_asset_name(std::string_view name) {
  auto dot = name.find('.');
  if (dot == std::string_view::npos) return {std::string(name), ""};
  return {std::string(name.substr(0, dot)), std::string(name.substr(dot + 1))};
}

BundlePlan plan_bundles(const std::string& root) {
  BundlePlan plan;
  // Indexing creates an empty list for each bundle, so pack_tree also writes those that get no
  // files.
  for (auto name : bundle_names) plan[std::string(name)];
  std::map<std::string, std::string> owner;  // key -> relative path that claimed it
  for (const std::string& relative : list_tree(root)) {
    std::string entry = std::string(asset_prefix) + to_lower(relative);
    std::string key = split_asset_name(entry).first;
    // Keys are lower-case and lack the extension, so "asset/pic/A.png" and "asset/pic/a.jpg" clash
    // here.
    auto [it, fresh] = owner.emplace(key, relative);
    if (!fresh) {
      throw BundleError("files " + it->second + " and " + relative + " in " + root +
                        " share the asset key " + key);
    }
    plan[std::string(bundle_for(relative))].emplace_back(entry, root + "/" + relative);
  }
  return plan;
}

void pack_tree(const std::string& root, const std::string& out_folder, std::string_view password) {
  // Planning comes first, so a key clash throws before any folder or bundle is written.
  BundlePlan plan = plan_bundles(root);
  make_folders(out_folder);
  for (const auto& [bundle, files] : plan) {
    std::vector<std::pair<std::string, Bytes>> entries;
    for (const auto& [entry, path] : files) entries.emplace_back(entry, read_file(path));
    pack_bundle(out_folder + "/" + bundle, std::move(entries), password, bundle);
  }
}

namespace {

// False for paths that could leave the root.
bool stays_inside(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return false;
  }
  std::size_t start = 0;
  while (start <= path.size()) {
    auto end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    // Only a whole component counts: "a/../b" is refused, "a..b" passes.
    if (path.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

}  // namespace

LooseTree::LooseTree(const std::string& root) : root_(root) {
  // A root that is not a folder leaves the index empty, and lookups then find nothing.
  if (!is_folder(root)) return;
  for (const std::string& relative : list_tree(root)) {
    auto [key, extension] = split_asset_name(relative);
    // Sorted listing: the first file of a key keeps it, as in the bundles.
    by_key_.emplace(to_lower(key), Entry{relative, extension});
  }
}

std::optional<std::string> LooseTree::find(std::string_view path) const {
  if (!stays_inside(path)) return std::nullopt;
  // Keys stop before the first dot, so a path given with its extension, such as "asset/pic/a.png",
  // finds nothing.
  auto it = by_key_.find(to_lower(path));
  if (it == by_key_.end()) return std::nullopt;
  return root_ + "/" + it->second.relative;
}

std::string LooseTree::extension(std::string_view path) const {
  if (!stays_inside(path)) return {};
  auto it = by_key_.find(to_lower(path));
  return it == by_key_.end() ? std::string() : it->second.extension;
}

std::vector<std::string> LooseTree::list(std::string_view folder) const {
  std::string prefix = to_lower(folder);
  if (!prefix.ends_with('/')) prefix += '/';
  std::vector<std::string> out;
  // Keys sharing a prefix are neighbours in the sorted map, so the scan can stop at the first
  // mismatch.
  for (auto it = by_key_.lower_bound(prefix); it != by_key_.end() && it->first.starts_with(prefix);
       ++it) {
    if (it->first.find('/', prefix.size()) != std::string::npos) continue;  // deeper folder
    out.push_back(split_asset_name(it->second.relative).first);
  }
  return out;
}

}  // namespace grotto::platform
