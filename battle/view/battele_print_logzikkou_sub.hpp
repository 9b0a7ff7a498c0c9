#pragma once

// battele_print_logzikkou_sub: the operations of the presentation playback on one combatant,
// one object per battle screen (its field zikkou_sub). Floating texts (damage texts queued and
// shown one after another by a per-combatant loop, status and stat texts), the layer raise, the
// HP, dark, face and status updates, the colour flash of the parts, moves (relative, absolute,
// mutual approach, with the jump rule), flips and the full-screen hit flash. Every operation
// starts picture processes and returns at once; only the moves hand back the process handle the
// executor waits for.
//
// Lifetimes: the damage-text loops (one per position, frame-step routines on g::main_mono) and
// the delayed flips (flows) end with the screen: `END` stops the loops, and a delayed flip whose
// screen is gone does nothing. The hit flash is recorded in the screen list "ヒットエフェクト",
// so that the screen's END deletes it.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "data/cls.hpp"
#include "data/cls_temp.hpp"
#include "data/pic_set.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class battele_print;

class battele_print_logzikkou_sub {
 public:
  using handle = std::optional<cls_temp::chk_pic_syori_data>;

  battele_print_logzikkou_sub();
  ~battele_print_logzikkou_sub();
  battele_print_logzikkou_sub(const battele_print_logzikkou_sub&) = delete;
  battele_print_logzikkou_sub& operator=(const battele_print_logzikkou_sub&) = delete;

  battele_print* pt = nullptr;  // set by the screen
  int print_mozi_roop = 0;      // number of the latest damage-text picture, 1 ... 100

  // Floating texts. An empty damage text is not queued.
  void chara_msg_damegi_touroku(int sentou_iti, const std::string& print_str,
                                const std::string& print_color);
  void chara_msg_damegi(int sentou_iti, const std::string& print_str,
                        const std::string& print_color);
  void chara_msg_zyoutai(int sentou_iti, const std::string& print_str,
                         const std::string& print_color, float syori_sec);
  void chara_msg_ST(int sentou_iti, const std::string& print_str, const std::string& print_color,
                    float syori_sec);

  void chara_layer(int sentou_iti, int layer_no_kasan);
  void hp_henkou(const cls::battele::ensyutu_data& one_ensyutu);
  void YAMI_henkou(const cls::battele::ensyutu_data& one_ensyutu);
  void kao_henkou(const cls::battele::ensyutu_data& one_ensyutu);
  void zyoutai_henkou(const cls::battele::ensyutu_data& one_ensyutu);
  void chara_color(int sentou_iti, platform::Color col, float syori_sec, float delay_sec);

  // Moves of every picture of the combatant's pic_chara_list; none when nothing moves.
  handle chara_idou_soutai(int sentou_iti, float idou_x, float idou_y, float syori_sec,
                           float delay_sec, const std::string& jump_str);
  handle chara_idou_ZEttai(int sentou_iti, float idou_x, float idou_y, float syori_sec,
                           float delay_sec);
  // Both close the gaps between them, the combatant its share `wariai`, the target the rest,
  // each turned toward the other first; the target's move handle.
  handle chara_idou_OTAgai_sekkin(int sentou_iti, int aite_sentou_iti, float syori_sec,
                                  float delay_sec, const std::string& jump_str, float wariai);
  // Empty: straight; else an arc raised by 0.25 |x| + |y|, 400 more for "大".
  static void jump_set(pic::set& request, const std::string& jump_str);

  // A flip to the facing the combatant has at the call does nothing; a delay > 0 flips later.
  void chara_hanten(int sentou_iti, int hanten_flag, float delay_sec);
  void hitto_gamen_effect(int sentou_iti, platform::Color col, float syori_sec, float delay_sec);

  // The damage-text loop of a position: started by the screen's set-up, at most one per
  // position (a second start keeps the running one); stopped all together by END.
  void chara_msg_col_start(int sentou_iti);
  void chara_msg_col_END();
  int chara_msg_col_count() const;
  platform::Routine chara_msg_col(int sentou_iti);

 private:
  platform::Task<void> chara_hanten_delay(std::weak_ptr<bool> alive, int sentou_iti,
                                          int hanten_flag, float delay_sec);
  void add_text_name(const std::string& name);

  std::map<int, std::uint64_t> msg_roop_id_;  // position -> routine of g::main_mono
  platform::RoutineHost* msg_roop_host_ = nullptr;
  std::shared_ptr<bool> alive_;  // dropped with the object: delayed flips then do nothing
};

}  // namespace grotto
