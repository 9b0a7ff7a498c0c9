// Asset lookups: the bundles' index (order, keys, extensions), the built-in fallback, failures
// of the bundle load, and the closing of old bundles at a reload.

#include "core/asseting.hpp"

#include <filesystem>

#include "tests/core/files_fixture.hpp"

namespace grotto::asseting {
namespace {

using testing::FilesTest;

// Used both to pack the bundles and in the settings file; the two must agree for the bundles to
// open.
constexpr std::string_view password = "fixture_password_ab";

std::string text_of(const std::optional<asset>& a) {
  return a ? std::string(a->bytes.begin(), a->bytes.end()) : "<none>";
}

// Keeps two sources side by side, loose files and packed bundles. "pic/a" exists in both with
// different text, so the text loaded tells which source answered. The tests call main_load()
// themselves, after choosing the flag.
class Asseting : public FilesTest {
 protected:
  void SetUp() override {
    FilesTest::SetUp();
    // Built-in resources.
    put(loose.path(), "pic/a.png", "loose a");
    // Packed in no bundle, so with the flag on it can be reached by the fallback alone.
    put(loose.path(), "asset/text/only_loose.txt", "only loose");
    // Bundle sources: each tree packed into its bundle by name.
    std::vector<std::pair<std::string, platform::Bytes>> pic = {
        entry("assets/editor/resources/pic/a.png", "bundle a"),
        entry("assets/editor/resources/x/a.b.png", "two dots"),
        entry("assets/editor/resources/shared/k.png", "later in pic"),
        entry("assets/editor/resources/shared/k.jpg", "first in pic"),  // sorted first
    };
    // Shares the key "shared/k" with two files of the pic bundle, to test precedence between
    // bundles.
    std::vector<std::pair<std::string, platform::Bytes>> text = {
        entry("assets/editor/resources/shared/k.txt", "from text"),
        entry("assets/editor/resources/asset/text/t.txt", "text t"),
    };
    platform::pack_bundle(assets / "pic", pic, password, "pic");
    // Empty bundles are packed too, because the load fails when one of the four is missing.
    platform::pack_bundle(assets / "db", {}, password, "db");
    platform::pack_bundle(assets / "text", text, password, "text");
    platform::pack_bundle(assets / "sound", {}, password, "sound");
    put(assets.path(), "grotto.ini",
        "cipher_key = 0123456789abcdef\ncipher_iv = fedcba9876543210\nbundle_password = " +
            std::string(password) + "\n");
    game_settings::assets_folder = assets.path();
    game_settings::resources_folder = loose.path();
  }

  static std::pair<std::string, platform::Bytes> entry(std::string name, std::string_view text) {
    return {std::move(name), platform::Bytes(text.begin(), text.end())};
  }

  testing::TempFolder loose, assets;
};

TEST_F(Asseting, FlagOffUsesTheBuiltInResources) {
  main_load();  // does nothing with the flag off
  EXPECT_TRUE(asset_band.empty());
  // The bundle with the same key is already on disk, yet the loose file answers while the flag is
  // off.
  EXPECT_EQ(text_of(load("pic/a")), "loose a");
  EXPECT_EQ(load("pic/a")->kakutyousi, "png");
  EXPECT_EQ(text_of(load("missing/x")), "<none>");
}

TEST_F(Asseting, BundleIndexKeysOrderAndFallback) {
  d::asseting_flag = 1;
  main_load();
  // The order matters, since the first file to take a key keeps it: "shared/k" comes from pic, not
  // from text.
  EXPECT_EQ(asset_band.keys(), (std::vector<std::string>{"pic", "db", "text", "sound"}));
  struct Case {
    const char* path;
    const char* text;
    const char* extension;
  };
  for (const Case& c : {
           Case{"pic/a", "bundle a", "png"},
           Case{"Pic/A", "bundle a", "png"},  // the key is lower case
           Case{"x/a", "two dots", "b.png"},
           Case{"shared/k", "first in pic", "jpg"},  // the first listed keeps a key
           Case{"asset/text/t", "text t", "txt"},
           Case{"asset/text/only_loose", "only loose", "txt"},  // unknown key: built-in
       }) {
    auto found = load(c.path);
    EXPECT_EQ(text_of(found), c.text) << c.path;
    if (found) {
      EXPECT_EQ(found->kakutyousi, c.extension) << c.path;
    }
  }
  // A key is the lower-case path cut at the first dot of the file name, and the rest becomes the
  // extension: "x/a.b.png" gives "x/a" and "b.png". load() takes the path without the leading
  // folders.
  EXPECT_EQ(asset_datas.at("assets/editor/resources/x/a").kakutyousi, "b.png");
  EXPECT_TRUE(file_cont::chk_asset_file("shared/k.png"));
  EXPECT_FALSE(file_cont::chk_asset_file("shared/none.png"));
}

TEST_F(Asseting, AssetCheckNeverLooksInTheWorkingFolder) {
  const std::string here = std::filesystem::current_path().string();
  put(data.path(), "asset/text/cwd_only.txt", "in the working folder");
  // The working folder belongs to the whole process, so the results are stored and the folder is
  // put back before they are checked.
  std::filesystem::current_path(data.path());
  bool found_loose = file_cont::chk_asset_file("asset/text/cwd_only.txt");
  d::asseting_flag = 1;
  bool found_bundled = file_cont::chk_asset_file("asset/text/cwd_only.txt");
  std::filesystem::current_path(here);
  EXPECT_FALSE(found_loose);
  EXPECT_FALSE(found_bundled);
}

TEST_F(Asseting, LooseLookupStaysInsideItsRoot) {
  put(data.path(), "secret.txt", "outside");
  // A step upwards, an absolute path, and a path that leads back to an existing file inside the
  // root. The last is refused as well, so ".." is rejected even where it would resolve inside.
  for (std::string path :
       {std::string("../") + "secret", data / "secret", std::string("pic/../pic/a")}) {
    EXPECT_EQ(load(path), std::nullopt) << path;
  }
}

TEST_F(Asseting, BundleLoadFailuresThrow) {
  d::asseting_flag = 1;
  // A wrong password of the same length as the right one, so it passes the settings check and
  // fails at the bundle.
  put(assets.path(), "grotto.ini",
      "cipher_key = 0123456789abcdef\ncipher_iv = fedcba9876543210\n"
      "bundle_password = another_password_xy\n");
  EXPECT_THROW(main_load(), platform::BundleError);
  // The right password again, so that the load gets as far as the missing bundle. The cipher lines
  // are left out, as this load does not need them.
  put(assets.path(), "grotto.ini", "bundle_password = fixture_password_ab\n");
  std::filesystem::remove(assets / "sound");
  // Caught by hand because the message is checked too: it must name the path of the missing
  // bundle.
  try {
    main_load();
    FAIL() << "no exception";
  } catch (const platform::BundleError& e) {
    EXPECT_NE(std::string(e.what()).find(assets / "sound"), std::string::npos) << e.what();
  }
  // The sound bundle is still missing, so the different exception type shows that the password's
  // length is checked before that bundle is opened.
  put(assets.path(), "grotto.ini", "bundle_password = short\n");
  EXPECT_THROW(main_load(), platform::SettingsError);
}

TEST_F(Asseting, ReloadClosesTheOldBundles) {
  d::asseting_flag = 1;
  main_load();
  // A weak pointer does not keep the bundle alive, so it expires only if the reload gives up every
  // owner of the old one.
  std::weak_ptr<platform::Bundle> old = *asset_band.find("pic");
  main_load();
  EXPECT_TRUE(old.expired());
  EXPECT_EQ(text_of(load("pic/a")), "bundle a");
}

}  // namespace
}  // namespace grotto::asseting
