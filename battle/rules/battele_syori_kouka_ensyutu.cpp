// The staging commands of the effect interpreter: each reads its arguments from the command
// text and makes one call of the presentation log writer (none draws or waits). "状態異常更新",
// "エスナ" and "看破" also concern statuses.

#include <string>
#include <string_view>
#include <unordered_map>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "battle/rules/battele_syori_kouka_hikisu.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"

namespace grotto {

namespace {

using ONE_syori = cls::battele_syori_NAIYOU::ONE_syori;
using namespace kouka_hikisu;

// What a staging command sees: the command, its readers, the own and target positions, the
// motion variant number "モーション乱数" and the writer.
struct ensyutu_args {
  // c and the view inside r point into the command being run, so an ensyutu_args must not outlive
  // the ensyutu call that builds it.
  const ONE_syori& c;
  reader r;
  int own;
  int target;
  int ran;
  battele& bt;
  battele_print_bunki& w;

  // Target with the "＆対象" switch, else own.
  int switched() const { return r.taisyou_switch() ? target : own; }
  // The message position: own with "＆自分", else the target.
  int msg_iti() const { return has(r.moto, "＆自分") ? own : target; }
};

// The combatant's stance keyword of "キャラ移動": 0 near side, -1 far side, 1 in front, 2 behind.
int tatiiti(std::string_view m) {
  // The tests run from top to bottom and the first keyword found wins, so a text holding both
  // "対象接近" and "対象正面" gives 0.
  if (has(m, "対象接近")) return 0;
  if (has(m, "対象遠")) return -1;
  if (has(m, "対象正面")) return 1;
  if (has(m, "対象真後")) return 2;
  // -100 marks a text without a stance keyword; it lies outside the four stance values, so -1
  // stays free for "対象遠".
  return -100;
}

// 0 to the harmful statuses ("エスナ"), 1 to the helpful ones ("看破").
void kanpa_syori(const ensyutu_args& a, int kanpa_flag) {
  // Without "＆対象" the own combatant loses the statuses, with it the target does; the same position
  // is then used for the display refresh.
  const int iti = a.switched();
  // The statuses change before the refresh is written, so that the refresh follows the change in
  // the log.
  battele_zyoutai::kanpa(*a.bt.get_chara(iti), kanpa_flag, -1, 0);
  a.w.zyoutai_kousin(iti, 1);
}

// The three message commands: "ダメージ文章", "ステ文章", "状態文章".
enum class msg_type { damegi, st, zyoutai };
// A message comes in two forms: with "＆DB" its wording is looked up from a table, a row name and
// an optional item; otherwise the argument itself is the wording. Position and colour are read
// alike for both.
void msg_syori(const ensyutu_args& a, msg_type type) {
  const int iti = a.msg_iti();
  const std::string colour = a.r.colour();
  // Without "＆秒" the message lasts 2 seconds. The damage message takes no duration, so for it this
  // value goes unused.
  const float sec = has(a.r.moto, "＆秒") ? a.r.after_num("秒") : 2.0f;
  if (has(a.r.moto, "＆DB")) {
    // For "＆DB＠状態異常＆名前＠毒", db_part cuts "＠状態異常" out before the next "＆" and drops the part up to
    // "＠": the table is "状態異常" and the name "毒". Without "＆項目" the item is passed as empty text.
    const std::string table = a.r.db_part("＆DB");
    const std::string name = a.r.db_part("＆名前");
    const std::string item = has(a.r.moto, "＆項目") ? a.r.db_part("＆項目") : std::string();
    switch (type) {
      case msg_type::damegi:
        a.w.chara_msg_damegiDB(iti, table, name, item, colour);
        break;
      case msg_type::st:
        a.w.chara_msg_stDB(iti, table, name, item, sec, colour);
        break;
      case msg_type::zyoutai:
        a.w.chara_msg_zyoutaiDB(iti, table, name, item, sec, colour, "");
        break;
    }
    return;
  }
  // Literal wording ends at the first "＆" or "＠": from "＿回避＆カラー255_0_0" the text is "回避" and the
  // colour "255_0_0".
  const std::string text = a.r.arg_at();
  switch (type) {
    case msg_type::damegi:
      a.w.chara_msg_damegi(iti, text, colour);
      break;
    case msg_type::st:
      a.w.chara_msg_st(iti, text, sec, colour);
      break;
    case msg_type::zyoutai:
      a.w.chara_msg_zyoutai(iti, text, sec, colour);
      break;
  }
}

using ensyutu_fn = bool (*)(const ensyutu_args&);

// Title -> argument readers and writer call. A handler answers false for a movement whose two
// positions coincide (the interpreter logs it).
const std::unordered_map<std::string_view, ensyutu_fn>& ensyutu_table() {
  // Built once, on the first call. The keys are views of string literals, which live as long as
  // the program, and the handlers capture nothing, so they convert to plain function pointers and
  // must get all they need through a.
  static const std::unordered_map<std::string_view, ensyutu_fn> table = {
      {"モーション",
       [](const ensyutu_args& a) {
         a.w.motion(a.c.sub_titile, a.own, a.ran, a.c.moto_str, 0);
         return true;
       }},
      {"相手モーション",
       [](const ensyutu_args& a) {
         // The target's variant number is taken from its own one-step state, not from the run's
         // "モーション乱数", which belongs to the combatant running the script.
         const int ran = a.bt.get_chara(a.target)->one_step_status.motion_ran_su;
         a.w.motion(a.c.sub_titile, a.target, ran, a.c.moto_str, 0);
         return true;
       }},
      {"表情",
       [](const ensyutu_args& a) {
         a.w.hyou_zyou(a.c.sub_titile, a.own, a.ran, 0);
         return true;
       }},
      {"相手表情",
       [](const ensyutu_args& a) {
         a.w.hyou_zyou(a.c.sub_titile, a.target, a.ran, 0);
         return true;
       }},
      {"顔変更",
       [](const ensyutu_args& a) {
         a.w.kao_henkou(a.c.sub_titile, a.own, a.c.moto_str);
         return true;
       }},
      {"相手顔変更",
       [](const ensyutu_args& a) {
         a.w.kao_henkou(a.c.sub_titile, a.target, a.c.moto_str);
         return true;
       }},
      {"アニメ",
       [](const ensyutu_args& a) {
         a.w.anime(a.c.sub_titile, a.own, a.target, a.ran, a.r.spare());
         return true;
       }},
      {"モーションエフェクト",
       [](const ensyutu_args& a) {
         // The animation is named by the last motion of a combatant instead of by the command.
         // With "＆対象" it is the target's motion and both positions passed are the own one;
         // otherwise it is the own motion, from own to target.
         if (a.r.taisyou_switch()) {
           const auto target = a.bt.get_chara(a.target);
           a.w.anime(target->one_step_status.last_motion_str, a.own, a.own, a.ran, a.r.spare());
         } else {
           const auto own = a.bt.get_chara(a.own);
           a.w.anime(own->one_step_status.last_motion_str, a.own, a.target, a.ran, a.r.spare());
         }
         return true;
       }},
      {"モーションデータ変更",
       [](const ensyutu_args& a) {
         // This one addresses the target without looking for "＆対象".
         a.w.motion_data_uwagaki(a.target, a.c.sub_titile, a.c.moto_str);
         return true;
       }},
      {"キャラ移動",
       [](const ensyutu_args& a) {
         if (d::debag_flag == 1) d::b("いいどうSTR:" + a.c.moto_str);
         // The argument decides the kind of movement: one holding "_" is a relative offset, any
         // other text is searched for a stance keyword towards the other combatant.
         const std::string m = a.r.arg();
         // The duration follows the last "秒" of the command, so an earlier "秒" in the text does
         // not supply the number.
         const float sec = a.r.after_last_num("秒");
         const float delay = a.r.after_num("ディレイ");
         const std::string jump = a.r.jump();
         if (has(m, "_")) {
           // For "100_-20" x is read from the front of the text and y from "-20", the part after
           // the first "_".
           const float x = str::str_flo(m);
           const float y = str::str_flo(std::string(after(m, "_")));
           // A zero offset writes nothing unless a jump is given, which then still plays on the
           // spot; either way the command counts as handled.
           if (x != 0 || y != 0 || !jump.empty()) {
             a.w.chara_idou_soutai(a.switched(), x, y, sec, delay, jump);
           }
           return true;
         }
         const int flag = tatiiti(m);
         // An argument without a known keyword is passed over quietly: true keeps it from being
         // logged as a movement between coinciding positions.
         if (flag == -100) return true;
         const bool sw = a.r.taisyou_switch();
         const int mover = sw ? a.target : a.own;
         const int other = sw ? a.own : a.target;
         // "＆対象" swaps mover and other, but neither order gives a direction when both are the same
         // position.
         if (mover == other) return false;
         a.w.chara_idou_aite(mover, other, flag, sec, delay, jump);
         return true;
       }},
      {"キャラ移動_指定位置",
       [](const ensyutu_args& a) {
         a.w.chara_idou_Sitei_iti(a.switched(), a.r.arg(), a.r.after_num("秒"),
                                  a.r.after_num("ディレイ"));
         return true;
       }},
      {"キャラ移動_お互い接近",
       [](const ensyutu_args& a) {
         if (a.own == a.target) return false;
         float ratio = a.r.after_num("割合");
         // Replaces a missing "割合" (read as 0), a zero or a negative number by half; written as a
         // negated comparison, it also catches a NaN.
         if (!(ratio > 0)) ratio = 0.5f;
         a.w.chara_idou_OTAgai_sekkin(a.own, a.target, ratio, a.r.after_last_num("秒"),
                                      a.r.after_num("ディレイ"), a.r.jump());
         return true;
       }},
      {"キャラ反転",
       [](const ensyutu_args& a) {
         const float delay = a.r.after_num("ディレイ");
         if (a.r.taisyou_switch()) {
           // The third argument is the other combatant of the pair, so it swaps together with the
           // one being turned.
           a.w.chara_hanten(a.target, a.r.arg_at(), a.own, delay);
         } else {
           a.w.chara_hanten(a.own, a.r.arg_at(), a.target, delay);
         }
         return true;
       }},
      {"キャラカラー",
       [](const ensyutu_args& a) {
         a.w.chara_color(a.switched(), a.r.arg(), a.r.after_num("秒"), a.r.after_num("ディレイ"));
         return true;
       }},
      {"キャラレイヤー",
       [](const ensyutu_args& a) {
         const std::string s = a.r.arg_at();
         // The two words are matched as prefixes and stand for 100 and 20; any other text is read
         // as the number itself, so "35" gives 35.
         const int kasan = s.starts_with("メイン") ? 100
                           : s.starts_with("サブ") ? 20
                                                   : str::str_int(s);
         a.w.chara_layer(a.switched(), kasan);
         return true;
       }},
      {"キャラレイヤー全員戻す",
       [](const ensyutu_args& a) {
         a.w.layer_zenin_modosu();
         return true;
       }},
      {"カメラ停止",
       [](const ensyutu_args& a) {
         a.w.camera_tesi();
         return true;
       }},
      {"カメラ動く",
       [](const ensyutu_args& a) {
         a.w.camera_move();
         return true;
       }},
      {"SE",
       [](const ensyutu_args& a) {
         // Cut by hand instead of with arg_at: without a "＿" this gives an empty name, where
         // arg_at would return the command text.
         const std::string name(before(before(after(a.r.moto, "＿"), "＆"), "＠"));
         a.w.SE(name, a.r.after_num("ディレイ"), "");
         return true;
       }},
      {"ウェイト",
       [](const ensyutu_args& a) {
         // The waiting time is read from the subtitle, not from the argument text.
         a.w.waits(str::str_flo(a.c.sub_titile));
         return true;
       }},
      {"完全ウェイト",
       [](const ensyutu_args& a) {
         a.w.waits_kanzen(0);
         return true;
       }},
      {"ダメージ文章",
       [](const ensyutu_args& a) {
         msg_syori(a, msg_type::damegi);
         return true;
       }},
      {"ステ文章",
       [](const ensyutu_args& a) {
         msg_syori(a, msg_type::st);
         return true;
       }},
      {"状態文章",
       [](const ensyutu_args& a) {
         msg_syori(a, msg_type::zyoutai);
         return true;
       }},
      {"状態異常更新",
       [](const ensyutu_args& a) {
         a.w.zyoutai_kousin(a.switched(), 1);
         return true;
       }},
      {"エスナ",
       [](const ensyutu_args& a) {
         kanpa_syori(a, 0);
         return true;
       }},
      {"看破",
       [](const ensyutu_args& a) {
         kanpa_syori(a, 1);
         return true;
       }},
  };
  return table;
}

}  // namespace

// Answers whether the title is a staging command, not whether anything was staged: false leaves
// the command to the caller, while a refused movement is logged here and still answers true.
bool battele_syori_kouka::ensyutu(const ONE_syori& c, run_state& run) {
  const auto& table = ensyutu_table();
  const auto found = table.find(c.titile);
  if (found == table.end()) return false;
  battele& b = bt();
  static const std::string ran_name = "モーション乱数";
  // Looked up with find because the variable may be absent; empty text then goes through the same
  // lenient reader as a stored value.
  const std::string* ran = hensu_dic.find(ran_name);
  const ensyutu_args a{c,
                       reader{c.moto_str},
                       syori_data.zibun_sentou_iti,
                       taisyou_iti(syori_data),
                       ran ? str::str_int(*ran) : str::str_int(std::string()),
                       b,
                       *b.pt_bunki};
  // The handlers report a refusal only through their result, so this is the one place that turns
  // it into a log entry.
  if (!found->second(a)) idou_error(c, run);
  return true;
}

}  // namespace grotto
