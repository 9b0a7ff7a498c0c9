// bundle_pack: packs the staged tree of built-in resources into the four enciphered bundles.
//
//   bundle_pack --tree STAGED_DIR --out OUT_DIR --settings grotto.ini
//
// The password is the settings file's bundle_password. Exit status 0 on success, 1 on a packing
// failure (two files sharing a key, an unreadable file, a bad setting), 2 on a bad command line.

#include <cstdio>
#include <exception>
#include <string>

#include "platform/files/asset_tree.hpp"
#include "platform/files/settings_file.hpp"

namespace {

int usage() {
  std::fputs("usage: bundle_pack --tree STAGED_DIR --out OUT_DIR --settings FILE\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace grotto::platform;
  std::string tree, out, settings;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (i + 1 >= argc) return usage();
    if (arg == "--tree") {
      tree = argv[++i];
    } else if (arg == "--out") {
      out = argv[++i];
    } else if (arg == "--settings") {
      settings = argv[++i];
    } else {
      return usage();
    }
  }
  if (tree.empty() || out.empty() || settings.empty()) return usage();
  try {
    std::string password =
        SettingsFile::load(settings).require("bundle_password", SettingsFile::Rule::password_19);
    pack_tree(tree, out, password);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "bundle_pack: %s\n", e.what());
    return 1;
  }
  return 0;
}
