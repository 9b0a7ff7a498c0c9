#pragma once

// The choice fixture (sound tables over short clips, the samplers) with what the gallery reads:
// its two tables written as text and loaded, pictures of given sizes served from memory (every
// other path is missing, so it shows the blank with its two debug lines), the debug log
// collected, and helpers that step the gallery and its viewer.

#include <map>
#include <string>
#include <vector>

#include "adv_menus/adv_old_cg_check.hpp"
#include "core/game_settings.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/render/texture.hpp"
#include "tests/input_ui/choice_fixture.hpp"

namespace grotto::testing {

class GalleryFixture : public ChoiceFixture {
 protected:
  GalleryFixture() {
    d::debag_flag = 1;
    d::iee_flag = 1;  // debug lines go to d::d_data_list
    picture::sprite_dic.clear();
    add_picture("asset/pic/picture/click_square", 100, 100);
    add_picture("asset/pic/picture/blanck", 100, 100);
    picture::asset_load_for_tests = [this](const std::string& path) -> std::optional<asseting::asset> {
      auto it = files.find(path);
      if (it == files.end()) return std::nullopt;
      return asseting::asset{it->second, "png"};
    };
    db::all_db.erase(adv_old_cg_check::index_db_name);
    db::all_db.erase(adv_old_cg_check::data_db_name);
    db::db_data_sum.erase(adv_old_cg_check::index_db_name);
    db::db_name_iti_alls.erase(adv_old_cg_check::data_db_name);
  }
  ~GalleryFixture() override {
    picture::asset_load_for_tests = nullptr;
    picture::sprite_dic.clear();
    d::debag_flag = 0;
    d::iee_flag = 0;
  }

  static constexpr const char* index_head =
      "名義,表示しないフラグ,解放名,サムネイル,サムネサイズX,サムネサイズY,ページNO,R,G,B,内容";
  static constexpr const char* data_head =
      "名義,パス1,ファイル名1,サイズX1,サイズY1,パス2,ファイル名2,サイズX2,サイズY2,パス3,"
      "ファイル名3,サイズX3,サイズY3,パス4,ファイル名4,サイズX4,サイズY4,R,G,B";

  // Loads a table from its lines (the head first), as the start-up loads a table file. A table
  // loaded again needs a name of its own folder: call it once per table and test.
  void load_table(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    // A folder of its own: the built-in resources are indexed once per folder.
    const std::filesystem::path root = folder / "tables" / name;
    platform::make_folders((root / "asset/db").string());
    platform::write_text_atomic((root / "asset/db" / (name + ".csv")).string(), text);
    const std::string shipped = game_settings::resources_folder;
    game_settings::resources_folder = root.string();
    db::BD_CSV_GET("asset/db/" + name);
    game_settings::resources_folder = shipped;
  }
  // A data row of one layer: asset/pic/cg/<file>.png, optionally scaled, with a colour.
  static std::string data_row(const std::string& name, const std::string& file,
                              const std::string& size = ",", const std::string& rgb = "0,0,0") {
    return name + ",asset/pic/cg," + file + ".png," + size + ",,,,,,,,,,,,," + rgb;
  }

  // A picture of w x h white pixels served at `path` (no extension).
  void add_picture(const std::string& path, int w, int h) {
    platform::Bitmap b(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::uint8_t* p = b.at(x, y);
        p[0] = p[1] = p[2] = p[3] = 255;
      }
    files[path] = platform::encode_png(b);
  }
  void add_cg(const std::string& file, int w, int h) { add_picture("asset/pic/cg/" + file, w, h); }

  static void unlock(const std::vector<std::string>& names) {
    std::string marks;
    for (const std::string& n : names)
      marks += adv_old_cg_check::cg_check_flag_mae + n + adv_old_cg_check::cg_check_flag_mae;
    save::g.data(adv_old_cg_check::eturan_flag_key, marks);
  }

  // A key down in one frame, up in the next, then a frame for the flow to go on.
  void tap(const char* name) {
    key(name);
    frame();
  }
  void wheel(float notches) {
    frame([&](platform::InputState& in) { in.add_wheel(notches); });
    frame();
  }

  // The gallery opened and stepped until it reads its first key.
  platform::Task<void> open(adv_old_cg_check& gallery) {
    platform::Task<void> t = gallery.cg_menu();
    frames(25);
    return t;
  }
  std::string entry_pic(const adv_old_cg_check& gallery, int n, const std::string& what) const {
    return gallery.pic_name_kiso + "メニュー_" + std::to_string(n) + what;
  }
  std::string cursor_pic(const adv_old_cg_check& gallery) const {
    return gallery.pic_name_kiso + "かーそる_BOX_カーソル_真ん中";
  }
  // The entry number the cursor rests on (-1 none).
  int cursor_at(const adv_old_cg_check& gallery) const {
    if (!exists(cursor_pic(gallery))) return -1;
    const platform::Vec3 c = point(cursor_pic(gallery), 0);
    for (std::size_t n = 0; n < gallery.print_data_list.size(); ++n) {
      const platform::Vec3 b = point(entry_pic(gallery, static_cast<int>(n), "_BOX"), 0);
      if (std::abs(b.x - c.x) < 0.01f && std::abs(b.y - c.y) < 0.01f) return static_cast<int>(n);
    }
    return -2;
  }

  std::size_t lines_containing(const std::string& part) const {
    std::size_t n = 0;
    for (const auto& line : d::d_data_list) n += line.msg.find(part) != std::string::npos;
    return n;
  }
  static float alpha(const std::string& name) { return pic_get().col255(name, 1).a; }
  static float temporary_alpha(const std::string& name) { return pic_get().col255(name, 2).a; }

  std::map<std::string, std::vector<std::uint8_t>> files;
};

}  // namespace grotto::testing
