// Background commands: numbered background slots of a scene, each holding one picture (an image,
// a text picture or a frame; plates and curtains come with the effect commands) that is recorded
// in the restorable scene state. The current slot is 0 at the start of every block. Also the
// scene player's slot and picture clean-up and the redisplay script of a loaded slot.

#include "script/play_text_data_haikei.hpp"

#include <string_view>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/play_text_com_layout.hpp"
#include "data/save_adv.hpp"
#include "data/split_text.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"

namespace grotto {

namespace haikei_com {

// Keeps pictures in numbered slots and their records in save::adv in step. A command that makes a
// picture builds a record with new_record, draws, and finishes in slot_kakutei; later commands
// find the record through slot_record, change it and the picture together, and do nothing on an
// empty slot. Timed changes report their length through effect_time for the wait commands. The
// helpers in haikei_com are shared with the effect commands. pic_saihyouzi closes the circle by
// turning saved records back into these same commands, so titles, argument forms and type numbers
// have to agree on both sides.
std::string hikisu1(const play_text_data::command& c) {
  return play_text_data::hikisu_get(c.data_list, 0);
}

// Cuts at the first occurrence: "a＿b＿c" with "＿" gives "b＿c". A missing key gives an empty string.
std::string after(const std::string& text, const std::string& key) {
  std::size_t at = text.find(key);
  return at == std::string::npos ? std::string() : text.substr(at + key.size());
}

// Without the key the whole text comes back, because find then returns npos; after gives an empty
// string in that case.
std::string before(const std::string& text, const std::string& key) {
  return text.substr(0, text.find(key));
}

// Includes the title, so a keyword search also sees words that stand in the title itself.
std::string zentai(const play_text_data::command& c) {
  return c.title + "＿" + c.data_str_moto;
}

// Passes on everything behind the first occurrence: for "秒" in "背景移動＿10_20＿秒2" that is "2".
float keyword_suti(const play_text_data::command& c, const std::string& key) {
  return str::str_flo(after(zentai(c), key));
}

// For "10_20" y is read from "20", while x is read from the whole text and relies on str_flo
// taking the leading number. The separator is the ASCII underscore, not "＿".
void xy(const std::string& text, float& x, float& y) {
  x = str::str_flo(text);
  y = str::str_flo(after(text, "_"));
}

// The name depends on the slot number alone within one interpreter, so a new picture in a slot has
// the name of the one before it.
std::string slot_pic_name(const play_text_data& self, int n) {
  return self.pic_name_kiso + play_text_data::pic_name_s::haikei + platform::number_text(n);
}

// A higher slot number gives a higher layer number, one step per slot.
int slot_layer(const play_text_data& self, int n) {
  return self.layer_no_kiso + play_text_com::layer_no_s::haikei + n;
}

// Enters the name in two lists: the player's group, from which end_pic deletes, and the saved
// photo_list. Without a player just the second is filled.
void touroku(const play_text_data& self, const std::string& pic_name) {
  if (self.now_main_play) {
    self.now_main_play->dic_chk(self.pic_list_name);
    pic::pic_name_list_ADD(self.now_main_play->pic_name_list_dic[self.pic_list_name], pic_name);
  }
  pic::pic_name_list_ADD(save::adv.photo_list, pic_name);
}

// Serves two kinds of wait: block_sec goes into the effect_sec that "ウェイト" uses, timer_sec sets
// the timer that "ウェイトエフェクト" asks.
void effect_time(play_text_data& self, play_text_data::syori_body& body, float block_sec,
                 float timer_sec) {
  body.one_hensu.effect_sec = sub::takaihou(body.one_hensu.effect_sec, block_sec);
  wait::time_count(timer_sec, self.efect_wait_str_name);
}

// An empty name gives an empty list, not a list holding an empty name.
std::vector<std::string> kasoku_list(const play_text_data& self) {
  if (self.kasoku_str.empty()) return {};
  return {self.kasoku_str};
}

}  // namespace haikei_com

namespace {

using namespace haikei_com;
using haikei_pic = save_adv::hozon_data::haikei_pic;
using command = play_text_data::command;
using syori_body = play_text_data::syori_body;

platform::Vec2 screen_centre() {
  return {c_temp::yoko_size * 0.5f, c_temp::tate_size * 0.5f};
}

// The record of the current slot, null when the slot is empty.
haikei_pic* slot_record(const syori_body& body) {
  // The pointer leads into the saved map: writing through it changes the saved scene, and it must
  // not be used once the slot is erased.
  return save::adv.s_d.haikei_pic_data.find(body.one_hensu.haikei_no);
}

// A timed change of the slot picture, sped up in a read block.
pic::set henka(const play_text_data& self, float sec, float delay) {
  // Sets the timing alone; the caller still has to fill in the target position, size, alpha or
  // colour.
  pic::set request;
  request.syori_sec = sec;
  request.delay_sec = delay;
  request.kasoku_OK_flag = self.kidoku_flag;
  request.kasoku_dic_titile = kasoku_list(self);
  return request;
}

// Steps 3 to 5 of making a slot picture, once the picture is drawn.
void slot_kakutei(const play_text_data& self, haikei_pic record) {
  touroku(self, record.pic_name);
  pic::pivot(record.pic_name, record.pivot);
  pic::idou(record.pic_name, record.x, record.y, 0, 0, 0);
  // Replaces the slot's old record as a whole, so size, alpha or colour set for an earlier picture
  // don't carry over to the new one.
  save::adv.s_d.haikei_pic_data[record.haikei_iti] = std::move(record);
}

// Type 0 is an image, 2 a text picture and 3 a frame; pic_saihyouzi branches on these numbers.
// Size, alpha and colour stay at the record's defaults.
haikei_pic new_record(const play_text_data& self, int n, int type) {
  haikei_pic record;
  record.haikei_type = type;
  record.pic_name = slot_pic_name(self, n);
  record.haikei_iti = n;
  record.pivot = 0;
  platform::Vec2 centre = screen_centre();
  record.x = centre.x;
  record.y = centre.y;
  return record;
}

void haikei_com_run(play_text_data& self, syori_body& body, const command& c) {
  std::string path = hikisu1(c);
  // A full path skips the folder. The stored path comes back through this command on redisplay,
  // and its "asset/" start keeps the folder from being added twice.
  if (!path.starts_with("asset/")) path = save::adv.s_d.haikei_folder + path;
  // Cuts at the first dot, not the last: "room.v2.png" becomes "room", and a dot in a folder name
  // would cut there.
  if (std::size_t dot = path.find('.'); dot != std::string::npos) path.resize(dot);
  int n = body.one_hensu.haikei_no;
  haikei_pic record = new_record(self, n, 0);
  record.haikei_full_path = path;
  picture::print(record.pic_name, path, slot_layer(self, n));
  slot_kakutei(self, std::move(record));
}

// Affects later "背景" commands; pictures already in slots keep the path stored with them. An empty
// argument goes back to the standard folder.
void folder_com(play_text_data&, syori_body&, const command& c) {
  std::string folder = hikisu1(c);
  if (folder.empty()) folder = picture::picture_path;
  if (!folder.ends_with("/")) folder += "/";
  save::adv.s_d.haikei_folder = folder;
}

// The slot may be empty: choosing it first is how a picture is made in a new slot.
void taisyou_com(play_text_data&, syori_body& body, const command& c) {
  body.one_hensu.haikei_no = str::str_int(hikisu1(c));
}

void idou_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) return;
  float sec = keyword_suti(c, "秒");
  float delay = keyword_suti(c, "ディレイ");
  pic::set request = henka(self, sec, delay);
  xy(hikisu1(c), request.x, request.y);
  // The record takes the end position at once, though the picture is still moving, so a scene
  // saved halfway comes back with the move finished.
  record->x = request.x;
  record->y = request.y;
  pic::idou(record->pic_name, request);
  effect_time(self, body, sec + delay, sec + delay);
}

// Same course as idou_com, with the two numbers as width and height.
void size_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) return;
  float sec = keyword_suti(c, "秒");
  float delay = keyword_suti(c, "ディレイ");
  pic::set request = henka(self, sec, delay);
  xy(hikisu1(c), request.x, request.y);
  record->size_x = request.x;
  record->size_y = request.y;
  pic::size(record->pic_name, request);
  effect_time(self, body, sec + delay, sec + delay);
}

void alpha_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) return;
  float sec = keyword_suti(c, "秒");
  float delay = keyword_suti(c, "ディレイ");
  pic::set request = henka(self, sec, delay);
  request.A = str::str_flo(hikisu1(c));
  record->alpha = request.A;
  pic::alpha(record->pic_name, request);
  // The delay counts for the block but not for the timer: 2 seconds with delay 1 give 3 and 2.
  // Moves and size changes give 3 to both.
  effect_time(self, body, sec + delay, sec);
}

void color_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) return;
  float sec = keyword_suti(c, "秒");
  std::string rgb = hikisu1(c);
  auto parts = data_text::split(rgb, "_");
  auto part = [&parts](std::size_t i) {
    // Missing parts count as 0, so "255_128" becomes 255, 128, 0.
    return i < parts.size() ? str::str_flo(std::string(parts[i])) : 0.0f;
  };
  pic::set request = henka(self, sec, 0);
  request.col = {part(0), part(1), part(2), 1};
  // Kept as the script's own text, which pic_saihyouzi can put behind "背景カラー＿" unchanged.
  record->RGB = rgb;
  pic::color(record->pic_name, request);
  effect_time(self, body, sec, sec);
}

void pivot_com(play_text_data&, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) return;
  record->pivot = str::str_int(hikisu1(c));
  pic::pivot(record->pic_name, record->pivot);
}

// The record goes at once even when the picture fades, so the slot counts as empty for the
// commands that follow.
void del_com(play_text_data& self, syori_body& body, const command& c) {
  haikei_pic* record = slot_record(body);
  if (!record) {
    d::b("ADVエラー　背景削除　NOがない「" + platform::number_text(body.one_hensu.haikei_no) + "」",
         1);
    return;
  }
  std::string arg = hikisu1(c);
  // Stays 0 without "透明", and the picture is then deleted with no delay.
  float sec = 0;
  if (str::check(arg, "透明")) {
    // With the word removed the rest is the fade time: "透明2" leaves "2".
    str::tikan_true(arg, "透明", "");
    sec = str::str_flo(arg);
    pic::set request = henka(self, sec, 0);
    request.A = -255;
    pic::alpha(record->pic_name, request);
    body.one_hensu.effect_sec = sub::takaihou(body.one_hensu.effect_sec, sec);
    wait::time_count(body.one_hensu.effect_sec, self.efect_wait_str_name);
  }
  // Only this picture: a new one in the slot before the delay ends stays.
  pic::del(record->pic_name, picture::iD_name_get(record->pic_name), sec);
  // Must be last: record points into this map and is used up to the line above.
  save::adv.s_d.haikei_pic_data.erase(body.one_hensu.haikei_no);
}

// Deletes the slot pictures and records at once: with 0 all but the curtains, else all of them.
void haikei_del(int anmaku_HUKUmu_FLAG) {
  auto& slots = save::adv.s_d.haikei_pic_data;
  // With 0, records whose flag is 1 are spared. The other value matches neither 0 nor 1, the flags
  // set by the commands here, so curtains go too.
  int kept_flag = anmaku_HUKUmu_FLAG == 0 ? 1 : -11111;
  // Collected before deleting, as the map must not change while it is being walked.
  std::vector<int> doomed;
  for (const auto& [n, record] : slots) {
    if (record.anmaku_flag != kept_flag) doomed.push_back(n);
  }
  for (int n : doomed) {
    pic::del(slots.find(n)->pic_name, 0);
    slots.erase(n);
  }
}

// Both branches end in haikei_del(0), so curtains stay whether or not there is a player.
void zen_del_com(play_text_data& self, syori_body&, const command&) {
  d::b("はいけいぜんぶさくじょ！", 0);
  if (self.now_main_play) {
    self.now_main_play->all_haikei_del(0);
  } else {
    haikei_del(0);
  }
}

// The text of a text picture: the body with runs of blank lines made single, no trailing ones.
std::string mozi_honbun(const command& c) {
  // Each pass turns two line breaks into one until no pair is left, so "a", two empty lines, "b"
  // and a final break end as "a" directly above "b".
  std::string text = c.data_str_moto;
  while (text.find("\n\n") != std::string::npos) str::tikan_true(text, "\n\n", "\n");
  while (text.ends_with("\n")) text.pop_back();
  return text;
}

void mozi_com(play_text_data& self, syori_body& body, const command& c) {
  int n = body.one_hensu.haikei_no;
  haikei_pic record = new_record(self, n, 2);
  // For a text picture this field holds the text itself, not a path; redisplay prints it again
  // from here.
  record.haikei_full_path = mozi_honbun(c);
  picture::text_print(record.pic_name, record.haikei_full_path, slot_layer(self, n), 0, 0);
  // Remembered for waku_com, and set before the record is moved away.
  body.one_hensu.last_mozi_pic = record.pic_name;
  slot_kakutei(self, std::move(record));
}

// Frames the block's last text picture. The frame needs a slot of its own: in the text's slot it
// would have the same picture name and replace its record.
void waku_com(play_text_data& self, syori_body& body, const command&) {
  int n = body.one_hensu.haikei_no;
  haikei_pic record = new_record(self, n, 3);
  record.anmaku_flag = 0;
  const std::string& last = body.one_hensu.last_mozi_pic;
  if (!last.empty()) {
    platform::Vec3 at = pic::get.zahyou(last, 9, 0, 0, 0, 1);
    platform::Vec2 size = pic::get.size(last, 0, 1);
    record.x = at.x;
    record.y = at.y;
    // Leaves a margin around the text: a text of 200 by 40 gets a frame of 230 by 60. With no text
    // picture in the block, the frame stays at the screen centre with the record's default size.
    record.size_x = size.x + 30;
    record.size_y = size.y + 20;
  }
  picture::waku_print(record.pic_name, slot_layer(self, n), 1);
  // Name and size are copied out because slot_kakutei takes the record over by move.
  std::string name = record.pic_name;
  float w = record.size_x;
  float h = record.size_y;
  slot_kakutei(self, std::move(record));
  pic::size(name, w, h, 0, 0);
}

}  // namespace

// pic_saihyouzi writes many of these titles into its script, so renaming one here means changing
// it there.
void play_text_data::add_haikei_commands(command_table& table) {
  table["背景"].sync = haikei_com_run;
  table["背景フォルダ"].sync = folder_com;
  table["背景対象"].sync = taisyou_com;
  table["背景移動"].sync = idou_com;
  table["背景サイズ"].sync = size_com;
  table["背景透明度"].sync = alpha_com;
  table["背景カラー"].sync = color_com;
  table["背景ピボット"].sync = pivot_com;
  table["背景削除"].sync = del_com;
  table["背景全削除"].sync = zen_del_com;
  table["文字画像"].sync = mozi_com;
  table["枠画像"].sync = waku_com;
}

void play_text::all_haikei_del(int anmaku_HUKUmu_FLAG) {
  haikei_del(anmaku_HUKUmu_FLAG);
}

// Deletes the pictures registered for this player but leaves the name lists and the slot records
// as they are.
void play_text::end_pic() {
  for (const auto& [group, names] : pic_name_list_dic) pic::del(names, 0);
}

// Draws nothing itself: it returns script text that rebuilds the slots, and then the characters,
// when it is run.
std::string play_text::pic_saihyouzi(
    save_adv::hozon_data& /*s_d*/,
    const platform::OrderedMap<std::string, std::string>& kekka_data) {
  std::string haikei = save_adv::get_kekka_dic("背景データ", kekka_data);
  d::b("背景だーた大元:::" + haikei, 0);
  auto slots = save_adv::get_title_and_data(haikei);
  dic_chk("ロードピクチャ");
  auto field = [](const platform::OrderedMap<std::string, std::string>& fields,
                  const std::string& name) {
    const std::string* value = fields.find(name);
    return value ? *value : std::string();
  };
  // Saved pairs are joined by "％", the commands expect "_": "10％20" becomes "10_20", and a lone
  // "10" becomes "10_".
  auto pair = [](const std::string& value) {
    auto parts = data_text::split(value, "％");
    return std::string(parts[0]) + "_" + (parts.size() > 1 ? std::string(parts[1]) : "");
  };

  std::string out;
  for (const auto& [n, fields] : slots) {
    d::b("ぱすう：" + field(fields, "ピクチャpasu"), 0);
    d::b("サイズ：" + field(fields, "サイズ"), 0);
    // Comes first for each slot, because the lines after it act on the current slot.
    out += "＄背景対象＿" + n + "\n";
    // A record without a type is treated as an image.
    int type = fields.contains("背景タイプ") ? str::str_int(field(fields, "背景タイプ")) : 0;
    if (type == 3) {
      out += "＄枠画像\n";
    } else if (type == 2) {
      out += "＄文字画像\n" + field(fields, "ピクチャpasu") + "\n＄NOTING \n";
    } else if (type > 0) {
      // Puts the curtain flag back through the "暗幕" argument; without it a restored curtain would
      // no longer answer to "暗幕終了".
      out +=
          str::str_int(field(fields, "暗幕フラグ")) > 0 ? "＄エフェクト＿暗幕\n" : "＄エフェクト\n";
    } else {
      out += "＄背景＿" + field(fields, "ピクチャpasu") + "\n";
    }
    // These settings must follow the line that makes the picture: that line resets the record, and
    // before it an empty slot would ignore them. No seconds are written, so they ask for no timed
    // change.
    out +=
        "＄背景ピボット＿" + platform::number_text(str::str_int(field(fields, "ピボット"))) + "\n";
    out += "＄背景移動＿" + pair(field(fields, "座標")) + "\n";
    out += "＄背景サイズ＿" + pair(field(fields, "サイズ")) + "\n";
    out += "＄背景透明度＿" + field(fields, "透明度") + "\n";
    out += "＄背景カラー＿" + field(fields, "カラー") + "\n";
    out += "\n";
  }

  std::string tatie = save_adv::get_kekka_dic("立ち絵データ", kekka_data);
  d::b("立ち絵データ:::" + tatie, 0);
  auto pieces = data_text::split(tatie, "＆タチ＆");
  // Starts at 1, since the text before the first "＆タチ＆" belongs to no character.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    std::string piece(pieces[i]);
    auto parts = data_text::split(piece, "＆＆");
    // Pieces that contain "モーション" get no display line of their own; just their stored lines are
    // passed on.
    if (!str::check(piece, "モーション")) {
      // Characters sharing a position must not delete each other while they come back.
      std::string head(parts[0]);
      // A head of "a＿3" becomes "＄立ち絵個別表示＿a＆3＜削除しない＞".
      out += "＄立ち絵個別表示＿" + before(head, "＿") + "＆" +
             platform::number_text(str::str_int(after(head, "＿"))) + "＜削除しない＞\n";
    }
    // Part 0 is the head handled above; the others are ready script lines and are copied
    // unchanged.
    for (std::size_t p = 1; p < parts.size(); ++p) out += std::string(parts[p]) + "\n";
    out += "\n";
  }
  return out;
}

}  // namespace grotto
