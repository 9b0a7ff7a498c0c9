/*
 * Runs the title screen as a loop: draw it, wait for an entry to be clicked, run that entry's
 * sub-flow, then either wait again or draw afresh. The sub-flows report back through flags on the
 * title, which main reads even after a failure. Both ways into the game read the play record from
 * save::l, so a new game fills it before the play starts, while a continue relies on the load
 * screen having done so. Picture names are kept in lists by group, so END can delete them
 * together.
 */
#include "flow/title.hpp"

#include <exception>

#include "adv_menus/play_text_option_menu.hpp"
#include "adv_menus/save_sentaku.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "data/save.hpp"
#include "flow/main_play_syori.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/log.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// The entries in screen order, with the x of their labels.
struct entry_place {
  // One word serves three purposes: it completes the label's text key, it is carried in the click
  // action, and main compares it to choose the sub-flow. A change here has to be repeated in main.
  const char* kettei;
  float x;
};
constexpr entry_place entries[] = {
    {"はじめから", 180}, {"つづきから", 520}, {"その他", 1100}, {"オプション", 840}};
constexpr float menu_y = 50;

using flow_detail::screen_box;

// The sub-flow's own main, or the test seam set for it.
template <class Screen>
platform::Task<void> run_sub_flow(const std::function<platform::Task<void>(Screen&)>& hook,
                                  Screen& screen) {
  // Hands the task back without awaiting it, so the screen object has to outlive the wait; the
  // callers keep it as a local across their co_await.
  if (hook) return hook(screen);
  return screen.main();
}

}  // namespace

void title::dic_chk(const std::string& name) {
  // Adds an empty list only where none exists, which lets callers dereference the result of find
  // straight afterwards.
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void title::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

void title::save_syoki_sakusei() {
  save::l.syoki_data();
  save::l.data("シナリオ", std::string());
  save::l.data("作成時間", str::time_save());
  save::l.data("セーブタイプ", std::string("マスター"));
}

void title::new_play_record(int doukutu_mode) {
  // The whole record is replaced first, so nothing from a game played earlier in this session
  // carries over into the new one.
  save::l = save_l();
  save_syoki_sakusei();
  save::l.data("洞窟モード", static_cast<float>(doukutu_mode));
  save::l.data("現在ターン", 1.0f);
  for (const char* key : {"剣士闇種フラグ", "魔導士闇種フラグ", "剣士闇ゲージ", "魔導士闇ゲージ"})
    save::l.data(key, 0.0f);
}

void title::report_failure(const std::string& what) {
  // As the runner reports: the debug log, the engine log whatever the debug flag, exit status 1.
  const std::string line = "タイトルの処理でエラー：" + what;
  d::b(line, 1);
  platform::log().mark_flow_failed();
}

// ---- The screen ---------------------------------------------------------------------------------

platform::Task<void> title::main() {
  // 1.
  layer_no_kiso = pic_get().max_layer() + 10;
  // 2. The notice lays its own curtain; otherwise one goes up at once.
  if (d::andoro_flag >= 1) {
    co_await andoro_print();
  } else if (g::anmaku_nameing.empty()) {
    g::anmaku(0, 255);
    co_await wait::f();
  }
  for (;;) {
    // 3.
    draw();
    // 4.
    while (ensyutu_owatta_flag <= 0) co_await wait::f();
    // 5.
    sub::click_box_table click_table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(click_table, click_box_datas);
    // One key object serves the screen until it is redrawn; the cursor pictures listed from an
    // earlier round are deleted just below.
    key_get key = key_get::key(0);
    dic_chk(cursor_list_name);
    pic::del(*pic_name_list_dic.find(cursor_list_name));
    pic_name_list_dic.insert_or_assign(cursor_list_name, {});
    // 6. Until a sub-flow asks for the screen to be drawn again.
    bool redraw = false;
    while (!redraw) {
      // 6.1
      d::b("うぇいとえんぢんぐ＿まえ");
      // Runs on each pass, so a curtain left up by a sub-flow that came back without a redraw is
      // also lifted. The wait is taken only on a result of 0.
      if (g::anmaku_end(1, 1) == 0) {
        d::b("うぇいとえんぢんぐ");
        co_await wait::s(1.1, 1);
      }
      // 6.2
      key.get_key_type(-1);
      d::b("ああら");
      co_await key.get(click_table);
      const std::string kekka = key.key_kekka;
      d::b("きーけかああああ：" + kekka);
      // 6.3
      if (!str::check(kekka, "メニュー")) continue;
      // 6.4
      sound::se("決定");
      // Cuts off the part behind the separator: "メニュー＿その他" becomes "その他".
      const std::string choice = str::kiridasi.back(kekka, "＿", 0, 0);
      d::b("決定：" + choice);
      // Points into menu_data_list, which print_data clears, so it is used up before any redraw.
      const menu_data_cls* chosen = nullptr;
      for (const menu_data_cls& m : menu_data_list)
        if (m.kettei == choice) chosen = &m;
      if (chosen) {
        d::b("ぴくちゃああ:" + chosen->pic_name_click, 0);
        click_anime(chosen->pic_name_click);
      }
      // 6.5 Only ordinary failures are caught: a cancellation ends the title.
      std::string failure;
      // C++ allows no co_await inside a catch handler, so the failure is carried out in these two
      // variables and reported after the block.
      bool failed = false;
      try {
        if (choice == "はじめから") {
          co_await starting();
        } else if (choice == "つづきから") {
          co_await load_ding();
        } else if (choice == "オプション") {
          play_text_option_menu menu;
          menu.pic_name_kiso = pic_name_kiso + "opthion_";
          menu.layer_no_kiso = pic_get().max_layer() + 5;
          menu.titile_OK_flag = 0;
          menu.voice_NO_flag = 1;
          co_await run_sub_flow(sub_flows_for_tests.option, menu);
        } else if (choice == "その他") {
          // Cleared before the call, so that a value left from an earlier visit cannot cause a
          // redraw.
          sonota_hazimekara = 0;
          if (sub_flows_for_tests.sonota)
            co_await sub_flows_for_tests.sonota(*this);
          else
            co_await sonota_ding();
        }
      } catch (const std::exception& e) {
        failed = true;
        failure = e.what();
      }
      // 6.6 (after a frame in a debug run, as the handler's wait comes after it)
      if (failed) {
        if (d::debag_flag >= 1) co_await wait::f();
        report_failure(failure);
      }
      // The flags a sub-flow set before it failed still count: a new game or a load that
      // deleted the title's pictures and then failed must not leave the player without a menu.
      if (choice == "はじめから" && hazime_kara_FLAG == 1) redraw = true;
      // load_ding sets this flag before it starts the play, so it is 1 even when the play then
      // throws. It is cleared here so that one load causes one redraw.
      if (choice == "つづきから" && load_OK_flag == 1) {
        load_OK_flag = 0;
        redraw = true;
      }
      if (choice == "その他" && sonota_hazimekara >= 1) redraw = true;
      // 6.7
      if (!redraw) co_await wait::f();
    }
  }
}

void title::draw() {
  // Without this reset, the flag from a finished game would make a later "はじめから" that the player
  // backs out of redraw the screen.
  hazime_kara_FLAG = 0;
  sound::bgm_set music;
  music.DB_name = "タイトル画面";
  music.feedin_sec = 0.5f;
  music.roop_flag = 1;
  sound::bgm(music, bgm_name);
  sound::feedin(bgm_name, 2);
  screen_box(haikei_pic_name, 640, 360, 1320, 760, -100, 120, 120, 120);
  print_data();
  // The effect is started on its own and not awaited; main polls ensyutu_owatta_flag to learn that
  // it is over.
  uni_col::main(titile_ensyutu());
}

void title::print_data() {
  menu_data_list.clear();
  dic_chk(menu_list_name);
  pic_name_list_dic.insert_or_assign(menu_list_name, {});
  // A reference into the dictionary's entry, so the entry has to be put in place first and must
  // not be replaced while names are being added.
  std::vector<std::string>& list = *pic_name_list_dic.find(menu_list_name);
  click_box_datas = sub::click_box_table();
  const pic_get get;

  // The title art.
  const std::string art = menu_pic_name + "_タイトル";
  picture::print(art, title_pic_path, layer_no_kiso + 140);
  pic::pivot(art, 0);
  pic::idou(art, 640, 375, 0, 0, 0);
  list.push_back(art);
  // The black band along the lower edge.
  const std::string band = menu_pic_name + "_黒幕";
  screen_box(band, 670, 50, 1340, 100, layer_no_kiso + 150, 0, 0, 0);
  list.push_back(band);
  // The four entries.
  const int layer = layer_no_kiso + 151;
  int key = 0;
  for (const entry_place& e : entries) {
    menu_data_cls m;
    m.kettei = e.kettei;
    m.print_titie = "タイトル_" + m.kettei;
    const std::string base = menu_pic_name + m.print_titie;
    m.pic_name = base + "_文字";
    m.pic_name_click = base + "_クリックアニメ";
    picture::text_print(m.pic_name, mz::text(m.print_titie), layer, 1, 0);
    pic::pivot(m.pic_name, 0);
    pic::idou(m.pic_name, e.x, menu_y, 0, 0, 0);
    pic::size(m.pic_name, 200, 200, 0, 0);
    list.push_back(m.pic_name);
    // Read after the label has been placed and scaled, so the click box fits it as shown: a label
    // 160 by 40 gets a box 180 by 60, a margin of 10 on each side.
    const platform::Vec3 centre = get.zahyou(m.pic_name, 0, 0, 0, 0, 1);
    const platform::Vec2 size = get.size(m.pic_name, 0, 1);
    const std::string click = base + "_クリック";
    screen_box(click, centre.x, centre.y, size.x + 20, size.y + 20, layer);
    list.push_back(click);
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = click;
    (*b)["右クリック"] = "";
    (*b)["優先順位"] = "0";
    (*b)["マウス重ね"] = "";
    (*b)["左クリック"] = "メニュー＿" + m.kettei;
    // Keys run from 0 in the order of the entries table.
    click_box_datas.insert_or_assign(key++, b);
    // A separate, larger box for the click effect; main passes its name to click_anime, so the
    // area that reacts to clicks stays the size of the label.
    screen_box(m.pic_name_click, centre.x, centre.y, 300, 300, layer);
    list.push_back(m.pic_name_click);
    // Moved in last, because the lines above still read m's names.
    menu_data_list.push_back(std::move(m));
  }
  // The version label at the lower left.
  const std::string version = menu_pic_name + "varzyon_hyouki";
  picture::text_print(version, version_text, layer_no_kiso + 155, 1, 0);
  pic::pivot(version, 4);
  pic::idou(version, 2.5f, 2.5f, 0, 0, 0);
  list.push_back(version);
}

// Sets the flag at once, so main's wait for it ends immediately; without it that loop would not
// finish. The co_return is what makes this a coroutine, as it awaits nothing.
platform::Task<void> title::titile_ensyutu() {
  ensyutu_owatta_flag = 1;
  co_return;
}

void title::click_anime(const std::string& pic_name) {
  click_kani_eff::main(pic_name, "クリックA", std::make_shared<click_kani_eff::set_kani>());
}

// ---- New game -----------------------------------------------------------------------------------

platform::Task<void> title::starting() {
  // 1.
  main_play_syori play;
  const std::string kage = pic_name_kiso + "影かけ";
  if (str::str_int(save::g.data("チュートリアルEND")) < 1) {
    // 2. The first time: no list, the opening tutorial at once. The screen is drawn again with
    // its music when the game comes back.
    sound::feedout(bgm_name, 2, "", 1);
    g::anmaku(2, 255);
    co_await wait::s(2.2, 1);
    new_play_record(0);
    play.faist_flag = 1;
    hazime_kara_FLAG = 1;
  } else {
    // 3. Dim the screen and offer the three starts.
    pic_effect::anmaku(kage, pic_get().max_layer() + 1, 120, 1, 0, 1, {});
    co_await wait::s(1.1, 1);
    sentakusi list;
    list.syoki.print_setumei_flag = 0;
    list.syoki.auto_end_flag = 0;
    list.syoki.pivot = 5;
    list.syoki.main_koumoku_x = 1;
    list.syoki.main_koumoku_y = 8;
    list.syoki.main_zahyou_x = 640;
    list.syoki.main_zahyou_y = 600;
    list.syoki.type_click = 1;
    for (const char* start : {"チュートルアル", "洞窟侵入", "本編"})
      list.kani_add(mz::text(std::string("はじめから_") + start), start);
    list.kani_add(mz::text("汎用_戻る"), "キャンセル");
    list.main_whindow_sizu_x_syutoku(0);
    co_await list.sentaku();
    // The answer is copied out before the list is ended.
    const std::string kekka = list.kaeri.kekka;
    list.end(0);
    // 4.
    if (kekka != "チュートルアル" && kekka != "洞窟侵入" && kekka != "本編") {
      // Backing out lifts the dimming and returns with hazime_kara_FLAG still 0, so main goes on
      // with the screen already drawn.
      pic_effect::anmaku_end(kage, 0.25f, 0, 1, {});
      co_return;
    }
    sound::feedout(bgm_name, 2, "", 1);
    g::anmaku(2, 255);
    // Slightly longer than the curtain's 2 seconds, so the title's pictures are deleted once it
    // has closed.
    co_await wait::s(2.2, 1);
    pic::del(kage);
    // Set before the play runs, so that a play that throws still brings the title back.
    hazime_kara_FLAG = 1;
    END();
    // The three starts differ in two values: "本編" gives mode 1 and first flag 0, "洞窟侵入" gives 0
    // and 0, "チュートルアル" gives 0 and 1.
    new_play_record(kekka == "本編" ? 1 : 0);
    play.faist_flag = kekka == "チュートルアル" ? 1 : 0;
  }
  // 5.
  co_await run_sub_flow(sub_flows_for_tests.main_play, play);
}

// ---- Continue -----------------------------------------------------------------------------------

platform::Task<void> title::load_ding() {
  // 1.
  load_OK_flag = 0;
  save_sentaku load;
  load.sentaku_type = 0;
  load.LOAD_keikoku_OFF_flag = 1;
  // Returning from the load screen does not mean that a slot was loaded. Unless game_end_FLAG is
  // 1, this ends with load_OK_flag still 0 and main keeps the present screen.
  co_await run_sub_flow(sub_flows_for_tests.load, load);
  // 2.
  if (load.game_end_FLAG != 1) co_return;
  // 3.
  sound::feedout(bgm_name, 1.5f, "", 1);
  // As in main, the wait depends on the curtain call returning 0; 1.6 seconds slightly outlasts
  // the 1.5 second fade.
  if (g::anmaku(1.5f, 255) == 0) co_await wait::s(1.6, 1);
  // 4. The loaded play record is in save::l.
  load_OK_flag = 1;
  // Built only after load_OK_flag is set, so main redraws whichever way the play ends. The first
  // flag stays 0, as a loaded game is not a first start.
  main_play_syori play;
  play.faist_flag = 0;
  co_await run_sub_flow(sub_flows_for_tests.main_play, play);
}

}  // namespace grotto
