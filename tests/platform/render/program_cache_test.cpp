// The program-binary cache in the XDG cache folder: written when a program is first compiled,
// loaded by a later renderer, and a damaged or foreign file is ignored and written anew.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/files/file_system.hpp"
#include "tests/platform/render/gl_fixture.hpp"

namespace grotto::platform::testing {
namespace {

namespace fs = std::filesystem;

class ProgramCache : public GlTest {
 protected:
  ProgramCache() {
    dir = fs::path(::testing::TempDir()) / ("grotto_programs_" + std::to_string(getpid()));
    fs::remove_all(dir);
    setenv("XDG_CACHE_HOME", dir.c_str(), 1);
  }
  ~ProgramCache() override { fs::remove_all(dir); }

  // One red sprite drawn by a fresh renderer (the one-texture program) onto a target.
  static bool draws_red() {
    Renderer fresh;
    Scene scene;
    Node n = scene.create("s");
    scene.add<SpriteRenderer>(n)->sprite = Sprite::whole(solid_texture(8, 8, {1, 0, 0, 1}));
    Node cam = scene.create("camera");
    scene.set_local_position(cam, {0, 0, -10});
    Camera* c = scene.add<Camera>(cam);
    c->orthographic_size = 4;
    c->target = Texture::render_target(8, 8);
    fresh.render_now(scene, cam);
    return pixel_is(read_pixels(*c->target, {0, 0, 8, 8}), 4, 4, 255, 0, 0, 255);
  }
  fs::path file() const { return dir / "grotto" / "gl-programs" / "sprite-0.bin"; }
  std::string head() const {
    std::ifstream in(file(), std::ios::binary);
    std::string line;
    std::getline(in, line);
    return line;
  }

  fs::path dir;
};

TEST_F(ProgramCache, IsWrittenAndLoadedAndADamagedFileIsWrittenAnew) {
  ASSERT_TRUE(draws_red());
  ASSERT_TRUE(fs::exists(file()));
  EXPECT_EQ(head().rfind("grotto gl program 1 ", 0), 0u);
  Bytes good = read_file(file().string());
  ASSERT_TRUE(draws_red());  // from the cache
  EXPECT_EQ(read_file(file().string()), good);

  struct Damage {
    const char* name;
    Bytes bytes;
  };
  Bytes truncated(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
  Bytes foreign = good;
  foreign[22] = foreign[22] == '0' ? '1' : '0';  // another driver's or build's key
  Bytes garbled = good;
  for (std::size_t i = good.size() - 64; i < good.size(); ++i) garbled[i] ^= 0x5a;
  const Damage cases[] = {{"garbage", Bytes(100, 7)},
                          {"empty", {}},
                          {"truncated", truncated},
                          {"another key", foreign},
                          {"garbled binary", garbled}};
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    write_file_atomic(file().string(), d.bytes);
    EXPECT_TRUE(draws_red());
    EXPECT_EQ(read_file(file().string()), good);
  }
}

}  // namespace
}  // namespace grotto::platform::testing
