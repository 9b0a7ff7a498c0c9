#pragma once

// battele_print_anime: one played animation set, a named piece of battle staging from the
// tables "アニメ_バトルセット" (db::DB_anime_SET) and "クラスモーション_エフェクト"
// (db::DB_motion_effct). A set shows one picture (a sprite-sheet animation of the table "アニメ",
// one still frame of it, a still image, or an existing picture), placed and changed by its timed
// steps relative to the acting or the opposing combatant; it may play a sound and start child
// sets, each with its own picture.
//
// `main` does all its work before it returns (it awaits nothing): the picture and every step's
// process are started and registered with the executor, so the executor's waits cover them. The
// picture is deleted one frame after its sprite-sheet animation stopped being current (`pic_del`,
// launched through uni_col::main), unless the set turns that off; the executor's clean-up deletes
// the names `get_pic_name_yobidasi_list` gave it in any case.
//
// Objects are made by std::make_shared (the deletion keeps its set alive). The battle screen `pt`
// must outlive the set's deletion (the battle's END deletes its pictures after its last wait).
// The text of a set is read by battele_print_anime_text; this class resolves and draws.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/view/battele_print_anime_text.hpp"
#include "data/cls.hpp"
#include "data/cls_temp.hpp"
#include "data/cls_temp_move_data.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_print_base;
class battele_print_logzikkou_bunki;

class battele_print_anime : public std::enable_shared_from_this<battele_print_anime> {
 public:
  using syori_data_naiyou = battele_print_anime_text::syori_data_naiyou;

  battele_print_base* pt = nullptr;  // set by the creator before main
  int rooping = 0;                   // nesting depth: 0 from the executor, parent's + 1
  std::string main_syori_str;        // the content played (set content + options)
  std::string anime_set_DB_name;
  std::string anime_DB_name;  // a row of "アニメ", or an image path for class-motion effects
  int layer_no = 0;
  float zentai_dhiley = 0;
  int hanten_flag = 0;
  std::string gaibu_tuika_syori_str;  // the caller's options ("予備" + a child line's options)
  int sentou_iti = 0;
  int aite_sentou_iti = 0;
  std::string pic_name;
  std::string iD_name;
  std::optional<std::vector<std::shared_ptr<battele_print_anime>>> yobidasi_list;
  std::shared_ptr<cls_temp::move_data> move_data;
  int END_flag = 0;  // not used
  int defalt_muki_hosei = 1;
  int SE_NO_flag = 0;
  std::string se_zikkou_name;
  std::vector<cls_temp::chk_pic_syori_data> pic_syori_data_list;

  // Plays the set `anime_btset_DB_name` for the log record (fields "自分位置", "相手位置",
  // "予備") and registers every process with `zikkou`; complete when it returns. A name in no
  // set table plays as an animation name; a name the animation table lacks ends the set with a
  // failure (the runner logs it).
  platform::Task<void> main(std::string anime_btset_DB_name, cls::battele::ensyutu_data one_ensyutu,
                            std::shared_ptr<battele_print_logzikkou_bunki> zikkou);

  // The playback of the command "アニメ" for the executor `zikkou`: a set on its screen with the
  // record's "予備" as options, started through uni_col::main (complete at once); its picture
  // names join the executor's clean-up list (no repeats).
  static void anime_ensyutu(battele_print_logzikkou_bunki& zikkou,
                            const cls::battele::ensyutu_data& one_ensyutu);

  // Appends this set's picture name, then its children's, depth first in start order.
  void get_pic_name_yobidasi_list(std::vector<std::string>& pic_nameing_list) const;
  // Registers a step's handle with the executor and keeps it; nothing for none.
  void SET_syori_list(const std::optional<cls_temp::chk_pic_syori_data>& pic_syori,
                      battele_print_logzikkou_bunki& zikkou);
  // moto_pic_name when not empty, else a free name made from "バトルアニメピク".
  static std::string get_ran_pic_name(const std::string& moto_pic_name);
  // -1 when the combatant is mirrored (facing right), else 1 (also for an absent position).
  int muki_hosei_chk(int chk_sentou_iti) const;
  // -1 when the first combatant's centre x is at or right of the second's, else 1.
  int aite_zibun_houkou_hosei(int main_sentou_iti, int taisyou_sentou_iti) const;
  // The facing correction a step's key names (1 the opponent's, 2 the own, 3 and 4 by their
  // relative places); nasi for another key.
  int muki_hosei_key_chk(int key, int nasi) const;

  // The steps: each gives a process handle, or none when it happened at once or is not waited
  // for.
  std::optional<cls_temp::chk_pic_syori_data> idou(const battele_print_anime_text::step_data& s);
  std::optional<cls_temp::chk_pic_syori_data> rol(const battele_print_anime_text::step_data& s);
  std::optional<cls_temp::chk_pic_syori_data> size(const battele_print_anime_text::step_data& s);
  std::optional<cls_temp::chk_pic_syori_data> color(const battele_print_anime_text::step_data& s);
  std::optional<cls_temp::chk_pic_syori_data> alpha(const battele_print_anime_text::step_data& s);
  std::optional<cls_temp::chk_pic_syori_data> radial_syori(
      const battele_print_anime_text::step_data& s);
  // The layer rules over the options of C.
  void reilyaer(const battele_print_anime_text::option_data& o);

  // Until the set's sprite-sheet animation stops being current, then one more frame, then the
  // picture goes.
  platform::Task<void> pic_del();

 private:
  cls::battele::chara::chara_pic_cls* chara_pic(int iti) const;
  platform::Vec2 reference_point(int iti, battele_print_anime_text::sub_point sub, int other,
                                 bool screen) const;
  float duration(const battele_print_anime_text::step_data& s) const;
  float delay(const battele_print_anime_text::step_data& s) const;
  // none under the common rules ("＿待たない", a step of no time).
  std::optional<cls_temp::chk_pic_syori_data> result(const battele_print_anime_text::step_data& s,
                                                     const cls_temp::chk_pic_syori_data& h) const;
};

}  // namespace grotto
