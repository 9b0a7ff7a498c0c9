#pragma once

// A composite-character body "テスト体" filled straight into the tables, with its part pictures
// served from memory. Parts, under "基本": 体 (layer 1) with 腕 (3), 目 (4, marked "B"), 左目 (4)
// and 表情 (5) below it. The sheet places 体, 腕, 目 (a 4 x 1 sheet), 目_1 (2 x 1), 左目_1 and
// 表情; the sets «笑顔» (表情 smiling, then 左目_1) and «missing» (a file that does not exist)
// refer to themselves. Mode "戦闘" shows another body picture.

#include <memory>
#include <string>

#include "data/DB_tuika_temp_lists.hpp"
#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "timed_fixture.hpp"

namespace grotto::testing {

class CharaFixture : public TimedFixture {
 protected:
  CharaFixture() {
    clear_tables();
    for (const char* path : {"body", "body2", "arm", "eye1", "leye1", "face", "smile", "smile2"})
      add_picture(std::string("asset/pic/t/") + path, 100, 200, {255, 255, 255, 255});
    add_picture("asset/pic/t/eye", 400, 200, {255, 255, 255, 255});

    auto& points = chara_mo::sotai_zahyou["テスト"];
    auto& layers = chara_mo::parts_layer_dic["テスト"];
    struct Part {
      const char* name;
      double x, y, b;
      int layer;
    };
    for (const Part& p :
         {Part{"体", 0, -40, 0, 1}, Part{"腕", 30, 10, 0, 3}, Part{"目", 0, 50, 1, 4},
          Part{"左目", -10, 50, 0, 4}, Part{"表情", 0, 45, 0, 5}}) {
      points[p.name] = {p.x, p.y, p.b};
      layers[p.name] = p.layer;
    }
    chara_mo::sotai_gazou_size["テスト"] = {100, 200};
    chara_mo::sotai_zurasi_zahyou["テスト"] = {5, 0};
    chara_mo::sotai_parts_oya_ko["テスト"] = {
        {"", "体"}, {"体", "腕"}, {"体", "目"}, {"体", "左目"}, {"体", "表情"}};
    body("テスト体", "通常",
         "親子設定：テスト＆素体座標：テスト＆レイヤー：テスト"
         "＆体＠L1＃t/body＆腕＠L1＃t/arm＆目＠L2A4,1_1,1＃t/eye＆目＠P1L1A2,1_1,1＃t/eye1"
         "＆左目＠P1L1＃t/leye1＆表情＠L1＃t/face"
         "＆DIC笑顔％表情＠L2＃t/smile％DIC笑顔％左目＠P1＃t/smile2"
         "＆DICmissing％表情＠＃t/none％DICmissing"
         "％アニメ設定％目＠内容：基本：10A1,1_2,1LOOP＆瞬き：10A3,1_4,1"
         "％アニメ設定％目＠P1内容：基本：10A1,1_2,1LOOP");
    body("テスト体", "戦闘", "素体座標：テスト＆体＠L1＃t/body2");
  }
  ~CharaFixture() override { clear_tables(); }

  static void clear_tables() {
    chara_mo::sotai_zahyou.clear();
    chara_mo::sotai_gazou_size.clear();
    chara_mo::sotai_zurasi_zahyou.clear();
    chara_mo::parts_layer_dic.clear();
    chara_mo::sotai_parts_oya_ko.clear();
    DB_tuika_temp::motion_chara_list.clear();
    DB_tuika_temp::motion_move_list.clear();
  }

  static void body(const std::string& name, const std::string& mode, const std::string& sheet) {
    DB_tuika_temp::motion_chara_list[name].insert_or_assign(
        mode, DB_tuika_temp::get_db_chara_gazou(sheet, nullptr));
  }

  // A motion text in the motion table.
  static void motion_text(const std::string& name, const std::string& text) {
    DB_tuika_temp::motion_move_list.insert_or_assign(name, chara_mo::str_on_motin(text));
  }

  std::shared_ptr<picture::chara_cach> make_chara(const std::string& name = "C") {
    return chara_mo::chara_print(name, 10, "テスト体", {});
  }

  platform::Node node(const std::string& name) { return entry(name).group_obj; }

  std::string file_of(const std::string& pic_name) { return data(pic_name).file_path; }

  float angle(const std::string& pic_name) { return pic::get.rol(pic_name, 0).z; }
};

}  // namespace grotto::testing
