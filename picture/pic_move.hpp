#pragma once

// The animation engine: runs of one kind (move, scale, colour, alpha, rotation, sprite-sheet
// cells), each a list of steps played in order for a number of passes or without end. A step of
// the first five kinds is one timed change of the picture API on temporary slot 2, so a run adds
// to what the base value and the other slots show. The pattern records live in
// data/pic_move_pattern.hpp (the database and the motion records hold them).
//
// Layer: picture/ (grotto_picture), the home of pic_move. Its other pieces:
// picture/pic_move_detail.hpp (private to its flows), data/pic_move_pattern.hpp (the request
// records).
//
// - Handles. A start returns one cls_temp::move_data handle shared by every picture of the call
//   and never registered. Each picture's flow registers its own run record under the kind's run
//   key (pic::get_syori_title(type tag, 2, "")) in pic_data::syori_move; the run is current while
//   the record stored there carries the handle's ID_str. A newer run of the same kind on the same
//   picture replaces the older one, which ends at its next check.
// - Step lists are shared: a flow reads the caller's list as it plays, so a caller may change it
//   while the run goes on. Only the first step's yoyaku_delay_sec, modosi_NO_flag, kaisu and
//   acceleration settings count.
// - The flows are frame-step routines on g::main_mono, started inside the call (they run up to
//   their first wait before it returns), so a soft reset stops them all.
// - Loop guard: a run that issues 1000 steps without a frame passing (negative step times, cells
//   without least time under strong acceleration) writes "むげんるーぷ{0}vs{1}" and ends; the
//   count (now_roop_su) starts again at every frame the flow waits.
//
// Index of this file: Starting runs; Sprite-sheet cells; Stopping; Checks and reservations; Idle
//   cursors.

#include <memory>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "data/pic_move_pattern.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::pic_move {

using handle = std::shared_ptr<cls_temp::move_data>;
using names = std::vector<std::string>;

// One step of a move, scale or rotation run.
struct idou_set {
  float x = 0;  // move: offset of slot 2; scale: scale term of slot 2 in percent
  float y = 0;
  float rol = 0;  // rotation: angle of slot 2 in degrees about z
  float syori_sec = 0;
  float delay_sec = 0;         // waited before the step, never before the run's first step
  float yoyaku_delay_sec = 0;  // first step only: the run starts after this many seconds
  int modosi_NO_flag = 0;      // first step only: 0 puts slot 2 back to neutral before pass 1
  int kasoku_OK_flag = 1;      // first step's is the run's
  std::vector<std::string> kasoku_dic_titile;  // first step's is the run's
  int kaisu = 0;                               // first step only: passes; 0 or less without end

  // type has no effect.
  explicit idou_set(int type = 0, float sec = 0, float delay = 0);
};

// One step of a colour or alpha run.
struct color_set {
  platform::Color col = {-255, -255, -255, 1};  // colour: r, g, b terms of slot 2 (0-255 scale)
  float color_a = 0;                            // alpha: the alpha term of slot 2 (-255 hides)
  float syori_sec = 0;
  float delay_sec = 0;
  float yoyaku_delay_sec = 0;
  int modosi_NO_flag = 0;
  int kasoku_OK_flag = 0;
  std::vector<std::string> kasoku_dic_titile;
  int kaisu = 0;

  // Presets by type: 1 red flash, 2 green, 3 blue, 10 fade-out (color_a -255), -1 the neutral
  // colour; any other value a black-out.
  explicit color_set(int type = 0, float sec = 0, float delay = 0);
};

using idou_list = std::shared_ptr<std::vector<idou_set>>;
using color_list = std::shared_ptr<std::vector<color_set>>;

//---------------------------------------------------------------------------------------------
// [SECTION] Starting runs
//---------------------------------------------------------------------------------------------
// A single step becomes a there-and-back pair (the step, then its return step); a single name a
// one-name list. An empty (or absent) list writes the kind's error line and returns a handle that
// never runs. Pictures that do not exist are skipped.

handle idou(const std::string& pic_name, const idou_set& step);
handle idou(const std::string& pic_name, idou_list steps);
handle idou(const names& pic_names, const idou_set& step);
handle idou(const names& pic_names, idou_list steps);

handle size(const std::string& pic_name, const idou_set& step);
handle size(const std::string& pic_name, idou_list steps);
handle size(const names& pic_names, const idou_set& step);
handle size(const names& pic_names, idou_list steps);

handle rol(const std::string& pic_name, const idou_set& step);
handle rol(const std::string& pic_name, idou_list steps);
handle rol(const names& pic_names, const idou_set& step);
handle rol(const names& pic_names, idou_list steps);

handle color(const std::string& pic_name, const color_set& step);
handle color(const std::string& pic_name, color_list steps);
handle color(const names& pic_names, const color_set& step);
handle color(const names& pic_names, color_list steps);

handle alpha(const std::string& pic_name, const color_set& step);
handle alpha(const std::string& pic_name, color_list steps);
handle alpha(const names& pic_names, const color_set& step);
handle alpha(const names& pic_names, color_list steps);

// The flows of one picture (started by the operations above on g::main_mono).
platform::Routine idou_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h);
platform::Routine size_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h);
platform::Routine rol_iee(std::string pic_name, std::string iD_name, idou_list steps, handle h);
platform::Routine color_iee(std::string pic_name, std::string iD_name, color_list steps, handle h);
platform::Routine alpha_iee(std::string pic_name, std::string iD_name, color_list steps, handle h);

//---------------------------------------------------------------------------------------------
// [SECTION] Sprite-sheet cells
//---------------------------------------------------------------------------------------------

// Plays the request's cells on the picture's grid as a run of kind "＃pattern_ouhuku＃". The flow
// works on a copy of the request that shares its pattern_list. Without a reservation delay the
// planned durations are in the handle when the call returns. An empty list writes
// "エラー、パターン乗せて違ないよ" + the name and starts nothing.
handle pattern(const std::string& pic_name, const pattern_set& request);
platform::Routine pattern_iee(std::string pic_name, pattern_set request, handle h);

//---------------------------------------------------------------------------------------------
// [SECTION] Stopping
//---------------------------------------------------------------------------------------------

// Ends the run of that handle on the picture (its entry removed, its step stopped where it is);
// nothing when the entry belongs to another run. Reservations stay.
void stop(const std::string& pic_name, const handle& h);
// Ends the picture's runs of the kinds named in type_str (containing "移動", "カラー", "透明";
// empty: every kind), with the picture checked by ID when iD_name is not empty. Move, colour and
// alpha runs put slot 2 back to neutral at once. yoyaku_hukumu_flag 1 also drops every reserved
// run of the picture.
void stop(const std::string& pic_name, const std::string& type_str, const std::string& iD_name,
          int yoyaku_hukumu_flag);
void stop(const names& pic_names, const std::string& type_str, int yoyaku_hukumu_flag);

//---------------------------------------------------------------------------------------------
// [SECTION] Checks and reservations
//---------------------------------------------------------------------------------------------

// Whether the run of that record is current on the picture: (true, 0); (false, 2) once a pattern
// run passed its end-of-effect cell and totyu_syuryo_flag is 1; (false, 1) otherwise, also when
// roopsu >= 1 and the run issued roopsu steps since its flow last waited a frame (with the line
// "むげんるーぷ{0}vs{1}").
cls_temp::bool_kekka chk_syori_move(const std::string& pic_name, const handle& record,
                                    int totyu_syuryo_flag, int roopsu);
// Reserved (the record's yoyaku_name set): kekka, yoyaku_tyu, kekka_id 1. Else running: kekka,
// zikkou_tyu, kekka_id -1; else kekka false with the id of chk_syori_move.
cls_temp::chk_syori_yoyaku_kekka chk_syori_move_and_yoyaku(const std::string& pic_name,
                                                           const handle& record,
                                                           int totyu_syuryo_flag, int roopsu);
// The reserved runs of a picture (which must exist), by reservation name.
void yoyaku_touroku(const std::string& pic_name, const std::string& yoyaku_name,
                    const handle& record);
bool yoyaku_chk(const std::string& pic_name, const std::string& yoyaku_name);
void yoyaku_del(const std::string& pic_name, const std::string& yoyaku_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Idle cursors
//---------------------------------------------------------------------------------------------

// A blinking cursor: fades out over 0.5 s and back over 0.5 s without end, never accelerated.
// type has no effect.
handle cursor_idle(const std::string& pic_name, int type);
// A bobbing bracket: out by (5, -5) (type 1) or (-5, 5) over 0.5 s and back, without end.
handle cursor_idle_kakko(const std::string& pic_name, int type);

}  // namespace grotto::pic_move
