// Screen effect commands: white plates and black curtains in background slots, the speed lines,
// the global curtain and speed lines above everything, the waits for time, effects and motions,
// and the special staging that hands control to a special choice screen.

#include <algorithm>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/play_text_com_layout.hpp"
#include "data/save_adv.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/dorrow.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "script/adv_menu_photo_kiso.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data_haikei.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {

// Turns effect titles into pictures, timers and waits. Slot effects go through plate, which draws
// a box and stores its record in save::adv, so curtains can later be found by their anmaku_flag;
// the G commands go to g and leave no slot record. Commands that start a timed effect return at
// once and hand its length to the block's effect_sec and to the timer named efect_wait_str_name.
// The wait commands consume those two values, so they belong after the effects they wait for.
// Speed lines chain into a curtain command by inserting a line into the running block.
int play_text_com::get_anmaku_layer_no(int msg_no_mae_FLAG) {
  // anmaku_com uses the result as a slot number, so the front and the back curtain have separate
  // records and picture names and can be up together.
  return msg_no_mae_FLAG == 1 ? layer_no_s::msg_layer_no_kiso + 30
                              : layer_no_s::msg_layer_no_kiso - 10;
}

namespace {

using namespace haikei_com;
using haikei_pic = save_adv::hozon_data::haikei_pic;
using command = play_text_data::command;
using syori_body = play_text_data::syori_body;

inline const std::string speed_pic_name = "_すぴーどせん";
inline const std::string speed_pic_path = "asset/pic/picture/spped";

// A plate in `slot`: a box of the record's place and size, registered and stored there.
void plate(play_text_data& self, const syori_body& body, int slot, haikei_pic record) {
  // The caller fills in size, colour and curtain flag; the rest is set here. Type 1 is what
  // pic_saihyouzi writes back as "エフェクト" when a saved scene is redisplayed.
  record.haikei_type = 1;
  record.haikei_iti = body.one_hensu.haikei_no;
  record.pic_name = slot_pic_name(self, slot);
  record.pivot = 0;
  record.x = c_temp::yoko_size * 0.5f;
  record.y = c_temp::tate_size * 0.5f;
  dorrow::dorrow_set box;
  box.x = record.x;
  box.y = record.y;
  box.size_x = record.size_x;
  box.size_y = record.size_y;
  box.pivot = 0;
  dorrow::pic_box(record.pic_name, box, slot_layer(self, slot), 10);
  touroku(self, record.pic_name);
  // Stored last, because the move empties the pic_name used above. A record already in the slot is
  // overwritten.
  save::adv.s_d.haikei_pic_data[slot] = std::move(record);
}

// The seconds of a command: after "秒" when it has one, else the first argument's number.
float byou(const command& c) {
  // The number has to follow the mark: from "暗幕＿レイヤー秒1.5" the part "1.5" is read.
  return str::check(zentai(c), "秒") ? keyword_suti(c, "秒") : str::str_flo(hikisu1(c));
}

// Shows the plate without a fade and adds nothing to the block's effect time, so a following wait
// doesn't count it.
void effect_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic record;
  // Being centred, the plate reaches 10 past the screen on each side.
  record.size_x = c_temp::yoko_size + 20;
  record.size_y = c_temp::tate_size + 20;
  // "暗幕" changes the flag, not the colour: the plate is still white, but "背景全削除" keeps it and
  // "暗幕終了" fades it out. Redisplay relies on this and sends the colour afterwards with "背景カラー".
  record.anmaku_flag = str::check(hikisu1(c), "暗幕") ? 1 : 0;
  int slot = body.one_hensu.haikei_no;
  plate(self, body, slot, record);
  std::string name = slot_pic_name(self, slot);
  pic::color(name, 255, 255, 255, 0, 0, 0);
  pic::alpha(name, 255, 0, 0, 0);
}

// "レイヤー" puts the curtain in the current slot; otherwise "前" chooses the layer number above the
// message base and its absence the one below.
void anmaku_com(play_text_data& self, syori_body& body, const command& c) {
  std::string arg = hikisu1(c);
  int slot = str::check(arg, "レイヤー")
                 ? body.one_hensu.haikei_no
                 : play_text_com::get_anmaku_layer_no(str::check(arg, "前") ? 1 : 0);
  float sec = byou(c);
  // Read from the first argument alone, while anmaku_end_com looks for the same word in the whole
  // command.
  float delay = str::check(arg, "ディレイ") ? str::str_flo(after(arg, "ディレイ")) : 0;
  haikei_pic record;
  record.size_x = c_temp::yoko_size;
  record.size_y = c_temp::tate_size;
  record.RGB = "0_0_0";
  record.anmaku_flag = 1;
  plate(self, body, slot, record);
  std::string name = slot_pic_name(self, slot);
  pic::color(name, 0, 0, 0, 0, 0, 0);
  // Has to come before the fade request, which then runs from transparent to 255.
  pic::alpha(name, 0, 0, 0, 0);
  pic::set fade;
  fade.A = 255;
  fade.syori_sec = sec;
  fade.delay_sec = delay;
  fade.kasoku_OK_flag = self.kidoku_flag;
  fade.kasoku_dic_titile = kasoku_list(self);
  pic::alpha(name, fade);
  effect_time(self, body, sec + delay, sec + delay);
}

// Works on curtains in whatever slot they are; the current slot plays no part. The records go at
// once, while the pictures remain for the fade.
void anmaku_end_com(play_text_data& self, syori_body& body, const command& c) {
  float sec = byou(c);
  float delay = keyword_suti(c, "ディレイ");
  auto& slots = save::adv.s_d.haikei_pic_data;
  // Numbers are gathered first, since erasing inside the loop over the slots would disturb the
  // iteration.
  std::vector<int> curtains;
  for (const auto& [n, record] : slots) {
    if (record.anmaku_flag == 1) curtains.push_back(n);
  }
  for (int n : curtains) {
    // A copy, because the record holding the name is erased at the end of this pass.
    std::string name = slots.find(n)->pic_name;
    pic::set fade;
    fade.A = 0;
    fade.syori_sec = sec;
    fade.delay_sec = delay;
    fade.kasoku_OK_flag = self.kidoku_flag;
    fade.kasoku_dic_titile = kasoku_list(self);
    pic::alpha(name, fade);
    // The id ties the delayed deletion to this picture, so a new curtain that takes the same name
    // during the fade is left alone.
    pic::del(name, picture::iD_name_get(name), sec);
    slots.erase(n);
  }
  body.one_hensu.effect_sec = sub::takaihou(body.one_hensu.effect_sec, sec);
  wait::time_count(body.one_hensu.effect_sec, self.efect_wait_str_name);
}

void g_anmaku_com(play_text_data& self, syori_body& body, const command& c) {
  float sec = str::str_flo(hikisu1(c));
  float delay = keyword_suti(c, "ディレイ");
  if (g::anmaku(sec, 255, 1, delay, {self.kasoku_str}) == 0) {
    // Reached when g::anmaku returns 0; any other result leaves the block's times as they were. A
    // fade of 2 seconds with delay 1 gives 3 to the block and 2 to the timer.
    effect_time(self, body, sec + delay, sec);
  }
}

void g_anmaku_end_com(play_text_data& self, syori_body& body, const command& c) {
  float sec = str::str_flo(hikisu1(c));
  float delay = keyword_suti(c, "ディレイ");
  if (g::anmaku_end(sec, 1, delay, {self.kasoku_str}, -1) == 0) {
    effect_time(self, body, sec + delay, sec);
  }
}

// Unlike the global curtain, the time is counted whatever g::koukasen does, and no delay is read.
void g_koukasen_com(play_text_data& self, syori_body& body, const command& c) {
  float sec = byou(c);
  int right = str::check(hikisu1(c), "右") ? 1 : 0;
  g::koukasen(sec, right, 1, 0, {self.kasoku_str}, 255);
  effect_time(self, body, sec, sec);
}

// Speed lines from start_x, moved by 2000 in their direction over the seconds, then deleted;
// `next` runs as the block's next command.
void speed_lines(play_text_data& self, syori_body& body, const command& c, float start_right,
                 float start_left, const std::string& next) {
  float sec = byou(c);
  bool right = str::check(hikisu1(c), "右");
  std::string id =
      picture::print(speed_pic_name, speed_pic_path, slot_layer(self, body.one_hensu.haikei_no));
  pic::pivot(speed_pic_name, right ? 6 : 8);
  // Places the lines at their start without time; the sweep below moves them on from there.
  pic::idou(speed_pic_name, right ? start_right : start_left, c_temp::tate_size * 0.5f, 0, 0, 0);
  pic::set sweep;
  sweep.itizi_type = 1;
  sweep.type = 1;
  sweep.x = right ? 2000.0f : -2000.0f;
  sweep.y = 0;
  sweep.syori_sec = sec;
  sweep.kasoku_OK_flag = self.kidoku_flag;
  sweep.kasoku_dic_titile = kasoku_list(self);
  pic::idou(speed_pic_name, sweep);
  effect_time(self, body, sec, sec);
  pic::del(speed_pic_name, id, sec);  // not a later sweep's picture of the same name
  // data_i is the index of the running command, so the new line lands directly behind it and
  // before the rest of the block.
  auto at = body.one_syori_list.begin() + body.data_i + 1;
  // With 0.5 seconds, koukasen_com inserts "暗幕＿レイヤーディレイ0.5": the sweep's length becomes the
  // curtain's delay. "暗幕終了" is inserted without a number.
  body.one_syori_list.insert(at, next + (next == "暗幕終了" ? "" : platform::number_text(sec)));
}

// To the right the lines run from 0 to 2000, to the left from the screen width to 2000 less.
void koukasen_com(play_text_data& self, syori_body& body, const command& c) {
  speed_lines(self, body, c, 0, c_temp::yoko_size, "暗幕＿レイヤーディレイ");
}

// Starts where koukasen_com's sweep ended: to the right from 2000 to 4000, to the left from the
// width less 2000 to the width less 4000.
void koukasen_end_com(play_text_data& self, syori_body& body, const command& c) {
  speed_lines(self, body, c, 2000, c_temp::yoko_size - 2000, "暗幕終了");
}

// After a wait for the block's effects: the motions of the scene player end, then its list is
// emptied.
platform::Task<void> motion_wait(play_text_data& self) {
  if (!self.now_main_play) co_return;
  // Looks at the list afresh each frame, so a motion added during the wait is waited for too.
  auto running = [&self] {
    return std::any_of(self.now_main_play->motion_syori_list.begin(),
                       self.now_main_play->motion_syori_list.end(),
                       [](const chara_mo::motion_state& m) { return chara_mo::chk_motion(m, 1); });
  };
  while (running()) co_await wait::f();
  self.now_main_play->motion_syori_list.clear();
}

// The command is taken by value because the coroutine outlives the call; self and body are
// references and must stay alive until it ends.
platform::Task<void> wait_com(play_text_data& self, syori_body& body, command c) {
  body.one_str = hikisu1(c);
  body.wait_sec = body.one_str.empty() ? body.one_hensu.effect_sec : str::str_flo(body.one_str);
  co_await wait::s(body.wait_sec, self.kidoku_flag, self.kasoku_str);
  // A given number uses up part of the block's time: of 3 seconds, "ウェイト" with 1 leaves 2 for the
  // next wait. Waiting longer than the rest leaves 0, not a negative time.
  body.one_hensu.effect_sec = std::max(body.one_hensu.effect_sec - body.wait_sec, 0.0f);
  // A wait with a number is a plain pause and doesn't hold for motions.
  if (body.one_str.empty()) co_await motion_wait(self);
}

// Goes by the named timer instead of effect_sec, so time that has already run since the effect
// began need not be waited again.
platform::Task<void> wait_effect_com(play_text_data& self, syori_body& body, command) {
  body.efkty_chk_time = wait::time_count_get(self.efect_wait_str_name);
  if (body.efkty_chk_time > 0) {
    co_await wait::s(body.efkty_chk_time, self.kidoku_flag, self.kasoku_str);
    body.one_hensu.effect_sec = std::max(body.one_hensu.effect_sec - body.efkty_chk_time, 0.0f);
    g::stop_watch.restart();
  }
  // Runs even when the timer had nothing left.
  co_await motion_wait(self);
}

platform::Task<void> tokusyu_com(play_text_data& self, syori_body& body, command c) {
  co_await self.tokusyu_ensyutu(zentai(c), body.one_hensu);
}

}  // namespace

platform::Task<void> play_text_data::tokusyu_ensyutu(std::string oomoto_str,
                                                     play_text_com::one_hensu_data& /*one_hensu*/) {
  // Drops the command title: "特殊演出＿特殊選択B＿x" becomes "特殊選択B＿x", which is then cut into the name
  // "特殊選択B" and the argument "x".
  std::string text = str::check(oomoto_str, "＿") ? after(oomoto_str, "＿") : oomoto_str;
  str::kaigyou_kesi(text);
  std::string name = before(text, "＿");
  std::string args = after(text, "＿");
  d::b("とくしゅえんしゅつ（" + name + "）：" + args, 0);

  static const std::vector<std::string> sentaku_names = {"特殊選択A", "特殊選択B", "特殊選択C"};
  auto found = std::find(sentaku_names.begin(), sentaku_names.end(), name);
  if (found == sentaku_names.end()) co_return;
  // The position in the list is the screen's type, "特殊選択B" giving 1, so the order of the names
  // matters.
  int type = static_cast<int>(found - sentaku_names.begin());

  // The menu may be missing. The raw pointer is used again after the co_await, so the player must
  // keep the same menu while the choice is open.
  play_text_menu_kiso* menu = now_main_play ? now_main_play->play_menu.get() : nullptr;
  if (menu) menu->sub_menu_zikkou_flag = 1;
  co_await adv_menu_photo_kiso::tokusyu_sentaku(type);
  // The choice leaves its result in a static; the copy keeps it as the label to jump to.
  const std::string kekka = adv_menu_photo_kiso::sentaku_kaeriti;
  if (menu) menu->sub_menu_zikkou_flag = 0;
  d::b("選択結果：" + kekka, 0);
  if (const int* target = txt_data_list.goto_index_dic.find(kekka)) {
    now_index_iti = *target - 1;  // the rest of the block still runs
  } else {
    d::b("GOTO文エラー；とび先がない：「" + kekka + "」", 1);
  }
}

// Commands that suspend go into the async field, those that just start something into sync.
void play_text_data::add_effect_commands(command_table& table) {
  table["エフェクト"].sync = effect_com;
  table["暗幕"].sync = anmaku_com;
  table["暗幕終了"].sync = anmaku_end_com;
  table["G暗幕"].sync = g_anmaku_com;
  table["G暗幕終了"].sync = g_anmaku_end_com;
  table["G効果線"].sync = g_koukasen_com;
  table["効果線"].sync = koukasen_com;
  table["効果線終了"].sync = koukasen_end_com;
  table["ウェイト"].async = wait_com;
  table["ウェイトエフェクト"].async = wait_effect_com;
  table["特殊演出"].async = tokusyu_com;
}

}  // namespace grotto
