// Sprite-sheet patterns of single parts of a composite character, from the animation entries of
// its part keys (the base table of the sheet, the temporary table of motions).

#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_chara_detail.hpp"
#include "picture/pic.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"

namespace grotto::chara_mo {

namespace {

// Only forgets the move, so callers stop it first. Type -1 marks that no command is recorded,
// which parts_anime_defalt tests.
void clear(cls_temp::motion_DB_data_one_anime& anime) {
  anime.now_move = nullptr;
  anime.now_move_meirei_type = -1;
  anime.now_move_meirei.clear();
}

}  // namespace

// Starts a named command on the picture shown for the key. The temporary picture and the temporary
// pattern table are searched before the standing ones. If picture, entry or command is missing,
// nothing changes and a running pattern goes on.
void anime_meirei_zikkou(const std::string& oya_pic_name, const std::string& parts_key,
                         const std::string& meirei,
                         const std::shared_ptr<cls_temp::motion_syori_data>& syori_data) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  const cls_temp::chara_parts_data* part = chara->parts_pic_data_list_itizi.find(parts_key);
  if (!part) part = chara->parts_pic_data_list.find(parts_key);
  if (!part) return;
  const std::string image = part->pic_name;
  cls_temp::motion_DB_data_one_anime* anime = chara->parts_pic_anime.find(parts_key);
  if (!anime) return;
  int type = 1;
  const pic_move::pattern_set* pattern = anime->pattern_data_dic_itizi.find(meirei);
  if (!pattern) {
    type = 0;
    pattern = anime->pattern_data_dic.find(meirei);
  }
  if (!pattern) return;
  // A running endless command is not started again.
  const auto& now = anime->now_move;
  // The source table is compared too. An endless 基本 from the base table goes on when ordered
  // again, but starts anew once the temporary table also has a 基本, since the type changes from 0
  // to 1.
  if (now && now->kaisu <= 0 && anime->now_move_meirei_type == type &&
      anime->now_move_meirei == meirei && pic_move::chk_syori_move(image, now, 0, 0).kekka)
    return;

  // A copy, so that the acceleration settings of this motion do not stay in the stored pattern.
  pic_move::pattern_set request = *pattern;
  if (syori_data) {
    request.kasoku_OK_flag = syori_data->kasoku_OK_flag;
    request.kasoku_dic_titile = syori_data->kasoku_dic_titile;
  }
  pic_move::handle h = pic_move::pattern(image, request);
  if (syori_data && syori_data->SKIP_FLAG > 0) h->SKIP_END_FLAG = 1;
  // Looked up again and not reused, since the pointer from before the start need not outlast the
  // calls in between.
  if (cls_temp::motion_DB_data_one_anime* again = chara->parts_pic_anime.find(parts_key)) {
    again->now_move = h;
    again->now_move_meirei = meirei;
    again->now_move_meirei_type = type;
  }
}

// Stops the key's pattern and forgets it. With teisi_only_flag 1 the picture keeps the cell it
// shows; otherwise it may also be set to a resting cell.
void parts_anime_defalt(const std::string& oya_pic_name, const std::string& parts_key,
                        int teisi_only_flag) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  cls_temp::motion_DB_data_one_anime* anime = chara->parts_pic_anime.find(parts_key);
  if (!anime) return;
  const cls_temp::chara_parts_data* found = chara->parts_pic_data_list_itizi.find(parts_key);
  const bool from_itizi = found != nullptr;
  if (!found) found = chara->parts_pic_data_list.find(parts_key);
  if (!found) return;
  const cls_temp::chara_parts_data part = *found;
  const std::string& image = part.pic_name;

  // True when the pattern came from the other table than the picture now found. If a type 1
  // pattern ran and only the standing picture is left, the cells do not belong to it, so the
  // pattern is merely stopped.
  const bool other_table =
      anime->now_move_meirei_type != -1 && (anime->now_move_meirei_type == 1) != from_itizi;
  if (teisi_only_flag == 1 || other_table) {
    if (anime->now_move) pic_move::stop(image, anime->now_move);
  } else {
    // Copied because the field is cleared below, before the name is needed to find the last cell.
    const std::string meirei = anime->now_move_meirei;
    if (pic_move::handle h = anime->now_move) {
      pic_move::stop(image, h);
      anime->now_move_meirei.clear();
      if (h->kaisu <= 0) {
        // An endless pattern rests on the first cell of the grid.
        if (part.pic_pattern)
          pic::pattern(image, part.pic_pattern->syoki_x, part.pic_pattern->syoki_y);
        clear(*anime);
        return;
      }
    }
    // Reached by commands with a finite count: one found in the base table jumps to its final
    // cell, as if it had played to the end.
    if (const pic_move::pattern_set* pattern = anime->pattern_data_dic.find(meirei))
      pic::pattern(image, pattern->last_x, pattern->last_y);
  }
  clear(*anime);
}

void parts_anime_defalt(const std::string& oya_pic_name, const std::string& parts_name,
                        int parts_no, int teisi_only_flag) {
  parts_anime_defalt(oya_pic_name, parts_name_NO(parts_name, parts_no), teisi_only_flag);
}

// Goes through all animation keys of the character; keys without a picture are passed over by the
// call for the single key.
void anime_ikkatu_defalt(const std::string& oya_pic_name, int teisi_only_flag) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  for (const std::string& key : chara->parts_pic_anime.keys())
    parts_anime_defalt(oya_pic_name, key, teisi_only_flag);
}

}  // namespace grotto::chara_mo
