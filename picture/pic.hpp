#pragma once

// The picture API: every screen names pictures of the layer table and describes changes with the
// request record pic::set (data/pic_set.hpp). This header holds the statics of pic, the process
// titles and names, the timed property changes (move, scale, rotation, colour, alpha), mirroring,
// deletion with descendants, stopping, and the checks and reservations.
//
// Conventions of every operation:
// - A picture that does not exist (empty name, not registered, or registered again under
//   another ID name) is skipped without a message; checks answer false.
// - The caller's request is copied; the process title is written into the copy only.
// - A single name is a one-element list; a list of cls_temp::pic_name_id is the list of its
//   names (the IDs are dropped). A string literal picks the one-name shape; a braced list of
//   names must be written as std::vector<std::string>{...}.
// - The explicit-argument shapes build a zero request (pic::zero_set): no acceleration, no named
//   factors, no least duration, no midpoint, colour alpha 0.
// - A timed change is a frame-step routine on g::main_mono whose first step runs inside the
//   call: a change without delay and with syori_sec exactly 0 is applied when the call returns.
//
// Process titles: kind word + "_＄一時" + slot + "_" (移動_＄一時0_); process names: the title +
// "＄予" + a tag of picture::get_syori_check. Kind words and the tags of their process records:
// "移動" "＃idou＃", "サイズ" "＃bairitu＃", "回転" "＃kakudo＃", "色" "＃color＃",
// "透明度" "＃color_a＃".
//
// Layer: picture/ (grotto_picture), the home of pic. Its other pieces: picture/pic_layout.hpp
// (placement), picture/pic_copy.hpp (copies and captures), picture/pic_extras.hpp (after-images,
// shakes, zoom, the cancel button), data/pic_set.hpp (the request records, below this layer),
// input_ui/pic_msg.hpp (the standalone message window, which waits for input).
//
// Index of this file: Statics; Requests and titles; Timed property changes; Mirroring, rich-text
//   alpha, pattern cells; Deletion; Stopping; Checks.

#include <string>
#include <vector>

#include "data/cls_temp.hpp"
#include "data/pic_set.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/routine.hpp"

namespace grotto::pic {

//---------------------------------------------------------------------------------------------
// [SECTION] Statics
//---------------------------------------------------------------------------------------------

// The query service every part of the picture layer goes through.
inline pic_get get;
inline int aaa = 20;  // capture layer of the last two-character snapshot (21-30, 20)
// Running after-image loops.
inline platform::OrderedMap<std::string, std::string> zanzou_pic_name_dic;

//---------------------------------------------------------------------------------------------
// [SECTION] Requests and titles
//---------------------------------------------------------------------------------------------

// The request of the explicit-argument shapes: every field zero or empty, kasoku_OK_flag 0, the
// colour (0, 0, 0, col_a).
set zero_set(float col_a = 0);

// syori_type + "_＄一時" + itizi_type + "_", then "＄予" + yobi when yobi is not empty.
std::string get_syori_title(const std::string& syori_type, int itizi_type, const std::string& yobi);
// Appends the name unless the list holds it.
void pic_name_list_ADD(std::vector<std::string>& pic_name_list, const std::string& pic_name);
// Applies each entry's request with its operation (0 idou, 1 size, 2 rol, 3 color, 4 alpha;
// other values skipped), when the picture exists.
void set_list_syori(const std::string& pic_name, const std::vector<set_list>& list);

//---------------------------------------------------------------------------------------------
// [SECTION] Timed property changes
//---------------------------------------------------------------------------------------------
// Each family: (name, request); (list, request) the core; (pic_name_id list, request); and the
// explicit forms. The result is the handle to check or stop the change with.

using names = std::vector<std::string>;
using name_ids = std::vector<cls_temp::pic_name_id>;
using handle = cls_temp::chk_pic_syori_data;

// Move to (x, y), or by (x, y) when type is not 0; -11111 keeps a coordinate.
handle idou(const std::string& pic_name, const set& request);
handle idou(const names& pic_names, const set& request);
handle idou(const name_ids& pic_names, const set& request);
handle idou(const std::string& pic_name, float X, float Y, double syori_sec, double delay_sec,
            int type);
handle idou(const names& pic_names, float X, float Y, double syori_sec, double delay_sec, int type);
handle idou(const name_ids& pic_names, float X, float Y, double syori_sec, double delay_sec,
            int type);

// Scale in percent; -11111 keeps an axis. The explicit forms are absolute.
handle size(const std::string& pic_name, const set& request);
handle size(const names& pic_names, const set& request);
handle size(const name_ids& pic_names, const set& request);
handle size(const std::string& pic_name, float X_size, float Y_size, double syori_sec,
            double delay_sec);
handle size(const names& pic_names, float X_size, float Y_size, double syori_sec, double delay_sec);
handle size(const name_ids& pic_names, float X_size, float Y_size, double syori_sec,
            double delay_sec);

// Red, green and blue (0-255) of request.col; alpha kept. Special-text groups take their pieces
// along; names of absent pictures are dropped.
handle color(const std::string& pic_name, const set& request);
handle color(const names& pic_names, const set& request);
handle color(const name_ids& pic_names, const set& request);
handle color(const std::string& pic_name, float R, float G, float B, double syori_sec,
             double delay_sec, int type);
handle color(const names& pic_names, float R, float G, float B, double syori_sec, double delay_sec,
             int type);
handle color(const name_ids& pic_names, float R, float G, float B, double syori_sec,
             double delay_sec, int type);

// Alpha (0-255) of request.A; -1 keeps it. Special-text groups take their pieces along.
handle alpha(const std::string& pic_name, const set& request);
handle alpha(const names& pic_names, const set& request);
handle alpha(const name_ids& pic_names, const set& request);
handle alpha(const std::string& pic_name, float A, double syori_sec, double delay_sec, int type);
handle alpha(const names& pic_names, float A, double syori_sec, double delay_sec, int type);
handle alpha(const name_ids& pic_names, float A, double syori_sec, double delay_sec, int type);

// Angle in degrees about z, or about the vertical axis with card_kaiten 1 (a card turning).
handle rol(const std::string& pic_name, const set& request);
handle rol(const names& pic_names, const set& request);
handle rol(const name_ids& pic_names, const set& request);
handle rol(const std::string& pic_name, float rol_Z, double syori_sec, double delay_sec, int type);
handle rol(const names& pic_names, float rol_Z, double syori_sec, double delay_sec, int type);
handle rol(const name_ids& pic_names, float rol_Z, double syori_sec, double delay_sec, int type);

// The flows the families start (delay with reservation, then the set-up of each picture).
platform::Routine idou_ie(names pic_names, set request, std::string syori_name);
platform::Routine size_ie(names pic_names, set request, std::string syori_name);
platform::Routine color_ie(names pic_names, set request, std::string syori_name);
platform::Routine alpha_ie(names pic_names, set request, std::string syori_name);
platform::Routine rol_ie(names pic_names, set request, std::string syori_name);

// The set-up of one picture: read the base or slot, compute the target, stop the change of the
// same kind and slot, then apply at once (syori_sec exactly 0) or start the runner. A slot the
// property does not have (itizi_type not smaller than the slot count) is refused with a line.
void idou_syori(const std::string& pic_name, const std::string& iD_name, const set& request,
                const std::string& syori_name);
void size_syori(const std::string& pic_name, const std::string& iD_name, const set& request,
                const std::string& syori_name);
void color_syori(const std::string& pic_name, const std::string& iD_name, const set& request,
                 const std::string& syori_name);
void alpha_syori(const std::string& pic_name, const std::string& iD_name, const set& request,
                 const std::string& syori_name);
void rol_syori(const std::string& pic_name, const std::string& iD_name, const set& request,
               const std::string& syori_name);

//---------------------------------------------------------------------------------------------
// [SECTION] Mirroring, rich-text alpha, pattern cells
//---------------------------------------------------------------------------------------------

// hanten_flag 2 toggles; another value is the new state (nothing when it is the stored one).
// z_syusei has no effect.
void hanten(const std::string& pic_name, int hanten_flag, int z_syusei = 0);
void hanten(const names& pic_names, int hanten_flag);
// Rewrites the alpha digits of every "<color=#RRGGBB…>" tag to `alpha` (0-255, whole part, two
// upper-case hex digits). A piece that is no tag head (fewer than six characters, or no ">")
// stays as it was.
std::string richi_text_alpha(const std::string& main_str, float alpha);
// Shows cell (x_no, y_no) of the picture's sheet with its stored grid.
void pattern(const std::string& pic_name, int x_no, int y_no);

//---------------------------------------------------------------------------------------------
// [SECTION] Deletion
//---------------------------------------------------------------------------------------------
// Deletes the pictures with all their descendants (pic_get::ko_list), at once or after a
// speed-scaled delay.

void del(const names& pic_names, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::vector<std::string>& kasoku_dic_titile = {});
// An entry with an ID name counts only while its picture still has that ID.
void del(const name_ids& pic_names, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::vector<std::string>& kasoku_dic_titile = {});
// With an ID name: only the picture of that ID.
void del(const std::string& pic_name, double delay_sec = 0, int kasoku_OK_flag = 0,
         const std::string& iD_name = "", const std::vector<std::string>& kasoku_dic_titile = {});
void del(const std::string& pic_name, const std::string& iD_name, double delay_sec = 0,
         int kasoku_OK_flag = 0, const std::vector<std::string>& kasoku_dic_titile = {});
// Deletes exactly the listed pictures.
void del_syori(const names& pic_names, double delay_sec, int kasoku_OK_flag,
               const std::vector<std::string>& kasoku_dic_titile);

//---------------------------------------------------------------------------------------------
// [SECTION] Stopping
//---------------------------------------------------------------------------------------------
// A stop empties the process entries it matches: the running change ends at its next step where
// it is. With a title, exactly that title; without, the pattern of kind word and slot; the
// reservations are cleared only without a title and with stop_yoyaku_hukumu_YES_flag 1.

void stop_syori(const std::string& pic_name, handle data);
void stop_syori(const std::string& pic_name, int yoyaku_hukumu_YES_flag = 0,
                const std::string& syori_title = "", const std::string& syori_dic_titile_atama = "",
                float delay_time = 0, const std::string& iD_name = "", int itizi_type = -1,
                const std::string& syori_name = "", int kasoku_OK_flag = 1,
                const std::vector<std::string>& kasoku_dic_titile = {});
// The form above for each name, with an empty ID name (iD_name is not used).
void stop_syori(const names& pic_names, int yoyaku_hukumu_YES_flag, const std::string& syori_title,
                const std::string& syori_dic_titile_atama, float delay_time,
                const std::string& iD_name, int itizi_type, const std::string& syori_name,
                int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile);
// The delayed stop: waits stop_delay_time, then stops with the delay cleared.
platform::Routine stop_syori_ie(std::string pic_name, handle data);

// Removes the reservation yoyaku_name ("" every reservation) of the picture of that ID, at once
// or after a speed-scaled delay.
void syori_yoyaku_del(const std::string& pic_name, const std::string& id_name,
                      const std::string& yoyaku_name, float delay_time, int kasoku_OK_flag,
                      const std::vector<std::string>& kasoku_dic_titile);
platform::Routine syori_yoyaku_del_ie(std::string pic_name, std::string id_name,
                                      std::string yoyaku_name, float delay_time, int kasoku_OK_flag,
                                      std::vector<std::string> kasoku_dic_titile);

//---------------------------------------------------------------------------------------------
// [SECTION] Checks
//---------------------------------------------------------------------------------------------

// The name is not empty and registered (and registered with that ID name).
bool chk(const std::string& pic_name);
bool chk(const std::string& pic_name, const std::string& iD_name);
// The name is not empty and a composite character.
bool chk_chara(const std::string& pic_name);
// A matching change runs: with a title, while this run or a newer run of the title goes on.
bool chk_syori(const std::string& pic_name, const handle& data);
// The picture exists with that ID and holds the reservation.
bool chk_yoyaku(const std::string& pic_name, const std::string& Id_name,
                const std::string& yoyaku_name);
// Running or reserved. Fills an empty pic_iD_name of the handle with the picture's ID (only when
// the picture exists and the handle names a process).
cls_temp::chk_syori_yoyaku_kekka chk_syori_and_yoyaku(const std::string& pic_name, handle& data);

}  // namespace grotto::pic
