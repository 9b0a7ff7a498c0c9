// The folder choice: the turn table, the candidate lists, the registration of a chosen folder,
// the silent pick and the player's flow with its input loop.
#include "battle/ui/battele_folder_sentaku.hpp"

#include <algorithm>

#include "battle/rules/b_c_rules.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

const std::string kFolder = "フォルダ";
const std::string kClass = "クラス";

std::string n(int i) { return std::to_string(i); }

}  // namespace

// The screen lives in this coroutine's frame, so it lasts until main finishes. main relies on bt
// and sentou_iti being set first.
platform::Task<void> battele_folder_sentaku::hook(battele& bt, int sentou_iti, int type) {
  battele_folder_sentaku screen;
  screen.bt = &bt;
  screen.sentou_iti = sentou_iti;
  co_await screen.main(type);
}

// Turns 1, 5, 10, 15 and 20 offer lists 0 to 4 to both kinds. List 5 comes on turn 11 for the
// special kind and on turn 16 for the normal one.
int battele_folder_sentaku::list_no(int now_turn, int type) {
  switch (now_turn) {
    case 1: return 0;
    case 5: return 1;
    case 10: return 2;
    case 11: return type == 1 ? 5 : -1;
    case 15: return 3;
    case 16: return type == 0 ? 5 : -1;
    case 20: return 4;
    default: return -1;
  }
}

std::vector<std::string>& battele_folder_sentaku::dic_chk(const std::string& name) {
  return pic_name_list_dic[name];
}

std::vector<std::string>& battele_folder_sentaku::dic_clear(const std::string& name) {
  std::vector<std::string>& list = dic_chk(name);
  pic::del(list);
  list.clear();
  return list;
}

// The names stay in their lists after the deletion, unlike in dic_clear, so this belongs at the
// end of the screen.
void battele_folder_sentaku::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

std::vector<std::string> battele_folder_sentaku::class_names(const std::string& koumoku) const {
  std::string cell = db::data(kClass, main_chara_data->status.class_id, koumoku);
  str::komento_kesi(cell);
  str::kaigyou(cell);
  std::vector<std::string> names;
  for (std::string& name : str::hairetu(cell, "\n", 0, 0))
    if (!name.empty()) names.push_back(std::move(name));
  return names;
}

// Draws without putting back and stops early when the source runs out. Each name drawn uses one
// number of the battle's sequence, so changing the number or order of draws changes later results
// for the same seed.
void battele_folder_sentaku::hiku(std::vector<std::string>& source, int k) {
  for (int i = 0; i < k && !source.empty(); ++i) {
    const int idx = sub::ran(0, static_cast<int>(source.size()) - 1, bt->ran_seed());
    kouho_list_DB_meigi.push_back(source[idx]);
    source.erase(source.begin() + idx);
  }
}

// Besides filling the candidates, this gives the combatant the class's fixed folders for the list.
// They are appended directly, not through folder_touroku, so they bring no hidden HP bonus and no
// staging script.
void battele_folder_sentaku::kouho_list_get(int type, int kouho_su) {
  kouho_list_DB_meigi.clear();
  if (type < 0) return;
  const std::string koumoku = "フォルダ選択" + n(type);
  for (const std::string& name : class_names(koumoku + "_確定追加")) {
    const int row = db::db_name_iti(kFolder, name, 0);
    if (row == -1) {
      d::b("選択フォルダエラー：" + name + " が存在していない");
      continue;
    }
    std::optional<cls::battele::chara::foloder_data> f = b_c::folder_data_make(row);
    if (!f) {
      d::b("選択フォルダエラー：" + name + " はフォルダのデータベースにない", 1);
      continue;
    }
    main_chara_data->folder.push_back(std::move(*f));
  }
  // Collected after the fixed additions, so a folder just given is not offered again as a
  // candidate.
  std::vector<int> owned;
  for (const auto& f : main_chara_data->folder) owned.push_back(f.floder_ID);
  auto free = [&](const std::string& name) {
    return std::find(owned.begin(), owned.end(), db::db_name_iti(kFolder, name, 0)) ==
           owned.end();
  };
  std::vector<std::string> kouho, yami;
  for (const std::string& name : class_names(koumoku))
    if (free(name)) kouho.push_back(name);
  const bool yami_chara = main_chara_data->status.yami_flag != 0;
  if (!yami_chara) {
    // Dark names go into both lists: kouho for the ordinary mixed draw, yami for the dark-only
    // draw below. A combatant with yami_flag set skips both this cell and that draw.
    for (const std::string& name : class_names(koumoku + "_闇")) {
      if (!free(name)) continue;
      kouho.push_back(name);
      yami.push_back(name);
    }
    // With this status only dark folders are offered, even if fewer than asked: one free dark name
    // and kouho_su 3 gives a single candidate. With none free, the ordinary draw below takes over.
    if (battele_zyoutai::GET_zyoutai_LV(*main_chara_data, "不安", 0) > 0) {
      hiku(yami, kouho_su);
      if (!kouho_list_DB_meigi.empty()) return;
    }
  }
  hiku(kouho, kouho_su);
}

// The special list has no fixed additions and no dark names; it only leaves out the folders
// already owned.
void battele_folder_sentaku::kouho_tokubetu_list_get(int type, int kouho_su) {
  kouho_list_DB_meigi.clear();
  if (type < 0) return;
  std::vector<int> owned;
  for (const auto& f : main_chara_data->folder) owned.push_back(f.floder_ID);
  std::vector<std::string> kouho;
  for (const std::string& name : class_names("フォルダ選択" + n(type) + "_特別選択")) {
    const int row = db::db_name_iti(kFolder, name, 0);
    if (std::find(owned.begin(), owned.end(), row) == owned.end()) kouho.push_back(name);
  }
  hiku(kouho, kouho_su);
}

void battele_folder_sentaku::folder_ura_kouka(battele& bt, cls::battele::chara& main_chara_data,
                                              int folder_id) {
  if (folder_id <= 0) return;
  // The added newline gives a value on the last line an end to be cut at, like the others.
  const std::string text = db::data(kFolder, folder_id, "裏効果") + "\n";
  if (!str::check(text, "HP")) return;
  const std::vector<std::string> pieces = str::hairetu(text, "HP", 0, 0);
  // Piece 0 is the text before the first "HP" and holds no value. From 20 of 20 HP, a cell with
  // HP5 and HP3 on two lines gives 25 of 25, then 28 of 28, logged as 20 to 25 and 25 to 28.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const int v = str::str_int(str::kiridasi.front_true(pieces[i], "\n", 0, 0));
    if (v == 0) continue;
    const int moto = main_chara_data.status.hp;
    main_chara_data.status.hp += v;
    main_chara_data.status.max_hp += v;
    if (bt.pt_bunki) bt.pt_bunki->hp_henkou(main_chara_data, moto, moto + v, 0);
  }
}

// The folder record is made before anything is changed, so a false result leaves the combatant as
// it was.
bool battele_folder_sentaku::folder_touroku(int r) {
  std::optional<cls::battele::chara::foloder_data> f = b_c::folder_data_make(r);
  if (!f) {
    // A null folder in the list would break every later reader of it: nothing is added.
    d::b("フォルダ登録エラー：フォルダのデータベースにない行 " + n(r), 1);
    return false;
  }
  main_chara_data->folder.push_back(std::move(*f));
  folder_ura_kouka(*bt, *main_chara_data, r);
  // Appended rather than assigned, so scripts already waiting in the field are kept.
  main_chara_data->one_trun_status.folder_ensyutu_pic_sori += db::data(kFolder, r, "フォルダ演出");
  return true;
}

// Needs at least one candidate, which main checks before calling. The pick uses one more number of
// the battle's sequence, after those that drew the candidates.
void battele_folder_sentaku::ai_sentaku() {
  d::b("AIの選択");
  const int idx =
      sub::ran(0, static_cast<int>(kouho_list_DB_meigi.size()) - 1, bt->ran_seed());
  const std::string name = kouho_list_DB_meigi[idx];
  const int row = db::db_name_iti(kFolder, name, 0);
  // A name without a folder row ends the pick: no second candidate is tried and the side gains no
  // folder from it.
  if (row == -1) {
    d::b("AI選択フォルダエラー：" + name + " が存在していない");
    return;
  }
  d::b("AIによるせんたく；" + name);
  folder_touroku(row);
}

platform::Task<void> battele_folder_sentaku::main(int type) {
  // Taken from the highest layer in use when the screen opens, so its pictures lie above those
  // already there.
  layer_no_kiso = pic::get.max_layer() + 10;
  pic_name_kiso = bt->pt->pic_name_kiso + "_" + "フォルダ選択";
  main_chara_data = bt->get_chara(sentou_iti);
  if (!main_chara_data) co_return;
  const int list = list_no(bt->now_turn, type);
  if (list < 0) co_return;
  if (type == 0) {
    kouho_list_get(list, 3);
  } else {
    kouho_tokubetu_list_get(list, 3);
  }
  // An empty list ends only the choice; fixed folders added by kouho_list_get stay with the
  // combatant.
  if (kouho_list_DB_meigi.empty()) co_return;
  // Only the drawing battle screen has a player to ask; elsewhere the side picks silently.
  if (main_chara_data->zinei == 1 || dynamic_cast<battele_print*>(bt->pt.get()) == nullptr) {
    ai_sentaku();
    co_return;
  }
  co_await player_sentaku(type);
}

platform::Task<void> battele_folder_sentaku::player_sentaku(int type) {
  // The candidates' records; a name without a folder row cannot be shown and is dropped.
  std::vector<std::string> names;
  kouho_list_DB_data.clear();
  for (const std::string& name : kouho_list_DB_meigi) {
    const int row = db::db_name_iti(kFolder, name, 0);
    const cls_db::forder_db* rec = row < 0 ? nullptr : DB_tuika::forder_db_dic.find(row);
    if (rec == nullptr) {
      d::b("エラー　フォルダ選択　フォルダ名がおかしい:" + name, 1);
      continue;
    }
    names.push_back(name);
    kouho_list_DB_data.push_back(*rec);
  }
  // Replaced by the filtered names so that index i means the same folder in both the name list and
  // the record list.
  kouho_list_DB_meigi = names;
  if (kouho_list_DB_data.empty()) co_return;

  // Every group exists from here on, so the references the drawing keeps stay valid.
  for (const std::string* g :
       {&dic_name::main, &dic_name::yobi, &dic_name::carsol, &dic_name::folder,
        &dic_name::foldersetumei, &dic_name::foldersetumei_ran, &dic_name::nyuttohaikei,
        &dic_name::card_sentaku, &dic_name::card_sentaku_setumei})
    dic_chk(*g);
  co_await anmaku_print();
  co_await komento_print();
  print_data();
  co_await print_ensyutu(type);
  print_setumei_cmd();
  dic_clear(dic_name::carsol);
  for (;;) {
    // Built afresh on each pass, because handling an input may change the click boxes of the piles
    // and the description buttons.
    sub::click_box_table table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(table, click_box_datas_floder);
    sub::dic_click_oya_copy(table, click_box_datas_setumei_cmd);
    key_get key;
    key.get_key_type(-1);
    d::b("キーマチ");
    co_await key.get(table);
    const std::string r = key.key_kekka;
    d::b("入力:「" + r + "」");
    if (str::check(r, "フォルダ選択")) {
      sound::se("ページ切り替え", "決定音", 0, 0.01f);
      // The chosen folder may still be declined in the card view. The loop ends only when
      // kakutei_END_flag is 1; otherwise it waits for the next input.
      co_await folder_sentaku_syori_main_dounyu(r);
      if (kakutei_END_flag == 1) {
        END();
        co_return;
      }
    } else if (str::check(r, "説明＿フォルダ")) {
      sound::se("戦闘_フォルダ選択_ヘルプ", "決定音", 0, 0.01f);
      // The number behind the marker is the candidate's index, so a key ending in "説明＿フォルダ2" opens
      // the description of index 2.
      print_setumei(str::str_int(str::kiridasi.back_true(r, "説明＿フォルダ", 0, 0)));
    }
  }
}

}  // namespace grotto
