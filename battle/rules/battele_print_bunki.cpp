/*
 * Turns what the battle rules decide into a log of text commands and hands that log to an executor
 * for playback. The command operations resolve random variants and read the combatant's state
 * while the rules run, then append one string to the pending log, so playback does not depend on
 * later changes to those values. Starting playback closes the log, records it with the battle,
 * moves it into a new executor and leaves an empty log for the next commands. Playback is not
 * awaited there; the rules wait for the executors separately, and their pictures are deleted after
 * that wait. The battle and the screen pointer must both be set before a log is played.
 */
#include "battle/rules/battele_print_bunki.hpp"

#include <memory>
#include <string_view>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "picture/chara_cach.hpp"
#include "picture/chara_mo_motions.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

// Index ran_su of a variant list, as a non-negative remainder.
int variant_index(int ran_su, std::size_t count) {
  // The count must not be zero; the caller checks for an empty list first. The second remainder
  // handles negative numbers: with 3 variants, -1 gives -1, then 2, then 2, while 7 gives 1, then
  // 4, then 1.
  const int n = static_cast<int>(count);
  return ((ran_su % n) + n) % n;
}

// Points and flags of a motion's spare text (a piece of an effect-script line).
struct motion_yobi {
  int start = 0;
  int goal = 0;
  bool skip = false;
  bool no_move = false;
  bool kasoku_nasi = false;
};

bool has(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Points stand after "＠" and flags after "＆" or before "＠". For "＠2～5＆スキップ" the kept part becomes
// "2～5", so the goal is read from "5", the start from "2", and the flag part "スキップ" sets skip. An
// empty text leaves both points at 0 and the flags off.
motion_yobi read_motion_yobi(const std::string& yobi) {
  motion_yobi out;
  if (yobi.empty()) return out;
  if (has(yobi, "＠")) {
    std::string kept = str::kiridasi.back_true(yobi, "＠");
    // The flags must be cut off before the points are split, or they would end up in the text of
    // the goal point.
    if (has(kept, "＆")) kept = str::kiridasi.front_true(kept, "＆");
    if (has(kept, "～")) {
      out.goal = chara_mo::motion_pint_GET(str::kiridasi.back_true(kept, "～"));
      kept = str::kiridasi.front_true(kept, "～");
    }
    out.start = chara_mo::motion_pint_GET(kept);
  }
  std::string flags = has(yobi, "＆") ? str::kiridasi.back_true(yobi, "＆") : yobi;
  // Covers flags written in front of the points, as in "スキップ＠2", where there is no "＆" and the
  // flag part starts as the whole text.
  if (has(flags, "＠")) flags = str::kiridasi.front_true(flags, "＠");
  out.skip = has(flags, "スキップ");
  out.no_move = has(flags, "ポイントないなら動かない");
  // Searched in the whole text and not just in the flag part, so its place relative to "＠" and "＆"
  // does not matter.
  out.kasoku_nasi = has(yobi, "加速無し");
  return out;
}

// The reader would cut a value at "＆＄"; the writer escapes nothing, so it says so.
void check_value(const std::string& key, const std::string& value) {
  // Only reports in debug mode; the value is still written unchanged. The flag is tested first, so
  // normal play skips the search.
  if (d::debag_flag == 1 && value.find("＆＄") != std::string::npos) {
    d::b("演出ログの値に「＆＄」があります：" + key + "＄" + value);
  }
}

// An executor's run, holding the executor while it plays.
platform::Task<void> run(std::shared_ptr<battele_print_logzikkou_bunki> zikkou_data) {
  // The pointer is taken by value so that the coroutine owns a share of the executor. It therefore
  // survives until main() finishes, even if the screen's list is cleared earlier.
  co_await zikkou_data->main();
}

// One command being written: "＃" + title + "＄", then "＆＄" + key + "＄" + value per field,
// appended in place.
struct command_text {
  std::string text;

  // A title followed by two fields reads "＃表情＄＆＄名前＄a＆＄位置＄2". Fields keep the order in which they
  // are added.
  explicit command_text(const char* title) {
    text.reserve(128);
    text += "＃";
    text += title;
    text += "＄";
  }
  // Returns a reference to this object for chaining. On a temporary it is valid only until the end
  // of the statement, so the callers copy the object or its text there.
  command_text& add(const char* key, const std::string& value) {
    check_value(key, value);
    return add_text(key, value);
  }
  // Numbers skip check_value because their text cannot contain the field marker.
  command_text& add(const char* key, int value) {
    return add_text(key, platform::number_text(value));
  }
  command_text& add(const char* key, float value) {
    return add_text(key, platform::number_text(value));
  }

 private:
  command_text& add_text(const char* key, const std::string& value) {
    text += "＆＄";
    text += key;
    text += "＄";
    text += value;
    return *this;
  }
};

}  // namespace

battele_print_bunki::battele_print_bunki(battele* bt_data) : bt(bt_data) {}

//---------------------------------------------------------------------------------------------
// [SECTION] Playback
//---------------------------------------------------------------------------------------------

platform::Task<void> battele_print_bunki::zikkou() {
  // 1. Every log ends with a complete wait and its restrained combatants back on their layers.
  waits_kanzen(0);
  // Both closing commands go in before the log is recorded, so the battle's record matches what
  // the executor receives. Even a log without other commands is played with these two.
  layer_zenin_modosu();
  // 2. The battle's record of what was played.
  bt->log_touroku(ensyutu_log);
  // 3. A new executor with the log; a new pending log.
  auto zikkou_data = std::make_shared<battele_print_logzikkou_bunki>();
  // The screen must be set before the run starts, since the executor may begin working as soon as
  // it is launched.
  zikkou_data->pt = pt;
  // The move has to come after log_touroku, which still needs the full log.
  zikkou_data->set_log(std::move(ensyutu_log));
  // A moved-from vector has no guaranteed content, so the pending log is emptied explicitly;
  // otherwise old commands could be played again.
  ensyutu_log = {};
  // 4. The run, not awaited; its first steps register it in the screen's list.
  uni_col::main(run(zikkou_data));
  // The returned task ends here while the log may still be playing. Code that needs the playback
  // finished has to await last_wait.
  co_return;
}

// Scans the screen's list again after each wait, so executors registered in the meantime are
// waited for too. Null entries count as finished, and an empty list goes straight to the clean-up.
platform::Task<void> battele_print_bunki::last_wait() {
  while (true) {
    bool running = false;
    for (const auto& zikkou_data : pt->zikkou_list) {
      if (zikkou_data && zikkou_data->move_END_flag == 0) {
        running = true;
        break;
      }
    }
    if (!running) break;
    // Suspends outside the loop over the list, because the list may grow while other tasks run and
    // that would invalidate its iterators.
    co_await wait::f();
  }
  zikkou_clear();
}

// Does not look at move_END_flag itself, so a direct call also removes the pictures of an executor
// that is still playing; last_wait calls it only once none is running.
void battele_print_bunki::zikkou_clear() {
  for (const auto& zikkou_data : pt->zikkou_list) {
    if (zikkou_data && !zikkou_data->pic_name_list.empty()) {
      pic::del(zikkou_data->pic_name_list);
    }
  }
  // Drops just the list's share of the executors. One that is still running is kept alive by the
  // coroutine started for it.
  pt->zikkou_list = {};
}

//---------------------------------------------------------------------------------------------
// [SECTION] Building blocks
//---------------------------------------------------------------------------------------------

std::string battele_print_bunki::get_title(const std::string& title) {
  // Together with get_data this builds the same format as command_text, but as loose pieces that
  // the caller joins, title first.
  return "＃" + title + "＄";
}

std::string battele_print_bunki::get_data(const std::string& title, const std::string& naiyou) {
  check_value(title, naiyou);
  return "＆＄" + title + "＄" + naiyou;
}

std::string battele_print_bunki::get_data(const std::string& title, int naiyou) {
  return "＆＄" + title + "＄" + platform::number_text(naiyou);
}

std::string battele_print_bunki::get_data(const std::string& title, float naiyou) {
  return "＆＄" + title + "＄" + platform::number_text(naiyou);
}

// Answers 1 when the combatant is incapacitated and -1 when it can act. Both values are true as a
// condition, so callers must compare with 1. The position must hold a combatant.
int battele_print_bunki::chk_motion(int sentou_iti) const {
  return bt->get_chara(sentou_iti)->sentou_hunou_flag_NOW > 0 ? 1 : -1;
}

// Picks one concrete name from the variants registered under the given one. With two variants and
// ran_su 3, the index is 1 and the second is taken.
std::string battele_print_bunki::get_motion_eff_BUNKI(const std::string& motion_eff_name,
                                                      int ran_su) {
  const auto* list = db::DB_motion_effct_BUNKI.find(motion_eff_name);
  // A name without variants stands for itself. This check also keeps an empty list away from the
  // remainder in variant_index.
  if (!list || list->empty()) return motion_eff_name;
  return (*list)[static_cast<std::size_t>(variant_index(ran_su, list->size()))];
}

// Taken by value and moved on, so a command that the caller moves in reaches the log without a
// copy of its text.
void battele_print_bunki::append(std::string command) {
  ensyutu_log.push_back(std::move(command));
}

//---------------------------------------------------------------------------------------------
// [SECTION] Command operations
//---------------------------------------------------------------------------------------------

void battele_print_bunki::anime(const std::string& anime_set_DB_name, int sentou_iti,
                                int aite_sentou_iti, int ran_su, const std::string& yobi_str) {
  if (anime_set_DB_name.empty()) return;
  // The variant is chosen now and not at playback, so the recorded log names the animation that
  // was actually picked.
  const std::string name = get_motion_eff_BUNKI(anime_set_DB_name, ran_su);
  if (d::debag_flag == 1) d::b("アニメ登録" + name);
  command_text command = command_text("アニメ")
                             .add("名前", name)
                             .add("自分位置", sentou_iti)
                             .add("相手位置", aite_sentou_iti);
  if (!yobi_str.empty()) command.add("予備", yobi_str);
  append(std::move(command.text));
}

// Queues a motion unless the name is empty or the combatant is incapacitated. The two point fields
// are written even when they are 0, while the three flags appear only when set.
void battele_print_bunki::motion(const std::string& motion_name, int sentou_iti, int ran_su,
                                 const std::string& moto_yobi_str, int name_kotei_FLAG) {
  // The empty name is tested first, so in that case the position is not looked up at all.
  if (motion_name.empty() || chk_motion(sentou_iti) == 1) return;
  const std::shared_ptr<cls::battele::chara> chara = bt->get_chara(sentou_iti);
  std::string name = motion_name;
  // The combatant's own cache maps the requested name to one of its motion titles. With
  // name_kotei_FLAG 1, or without a cache, the name is used as given.
  if (name_kotei_FLAG != 1 && chara->chara_pic && chara->chara_pic->oya_cach) {
    name = chara->chara_pic->oya_cach->get_motion_titile(name, ran_su);
  }
  const motion_yobi yobi = read_motion_yobi(moto_yobi_str);
  command_text command = command_text("モーション")
                             .add("名前", name)
                             .add("位置", sentou_iti)
                             .add("ポイント", yobi.start)
                             .add("終点ポイント", yobi.goal);
  if (yobi.skip) command.add("スキップ", 1);
  if (yobi.no_move) command.add("NO動かない", 1);
  if (yobi.kasoku_nasi) command.add("加速無し", 1);
  // Remembers the resolved name and not the requested one. A motion dropped by the checks above
  // leaves the earlier value in place.
  chara->one_step_status.last_motion_str = name;
  if (d::debag_flag == 1) d::b("モーション登録" + name);
  append(std::move(command.text));
}

// Follows the same gate and name lookup as motion, but has no points and leaves last_motion_str
// alone.
void battele_print_bunki::hyou_zyou(const std::string& hyouzyou_name, int sentou_iti, int ran_su,
                                    int name_kotei_FLAG) {
  if (hyouzyou_name.empty() || chk_motion(sentou_iti) == 1) return;
  const std::shared_ptr<cls::battele::chara> chara = bt->get_chara(sentou_iti);
  std::string name = hyouzyou_name;
  if (name_kotei_FLAG != 1 && chara->chara_pic && chara->chara_pic->oya_cach) {
    name = chara->chara_pic->oya_cach->get_hyouzyou_titile(name, ran_su);
  }
  append(command_text("表情").add("名前", name).add("位置", sentou_iti).text);
}

// Queues nothing, so a call leaves no trace in the log.
void battele_print_bunki::kao_henkou(const std::string&, int, const std::string&) {}

// The duration selects the command: 0.5 writes a timed wait with its seconds, while 0 or a
// negative value writes the plain wait without a time field.
void battele_print_bunki::waits(float syori_sec) {
  if (syori_sec > 0) {
    append(command_text("任意ウェイト").add("秒", syori_sec).text);
  } else {
    append(command_text("ウェイト").text);
  }
}

// The duration is ignored, which is why zikkou can pass 0.
void battele_print_bunki::waits_kanzen(float) {
  append(command_text("完全ウェイト").text);
}

void battele_print_bunki::SE(const std::string& SE_DB_megi, float delay_time,
                             const std::string& se_zikkou_name) {
  command_text command = command_text("SE").add("名前", SE_DB_megi);
  // A delay of 0 or less is left out of the command instead of being written as 0.
  if (delay_time > 0) command.add("ディレイ", delay_time);
  if (!se_zikkou_name.empty()) command.add("実行", se_zikkou_name);
  append(std::move(command.text));
}

void battele_print_bunki::layer_zenin_modosu() {
  append(command_text("レイヤー全員戻す").text);
}

// Takes both the old and the new value from the caller, because the combatant itself holds just
// its current state and playback needs the change.
void battele_print_bunki::YAMI_henkou(const cls::battele::chara& main_chara_data, int moto_YAMI,
                                      int now_YAMI) {
  append(command_text("闇変更")
             .add("位置", main_chara_data.sentou_iti)
             .add("元闇", moto_YAMI)
             .add("現在闇", now_YAMI)
             .text);
}

// The maximum is read from the combatant at this moment, while the old and new HP come from the
// caller. The seconds are written even when they are 0.
void battele_print_bunki::hp_henkou(const cls::battele::chara& main_chara_data, int moto_hp,
                                    int now_hp, float syori_sec) {
  append(command_text("HP変更")
             .add("位置", main_chara_data.sentou_iti)
             .add("最大HP", main_chara_data.status.max_hp)
             .add("元HP", moto_hp)
             .add("現在HP", now_hp)
             .add("秒", syori_sec)
             .text);
}

// The finished text goes into the log as it is, so it must not contain "＆＄", which the reader
// takes as the start of the next field.
void battele_print_bunki::chara_msg_damegi(int sentou_iti, const std::string& text,
                                           const std::string& color_str) {
  command_text command =
      command_text("文章_キャラ_ダメージ").add("位置", sentou_iti).add("文", text);
  if (!color_str.empty()) command.add("カラー", color_str);
  append(std::move(command.text));
}

// Writes the names of the table, the entry and optionally the item instead of the text; nothing is
// looked up here, so a wrong name is not noticed when the command is queued.
void battele_print_bunki::chara_msg_damegiDB(int sentou_iti, const std::string& DB_name,
                                             const std::string& data_name,
                                             const std::string& koumoku_name,
                                             const std::string& color_str) {
  command_text command = command_text("文章DB_キャラ_ダメージ")
                             .add("位置", sentou_iti)
                             .add("DB", DB_name)
                             .add("文", data_name);
  if (!koumoku_name.empty()) command.add("項目", koumoku_name);
  if (!color_str.empty()) command.add("カラー", color_str);
  append(std::move(command.text));
}

// The seconds are written in any case, so a duration of 0 stays visible in the command, unlike in
// the movement commands, which omit it.
void battele_print_bunki::chara_msg_zyoutai(int sentou_iti, const std::string& text,
                                            float syori_sec, const std::string& color_str) {
  command_text command = command_text("文章_キャラ_状態").add("位置", sentou_iti).add("文", text);
  if (!color_str.empty()) command.add("カラー", color_str);
  command.add("秒", syori_sec);
  append(std::move(command.text));
}

void battele_print_bunki::chara_msg_zyoutaiDB(int sentou_iti, const std::string& DB_name,
                                              const std::string& data_name,
                                              const std::string& koumoku_name, float syori_sec,
                                              const std::string& color_str,
                                              const std::string& yobi_hyouzi_str) {
  command_text command = command_text("文章DB_キャラ_状態")
                             .add("位置", sentou_iti)
                             .add("DB", DB_name)
                             .add("文", data_name);
  if (!koumoku_name.empty()) command.add("項目", koumoku_name);
  if (!color_str.empty()) command.add("カラー", color_str);
  // The extra display text is optional like the item and the colour; an empty one adds no field.
  if (!yobi_hyouzi_str.empty()) command.add("予備表示", yobi_hyouzi_str);
  command.add("秒", syori_sec);
  append(std::move(command.text));
}

void battele_print_bunki::chara_msg_st(int sentou_iti, const std::string& text, float syori_sec,
                                       const std::string& color_str) {
  command_text command = command_text("文章_キャラ_ステ").add("位置", sentou_iti).add("文", text);
  if (!color_str.empty()) command.add("カラー", color_str);
  command.add("秒", syori_sec);
  append(std::move(command.text));
}

// Names a table entry as chara_msg_zyoutaiDB does, but under its own title and without the extra
// display text.
void battele_print_bunki::chara_msg_stDB(int sentou_iti, const std::string& DB_name,
                                         const std::string& data_name,
                                         const std::string& koumoku_name, float syori_sec,
                                         const std::string& color_str) {
  command_text command = command_text("文章DB_キャラ_ステ")
                             .add("位置", sentou_iti)
                             .add("DB", DB_name)
                             .add("文", data_name);
  if (!koumoku_name.empty()) command.add("項目", koumoku_name);
  if (!color_str.empty()) command.add("カラー", color_str);
  command.add("秒", syori_sec);
  append(std::move(command.text));
}

// Queues the status display only when its text has changed since the last one stored. If the
// stored text equals the new one, kyousei_type 0 adds nothing and 1 queues it again.
void battele_print_bunki::zyoutai_kousin(int sentou_iti, int kyousei_type) {
  const std::shared_ptr<cls::battele::chara> chara = bt->get_chara(sentou_iti);
  const std::string zyoutai_str = battele_zyoutai::GET_zyoutai_data_str(*chara, 1);
  if (kyousei_type != 1 && zyoutai_str == chara->status.hozon_zyoutai_str) return;
  // Stored together with queuing the command, so that the next call compares with the state that
  // was last sent to the log.
  chara->status.hozon_zyoutai_str = zyoutai_str;
  append(command_text("キャラ状態異常更新").add("位置", sentou_iti).add("状態", zyoutai_str).text);
}

// The colour is written even when empty, while time and delay appear only above 0.
void battele_print_bunki::chara_color(int sentou_iti, const std::string& color_str, float syori_sec,
                                      float delay_sec) {
  command_text command =
      command_text("キャラカラー").add("位置", sentou_iti).add("カラー", color_str);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  append(std::move(command.text));
}

// The change is not meant to outlast the log, because zikkou ends each one with the command that
// puts the layers back.
void battele_print_bunki::chara_layer(int sentou_iti, int layer_no_kasan) {
  append(
      command_text("キャラレイヤー").add("位置", sentou_iti).add("レイヤー", layer_no_kasan).text);
}

// Both offsets are written even when 0, so a purely horizontal move still carries a Y field.
void battele_print_bunki::chara_idou_soutai(int sentou_iti, float idou_x, float idou_y,
                                            float syori_sec, float delay_sec,
                                            const std::string& jump_str) {
  command_text command =
      command_text("キャラ移動_相対").add("位置", sentou_iti).add("X", idou_x).add("Y", idou_y);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  if (!jump_str.empty()) command.add("跳", jump_str);
  append(std::move(command.text));
}

void battele_print_bunki::chara_idou_aite(int sentou_iti, int taisyou_iti, int tatiiti_flag,
                                          float syori_sec, float delay_sec,
                                          const std::string& jump_str) {
  command_text command =
      command_text("キャラ移動_対象").add("位置", sentou_iti).add("対象位置", taisyou_iti);
  // Only 0 leaves this field out; a negative flag is written like a positive one.
  if (tatiiti_flag != 0) command.add("結果", tatiiti_flag);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  if (!jump_str.empty()) command.add("跳", jump_str);
  append(std::move(command.text));
}

// Passes the place on by name; the name is not checked or turned into coordinates here.
void battele_print_bunki::chara_idou_Sitei_iti(int sentou_iti, const std::string& iti_name,
                                               float syori_sec, float delay_sec) {
  command_text command =
      command_text("キャラ移動_指定").add("位置", sentou_iti).add("名", iti_name);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  append(std::move(command.text));
}

// The ratio is written exactly as given, without clamping or scaling. In debug mode the complete
// command text is printed just before it is queued.
void battele_print_bunki::chara_idou_OTAgai_sekkin(int sentou_iti, int aite_sentou_iti,
                                                   float wariai, float syori_sec, float delay_sec,
                                                   const std::string& jump_str) {
  command_text command = command_text("キャラ移動_お互い接近")
                             .add("位置", sentou_iti)
                             .add("対象位置", aite_sentou_iti)
                             .add("割合", wariai);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  if (!jump_str.empty()) command.add("跳", jump_str);
  if (d::debag_flag == 1) d::b("いいどうSTR2323:" + command.text);
  append(std::move(command.text));
}

// The type and the target position are written in any case, even for a type that has no use for
// the target.
void battele_print_bunki::chara_hanten(int sentou_iti, const std::string& hanten_str,
                                       int taisyou_iti, float delay_sec) {
  command_text command = command_text("キャラ反転")
                             .add("位置", sentou_iti)
                             .add("対象位置", taisyou_iti)
                             .add("タイプ", hanten_str);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  append(std::move(command.text));
}

void battele_print_bunki::camera_tesi() {
  append(command_text("カメラ停止").text);
}

void battele_print_bunki::camera_move() {
  append(command_text("カメラ動く").text);
}

// An empty name is dropped, but an incapacitated combatant does not block the command as it does
// in motion. The spare text is written even when empty, unlike in anime.
void battele_print_bunki::motion_data_uwagaki(int sentou_iti, const std::string& motion_DB_meigi,
                                              const std::string& yobi_str) {
  if (motion_DB_meigi.empty()) return;
  if (d::debag_flag == 1) d::b("モーションのデータ上書き" + motion_DB_meigi);
  append(command_text("モーションのデータ上書き")
             .add("名前", motion_DB_meigi)
             .add("位置", sentou_iti)
             .add("予備", yobi_str)
             .text);
}

// Time and delay are optional here as in chara_color, so a value of 0 means that the command
// carries no such field.
void battele_print_bunki::hitto_gamen_effect(int sentou_iti, const std::string& color_str,
                                             float syori_sec, float delay_sec) {
  command_text command =
      command_text("ヒット画面エフェクト").add("位置", sentou_iti).add("カラー", color_str);
  if (syori_sec > 0) command.add("秒", syori_sec);
  if (delay_sec > 0) command.add("ディレイ", delay_sec);
  append(std::move(command.text));
}

}  // namespace grotto
