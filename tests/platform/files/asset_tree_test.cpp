// The staged resource tree: bundle plans, key collisions, packing and the loose lookup.

#include <gtest/gtest.h>

#include "platform/files/asset_tree.hpp"
#include "platform/files/bundle.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::platform {
namespace {

using testing::TempFolder;

// Writes a small file below the root. The parent folders come first, because write_file_atomic
// throws when the folder is missing.
void put(const TempFolder& root, const std::string& relative, std::string_view text = "x") {
  std::string path = root / relative;
  make_folders(path.substr(0, path.rfind('/')));
  write_file_atomic(path, Bytes(text.begin(), text.end()));
}

TEST(AssetTree, NamesAndKeys) {
  EXPECT_EQ(bundle_for("asset/db/se.txt"), "db");
  EXPECT_EQ(bundle_for("asset/text/eng/system.txt"), "text");
  EXPECT_EQ(bundle_for("asset/sound/se/click.wav"), "sound");
  EXPECT_EQ(bundle_for("asset/pic/a.png"), "pic");
  EXPECT_EQ(bundle_for("asset/c_pic/a.png"), "pic");
  // The whole folder name has to match: "dbx" is not "db" and falls to pic, as other unlisted
  // folders do.
  EXPECT_EQ(bundle_for("asset/dbx/a.txt"), "pic");
  using Split = std::pair<std::string, std::string>;
  // The name is cut at the first dot after the last slash, so "a.b.png" has the key "a" and the
  // extension "b.png".
  EXPECT_EQ(split_asset_name("assets/editor/resources/x/a.b.png"),
            (Split{"assets/editor/resources/x/a", "b.png"}));
  EXPECT_EQ(split_asset_name("x/noext"), (Split{"x/noext", ""}));
}

TEST(AssetTree, PackedTreeHoldsLowerCaseNamesInTheirBundles) {
  TempFolder tree, out;
  put(tree, "asset/pic/Title/Logo.PNG", "logo");
  put(tree, "asset/db/se.txt", "table");
  // Full-width capitals must be lowered too, so lowering ASCII letters alone would not pass.
  put(tree, "asset/text/ＡＢ.txt", "full-width");
  pack_tree(tree.path(), out.path(), "fixture_password_ab");
  auto pic = Bundle::open(out / "pic", "fixture_password_ab", "pic");
  EXPECT_EQ(pic->names(),
            std::vector<std::string>{"assets/editor/resources/asset/pic/title/logo.png"});
  auto text = Bundle::open(out / "text", "fixture_password_ab", "text");
  EXPECT_EQ(text->names(), std::vector<std::string>{"assets/editor/resources/asset/text/ａｂ.txt"});
  // The tree has no sound files, yet the bundle is written and opens as an empty one.
  auto sound = Bundle::open(out / "sound", "fixture_password_ab", "sound");
  EXPECT_TRUE(sound->names().empty());
  EXPECT_EQ(pic->read("assets/editor/resources/asset/pic/title/logo.png"),
            Bytes({'l', 'o', 'g', 'o'}));
}

// Files collide when their paths agree after lowering the case and dropping the extension. "a.png"
// and "a.b.png" both come down to "a", since the cut is at the first dot.
TEST(AssetTree, CollidingKeysStopThePackerNamingBoth) {
  struct Case {
    const char* first;
    const char* second;
  };
  for (const Case& c :
       {Case{"asset/pic/a.png", "asset/pic/A.jpg"}, Case{"asset/pic/a.png", "asset/pic/a.b.png"},
        Case{"asset/text/x.txt", "asset/TEXT/x.png"}}) {
    TempFolder tree, out;
    put(tree, c.first);
    put(tree, c.second);
    try {
      pack_tree(tree.path(), out.path(), "fixture_password_ab");
      ADD_FAILURE() << c.first << " and " << c.second << ": no exception";
    } catch (const BundleError& e) {
      std::string message = e.what();
      // Both files are named in their original spelling, so they can be found in the tree.
      EXPECT_NE(message.find(c.first), std::string::npos) << message;
      EXPECT_NE(message.find(c.second), std::string::npos) << message;
    }
    // A normal run writes a bundle even for an empty folder, so a missing pic shows that the
    // packer stopped before writing it, also for the pair that collides in text.
    EXPECT_FALSE(is_file(out / "pic"));
  }
}

TEST(LooseTree, FindsCaseInsensitivelyWithoutLeavingTheRoot) {
  TempFolder tree;
  put(tree, "asset/pic/Title/Logo.png");
  put(tree, "asset/db/b.txt");
  put(tree, "asset/db/a.txt");
  put(tree, "asset/db/sub/c.txt");
  LooseTree loose(tree.path());
  EXPECT_EQ(loose.find("asset/pic/title/logo"), tree / "asset/pic/Title/Logo.png");
  EXPECT_EQ(loose.find("Asset/Pic/TITLE/logo"), tree / "asset/pic/Title/Logo.png");
  EXPECT_EQ(loose.extension("asset/pic/title/logo"), "png");
  // Refused are a key with its extension, a folder, an empty path, a leading slash, backslashes
  // and each path with "..", even "asset/db/../db/a", which would end up inside the root again.
  for (const char* path : {"asset/pic/title/logo.png", "asset/pic/title", "", "/asset/db/a",
                           "asset/db/../db/a", "../asset/db/a", "asset\\db\\a"}) {
    EXPECT_EQ(loose.find(path), std::nullopt) << path;
  }
  // Sorted keys without extensions, from the folder itself only: sub/c.txt is left out.
  EXPECT_EQ(loose.list("asset/db"), (std::vector<std::string>{"asset/db/a", "asset/db/b"}));
  EXPECT_TRUE(LooseTree(tree / "missing").list("asset/db").empty());
}

}  // namespace
}  // namespace grotto::platform
