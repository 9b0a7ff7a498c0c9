#pragma once

// One-shot effect animations from the animation table (db::DB_anime): a picture made from the
// row's sprite sheet, played by the animation engine's sprite-sheet runs. The returned handle is
// the engine's (pic_move::chk_syori_move tests it); a row the table lacks writes
// "アニメDBにないよ！！！", makes no picture and gives a handle marked past its end
// (eff_syuuryo_flag 1).

#include <memory>
#include <string>
#include <vector>

#include "picture/pic_move.hpp"
#include "platform/render/math.hpp"

namespace grotto {

class effect_anime {
 public:
  // Placement and style of one effect; shared with the caller.
  struct one_anime_data {
    float x = 0;  // position of the effect's pivot point
    float y = 0;
    float delay_sec = 0;  // before the effect becomes visible and begins
    int pivot = 0;
    int layer_no = 0;
    int hanten_flag = 0;           // 1 mirrors the picture
    int x_randam_settei_flag = 0;  // not read
    float randam_x_min = 0;        // not read
    float randam_x_max = 0;        // not read
    int y_randam_settei_flag = 0;  // not read
    float randam_y_min = 0;        // not read
    float randam_y_max = 0;        // not read
    int size_flag = 0;             // > 0: size_x, size_y as scale slot 1
    float size_x = 0;
    float size_y = 0;
    int rol_flag = 0;  // > 0: rol as angle slot 1
    float rol = 0;
    int color_flag = 0;  // > 0: base colour col
    platform::Color col = {0, 0, 0, 0};
    int alfa_flag = 0;  // > 0: base alpha a
    float a = 0;
    int hanten_no_hanten_flag = 0;  // not read
    int kyousei_pivot = -1;         // not read
    int hanten_MUKOU_flag = 0;      // not read
    int kasoku_OK_flag = 1;
    std::vector<std::string> kasoku_dic_titile;
  };

  // The row unchanged on layer_no, looping as the row says (its scale, angle, colour and alpha
  // are not applied).
  static pic_move::handle main(const std::string& pic_name, const std::string& anime_DB_meigi,
                               int layer_no, int kasoku_OK_flag,
                               const std::vector<std::string>& kasoku_dic_titile = {});

  // One pass, placed and styled: hidden until one_data->delay_sec has passed, then playing. A row
  // the table lacks answers as main does: the line "アニメDBにないよ！！！", no picture, a handle
  // with eff_syuuryo_flag 1.
  pic_move::handle one_anime(const std::string& pattern_db_name, const std::string& pic_name,
                             const std::shared_ptr<one_anime_data>& one_data);
  // The same with a placement of these values, pivot 0 and no mirroring.
  pic_move::handle one_anime(const std::string& pattern_db_name, const std::string& pic_name,
                             int layer_no, float x, float y, float delay_sec, int kasoku_OK_flag,
                             const std::vector<std::string>& kasoku_dic_titile);

  // one_anime at (0, 0) without delay and without named factors, on a fresh instance.
  static pic_move::handle kani_anime(const std::string& DB_MEIGI, const std::string& pic_name,
                                     int layer_no, int kasoku_ok_FLAG);
};

}  // namespace grotto
