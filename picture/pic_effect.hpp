#pragma once

// Full-screen effects laid over everything else: the curtain that every screen transition raises
// and removes, the net (a translucent veil), the flash, the shared effect background, the
// speed-line wipe that slides across the screen and then stays as a curtain, and the count-up
// number display. All are ordinary pictures of the layer table (boxes of dorrow and sprites),
// animated by the timed changes of pic.
//
// Layers: -11111 asks for an automatic layer. Curtains and speed lines take the larger of
// pic_get::max_layer() + 10 and 30000, the net max_layer() + 10, the flash and the background
// max_layer() itself. A "tyou" form sets not_layer_get_flag 1 on its picture, so it neither
// raises later automatic layers nor is cleared by the soft reset.
//
// Times are seconds. An accelerable change or wait honours the request's kasoku_OK_flag and
// kasoku_dic_titile.
//
// Index of this file: Curtains; Net; Flash and effect background; Speed lines; Count-up; Developer
//   check.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::pic_effect {

// An effect request (a value record).
struct set {
  float syori_sec = 0;  // fade or slide; negative cancels a flash or background
  float delay_sec = 0;
  platform::Color col;  // target colour of the cover, 0-255 per channel
  float a = 0;          // target alpha 0-255
  int layer_no = -11111;
  int kasoku_OK_flag = 0;
  std::vector<std::string> kasoku_dic_titile;
  int anmaku_tyou_flag = 0;  // 1: not_layer_get_flag 1 on the effect picture
  std::string pic_name;
  int migi_FLAG = 0;  // speed lines: 1 slide to the right, else to the left

  // 1: white at alpha 255; 2: black at alpha 255; any other: black at alpha 0.
  explicit set(int syoki_type);
};

// Names of the curtains and nets drawn, for anmaku_del: each anmaku and amikake drops the names
// whose picture is gone and adds its own once; anmaku_del empties it.
inline std::vector<std::string> anmaku_list;

// The name an amikake_end looks for first: the net's name with this appended.
inline const std::string amikake_suffix = "＿網掛け____";

//---------------------------------------------------------------------------------------------
// [SECTION] Curtains
//---------------------------------------------------------------------------------------------

// A curtain box (pivot 4 at (-20, -20), 1340 x 780) set at once to black at alpha 0, then fading
// to the record's colour and alpha; its name is appended to anmaku_list. Returns the name.
std::string anmaku(const set& data);
// The record of constructor 2 with `alfa`; layer -10000 also means automatic.
std::string anmaku(const std::string& pic_name, int layer_no, float alfa, float sec, float delay,
                   int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile);
// As anmaku, kept out of the top-layer query (anmaku_tyou_flag 1).
std::string anmaku_tyou(const std::string& pic_name, int layer_no, float alfa, float sec,
                        float delay, int kasoku_OK_flag,
                        const std::vector<std::string>& kasoku_dic_titile);
// Fades the curtain out and deletes exactly the instance found, after delay + sec; false when no
// picture of that name exists. The name stays in anmaku_list.
bool anmaku_end(const set& data);
bool anmaku_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile);
// Deletes, after delay_sec, whatever picture now bears each listed name, and empties the list.
void anmaku_del(float delay_sec, int kasoku_OK_flag,
                const std::vector<std::string>& kasoku_dic_titile);

//---------------------------------------------------------------------------------------------
// [SECTION] Net
//---------------------------------------------------------------------------------------------

// A screen-sized box (pivot 4 at (0, 0)) fading from black at alpha 0 to the record's colour and
// alpha, under the name given; appended to anmaku_list. Returns the name.
std::string amikake(const set& data);
// Black at alpha 120.
std::string amikake(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                    const std::vector<std::string>& kasoku_dic_titile);
// Fades the net out and deletes that instance after delay + sec. The net looked for is the name +
// amikake_suffix when such a picture exists, else the name as given; nothing when neither does.
void amikake_end(const set& data);
void amikake_end(const std::string& pic_name, float sec, float delay, int kasoku_OK_flag,
                 const std::vector<std::string>& kasoku_dic_titile);

//---------------------------------------------------------------------------------------------
// [SECTION] Flash and effect background
//---------------------------------------------------------------------------------------------

// The flash record: alpha 200, colour by type (1 red, 2 green, 3 blue, 10 black, else white).
set flash_set(int type, float sec, float delay_sec, int kasoku_OK_flag,
              const std::vector<std::string>& kasoku_dic_titile);
// A screen-sized box under a free name from "フラッシュ" that shows the colour at once after the
// delay and fades to alpha 0 over syori_sec, then deletes itself. Nothing for syori_sec < 0.
void flash(const set& data);
void flash(int type, float sec, float delay_sec, int kasoku_OK_flag,
           const std::vector<std::string>& kasoku_dic_titile);

// Name of the shared effect background.
inline const std::string box_pic_name = "エフェクト背景";
// Fades the effect background (made on first use) to the record's colour and alpha; it stays
// until a caller deletes it. Nothing for syori_sec < 0.
void box(const set& data);

//---------------------------------------------------------------------------------------------
// [SECTION] Speed lines
//---------------------------------------------------------------------------------------------

// The speed-line sprite.
inline const std::string koukasen_pic_path = "asset/pic/picture/spped";

// Speed lines that start just off the left edge (migi_FLAG 1) or the right edge and slide until
// their centre reaches the screen's centre; after delay + sec anmaku_ST replaces them by a solid
// curtain of the record's colour and alpha under the same name. Returns the name.
std::string koukasen(const set& data);
std::string koukasen(const std::string& pic_name, int layer_no, int migi_FLAG, float sec,
                     float delay, int kasoku_OK_flag,
                     const std::vector<std::string>& kasoku_dic_titile, float alfa);
std::string koukasen_tyou(const std::string& pic_name, int layer_no, int migi_FLAG, float sec,
                          float delay, int kasoku_OK_flag,
                          const std::vector<std::string>& kasoku_dic_titile, float alfa);
// The follow-up of koukasen, run detached: waits delay + sec, then, while the same instance
// still bears the name, draws the curtain of the record there at once.
platform::Task<void> anmaku_ST(set data);
// Replaces the picture by speed lines centred on the screen that slide off to the right
// (migi_FLAG 1) or left edge, deleted after delay + sec of plain time; false when absent.
bool koukasen_end(const set& data);
bool koukasen_end(const std::string& pic_name, int migi_FLAG, float sec, float delay,
                  int kasoku_OK_flag, const std::vector<std::string>& kasoku_dic_titile);

//---------------------------------------------------------------------------------------------
// [SECTION] Count-up
//---------------------------------------------------------------------------------------------

// A number shown in a text picture that counts towards its target in ticks of at least 0.01 s
// (at least one frame each); a duration that gives no tick (syori_sec below 0.01) writes the
// target at once. Each change supersedes the running count: a run checks its run ID before it
// writes, so a superseded run never writes its last value. A count ends when the
// object is destroyed; it is neither copied nor moved, since its running count refers to it.
class suti_uping {
 public:
  std::string pic_name;
  float now_suti = 0;
  float mokuteki_suti = 0;
  float syori_sec_kihon = 3;             // duration for a negative syori_sec
  float one_fle_suti_saitei_ryou = 0.5;  // least step per tick
  float one_fle_suti_keisan = 1;         // step per tick of the running count
  std::string nowing_id;                 // run ID of the running count
  int kasoku_OK_FLag = 1;
  std::vector<std::string> kasoku_dic_titile;
  int syousu_keta = 0;  // decimal places shown

  explicit suti_uping(std::string pic_name_SET);
  suti_uping(const suti_uping&) = delete;
  suti_uping& operator=(const suti_uping&) = delete;

  // Counts towards mokuteki over syori_sec (negative: syori_sec_kihon) in syori_sec x 100 ticks,
  // each step at least 0.5; a duration too short for one tick writes the target at once.
  void change(float mokuteki, float syori_sec);
  // Writes now_suti into the picture, or stops the count when the picture is gone.
  void pic_change();

 private:
  platform::Task<void> count(std::string run_id, float step, int ticks);
  std::shared_ptr<int> life_ = std::make_shared<int>(0);  // a running count checks it
};

//---------------------------------------------------------------------------------------------
// [SECTION] Developer check
//---------------------------------------------------------------------------------------------

// What the developer check calls of the input layer above; app/ installs it.
struct Hooks {
  // The key pause between the stages (key_end::w). Unset: the check goes straight on.
  std::function<platform::Task<void>(std::string)> key_pause;
};
inline Hooks hooks;
// Three side-by-side speed-line sprites moving to and fro under a rotated mask, with key pauses
// between the stages.
platform::Task<void> roop_pic(std::string setumei);

}  // namespace grotto::pic_effect
