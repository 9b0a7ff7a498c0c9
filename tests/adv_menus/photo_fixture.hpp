#pragma once

// The menu fixture with what the photo screen and the system menu read: the save cipher, a
// fixture slot folder written on demand, the integer store of the fixture's data folder, and
// helpers that open the photo screen and read its grid.

#include <string>

#include "adv_menus/adv_menu_photo.hpp"
#include "core/file_cont.hpp"
#include "data/prefs.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "menu_fixture.hpp"
#include "picture/pic_cach.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/texture.hpp"

namespace grotto::testing {

class PhotoFixture : public MenuFixture {
 protected:
  PhotoFixture() {
    file_cont::rijndael_g.emplace(block("0123456789abcdef"), block("fedcba9876543210"));
    file_cont::escape_data_set();
    prefs::forget();
  }
  ~PhotoFixture() override {
    file_cont::rijndael_g.reset();
    prefs::forget();
    platform::inject_write_failure_for_tests(std::nullopt);
  }
  static platform::Block16 block(std::string_view text) {
    platform::Block16 out{};
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(text[i]);
    return out;
  }
  static std::string slot_text(const std::string& name, const std::string& text,
                               const std::string& time) {
    return save::data_one_string("名前", name) + save::data_one_string("文章", text) +
           save::data_one_string("セーブタイム", time);
  }
  // A save in slot n, written as the save sequence writes it.
  static void write_slot(int n, const std::string& name, const std::string& text,
                         const std::string& time) {
    save::save_syori(save_adv::save_full_path_name(n), slot_text(name, text, time));
  }
  // A file of that name in the save folder.
  void write_raw(const std::string& name, const std::string& bytes) {
    platform::make_folders((folder / "save_data").string());
    platform::write_text_atomic((folder / "save_data" / name).string(), bytes);
  }
  // A thumbnail of w x h pixels of one colour for slot n.
  static void write_photo(int n, int w, int h, std::uint8_t grey = 200) {
    platform::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = b.at(x, y);
        p[0] = p[1] = p[2] = grey;
        p[3] = 255;
      }
    const std::string path = save_adv::save_full_path_photo(n);
    platform::make_folders(std::filesystem::path(path).parent_path().string());
    const std::vector<std::uint8_t> png = platform::encode_png(b);
    platform::write_file_atomic(path, png);
  }
  // A small copy of slot n's thumbnail: raw bytes, or (empty) the copy the save makes.
  static void write_small(int n, const std::string& bytes = "") {
    if (bytes.empty())
      adv_menu_photo::write_small_photo(n);
    else
      platform::write_text_atomic(adv_menu_photo::small_photo_path(n), bytes);
  }
  // Opens the screen and steps it to its first key wait.
  void open(int load_flag) {
    screen = std::make_unique<adv_menu_photo>();
    screen->load_flag = load_flag;
    screen_task = screen->main_menu();
    frames(4);
  }
  void close() {
    key("X");
    frames(2);
  }
  static std::string grid(int k, const std::string& what) {
    return "セーブデータ選択_" + std::to_string(k) + "_" + what;
  }
  // Whether the grid's photo at k is a decoded thumbnail (a sprite), not the black box.
  static bool shows_thumbnail(int k) {
    const picture::pic_cach* e = picture::pic_cach_list.find(grid(k, "_写真"));
    return e && e->pic_texture && e->pic_texture->width() == adv_menu_photo::small_w;
  }
  // The file the grid's photo at k was decoded from ("" for the black box).
  static std::string photo_file(int k) {
    const picture::pic_cach* e = picture::pic_cach_list.find(grid(k, "_写真"));
    return e && e->data ? e->data->file_path : "";
  }
  // The position on the page whose box the cursor covers (-1 none).
  int cursor_position() {
    const std::string cursor = "セーブデータ選択_カーソル_真ん中";
    if (!exists(cursor)) return -1;
    const platform::Vec3 c = point(cursor, 0);
    for (int k = 0; k < 15; ++k) {
      if (!exists(grid(k, "_クリック"))) continue;
      const platform::Vec3 b = point(grid(k, "_クリック"), 0);
      if (std::abs(b.x - c.x) < 0.5f && std::abs(b.y - c.y) < 0.5f) return k;
    }
    return -1;
  }
  void click_slot(int k) {
    const platform::Vec3 c = point(grid(k, "_クリック"), 0);
    click(c.x, c.y);
  }
  std::unique_ptr<adv_menu_photo> screen;
  platform::Task<void> screen_task;
};

}  // namespace grotto::testing
