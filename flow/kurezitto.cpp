/*
 * Plays the credits as coroutine pages that run one after another and share one picture group. A
 * page calls page_open to empty that group, adds its texts and characters, then hands over to
 * page_show, which reveals it, waits for input, covers it and deletes its pictures. Deletion goes
 * by the names in the group, so whatever a page draws must be added there. Cast pages also fill
 * chara_motindata while they are built, and page_show plays it after the input.
 */
#include "flow/kurezitto.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/mz.hpp"
#include "flow/screen_box.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto {

namespace {

// The rows of the people credited in "項目用名".
const std::string eshi_name_row = "絵師_名前";
const std::string cast_rows[] = {"キャスト_1", "キャスト_2", "キャスト_3"};

std::string make_sankyu_list() {
  std::string text;
  for (int i = 1; i <= 38; ++i)
    text += "テストプレイヤー" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "様\n";
  return text + "\n";
}

}  // namespace

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
const std::string& kurezitto::sankyu_list() {
  static const std::string text = make_sankyu_list();
  return text;
}

// A call may change the column, so make it once per entry. With entries 40 high the tops run 600,
// 540 and so on to 240; the eighth would be at 180, below 200, and opens a new column at 600. A
// top of exactly 200 still fits.
platform::Vec2 kurezitto::sankyu_retu::tugi() {
  if (600 - ry < 200) {
    cx = cx + cw + 20;
    cw = 0;
    ry = 0;
  }
  return {200 + cx, 600 - ry};
}

// Belongs after the tugi of the same entry; without it the next entry would land on the same spot.
void kurezitto::sankyu_retu::tuika(platform::Vec2 size) {
  cw = std::max(cw, size.x);
  ry = ry + size.y + 20;
}

void kurezitto::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

// page_show has already emptied the page group by the end of the roll, so what is left to delete
// then is the backdrop.
void kurezitto::END() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
}

// ---- The roll -----------------------------------------------------------------------------------

platform::Task<void> kurezitto::main() {
  // 1.
  layer_no_kiso = pic_get().max_layer() + 10;
  // 2.
  g::koukasen(1, 1, 1, 0, {}, 255);
  co_await wait::s(1.1, 1);
  // 3. An opaque black rectangle a little larger than the screen.
  dic_chk(dic_name::yobi);
  pic::del(*pic_name_list_dic.find(dic_name::yobi));
  pic_name_list_dic.insert_or_assign(dic_name::yobi, {});
  const std::string anmaku = pic_name_kiso + "_暗幕";
  flow_detail::screen_box(anmaku, 640, 360, 1320, 760, layer_no_kiso, 0, 0, 0);
  pic_name_list_dic.find(dic_name::yobi)->push_back(anmaku);
  // Pages count their layers from this raised base: characters stand 0 or 10 above it and texts
  // 102, so all lie in front of the backdrop.
  layer_no_kiso += 10;
  // 4.
  co_await cv_st();
  co_await cv_one();
  co_await cv_pelvan();
  co_await sp_sank();
  // 5.
  END();
}

// ---- The page frame -----------------------------------------------------------------------------

void kurezitto::page_open() {
  // page() dereferences the lookup unchecked, so the group must exist before its first use.
  dic_chk(dic_name::main);
  pic::del(page());
  pic_name_list_dic.insert_or_assign(dic_name::main, {});
  click_box_datas = sub::click_box_table();
  // Motions left from an earlier cast page would name pictures that are already deleted.
  chara_motindata.clear();
}

platform::Task<void> kurezitto::page_show(bool cast_page) {
  // 3. Revealed on the side the curtain came from.
  const float syori_sec = 1;
  g::anmaku_end(syori_sec, 1, 0, {}, -1);
  co_await wait::s(syori_sec, 1);
  // 4. Until the player's next input (the speed-up input passes it at once).
  co_await wait::key_end22(0, 0, "");
  // 5.
  if (cast_page) {
    d::b("モーション開始");
    for (const auto& [name, motion] : chara_motindata) {
      d::b(name + "==" + motion);
      chara_mo::motion(name, motion, 1, {}, 0, 0);
    }
    co_await wait::s(3, 1);
  }
  // 6.
  g::koukasen(1, 1, 1, 0, {}, 255);
  // The wait lets the curtain close before the pictures are deleted behind it.
  co_await wait::s(1, 1);
  // 7.
  pic::del(page());
  page() = {};
}

void kurezitto::text(const page_text& t, const std::string& shown) {
  const std::string name = P() + "＿" + t.name;
  picture::text_print(name, shown, T(), 1, 0);
  pic::pivot(name, t.pivot);
  pic::idou(name, t.x, t.y, 0, 0, 0);
  pic::size(name, t.scale, t.scale, 0, 0);
  page().push_back(name);
}

void kurezitto::text(const page_text& t) {
  text(t, mz::text(t.row));
}

platform::Task<void> kurezitto::casts(const std::vector<cast>& list) {
  int roop = 0;
  for (const cast& c : list) {
    ++roop;
    const std::string C = c.C;
    // The running number keeps names distinct even if a character appears twice; the second of a
    // page, "zudo", becomes "zudoすたっふくれじっと_zudo_2".
    const std::string name = C + pic_name_kiso + "_" + C + "_" + std::to_string(roop);
    chara_mo::chara_print(name, layer_no_kiso + c.layer, C, {});
    page().push_back(name);
    pic::pivot(name, 7);
    if (c.hanten == 1) {
      pic::hanten(name, 1, 1);
      co_await wait::f();
    }
    chara_mo::sotai_chang(name, C + "武器");
    // Each character is entered once: here for hanten 2, in the else branch below for the others.
    if (c.hanten == 2) chara_motindata.emplace_back(name, C + "_クレジット");
    chara_mo::motion(name, C + "_立ち", 1, {}, 0, 0);
    if (c.hanten == 2)
      pic::hanten(name, 1, 1);
    else
      chara_motindata.emplace_back(name, C + "_クレジット");
    pic::idou(name, c.x, 60, 0, 0, 0);
    pic::size(name, 80, 80, 0, 0);
  }
}

// ---- The pages ----------------------------------------------------------------------------------

platform::Task<void> kurezitto::cv_st() {
  page_open();
  for (const page_text& t : {
           page_text{"プログラマ", "プログラマ", 1, 200, 600, 150},
           page_text{"絵師", "絵師", 1, 200, 450, 150},
           page_text{eshi_name_row, eshi_name_row, 1, 200, 300, 150},
           page_text{"グラフィック素材", "グラフィック素材", 1, 200, 200, 150},
           page_text{"音楽提供", "音楽提供", 0, 900, 540, 150},
           page_text{"SE提供", "SE提供", 0, 900, 200, 150},
       })
    text(t);
  co_await page_show(false);
}

platform::Task<void> kurezitto::cv_one() {
  page_open();
  text({"キャスト", "キャスト", 1, 40, 700, 120});
  text({cast_rows[0], cast_rows[0], 0, 300, 500, 150});
  text({cast_rows[1], cast_rows[1], 0, 900, 500, 150});
  const std::vector<cast> list = {
      {"ディシプレン", 10, 300, 1}, {"zudo", 0, 700, 0}, {"dezov", 10, 1000, 0}};
  co_await casts(list);
  co_await page_show(true);
}

platform::Task<void> kurezitto::cv_pelvan() {
  page_open();
  text({"キャスト", "キャスト", 1, 40, 700, 120});
  text({cast_rows[2], "スペシャルサンクス", 0, 640, 500, 150});
  const std::vector<cast> list = {{"rizi", 0, 400, 0}, {"rizir", 0, 700, 0}, {"veze", 0, 900, 2}};
  co_await casts(list);
  co_await page_show(true);
}

platform::Task<void> kurezitto::sp_sank() {
  page_open();
  // 1. Every line is an entry, the empty ones too.
  const std::vector<std::string> list = str::hairetu(sankyu_list(), "\n", -1, 0);
  // 2.
  const pic_get get;
  sankyu_retu retu;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const platform::Vec2 at = retu.tugi();
    const page_text t{"", "_" + std::to_string(i), 1, at.x, at.y, 120};
    text(t, list[i]);
    // Measured after text() has applied the scale, so the column width and the next top follow the
    // size as shown. The index in the name keeps empty lines apart as well.
    retu.tuika(get.size(P() + "＿" + t.name, 0, 1));
  }
  // 3.-4.
  text({"", "多数の名無し様", 0, 640, 100, 120}, "多数の名無し様");
  text({"スペシャルサンクス", "スペシャルサンクス", 1, 40, 700, 120});
  co_await page_show(false);
}

}  // namespace grotto
