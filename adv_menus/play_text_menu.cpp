/*
 * Draws the strip of entry buttons and turns keys and clicks into kekka, auto_flag and skip_flag.
 * main() makes the cancellation source, starts the dispatcher sub_menu() beside itself, lays out
 * the strip and then loops over the key reader. A sub-screen is not opened here: the loop only
 * notes its name in sub_menu_type_str and stands back while the dispatcher holds
 * sub_menu_zikkou_flag at 1. Both flows wait on the same source, so end() stops them by cancelling
 * it.
 */
#include "adv_menus/play_text_menu.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/msg.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

const std::string hyouzi_list = "選択一覧表示";
const std::string cursor_list = "選択一覧_カーソル";

// Runs one of the menu's detached flows, keeping the menu alive meanwhile (when it is shared).
// end() stops the flow by cancelling its source, which is no failure.
platform::Task<void> hold(std::shared_ptr<play_text_menu> menu, platform::Task<void> flow) {
  (void)menu;
  // Only a cancellation is swallowed; any other exception still leaves the flow. The shared
  // pointer is a coroutine parameter and so lives until the flow ends.
  try {
    co_await std::move(flow);
  } catch (const platform::OperationCancelled&) {
  }
}

}  // namespace

play_text_menu::play_text_menu() {
  msg_KESI_OK = 1;
  layer_no_kiso = -1;
  con_name = "ADV予備メニュー";
}

void play_text_menu::detach(platform::Task<void> flow) {
  // For a menu not owned by a shared_ptr, lock() gives null: the flow still runs but holds
  // nothing, and the owner must outlive it.
  uni_col::main(hold(weak_from_this().lock(), std::move(flow)));
}

void play_text_menu::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

void play_text_menu::get_menu_data(int get_menu_type) {
  auto entry = [](const std::string& kettei, const std::string& label = "") {
    menu_data_cls m;
    m.kettei = kettei;
    // Without a label of its own an entry derives its text key from its identifier: "ログ" gives
    // "ADVメニュー_ログ".
    m.print_titie = label.empty() ? "ADVメニュー_" + kettei : label;
    return m;
  };
  menu_data_list.clear();
  if (get_menu_type == 21110) return;
  if (get_menu_type != 1 && get_menu_type != 2) {
    menu_data_list.push_back(entry("セーブ"));
    menu_data_list.push_back(entry("ロード"));
  }
  for (const char* kettei : {"ログ", "オプション", "オート", "スキップ"}) {
    menu_data_list.push_back(entry(kettei));
  }
  if (get_menu_type == 2) {
    menu_data_list.push_back(entry("スキップ終了", "ADVメニュー_スキップ_キャンセル"));
  }
}

void play_text_menu::print_data() {
  const std::string& P = pic_name_kiso;
  const int L = layer_no_kiso;
  pic_get get;

  dic_chk(hyouzi_list);
  // The list is the record of which pictures exist, so they are deleted before it is emptied.
  pic::del(pic_name_list_dic[hyouzi_list]);
  pic_name_list_dic[hyouzi_list] = {};

  const std::size_t n = menu_data_list.size();
  // An empty list must not reach the division. Four entries would get 250 and are capped at 200;
  // six get about 166.7.
  const float w = n == 0 ? 200.0f : std::min(1000.0f / static_cast<float>(n), 200.0f);
  click_box_datas = key_get::click_box_list_oya();

  float x = 0;
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<std::string>& list = pic_name_list_dic[hyouzi_list];
    menu_data_cls& entry = menu_data_list[i];
    const std::string number = platform::number_text(static_cast<int>(i));

    const std::string frame = P + "＿" + number + "_文字_waku";
    picture::waku_print(frame, L, 1);
    list.push_back(frame);
    pic::pivot(frame, 0);
    pic::idou(frame, x, 20, 0, 0, 0);
    pic::size(frame, w, 30, 0, 0);
    // Label and click area are placed by the frame's measured centre and size, so the frame has to
    // be placed and sized first.
    const platform::Vec3 c = get.zahyou(frame, 0, 0, 0, 0, 1);
    const platform::Vec2 s = get.size(frame, 0, 1);

    const std::string label = P + "＿" + number + "_文字";
    picture::text_print(label, mz::text(entry.print_titie), L + 1, 1, 0);
    list.push_back(label);
    pic::pivot(label, 0);
    pic::idou(label, c.x, c.y, 0, 0, 0);
    const float f = get.mozi_tyousei_size(label, w - 10, -1, 1).x;
    pic::size(label, f, 100, 0, 0);
    entry.pic_name = label;

    const std::string click = P + "＿" + number + "_クリック";
    dorrow::dorrow_set box(0);
    box.x = c.x;
    box.y = c.y;
    box.size_x = s.x;
    // The area is 40 higher than the frame and shares its centre, so it reaches 20 beyond it above
    // and below.
    box.size_y = s.y + 40;
    box.pivot = 0;
    box.box_test_col = 0;
    dorrow::pic_box(click, box, L + 2, 10);
    list.push_back(click);
    sub::click_box attributes = key_get::click_box_list_ko();
    (*attributes)["配列NO"] = click;
    (*attributes)["右クリック"] = "";
    (*attributes)["優先順位"] = "0";
    (*attributes)["マウス重ね"] = "";
    (*attributes)["左クリック"] = "メニュー＿" + entry.kettei;
    (*attributes)["ID"] = number;
    click_box_datas.insert_or_assign(static_cast<int>(i), attributes);
    entry.pic_name_click = click;

    x = x + 10 + s.x;
  }

  // The old button's names are known only to this struct, so its pictures go before it is
  // overwritten. x is already one step past the last entry: four frames 200 wide are centred at 0,
  // 210, 420 and 630, x ends at 840 and the button is placed at 800.
  pic::del(canse_btn.pic_name_list);
  canse_btn = pic::cansel_botn(P, L, {x - 40, 20}, 0, "キャンセル");
  for (const std::string& name : canse_btn.pic_name_list) {
    // Being in the strip's list, the button is centred, hidden and deleted together with the
    // entries.
    pic::pic_name_list_ADD(pic_name_list_dic[hyouzi_list], name);
  }

  const std::vector<std::string>& all = pic_name_list_dic[hyouzi_list];
  const platform::Vec3 centre = get.zahyou(all, 0);
  // The total width is known only now, so the strip is built from x = 0 and then shifted as one
  // group, which keeps the gaps.
  const platform::Vec2 diff =
      get.zahyou_sabun({centre.x, centre.y}, {c_temp::yoko_size * 0.5f, 20});
  pic::set by;
  by.type = 1;
  by.x = diff.x;
  by.y = diff.y;
  pic::idou(all, by);
}

void play_text_menu::menu_alfa(int type) {
  pic::set a;
  a.itizi_type = 1;
  a.A = type == 1 ? 0 : -560;
  a.syori_sec = 0;
  for (const auto& [name, list] : pic_name_list_dic) pic::alpha(list, a);
}

void play_text_menu::click_anime(const std::string& taiou_pic_name) {
  if (!sub_menu_type_str.empty()) return;
  click_kani_eff::main(taiou_pic_name, "クリックA", std::make_shared<click_kani_eff::set_kani>());
}

void play_text_menu::on_off() {
  for (const menu_data_cls& entry : menu_data_list) {
    if (entry.kettei == "オート") {
      // The label is rebuilt from its key each time, so repeated calls do not pile up suffixes.
      pic::text(entry.pic_name, mz::text(entry.print_titie) + (auto_flag != 0 ? ":ON" : ""));
    } else if (entry.kettei == "スキップ") {
      // The clamp caps the marks at five and also keeps a negative level from becoming a huge
      // string length. Level 3 shows ">>>".
      pic::text(entry.pic_name,
                mz::text(entry.print_titie) + std::string(std::clamp(skip_flag, 0, 5), '>'));
    }
  }
}

int play_text_menu::next_skip_level() const {
  // The higher threshold is tested first, since a value above 10 is also above 1. From level 1, a
  // kasoku of 1 leads to 2, of 5 to 3 and of 12 to 6.
  if (sub::kasoku > 10) return 6;
  if (sub::kasoku > 1) return skip_flag + 2;
  return skip_flag + 1;
}

void play_text_menu::end() {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
  // Only this menu's own source: a newer menu may have taken the name since.
  con.cancel();
  if (const auto* source = g::sub_con_dic.find(con_name); source && *source == con) {
    g::sub_con_cancel(con_name);
  }
}

platform::Task<void> play_text_menu::main() {
  con = g::get_sub_con(con_name);
  // A later main() replaces con; the copy keeps this loop tied to the source it was started with.
  const platform::CancellationSource my_con = con;
  canse_btn = pic::cansel_botn_cls();
  get_menu_data(menu_type);
  // con must be set before this, because sub_menu() takes its own copy of it when it begins.
  detach(sub_menu());
  print_data();

  sub::click_box_table key_boxes = key_get::click_box_list_oya();
  sub::dic_click_oya_copy(key_boxes, click_box_datas);
  sub::dic_click_oya_copy(key_boxes, canse_btn.click_box_datas);

  key_get reader = key_get::key(0);
  dic_chk(cursor_list);
  pic::del(pic_name_list_dic[cursor_list]);
  pic_name_list_dic[cursor_list] = {};

  for (;;) {
    reader.get_key_type(1);
    reader.renda_kekka_add("超加速", 0);
    reader.renda_kekka_add("加速", 0);
    reader.hidari_click = "決定";
    reader.migi_click = "キャンセル";
    reader.con = my_con;

    co_await wait::f(my_con);
    // The reader is not asked while a sub-screen runs, so keys meant for that screen do not drive
    // the strip as well.
    if (sub_menu_zikkou_flag >= 1) {
      co_await wait::f(my_con);
      continue;
    }
    // A "決定" left by an acceleration turn lasts until here, past the frame wait above, so the
    // polling side has a frame in which to see it.
    kekka.clear();
    co_await reader.get(key_boxes);
    std::string r = reader.key_kekka;
    d::b("きーけかああああ：" + r);

    // Cancel hides the message and the strip. The next answer that is not a cancel only brings
    // them back and is otherwise dropped.
    if (msg_KESI_OK > 0 && str::check(r, "キャンセル")) {
      if (now_msg) now_msg->itizi_taihi(0, 0);
      menu_alfa(0);
      menyu_kesi_NOW = 1;
      continue;
    }
    if (menyu_kesi_NOW >= 1) {
      if (now_msg) now_msg->itizi_taihi(1, 0);
      menu_alfa(1);
      menyu_kesi_NOW = 0;
      continue;
    }
    // A request that was waiting for sub_menu_OK_flag may have been taken up during the key wait;
    // the answer read meanwhile is then discarded.
    if (sub_menu_zikkou_flag >= 1) {
      co_await wait::flm(2, my_con);
      continue;
    }
    reader.mausu_gasane_out_list = {};

    // Scrolling up acts like the log entry, scrolling down like a decide.
    if (str::check(r, "スクロール")) {
      if (str::check(r, "上")) {
        r = "メニュー＿ログ";
      } else if (str::check(r, "下")) {
        r = "決定";
      }
    }
    if (str::check(r, "決定")) {
      auto_flag = 0;
      kekka = "決定";
      skip_syokika();
      co_await wait::flm(2, my_con);
      kekka.clear();
    }
    // "超加速" contains "加速", so it is tested first; the other way round it would get the half-second
    // pace instead of two frames.
    if (str::check(r, "超加速")) {
      auto_flag = 0;
      kekka.clear();
      co_await wait::flm(2, my_con);
      kekka = "決定";
    } else if (str::check(r, "加速")) {
      auto_flag = 0;
      kekka.clear();
      co_await wait::s(0.5, 1, std::vector<std::string>{}, my_con);
      kekka = "決定";
    }
    if (str::check(r, "メニュー")) {
      sound::se("決定");
      const std::string name = str::ristrkirinuki().back(r, "＿", 0, 0);
      d::b("決定：" + name);
      // Stays null when the strip has no such entry, as when scrolling up with menu type 21110;
      // the log is requested all the same, just without a click effect.
      const menu_data_cls* chosen = nullptr;
      for (const menu_data_cls& entry : menu_data_list) {
        if (entry.kettei == name) chosen = &entry;
      }
      if (chosen) {
        d::b("ぴくちゃああ:" + chosen->pic_name_click, 0);
        // Has to precede the request below, as click_anime() does nothing once sub_menu_type_str
        // is set.
        click_anime(chosen->pic_name_click);
      }
      if (name == "オート") {
        auto_flag = 1;
        skip_syokika();
      } else if (name == "スキップ") {
        auto_flag = 0;
        skip_flag = next_skip_level();
        // The factor is 1.5 per level: level 2 sets 3, level 6 sets 9.
        sub::kasoku_dic_set("ADV加速", static_cast<float>(skip_flag) * 1.5f);
      } else if (name == "セーブ" || name == "ロード" || name == "ログ" || name == "オプション" ||
                 name == "スキップ終了") {
        auto_flag = 0;
        sub_menu_type_str = name;
        skip_syokika();
      }
      co_await wait::f(my_con);
    }
    on_off();
  }
}

}  // namespace grotto
