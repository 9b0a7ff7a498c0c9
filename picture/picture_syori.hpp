#pragma once

// The machinery under the picture API: deleting pictures (at once, delayed, by layer range, all
// at a soft reset), deletion groups, the tags and reservations that identify running and pending
// changes, and the runner that performs one timed change frame by frame.
//
// Process slots live in pic_data::syori (title -> name of the run that owns it, "" once
// finished); reservations in pic_data::syori_yoyaku (name -> ""). Every routine that resumes
// later acts only while its picture exists with the ID name it started with.

#include <string>
#include <vector>

#include "picture/pic_syori.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::picture {

// Removes the picture (by name and ID, or by name alone for an empty ID): it leaves its parent's
// ko_pic and the composite characters, its root goes with everything under it, the entry is
// dropped. Child entries stay; the API deletes them itself.
void destroy_syori(const std::string& pic_name, const std::string& ID_name);
// The delayed deletion (a routine for g::main_mono): reserves itself, waits the speed-scaled
// delay, then deletes unless the reservation was removed or the picture re-created meanwhile.
// A delay of 0 or less deletes at once.
platform::Routine del_deay_dic(std::string pic_name, double delay_sec, int kasoku_OK_flag,
                               std::vector<std::string> kasoku_dic_titile);
// Deletes (pic::del) the pictures whose layer lies between the bounds; layer_max -111111 selects
// exactly layer_min.
void del_pic_layer(int layer_min, int layer_max, float delay_time);
// The soft reset's step: deletes every picture whose not_layer_get_flag is 0.
void all_end();
// Sets not_layer_get_flag 0 on every picture, so the next soft reset clears them all.
void all_del_flag();

// Stores the deletion group (sub_type 0) or the second one (else) of a registered picture.
void set_del_group(const std::string& pic_name, const std::string& group_name, int sub_type);
// A deletion-group name no picture uses ("" becomes key_list_time as a number; "_" + 0..19 is
// appended while taken; sub_chk 1 also tests the second groups).
std::string get_del_name(std::string delete_name, int sub_chk);

// A unique process tag: the time ID, and for a registered picture "＿R" + its counter (0 to
// 90000, wrapping) + "_" + its ID name.
std::string get_syori_check(const std::string& pic_name);
// Adds the reservation to the picture of that ID unless it is there; yoyaku_flag 2 adds nothing.
void set_syori_yoyaku(const std::string& pic_name, const std::string& iD_name,
                      const std::string& yoyaku_name, int yoyaku_flag);
// The picture exists with that ID and the run syori_name still owns the title.
bool chk_syori_move_syousai(const std::string& pic_name, const std::string& iD_name,
                            const std::string& syori_titile, const std::string& syori_name);

// The runner of one timed change (a routine for g::main_mono): claims the title, performs the
// first update in the starting frame and one per frame after, and marks the title finished
// while it still owns it. It ends quietly when its picture goes or another run takes the title.
platform::Routine syori_main(std::string pic_name, std::string iD_name, pic_syori main_syori);

}  // namespace grotto::picture
