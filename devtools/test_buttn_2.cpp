/*
 * Runs small picture experiments as routines. A click starts picture_test2 on the shared host; it
 * passes a counter guard and then awaits pic_test_a, which puts up a text picture. tetredaingete
 * is a separate experiment that loads one picture twice through resource_texture and collects the
 * sprites. The counter and the sprite list are static, so all instances of the component share
 * them.
 */
#include "devtools/test_buttn_2.hpp"

#include <stdexcept>

#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"

namespace grotto {

void test_buttn_2::onclicl() {
  d::b("ボタン２スタート", 0);
  if (!g::main_mono) {
    d::b("ボタン２：ルーチンの実行先がありません", 1);
    return;
  }
  g::mainIE = g::main_mono->start(picture_test2());
}

platform::Routine test_buttn_2::picture_test2() {
  d::b("ボタン2メイン処理開始", 0);
  if (ugokii_pic_test_a >= 1) {
    d::b("連続起動抑制終了;", 0);
    co_return;
  }
  // The short wait is begun and handed over, but the routine goes on in the next frame without
  // waiting for it to end.
  { platform::Task<void> begun = wait::s(0.01, 1); }
  co_await platform::next_step;
  ugokii_pic_test_a += 1;
  co_await pic_test_a();
}

platform::Routine test_buttn_2::pic_test_a() {
  const std::string name = "aaaaa";
  // The text is printed first because the calls after it address the picture by this name.
  picture::text_print(name, "あああ\nいいいいいい", 1000, 1, 0);
  pic::idou(name, 200, 300, 0, 0, 0);
  pic::pivot(name, 1);
  pic::text_alignment(name, 2);
  co_await platform::next_step;
}

platform::TextureRef test_buttn_2::resource_texture(const std::string& path) {
  const platform::LooseTree& tree = asseting::resources();
  std::optional<std::string> file = tree.find(path);
  if (!file) throw std::runtime_error("no built-in texture \"" + path + "\"");
  std::string error;
  // Decoding reports its reason through error, which the exception below passes on together with
  // the asset path.
  std::optional<platform::Bitmap> bitmap =
      platform::decode_bitmap(platform::read_file(*file), &error);
  if (!bitmap) throw std::runtime_error("\"" + path + "\" is no picture: " + error);
  return platform::Texture::from_bitmap(std::move(*bitmap));
}

platform::Routine test_buttn_2::tetredaingete() {
  // Folder and file name come from two cells of the same row, so editing the table changes which
  // picture is loaded.
  const std::string file = db::data("グラフィック", "髪f_09", "髪_後");
  const std::string folder = db::data("グラフィック", "髪f_09", "パターンフォルダ");
  const std::string path =
      file_cont::path_str_check("asset/c_pic/キャラ画像/" + folder + "/" + file);
  d::b(path, 0);
  const std::string checkpoint = wait::get_chach_iti("nannaana");
  for (int n = 0; n < 2; ++n) {
    // Each pass reads and decodes the file again, so the two sprites do not share a texture.
    platform::TextureRef texture = resource_texture(path);
    platform::Sprite sprite;
    // The size is read before the texture reference is moved into the sprite; afterwards the local
    // one can no longer be used.
    sprite.rect = {0, 0, static_cast<float>(texture->width()),
                   static_cast<float>(texture->height())};
    sprite.pivot = {0.5f, 0.5f};
    sprite.texture = std::move(texture);
    sppp.push_back(std::move(sprite));
    // Fast loads run back to back; after 100 ms the screen gets a frame.
    if (wait::chk_wait_over(checkpoint, 100)) co_await platform::next_step;
  }
  d::b("読み込み終わり", 0);
  co_await platform::next_step;
}

platform::Routine test_buttn_2::picture_test3() {
  co_await platform::next_step;
}

}  // namespace grotto
