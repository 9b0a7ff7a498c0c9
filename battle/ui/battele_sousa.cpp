/*
 * Runs the player's turn of a battle: draws both sides' folder rows, the step cards and the GO
 * button, then handles one click per pass until GO is pressed. `sousa` creates the turn object,
 * awaits `main` and then `END_ensyutu`, which slides everything out and deletes it through `END`.
 * Pictures are tracked by name in groups of `pic_name_list_dic`, and click boxes in separate
 * tables that are merged before each wait for input. `jidou` is the turn without input. Both paths
 * call `tyuto1_kadai`, which moves the first tutorial on through the battle's lesson mark.
 */
#include "battle/ui/battele_sousa.hpp"

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_sousa_auto.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "battle/view/battele_stutas_print.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

std::string num(int n) { return platform::number_text(static_cast<double>(n)); }

// Runs the card-help watcher, keeping the turn alive while it runs (it outlives END).
platform::Task<void> help_watch(std::shared_ptr<battele_sousa> self) {
  // self is held by value in the coroutine, so the turn object lives until the watcher returns,
  // even after `sousa` has dropped its own pointer.
  co_await self->card_help_col();
}

}  // namespace

// A card needs at least one copy left and a break flag below 1; card order and the GO check both
// rely on this test.
bool battele_sousa::card_usable(const cls::battele::chara::foloder_data::card_data& card) {
  return card.card_maisu >= 1 && card.card_break_flag < 1;
}

// Gives the display order of a folder as pairs of card index and unusable flag. Usable cards come
// first, and each group keeps its folder order: with cards 0 and 2 usable and 1 spent the result
// is {0,0}, {2,0}, {1,1}.
std::vector<battele_sousa::aaaa_clsin> battele_sousa::card_narabi(
    const cls::battele::chara::foloder_data& folder) {
  std::vector<aaaa_clsin> usable;
  std::vector<aaaa_clsin> unusable;
  if (folder.card_data_list) {
    const auto& cards = *folder.card_data_list;
    for (int i = 0; i < static_cast<int>(cards.size()); ++i) {
      if (card_usable(cards[static_cast<std::size_t>(i)])) {
        usable.push_back({i, 0});
      } else {
        unusable.push_back({i, 1});
      }
    }
  }
  // The placeholder keeps a folder with nothing left clickable and visible.
  if (usable.empty()) usable.push_back({-1, 0});
  // Appended after the placeholder test, so a folder of spent cards gives {-1,0} followed by those
  // cards.
  usable.insert(usable.end(), unusable.begin(), unusable.end());
  return usable;
}

// Centre positions of n folders of width w in a row centred on x. With n = 5, w = 100, x = 640 the
// gap is (740 - 500) / 4 = 60 and the centres are 320, 480, 640, 800, 960. With n = 3 the gap
// would be 220 and is held at 100, giving 440, 640, 840. Folders wider than 740 in total get a
// negative gap and overlap.
std::vector<float> battele_sousa::folder_haiti_x(int n, float w, float x) {
  std::vector<float> out;
  if (n < 1) return out;
  // One folder divides by zero: the infinite gap is dropped by hikuihou, leaving 100.
  float gap = sub::hikuihou((740.0f - w * static_cast<float>(n)) / static_cast<float>(n - 1), 100.0f);
  // One w is taken off the row's width because the result is the centre of the first folder, not
  // its left edge.
  float first = x - (w * static_cast<float>(n) + gap * static_cast<float>(n - 1) - w) / 2.0f;
  for (int i = 0; i < n; ++i) out.push_back(first + (w + gap) * static_cast<float>(i));
  return out;
}

// The turn may start when every step has a folder, or when no folder is left that could still fill
// one.
bool battele_sousa::ok_chk(const cls::battele::chara& chara) {
  bool all_filled = true;
  for (std::size_t s = 0; s < chara.step_card.size(); ++s) {
    d::b("OK表示　(" + num(static_cast<int>(s)) + ")" + num(chara.step_card[s].folder_iti));
    if (chara.step_card[s].folder_iti < 0) all_filled = false;
  }
  if (all_filled) return true;
  d::b("OK表示　しない　：せんたくできりやつがある");
  int counted = 0;
  for (int f = 0; f < static_cast<int>(chara.folder.size()); ++f) {
    bool used = false;
    for (const auto& step : chara.step_card) {
      if (step.folder_iti == f) used = true;
    }
    if (used) d::b("OK表示　：foruda " + num(f) + " 選択済み");
    bool any_usable = false;
    const auto& list = chara.folder[static_cast<std::size_t>(f)].card_data_list;
    if (list) {
      for (const auto& card : *list) {
        if (card_usable(card)) any_usable = true;
      }
    }
    // A folder counts as settled if a step uses it or it has no usable card. With four folders,
    // two used and one spent, counted is 3 and GO stays away until the fourth is used.
    if (used || !any_usable) ++counted;
  }
  const int n = static_cast<int>(chara.folder.size());
  d::b("OK表示　：選択数チェック：" + num(n - counted) + "=" + num(n) + "-" + num(counted));
  return counted == n;
}

// Reads the number right after the first occurrence of key; nasi is returned when the key is
// missing or no digit follows it. "＿カード位置-1" with the key "＿カード位置" gives -1.
int battele_sousa::ato_no_suuti(const std::string& kekka, const std::string& key, int nasi) {
  std::size_t at = kekka.find(key);
  if (at == std::string::npos) return nasi;
  std::size_t i = at + key.size();
  bool minus = i < kekka.size() && kekka[i] == '-';
  if (minus) ++i;
  long long v = 0;
  std::size_t digits = 0;
  // Stopping at nine digits keeps the value within int; further digits are ignored.
  while (i < kekka.size() && kekka[i] >= '0' && kekka[i] <= '9' && digits < 9) {
    v = v * 10 + (kekka[i] - '0');
    ++i;
    ++digits;
  }
  if (digits == 0) return nasi;
  return static_cast<int>(minus ? -v : v);
}

// Each key is searched from the start of the string, so the order of the fields in the click
// result does not matter.
battele_sousa::step_kekka battele_sousa::step_kekka_yomu(const std::string& kekka) {
  return {ato_no_suuti(kekka, "＿陣営"), ato_no_suuti(kekka, "＿ステップ位置"),
          ato_no_suuti(kekka, "＿フォルダ位置"), ato_no_suuti(kekka, "＿カード位置")};
}

bool battele_sousa::step_sai_hiraki(const step_kekka& k, int sentaku_TYU_step, int keitai_ban_flag) {
  return (k.zinei == 1 && keitai_ban_flag == 0) || k.step == sentaku_TYU_step;
}

// Zero shows nothing. Positive values need the sign added by hand, while to_string already writes
// the minus: 3 gives "+3", -2 gives "-2".
std::string battele_sousa::hosei_text(int value) {
  if (value == 0) return "";
  return value > 0 ? "+" + std::to_string(value) : std::to_string(value);
}

// try_emplace leaves an existing group alone, so calling this again does not lose picture names.
void battele_sousa::dic_chk(const std::string& name) { pic_name_list_dic.try_emplace(name); }

// Deletes the group's pictures before forgetting their names. The emptied list is returned by
// reference so that the caller can fill it again, as GO_print does.
std::vector<std::string>& battele_sousa::list_sakujo(const std::string& name) {
  std::vector<std::string>& list = pic_name_list_dic[name];
  pic::del(list);
  list.clear();
  return list;
}

// Stands for a side by the first position in its list; null when the side is unknown or empty, so
// callers test the result.
std::shared_ptr<cls::battele::chara> battele_sousa::zinei_chara(int zinei) const {
  const std::vector<int>* positions = bt->zinei_chara_list.find(zinei);
  if (!positions || positions->empty()) return nullptr;
  return bt->get_chara(positions->front());
}

// Takes at most one branch per call, hence one stage per turn. kakinaosi redraws the rows and may
// be empty, as in the automatic turn, which has none to redraw.
platform::Task<void> battele_sousa::tyuto1_kadai(battele& bt, std::function<void()> kakinaosi) {
  if (bt.battele_titile != "チュートリアル1") co_return;
  std::string& mark = bt.battele_titile_tokusyu_flag;
  const std::vector<int>* enemies = bt.zinei_chara_list.find(1);
  auto enemy = enemies && !enemies->empty() ? bt.get_chara(enemies->front()) : nullptr;
  // A lesson set-up replaces folders: the rows are drawn again, its log played.
  auto set_up_played = [&]() -> platform::Task<void> {
    if (kakinaosi) kakinaosi();
    co_await bt.pt_bunki->zikkou();
    co_await bt.pt_bunki->last_wait();
  };
  if (mark.empty()) {
    co_await battele_player_sub::tyuto_rial(bt, "01フォルダ選択");
    mark = "フォルダ選択後";
  } else if (mark == "05_1ターン後_誤" && enemy && enemy->status.hp == enemy->status.max_hp) {
    battele_sousa_sub::tyuto_01(bt);
    co_await set_up_played();
    co_await battele_player_sub::tyuto_rial(bt, "06_0_敗北した");
    bt.now_turn -= 1;
  } else if (mark == "05_1ターン後_誤") {
    co_await battele_player_sub::tyuto_rial(bt, "06_1_勝利した");
    mark = "06_1_勝利した";
    battele_sousa_sub::tyuto_02sutep_hosei(bt);
    co_await set_up_played();
    co_await battele_player_sub::tyuto_rial(bt, "06_1_0ステップ補正");
    mark = "06_1_0ステップ補正";
  } else if (mark == "05_1ターン後") {
    mark = "05_1ターン後_誤";
  }
}

platform::Task<void> battele_sousa::jidou(battele& bt) {
  // Awaited first because it can set "フォルダ選択後" from an empty mark, which the test below then sees
  // in the same turn.
  co_await tyuto1_kadai(bt, {});
  std::string& mark = bt.battele_titile_tokusyu_flag;
  if (bt.battele_titile == "チュートリアル1" && mark == "フォルダ選択後") {
    // The first turn as its lessons lead a player: the own folder opened, a card chosen and
    // decided, every step filled.
    co_await battele_player_sub::tyuto_rial(bt, "02カード選択");
    mark = "02カード選択";
    co_await battele_player_sub::tyuto_rial(bt, "03カード選択_決定");
    mark = "03カード選択_決定";
    battele_sousa_auto::sentaku(bt);
    co_await battele_player_sub::tyuto_rial(bt, "04ステップ見る");
    mark = "04ステップ見る";
    // The cards were already chosen by sentaku above, so the ordinary automatic turn is skipped.
    co_return;
  }
  co_await battele_sousa_auto::main(bt);
}

platform::Task<void> battele_sousa::sousa(battele& bt) {
  // Must be owned by a shared_ptr: main passes the object on to the help watcher through
  // weak_from_this.
  auto turn = std::make_shared<battele_sousa>();
  turn->bt = &bt;
  co_await turn->main();
  co_await turn->END_ensyutu();
}

platform::Task<void> battele_sousa::main() {
  // Set-up.
  keitai_ban_flag = d::andoro_flag;
  zinei_card_pic_list = {zinei_PIC_folder{}, zinei_PIC_folder{}};
  layer_no_kiso = bt->pt->layer_no_kiso + layer_no_s::kasaage;
  pic_name_kiso = bt->pt->pic_name_kiso;
  dic_chk(dic_name::card_help);
  // The rows are placed at once and fanned before their boxes are laid; a lesson set-up that
  // replaces the folders draws them again (without the step caption).
  auto rows = [this](bool caption) {
    floder_card_print(0);
    floder_card_print(1);
    zinei_folder_idou(0, {640, 60}, 0);
    zinei_folder_idou(1, {640, 600}, 0);
    for (const zinei_PIC_folder& side : zinei_card_pic_list) {
      for (const floder_in_card& f : side.floder_PIC_list) floder_card_zurasi(f, 1, 0);
    }
    folder_click_box_KISO();
    step_hosei_print();
    step_card_folder();
    step_sentaku_henkou();
    if (caption) bt->pt->step_print(sentaku_TYU_step + 1, 1.0f);
    folder_click_box_color();
  };
  rows(true);
  click_box_datas_stutas = sub::click_box_table();
  for (int zinei : {0, 1}) {
    auto c = zinei_chara(zinei);
    if (!c) continue;
    // The table's size serves as the next free key, so keys stay consecutive even if a side has no
    // character.
    const int n = static_cast<int>(click_box_datas_stutas.size());
    sub::click_box box = key_get::click_box_list_ko();
    (*box)["配列NO"] = c->chara_pic ? c->chara_pic->status_pic.kao_st_clck_box : "";
    (*box)["右クリック"] = "";
    (*box)["マウス重ね"] = "";
    (*box)["優先順位"] = "0";
    (*box)["左クリック"] = "ステータス表示＿" + num(c->sentou_iti);
    (*box)["ID"] = (*box)["BOX_ID"] = (*box)["表示位置"] = num(n);
    click_box_datas_stutas[n] = box;
  }
  if (auto self = weak_from_this().lock()) {
    uni_col::main(help_watch(self));
  } else {
    uni_col::main(card_help_col());
  }
  click_box_datas_GO = sub::click_box_table();
  key = key_get::key(0);
  // Forces a check on the first pass, so GO can appear before any input.
  ok_chk_flag = 1;
  // Lessons of the first tutorial battle.
  co_await tyuto1_kadai(*bt, [&rows] { rows(false); });

  // The turn loop: one input a pass until GO.
  while (true) {
    modore_modore_flag = 0;
    d::b("OK表示　OKチェック前:" + num(ok_chk_flag));
    // The check runs only when requested, and the flag is cleared below, so passes that change no
    // selection skip it.
    if (ok_chk_flag == 1) {
      auto player = zinei_chara(0);
      if (player && ok_chk(*player)) {
        GO_print();
        if (bt->battele_titile == "チュートリアル1" &&
            bt->battele_titile_tokusyu_flag == "03カード選択_決定") {
          co_await battele_player_sub::tyuto_rial(*bt, "04ステップ見る");
          bt->battele_titile_tokusyu_flag = "04ステップ見る";
        }
      } else if (GO_print_flag == 1) {
        // The turn can no longer start: GO goes, and rings again when it comes back.
        list_sakujo(dic_name::GO);
        click_box_datas_GO = sub::click_box_table();
        GO_print_flag = 0;
      }
    }
    ok_chk_flag = 0;

    // Built anew on each pass, so tables replaced by the last input take effect at the next wait.
    sub::click_box_table boxes;
    sub::dic_click_oya_copy(boxes, click_box_datas_floder);
    sub::dic_click_oya_copy(boxes, click_box_datas_floder_aite);
    sub::dic_click_oya_copy(boxes, click_box_datas_stutas);
    for (int zinei : {0, 1}) {
      auto c = zinei_chara(zinei);
      if (!c || !c->chara_pic || !c->chara_pic->step_card.click_box_data) continue;
      sub::click_box_table steps;
      for (const auto& [k, box] : *c->chara_pic->step_card.click_box_data) {
        // The step boxes are stored as plain values, while the merged table holds shared pointers,
        // so each one is copied into its own.
        steps[k] = std::make_shared<sub::str_dic>(box);
      }
      sub::dic_click_oya_copy(boxes, steps);
    }
    sub::dic_click_oya_copy(boxes, click_box_datas_GO);
    key.get_key_type(-1);
    d::b("キーマチ");
    co_await key.get(boxes);
    const std::string kekka = key.key_kekka;
    d::b("入力:「" + kekka + "」");

    if (str::check(kekka, "フォルダ選択")) co_await folder_sentaku_syori_main_dounyu(kekka);
    if (str::check(kekka, "ブザー")) sound::se("ブザー", "決定音", 0, 0.01f);
    if (str::check(kekka, "ステップ変更")) {
      sound::se("ステップ変更", "決定音", 0, 0.01f);
      if (keitai_ban_flag < 1) {
        list_sakujo(dic_name::card_help);
      }
      co_await step_henkou_syori(kekka);
    }
    for (const auto& [word, st_type] :
         {std::pair<const char*, int>{"ステータス表示＿", 0}, {"ステータス異常＿", 1}}) {
      if (!str::check(kekka, word)) continue;
      sound::se("メニュー", "決定音", 0, 0.01f);
      const int iti = ato_no_suuti(kekka, word);
      // Drops a result whose number is missing or outside the character list before it is used as
      // a position.
      if (iti < 0 || iti >= static_cast<int>(bt->chara_data_list.size())) continue;
      battele_stutas_print st;
      st.st_type = st_type;
      st.main_chara_data = bt->get_chara(iti);
      if (stutas_print_for_tests) stutas_print_for_tests(st);
      co_await st.main();
    }
    // Tested last, after the other words of the same result; leaving the loop hands over to
    // END_ensyutu.
    if (str::check(kekka, "バトルスタート")) break;
  }
}

void battele_sousa::GO_print() {
  const std::string base = pic_name_kiso + dic_name::GO + "＿GOボタン";
  const std::string button = base + "_枠";
  const std::string click = base + "_クリック";
  const std::string ring = base + "_えんしゅつ";
  // Must be read before list_sakujo deletes the button; otherwise each redraw would look like the
  // first showing.
  const bool repeat = pic::chk(button);
  std::vector<std::string>& list = list_sakujo(dic_name::GO);
  click_box_datas_GO = sub::click_box_table();
  GO_print_flag = 1;

  picture::print(button, "asset/pic/picture/GO_ボタン.png", layer_no_kiso + layer_no_s::main +
                                                                layer_no_s::sub::waku);
  pic::pivot(button, 0);
  pic::idou(button, 1170, 680, 0, 0, 0);
  pic::alpha(button, 120, 0, 0, 0);
  pic::alpha(button, 255, 1, 0, 0);
  list.push_back(button);

  // Position and size are read after the button is placed and before it is shrunk for the pop
  // below, so the click area fits its resting size.
  const platform::Vec3 c = pic::get.zahyou(button, 0, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(button, 0, 1);
  box_print(click, {c.x, c.y}, size, layer_no_kiso + layer_no_s::main + layer_no_s::sub::click);
  list.push_back(click);
  sub::click_box box = key_get::click_box_list_ko();
  (*box)["配列NO"] = click;
  (*box)["右クリック"] = "";
  (*box)["優先順位"] = "0";
  (*box)["左クリック"] = "バトルスタート";
  (*box)["ID"] = (*box)["BOX_ID"] = (*box)["表示位置"] = "0";
  click_box_datas_GO[0] = box;

  if (repeat) return;
  // The first showing: a ring spreads from the button and the button pops. Neither can be
  // hurried by acceleration.
  picture::print(ring, "asset/pic/anime_pic/輪.png", layer_no_kiso + 102);
  pic::pivot(ring, 0);
  pic::idou(ring, c.x, c.y, 0, 0, 0);
  auto timed = [](double sec, double delay) {
    pic::set s;
    s.syori_sec = sec;
    s.delay_sec = delay;
    s.kasoku_OK_flag = 0;
    return s;
  };
  // The ring starts at size 5, reaches 90 after 1 s and 150 at 1.4 s. Its fade runs from 0.5 s to
  // 2 s and overlaps the growth.
  pic::set s = timed(0, 0);
  s.x = s.y = 5;
  pic::size(ring, s);
  s = timed(1, 0);
  s.x = s.y = 90;
  pic::size(ring, s);
  s = timed(0.4, 1);
  s.x = s.y = 150;
  pic::size(ring, s);
  s = timed(1.5, 0.5);
  s.A = 0;
  pic::alpha(ring, s);
  s = timed(0, 0);
  s.col = {230, 230, 0, 1};
  pic::color(ring, s);
  s = timed(1.5, 0.25);
  s.col = {0, 0, 230, 1};
  pic::color(ring, s);
  // In the GO group, so the ring goes together with the button.
  list.push_back(ring);

  s = timed(0, 0);
  s.itizi_type = 1;
  s.x = s.y = -50;
  pic::size(button, s);
  s = timed(0.3, 0);
  s.itizi_type = 1;
  s.x = s.y = 10;
  pic::size(button, s);
  // The delay of 0.3 equals the length of the step before, so the button swells to 10 first and
  // then settles at 0.
  s = timed(0.05, 0.3);
  s.itizi_type = 1;
  s.x = s.y = 0;
  pic::size(button, s);
}

platform::Task<void> battele_sousa::END_ensyutu() {
  // Set before the slide, so the help watcher can see the end while the pictures are still moving.
  card_help_end = 1;
  zinei_folder_idou(0, {640, -140}, 0.55f);
  zinei_folder_idou(1, {640, 800}, 0.55f);
  for (int zinei : {0, 1}) {
    if (auto c = zinei_chara(zinei)) {
      battele_sousa_step_card::card_gamengai_ensyutu(*c, 0.55f, *bt->pt);
    }
  }
  list_sakujo(dic_name::setp_hoseiti);
  list_sakujo(dic_name::GO);
  // A little longer than the 0.55 s slides, so they finish before END deletes the pictures.
  co_await wait::s(0.65, 1);
  END();
}

void battele_sousa::END() {
  for (auto& [name, list] : pic_name_list_dic) {
    pic::del(list);
    // Names are dropped with their pictures, so a later list_sakujo on the same group has nothing
    // old to delete.
    list.clear();
  }
  for (int zinei : {0, 1}) {
    auto c = zinei_chara(zinei);
    if (c && c->chara_pic) pic::del(c->chara_pic->step_card.pic_name_list);
  }
  // Set here as well, so that END stops the help even when called without END_ensyutu.
  card_help_end = 1;
}

}  // namespace grotto
