#pragma once

// A bundle folder for the tests that run the game over tables or scripts of their own: the
// shipped bundles beside the built game, one of them packed again from a tree of the test's.

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

namespace grotto::testing {

// Packs root/tree into root/packed and makes root/assets: the shipped bundles, with `bundle`
// ("db", "text", …) taken from the packed ones. Fails the test when the packer fails.
inline void make_assets_with(const std::filesystem::path& root, const std::string& bundle) {
  namespace fs = std::filesystem;
  const fs::path shipped = fs::path(GROTTO_EXE).parent_path() / "StreamingAssets";
  const std::string pack = std::string(BUNDLE_PACK) + " --tree " + (root / "tree").string() +
                           " --out " + (root / "packed").string() + " --settings " +
                           (shipped / "grotto.ini").string();
  ASSERT_EQ(std::system(pack.c_str()), 0) << pack;
  fs::create_directories(root / "assets");
  for (const std::string name : {"pic", "text", "db", "sound", "grotto.ini"})
    if (name != bundle) fs::create_symlink(shipped / name, root / "assets" / name);
  fs::copy_file(root / "packed" / bundle, root / "assets" / bundle);
}

}  // namespace grotto::testing
