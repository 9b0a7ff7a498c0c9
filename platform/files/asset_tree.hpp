#pragma once

// The staged tree of built-in resources and how it maps onto the four bundles.
//
// A staged file at relative path R (for example "asset/pic/test/check.png") is packed as the
// entry "assets/editor/resources/" + lower-case R. Its key is the entry name before its first
// "."; the rest is its extension. Files under "asset/db/", "asset/text/" and "asset/sound/" go to
// the bundles of those names, every other file to "pic" (plan_bundles, pack_tree).
//
// LooseTree is the loose lookup of the built-in resources: indexed once, case-insensitive by path
// without extension, never leaving its root. Lower-casing is ICU's (platform/text), the same in
// the packer and at run time.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grotto::platform {

inline constexpr std::array<std::string_view, 4> bundle_names = {"pic", "db", "text", "sound"};
inline constexpr std::string_view asset_prefix = "assets/editor/resources/";

// The bundle that holds the staged file at relative_path.
std::string_view bundle_for(std::string_view relative_path);

// An asset name split at its first ".": (key, extension); the extension is empty without a dot.
std::pair<std::string, std::string> split_asset_name(std::string_view name);

// Entries of each bundle: (entry name, file path), sorted by entry name.
using BundlePlan = std::map<std::string, std::vector<std::pair<std::string, std::string>>>;

// Plans the four bundles from the staged tree at root. Two files whose keys collide (whatever
// their bundles) stop the plan with a BundleError naming both.
BundlePlan plan_bundles(const std::string& root);

// Writes the four bundles of the staged tree into out_folder (made when missing), every one of
// them even when empty.
void pack_tree(const std::string& root, const std::string& out_folder, std::string_view password);

// The built-in resources: the staged tree, indexed once, looked up case-insensitively by the path
// without extension. The lookup never leaves the root: absolute paths and ".." find nothing.
class LooseTree {
 public:
  LooseTree() = default;
  explicit LooseTree(const std::string& root);

  const std::string& root() const { return root_; }

  // The file for path ("asset/pic/a" finds "<root>/asset/pic/A.png"); nullopt when none.
  std::optional<std::string> find(std::string_view path) const;

  // Extension of the file that find(path) gives ("png"); empty when none.
  std::string extension(std::string_view path) const;

  // Paths without extension, as given by the tree, of the files directly in folder ("asset/db").
  std::vector<std::string> list(std::string_view folder) const;

 private:
  struct Entry {
    std::string relative;   // as staged, case kept
    std::string extension;  // after the first "."
  };
  std::string root_;
  std::map<std::string, Entry> by_key_;  // lower-case path before the first "."
};

}  // namespace grotto::platform
