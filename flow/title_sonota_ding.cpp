// The title's side flows: the other menu (a black strip sliding in from the right with
// "クレジット" and a dimmed "カード一覧", closed by " X " or a right click), the credits pictures
// it opens (two pictures sliding onto the bottom edge from both sides until a click), and the
// battle test (a choice of two fixed pairings, or the tutorial pair on cancel, then the battle).

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "battle/rules/battele.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "flow/title.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/sentakusi.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// A box picture (invisible until coloured) at (x, y) of the given pivot.
void box(const std::string& name, float x, float y, float w, float h, int pivot, int layer) {
  dorrow::dorrow_set b;
  b.x = x;
  b.y = y;
  b.size_x = w;
  b.size_y = h;
  b.pivot = pivot;
  dorrow::pic_box(name, b, layer, 10);
}

// Moves the temporary position term (slot 1) of the pictures to (x, y) over sec.
void slide(const std::vector<std::string>& names, float x, float y, double sec) {
  pic::set s;
  s.itizi_type = 1;
  s.x = x;
  s.y = y;
  s.syori_sec = sec;
  pic::idou(names, s);
}

// Moves the temporary alpha term (slot 1) of the pictures to a over sec.
void fade(const std::vector<std::string>& names, float a, double sec) {
  pic::set s;
  s.itizi_type = 1;
  s.A = a;
  s.syori_sec = sec;
  pic::alpha(names, s);
}

// The entries of the other menu, top to bottom: label row, "ID", alpha.
struct sonota_entry {
  const char* row;
  const char* id;
  float alpha;
};
constexpr sonota_entry sonota_entries[] = {{"その他メニュー_クレジット", "クレジット", 255},
                                           {"その他メニュー_カード一覧", "カード一覧", 125}};

const std::string kihon_list_name = "その他";

}  // namespace

// ---- The other menu -----------------------------------------------------------------------------

platform::Task<void> title::sonota_ding() {
  const pic_get get;
  // 1.
  dic_chk(kihon_list_name);
  pic::del(*pic_name_list_dic.find(kihon_list_name));
  pic_name_list_dic.insert_or_assign(kihon_list_name, {});
  // The group is looked up again after each await: the title's map may have grown meanwhile.
  auto group = [this]() -> std::vector<std::string>& {
    return *pic_name_list_dic.find(kihon_list_name);
  };
  const std::string pic_name_kihon = pic_name_kiso + "その他";
  const int layer_no_kihon = layer_no_kiso + layer_no_s::sonota;
  sub::click_box_table click_box_data = key_get::click_box_list_oya();
  std::vector<std::string> hidari_pic_name_list;
  std::vector<std::string> migi_pic_name_list;
  int roop_i = 0;

  // 2. The left panel: takes part in the slides, fully transparent.
  const std::string waku_pic_name = pic_name_kihon + "＿haikei";
  box(waku_pic_name, 0, 740, 360, 720, 1, layer_no_kihon);
  group().push_back(waku_pic_name);
  hidari_pic_name_list.push_back(waku_pic_name);
  pic::color(waku_pic_name, 0, 0, 0, 0, 0, 0);
  pic::alpha(waku_pic_name, 255, 0, 0, 0);
  pic::alpha(waku_pic_name, 0, 0, 0, 0);

  // 3. The right panel: an opaque black strip along the right edge.
  const std::string waku_pic_name_migi = pic_name_kihon + "＿haikei_migi" + "みぎ";
  box(waku_pic_name_migi, 1280, 740, 360, 720, 2, layer_no_kihon);
  migi_pic_name_list.push_back(waku_pic_name_migi);
  group().push_back(waku_pic_name_migi);
  pic::color(waku_pic_name_migi, 0, 0, 0, 0, 0, 0);
  pic::alpha(waku_pic_name_migi, 255, 0, 0, 0);

  // 4. The entries; box 2 starts 70 below the measured bottom of box 1's label.
  float h1 = 0;
  for (const sonota_entry& entry : sonota_entries) {
    ++roop_i;
    const std::string E = pic_name_kihon + "＿" + std::to_string(roop_i);
    const std::string text = E + "_文字";
    picture::text_print(text, mz::text(entry.row), layer_no_kihon + layer_no_s::sub::mozi, 1, 0);
    pic::pivot(text, 2);
    group().push_back(text);
    migi_pic_name_list.push_back(text);
    if (entry.alpha != 255) pic::alpha(text, entry.alpha, 0, 0, 0);
    pic::idou(text, 1180, roop_i == 1 ? 600 : 700 - (h1 + 100 + 70), 0, 0, 0);
    pic::size(text, 150, 150, 0, 0);
    if (roop_i == 1) h1 = get.size(text, 0, 1).y;

    const platform::Vec3 centre = get.zahyou(text, 0, 0, 0, 0, 1);
    const platform::Vec2 size = get.size(text, 0, 1);
    const std::string anime = E + "_クリックアニメ";
    box(anime, centre.x, centre.y, 300, 300, 0, layer_no_kihon + layer_no_s::sub::mozi);
    group().push_back(anime);
    const std::string click = E + "_クリック";
    box(click, centre.x, centre.y, size.x, size.y, 0, layer_no_kihon + layer_no_s::sub::click);
    group().push_back(click);

    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = click;
    (*b)["アニメ"] = anime;
    (*b)["右クリック"] = "";
    (*b)["優先順位"] = "0";
    (*b)["マウス重ね"] = "";
    (*b)["左クリック"] = "決定＿" + std::to_string(roop_i);
    (*b)["ID"] = entry.id;
    (*b)["BOX_ID"] = std::to_string(roop_i);
    (*b)["表示位置"] = std::to_string(roop_i);
    click_box_data.insert_or_assign(roop_i, b);
  }

  // 5. Slide in; the click pictures stay in place.
  const float X = get.zahyou(waku_pic_name, 2, 0, 0, 0, 1).x;
  slide(hidari_pic_name_list, -X, 0, 0);
  slide(hidari_pic_name_list, 0, 0, 0.5);
  float W = get.size(waku_pic_name_migi, 0, 1).x;
  slide(migi_pic_name_list, W, 0, 0);
  slide(migi_pic_name_list, 0, 0, 0.5);
  co_await wait::s(0.5, 1);

  // 6. The close mark, fading in unawaited.
  {
    ++roop_i;
    const std::string M = pic_name_kihon + "＿batuマーク";
    std::vector<std::string> batu;
    const std::string text = M + "_文字";
    picture::text_print(text, " X ", layer_no_kihon + 101, 1, 0);
    pic::pivot(text, 2);
    const platform::Vec3 corner = get.zahyou(waku_pic_name_migi, 2, 0, 0, 0, 1);
    pic::idou(text, corner.x - 15, corner.y - 35, 0, 0, 0);
    batu.push_back(text);
    const platform::Vec2 size = get.size(text, 0, 1);
    const platform::Vec3 centre = get.zahyou(text, 0, 0, 0, 0, 1);
    const std::string frame = M + "_枠";
    picture::waku_print(frame, layer_no_kihon + 100, 1);
    pic::pivot(frame, 0);
    pic::size(frame, size.x + 20, size.y + 20, 0, 0);
    pic::idou(frame, centre.x, centre.y, 0, 0, 0);
    batu.push_back(frame);
    const std::string click = M + "_クリック";
    box(click, centre.x, centre.y, size.x + 20, size.y + 20, 0, layer_no_kihon + 103);
    batu.push_back(click);
    sub::click_box b = key_get::click_box_list_ko();
    (*b)["配列NO"] = click;
    (*b)["右クリック"] = "";
    (*b)["優先順位"] = "0";
    (*b)["マウス重ね"] = "";
    (*b)["左クリック"] = "キャンセル";
    (*b)["ID"] = "";
    (*b)["BOX_ID"] = "";
    (*b)["表示位置"] = "";
    click_box_data.insert_or_assign(roop_i, b);
    for (const std::string& name : batu) group().push_back(name);
    fade(batu, -255, 0);
    fade(batu, 0, 0.5);
  }

  // 7. Input: only clicks, taps and flicks count.
  sub::click_box_table click_box_oya = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(click_box_oya, click_box_data);
  key_get key_syori;
  for (;;) {
    key_syori.get_key_type(-1);
    co_await key_syori.get(click_box_oya);
    std::string key_kekka = key_syori.key_kekka;
    d::b("きーけっか：" + key_kekka, 0, 1);
    key_syori.mausu_gasane_out_list = {};
    if (str::check(key_kekka, "決定")) {
      // A decision that names no box (the middle button) is ignored.
      const int n = str::str_int(str::kiridasi.back(key_kekka, "＿", 1, 1));
      const sub::click_box* chosen = click_box_data.find(n);
      if (!chosen || sub::GET_hensu_dic(**chosen, "ID", "").empty()) continue;
      sound::se("決定");
      click_kani_eff::main(sub::GET_hensu_dic(**chosen, "アニメ", ""), "クリックA",
                           std::make_shared<click_kani_eff::set_kani>());
      const std::string id = sub::GET_hensu_dic(**chosen, "ID", "");
      d::b("決定：" + id);
      if (id == "クレジット") co_await creduto();
      continue;
    }
    if (str::check(key_kekka, "キャンセル")) {
      sound::se("キャンセル");
      const float X2 = get.zahyou(waku_pic_name, 2, 0, 0, 0, 1).x;
      slide(hidari_pic_name_list, -X2, 0, 0.25);
      W = get.size(waku_pic_name_migi, 0, 1).x;
      slide(migi_pic_name_list, W, 0, 0.25);
      co_await wait::s(0.25, 1);
      pic::del(group());
      group() = {};
      g::anmaku_toumei_end(0, 1, 0, {});
      co_return;
    }
  }
}

// ---- The credits pictures -----------------------------------------------------------------------

platform::Task<void> title::creduto() {
  const std::string main_pic_name = std::string("gensuunn") + "card";
  const std::string main_pic_name_migi = std::string("gensuunn") + "card2";
  const pic_get get;
  // Every step up to the closing sound is guarded: a failure buzzes and closes the pictures.
  bool failed = false;
  try {
    // 1.
    sub::click_box_table click_box_oya = key_get::click_box_list_oya();
    key_get key_syori;
    const int L = get.max_layer() + 302;
    // 2.-3. Each picture from off screen onto the bottom edge. A missing file counts as a
    // failure: its blank would slide in instead.
    auto show = [&](const std::string& name, const char* path, int pivot, float x, float dir) {
      picture::print(name, path, L);
      pic::pivot(name, pivot);
      const float w = get.size(name, 0, 1).x;
      pic::idou(name, x, 0, 0, 0, 0);
      slide({name}, dir * w, 0, 0.2);
      // The assets decide, not the sprite cache, which keeps a sprite after its file is gone.
      if (!picture::asset_present(path))
        throw std::runtime_error(std::string("no credits picture ") + path);
    };
    show(main_pic_name, "asset/pic/kurezito/01hidari", 3, 0, 1);
    show(main_pic_name_migi, "asset/pic/kurezito/02migi", 4, 1280, -1);
    // 4.
    co_await wait::s(0.3, 1);
    co_await wait::f();
    // 5. Any click, tap or flick; no keys.
    do {
      key_syori.get_key_type(-1);
      key_syori.migi_click = "決定";
      key_syori.hidari_click = "決定";
      co_await key_syori.get(click_box_oya);
    } while (key_syori.key_kekka != "決定");
    // 6.
    sound::se("キャンセル");
  } catch (const std::exception& e) {
    failed = true;
    d::b(std::string("クレジット表示エラー：") + e.what(), 1);
  }
  if (failed) sound::se("ブザー");
  // 7.
  slide({main_pic_name, main_pic_name_migi}, 0, 0, 0.25);
  co_await wait::s(0.35, 1);
  // 8.
  pic::del(main_pic_name);
  pic::del(main_pic_name_migi);
}

// ---- The battle test ----------------------------------------------------------------------------

platform::Task<void> title::batte_test() {
  // 1.
  auto bt = std::make_shared<battele>();
  sentakusi sentaku;
  sentaku.syoki.print_setumei_flag = 0;
  sentaku.syoki.auto_end_flag = 0;
  sentaku.syoki.pivot = 5;
  sentaku.syoki.main_koumoku_x = 1;
  sentaku.syoki.main_koumoku_y = 8;
  sentaku.syoki.type_click = 1;
  sentaku.syoki.titile_print = "";
  // 2.
  for (const std::string& pairing : batte_test_taisen) {
    sentakusi::senn_naiyou entry;
    entry.kettei = entry.hyouzi = pairing;
    sentaku.sentaku_list.push_back(entry);
    sentaku.main_whindow_sizu_x_syutoku(0);
  }
  // 3.
  co_await sentaku.sentaku();
  const std::string R = sentaku.kaeri.kekka;
  sentaku.end(0);
  // 4.
  batte_test_settei(*bt, R);
  if (R == batte_test_taisen[0] || R == batte_test_taisen[1]) {
    g::koukasen(0.25f, 0, 1, 0, {}, 255);
    co_await wait::s(0.25, 1);
  }
  // 5.
  if (sub_flows_for_tests.battle)
    co_await sub_flows_for_tests.battle(*bt);
  else
    co_await bt->main();
  d::b("バトル終わったよ");
}

void title::batte_test_settei(battele& bt, const std::string& kekka) {
  if (kekka == batte_test_taisen[0] || kekka == batte_test_taisen[1]) {
    bt.syoki_chara.chara_make(0, "闇種_魔族");
    bt.syoki_chara.chara_make(1, kekka == batte_test_taisen[0] ? "闇種_剣士" : "闇種_魔導士");
  } else {
    // A cancelled choice: the tutorial pair, the enemy's dark gauge at half.
    bt.syoki_chara.chara_make(0, "闇種_ショタ_チュートリアル");
    bt.syoki_chara.chara_make(1, "闇種_魔導士_チュートリアル");
    bt.get_chara((*bt.zinei_chara_list.find(1))[0])->status.yami_suti = 50;
  }
  bt.step_su = 2;
}

}  // namespace grotto
