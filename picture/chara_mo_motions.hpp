#pragma once

// Motions of composite characters: pages that turn and shift part nodes over a time and wait,
// and on the way swap in temporary pictures, change part layers, start or stop part patterns and
// change the body mode. The motion table is DB_tuika_temp::motion_move_list; expressions are
// one-page motions written into it under two reserved names on every use.
//
// A start returns the state of that start (shared with the player); callers poll chk_motion.
// Each character has at most one current motion: a start stops the previous one, and a player
// whose state is no longer current stops its part moves and ends.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::chara_mo {

// The options of one start, shared by the caller and motion (which fills the first three).
struct motion_settei_data {
  std::string oya_pic_name;
  std::string DB_name;
  std::optional<cls_temp::motion_DB_data> motin_data;
  int kasoku_OKK_FLAG = 1;  // 1: acceleration applies to the motion's times
  std::vector<std::string> kasoku_dic_titile;
  int motion_point_start = 0;          // pages up to the last page of this point play without time
  int motion_point_goal = 0;           // the motion ends after the last page of this point
  int motion_point_start_NO_FLAG = 0;  // 1: a start point no page has plays nothing
  int SYOKI_SKIP_flag = 0;             // > 0: starts in skip mode
};

using motion_state = std::shared_ptr<cls_temp::motion_syori_data>;

// Reserved names of the expression motions in the motion table.
inline const std::string hyouzyou_motion_name = "一時表情ん置換用";
inline const std::string hyouzyou_DEL_motion_name = "一時表情削除";

// Starts the motion DB_name of the table on the character. An unknown character or motion gives
// a state that is never current (an unknown motion with a debug line).
motion_state motion(const std::string& oya_pic_name, const std::string& DB_name,
                    const std::shared_ptr<motion_settei_data>& settei);
motion_state motion(const std::string& oya_pic_name, const std::string& DB_name,
                    int kasoku_OKK_FLAG, const std::vector<std::string>& kasoku_dic_titile,
                    int motion_point_start, int motion_point_goal);
// Shows the named picture set of the character as temporary pictures at once (a one-page
// motion).
motion_state motion_hyouzyou(const std::string& oya_pic_name, const std::string& hyouzyou_name,
                             const std::shared_ptr<motion_settei_data>& settei);
motion_state motion_itizi(const std::string& oya_pic_name, const std::string& hyouzyou_name,
                          int kasoku_OKK_FLAG, const std::vector<std::string>& kasoku_dic_titile,
                          int motion_point_start, int motion_point_goal);
// Removes the temporary pictures of "表情" and its numbered keys, which brings the standing ones
// back.
motion_state motion_hyouzyou_DEL(const std::string& oya_pic_name,
                                 const std::shared_ptr<motion_settei_data>& settei);
// Plays a motion record without the table (the previous motion is not stopped).
motion_state motion_zissou_TEST(const std::string& oya_pic_name,
                                const cls_temp::motion_DB_data& motin_data);

// Ends the motion of the state (its turns and shifts stop where they are).
void stop_motion(const motion_state& syori_data);
// Ends the character's current motion.
void stop_motion(const std::string& oya_pic_name);
// True while the motion runs and is the character's current one; with totyuu_STOP_FLAG not 0 a
// looping motion counts as done once it reached its loop start.
bool chk_motion(const motion_state& syori_data, int totyuu_STOP_FLAG);

// Seconds from the start point to the end point of a motion (0 for an unknown motion or no
// time); waiit_NO_Last_flag 1 leaves out the end page's wait.
float syutoku_Motin_syori_time_GET(const std::string& DB_name, int motion_point_start,
                                   int motion_point_end, int waiit_NO_Last_flag);
// A point name ("武器振り上げ" 1, "カウンタータイミング" 2, "武器降りおろし" 3, "納刀" 4) or a
// number.
int motion_pint_GET(const std::string& point_str);

// Every part node back to no mirror, position (0, 0) and angle 0, at once.
void all_parts_cla_syori(const std::string& oya_pic_name);

// The player: a frame-step routine on g::main_mono.
platform::Routine motion_ie(std::string oya_pic_name, cls_temp::motion_DB_data motin_data,
                            motion_state syori_data);

}  // namespace grotto::chara_mo
