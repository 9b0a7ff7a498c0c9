// Motion texts: pages, markers, sections, pattern commands, part moves and times.
#include <cmath>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "data/chara_mo/chara_mo_detail.hpp"

namespace grotto::chara_mo {

namespace {

// Removes every occurrence of the marker; true when there was one.
bool take_flag(std::string& body, const std::string& marker) {
  if (!str::check(body, marker)) return false;
  str::tikan_true(body, marker, "");
  return true;
}

// The number after the next "＆ROL" following the marker, / 100 seconds; 0 without the marker.
float time_after(const std::string& body, const std::string& marker) {
  auto rest = detail::after_key(body, marker);
  if (!rest) return 0;
  const float sec = detail::flo_after(*rest, "＆ROL", 0) / 100.0f;
  // A number past the float range reads as infinite: a page that would never end reads as 0.
  if (!std::isfinite(sec)) {
    d::b("モーション時間が大きすぎます：" + marker, 1);
    return 0;
  }
  return sec;
}

void read_pattern_commands(const std::string& section, cls_temp::motion_DB_data_page& page) {
  for (const std::string& item : str::hairetu(section, "＆", 0, 0)) {
    if (!str::check(item, "＠") || !str::check(item, "A")) continue;
    std::string name = str::kiridasi.front_true(item, "＠");
    if (name.empty()) {
      d::b("アニメ命令パーツ名エラー" + item, 0);
      continue;
    }
    std::string rest = str::kiridasi.back_true(item, "＠", 1);
    int no = detail::int_after(str::kiridasi.front_true(rest, "A"), "P", 0);
    const std::string key = parts_name_NO(name, no);
    // One key twice on a page: the later command replaces the earlier, in its own place.
    if (page.anime_meirei_dic.erase(key))
      d::b("アニメ命令重複：ページ「" + page.dbg_name + "」の" + key + "は後の命令", 0);
    page.anime_meirei_dic[key] = str::kiridasi.back_true(rest, "A", 1);
  }
}

cls_temp::motion_DB_data_one_parts read_part_move(const std::string& piece) {
  cls_temp::motion_DB_data_one_parts move;
  move.bui_name = str::kiridasi.front_true(piece, "＆");
  // "＆ROL" is written before "＆ROLkyoka", so its first occurrence is the angle.
  move.rol = 0.0f - detail::flo_after(piece, "＆ROL", 0);
  move.x_zurasi = detail::flo_after(piece, "＆Xzure", 0);
  move.y_zurasi = detail::flo_after(piece, "＆Yzure", 0);
  move.rol_kyoka = detail::int_after(piece, "＆ROLkyoka", 0);
  move.X_kyoka = detail::int_after(piece, "＆Xkyoka", 0);
  move.Y_kyoka = detail::int_after(piece, "＆Ykyoka", 0);
  move.hanten_flag = detail::int_after(piece, "＆hanten", move.hanten_flag);
  return move;
}

cls_temp::motion_DB_data_page read_page(const std::string& piece) {
  cls_temp::motion_DB_data_page page;
  std::string body = piece;
  if (str::check(piece, "＄page_no＄")) {
    page.dbg_name = str::kiridasi.front_true(piece, "＄page_no＄");
    body = str::kiridasi.back_true(piece, "＄page_no＄", 1);
  } else {
    page.dbg_name = piece;
  }

  page.motion_point = detail::int_after(body, "％MOTIONp％", 0);
  page.roop_siten_FLAG = take_flag(body, "％roop_point％") ? 1 : 0;
  page.tuika_gazou_ikkatu_del = take_flag(body, "％all_tuika_del％") ? 1 : 0;
  page.layer_henkou_ikkatu_del = take_flag(body, "％all_layer_del％") ? 1 : 0;
  page.anime_ikkatu_del = take_flag(body, "％all_anime_del％") ? 1 : 0;
  page.NO_syori_wait = str::check(body, "％NO_WAITING％") ? 1 : 0;
  if (auto s = detail::cut_section(body, "％sotai％", "％sotai_END％")) page.sotai_mode_henkou = *s;
  if (auto s = detail::cut_section(body, "％tuika_del％", "％tuika_del_END％")) {
    page.tuika_gazou_DEL_list = *s;
    str::front_zyogai(page.tuika_gazou_DEL_list, "＆");
  }
  if (auto s = detail::cut_section(body, "％tuika％", "％tuika_END％")) page.tuika_gazou_list = *s;
  if (auto s = detail::cut_section(body, "％anime％", "％anime_END％")) {
    for (const std::string& set : str::hairetu(*s, "％アニメ設定％", 0, 0)) {
      if (auto anime = anime_set_torikomi_data(set, 1)) page.anime_set_list.push_back(*anime);
    }
  }
  if (auto s = detail::cut_section(body, "％anime_meirei％", "％anime_meirei_END％")) {
    read_pattern_commands(*s, page);
  }
  if (auto s = detail::cut_section(body, "％layer％", "％layer_END％")) page.layer_henkou_list = *s;
  page.all_parts_cla = str::check(body, "％all_rol_cla％") ? 1 : 0;
  page.syori_sec = time_after(body, "％動き時間");
  page.mati_sec = time_after(body, "％動き後待ち時間");

  // Every piece becomes a part move, the names of markers left in the text too; pieces that
  // name no part of the character are passed over when the page plays.
  for (const std::string& move_text : str::hairetu(body, "％", 0, 0)) {
    cls_temp::motion_DB_data_one_parts move = read_part_move(move_text);
    move.syori_sec = page.syori_sec;
    move.mati_sec = page.mati_sec;
    page.parts_list.push_back(move);
  }
  return page;
}

}  // namespace

cls_temp::motion_DB_data str_on_motin(const std::string& db_str) {
  cls_temp::motion_DB_data motion;
  std::string text = db_str;
  if (str::front(text, "＄＃")) text = text.substr(std::string("＄＃").size());

  float sum = 0;
  for (const std::string& piece : str::hairetu(text, "＄＃", 0, 0)) {
    cls_temp::motion_DB_data_page page = read_page(piece);
    sum += page.syori_sec + page.mati_sec;
    int point = page.motion_point;
    if (point != 0 && !motion.point_syori_sec.contains(point)) {
      motion.point_syori_sec[point] = sum;
      motion.point_syori_NOLASTWAIT_sec[point] = sum - page.mati_sec;
    }
    motion.data.push_back(std::move(page));
  }
  motion.ALL_sec = sum;
  motion.ALL_NOLASTWAIT_sec = motion.data.empty() ? sum : sum - motion.data.back().mati_sec;
  return motion;
}

}  // namespace grotto::chara_mo
