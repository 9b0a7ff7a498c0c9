// The composite-character command "＄モーション…": show a character from a body database, add
// bodies, set and clear its expression, play motions; every other sub-command is the
// standing-picture command of the same name.

#include <memory>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "script/play_text.hpp"
#include "script/play_text_com_tatie.hpp"
#include "script/play_text_data.hpp"

namespace grotto {
namespace {

using play_text_com::tatie_parts;
using play_text_com::tatie_pic;

// The flag settles what a missing separator gives: 1 returns "", 0 returns the whole text. Calls
// below pick 1 where the part must be written and 0 where it may be left out.
std::string before(const std::string& text, const std::string& x, int blank) {
  return str::kiridasi.front_true(text, x, blank);
}
std::string after(const std::string& text, const std::string& x, int blank) {
  return str::kiridasi.back_true(text, x, blank);
}

// Removes every marker from the text; whether there was one.
bool take_marker(std::string& text, const std::string& marker) {
  bool had = str::check(text, marker);
  str::tikan_true(text, marker, "");
  return had;
}

// Each call makes a new settings object that differs from its defaults in this one flag; setting
// and clearing an expression both pass one.
std::shared_ptr<chara_mo::motion_settei_data> accelerable() {
  auto settei = std::make_shared<chara_mo::motion_settei_data>();
  settei->kasoku_OKK_FLAG = 1;
  return settei;
}

}  // namespace

// What is left of the title after cutting "モーション" picks the branch, and nothing left means playing
// a motion. "モーション移動" matches no branch here, so it goes on to chara_pic_syori as "立ち絵移動". The
// branches read A, the text before the first "＿".
void play_text_data::motion_pic_syori(const std::string& title, const std::string& data_str_moto,
                                      const std::string& data_str,
                                      play_text_com::one_hensu_data& one_hensu,
                                      const std::string& main_txt_str) {
  std::string sub_title = title;
  str::tikan_true(sub_title, "モーション", "");
  d::b("立ち絵処理　タイトル：" + sub_title, 0);
  std::string A = before(data_str, "＿", 0);
  auto lookup = [&](const std::string& name) {
    return play_text_com::get_tatie_data(name, save::adv.s_d);
  };
  // Gives the name in front of "＠", with "直後" replaced by the name found in main_txt_str. The
  // lookup happens in save::adv.s_d, so every branch using it has to handle a character without a
  // record.
  auto resolved_before_at = [&](int blank) {
    return chara_name_GET_manTXT(main_txt_str, before(A, "＠", blank));
  };

  // For "N＠B＆2" the name is N, the body B and the position 2.
  if (sub_title == "表示") {
    bool keep = take_marker(A, "＜削除しない＞");
    std::string name = chara_name_GET_manTXT(main_txt_str, before(A, "＆", 1));
    name = before(name, "＠", 0);
    std::string body = before(after(A, "＠", 1), "＆", 0);
    d::b("モーションタイトル：" + body, 0);
    int tati_iti = str::str_int(after(A, "＆", 1));
    // The marker spares only the character standing at the target position, and a negative
    // position clears nobody there. A record of the same name is deleted in either case, so one
    // name never stands twice.
    if (!keep && tati_iti >= 0) play_text_com::chara_pic_del(tati_iti);
    play_text_com::chara_pic_del(name);

    tatie_pic t;
    t.tatie_name = name;
    // Type 1 marks a composite character: the motion branch refuses other types, and "立ち絵変更"
    // switches the body of this type instead of changing database pictures.
    t.tatie_type = 1;
    t.pic_name_kihon = pic_name_kiso + "_" + name + "_";
    t.layer_no_kihon = layer_no_kiso + play_text_com::layer_no_s::chara_layer_no_kiso;
    t.hanten_flag = 0;
    t.layer_hosei = play_text_com::tatieno_idousaki_get(tati_iti).layer_hosei;
    t.layer_hosei_kaiwa = 0;
    t.motin_rireki_list.emplace();
    t.oya_pic_name = pic_name_kiso + name + "_親";
    t.motion_parts_DB_list = {body};
    tatie_parts part;
    // For a composite character the path of part 0 holds the body name. A later "変更" without a
    // part number therefore records its body as part 1.
    part.full_path = body;
    part.pic_name = t.oya_pic_name;
    part.Layer_NO = 0;
    part.zahyou_zurasi = {0, 60};
    t.parts_dic.insert_or_assign(0, std::move(part));

    auto chara = chara_mo::chara_print(t.oya_pic_name, t.layer_no_kihon + t.layer_hosei, body, {});
    pic::pivot(t.oya_pic_name, 7);
    // Without a running scene player the picture is shown but joins no picture group.
    if (now_main_play) {
      now_main_play->dic_chk(pic_list_name);
      pic::pic_name_list_ADD(now_main_play->pic_name_list_dic[pic_list_name], t.oya_pic_name);
    }
    play_text_com::tatie_idou_iti(t, tati_iti, 0, 1, 1, "ADV加速");
    play_text_com::tatie_layer(t);
    // The record is moved into the scene state last, since placing and layering still work on the
    // local t; t must not be read after this line.
    save::adv.s_d.tatie_pic_data.insert_or_assign(name, std::move(t));
    if (chara) {
      for (const std::string& pic_name : chara->pic_name_list)
        pic::pic_name_list_ADD(save::adv.photo_list, pic_name);
    }
  } else if (sub_title == "追加") {
    tatie_pic* t = lookup(resolved_before_at(1));
    if (!t) return;
    std::string body = after(A, "＠", 1);
    // A restore replays the show (which lists its body) and then every listed body, the shown
    // one included, after the body changes. So the body the list ends on is not listed again
    // (the list would grow at every load), and the shown body alone is not placed again (it
    // would undo the changes just replayed).
    std::vector<std::string>& list = t->motion_parts_DB_list;
    // With the list {B1}, adding B1 does nothing. Adding B2 places it and gives {B1, B2}; adding
    // B2 once more places it again but leaves the list as it is.
    bool shown_only = list.size() == 1 && list[0] == body;
    if (!shown_only) chara_mo::sotai_chang(t->oya_pic_name, body);
    if (list.empty() || list.back() != body) list.push_back(body);
  } else if (sub_title == "表情") {
    tatie_pic* t = lookup(resolved_before_at(1));
    if (!t) return;
    std::string hyouzyou = after(A, "＠", 1);
    // The prefixes come off in this order, so "＆DIC笑い" becomes "笑い". erase counts bytes, which is
    // why the length of the full-width sign is taken from a string.
    if (hyouzyou.starts_with("＆")) hyouzyou.erase(0, std::string("＆").size());
    if (hyouzyou.starts_with("DIC")) hyouzyou.erase(0, 3);
    chara_mo::motion_hyouzyou(t->oya_pic_name, hyouzyou, accelerable());
    t->motion_last_hyouzyou = hyouzyou;
  } else if (sub_title == "表情初期化") {
    // Here "＠" may be missing: the whole of A is then the name.
    tatie_pic* t = lookup(resolved_before_at(0));
    if (!t) return;
    d::b("ｋららめいい22：" + t->oya_pic_name, 0);
    chara_mo::motion_hyouzyou_DEL(t->oya_pic_name, accelerable());
    t->motion_last_hyouzyou.clear();
  } else if (sub_title.empty()) {
    bool skip = take_marker(A, "＜スキップ＞");
    tatie_pic* t = lookup(resolved_before_at(1));
    if (!t || t->tatie_type != 1) return;
    std::string motion = after(A, "＠", 1);
    std::vector<std::string> contexts;
    if (!kasoku_str.empty()) contexts.push_back(kasoku_str);
    chara_mo::motion_state state = chara_mo::motion(t->oya_pic_name, motion, 1, contexts, 0, 0);
    if (skip && state) state->SKIP_syori();
    // The history is optional in the record, so it is created before the first motion is appended.
    if (!t->motin_rireki_list) t->motin_rireki_list.emplace();
    t->motin_rireki_list->push_back(motion);
    if (now_main_play) now_main_play->motion_syori_list.push_back(state);
  } else {
    // The uncut data_str is passed on, not A, because chara_pic_syori does its own cutting and
    // looks for its own markers.
    chara_pic_syori("立ち絵" + sub_title, data_str_moto, data_str, one_hensu, main_txt_str);
  }
}

}  // namespace grotto
