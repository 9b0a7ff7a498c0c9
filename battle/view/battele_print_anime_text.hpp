#pragma once

// battele_print_anime_text: the reader of an animation set's text. A set's content (the table's
// "内容" followed by the caller's options) is a list of "＆"-separated items: option items act on
// the whole set and are searched in C = "＆" + content + "＆"; every other item is a step, title
// "＿" parameters, whose keys are searched in P = "＿" + parameters + "＿". This reader turns the
// text into records and touches no picture: battele_print_anime resolves the records against the
// battle screen (combatant points, facing, scheduled times, random offsets) and draws.
//
// Numbers are read leniently (str::str_int, str::str_flo): the leading number, 0 when none. A
// line break counts as an item separator, as "＆" does.

#include <optional>
#include <string>
#include <vector>

namespace grotto::battele_print_anime_text {

// The layer items of the options; the one whose last occurrence in C stands latest wins.
enum class layer_item { none, oku, temae, zibun_ato, zibun_mae, aite_ato, aite_mae, kyanpasu };

// Options of a set, read from C.
struct option_data {
  bool sakujo_sinai = false;  // "＆削除しない＆"
  bool matanai = false;       // "＆待たない＆"
  bool hanten_sinai = false;  // "＆反転しない＆"
  // "＆ピクチャ名固定＿" name: the text after its last occurrence, up to the next "＆".
  std::optional<std::string> pic_name_kotei;
  bool se_nasi = false;     // "＆SE無し＆" or "＆SEなし＆"
  std::string se_name;      // "＆SE名＿" channel
  float zentai_dhiley = 0;  // "＆全体ディレイ＿" seconds
  // "＆アニメしない" ＿ column ＿ row: one still frame (column and row as written; the drawing
  // limits them to the sheet).
  bool anime_sinai = false;
  int anime_sinai_x = 0;
  int anime_sinai_y = 0;
  std::optional<int> pivot;  // "＆ピボット＿" n
  bool layer = false;        // C holds "レイヤー": the layer rules apply
  layer_item layer_no = layer_item::none;
  int layer_kasan = 0;  // "＆レイヤー＿加算" n (first occurrence)
};

// One content item: the text before its first "＿", and after it (the whole item for both when
// it has no "＿").
struct syori_data_naiyou {
  std::string titile;
  std::string naiyou_str;
};

enum class step_kind { none, idou, rol, size, color, alpha, radial };

// A combatant's sub-point ("＿自分頭", "＿自分前", …, first match in this order).
enum class sub_point { centre, atama, mae, ato, oku, asimoto };

// An "X" or "Y" value of a move: a number, or random ("ランダム") between two numbers "a_b" or
// within the opposing ("対象サイズ") or acting ("自分サイズ") combatant's effect size.
struct zahyou_value {
  bool present = false;
  bool random = false;
  int random_size = 0;  // 0 between a and b, 1 the opposing combatant's size, 2 the acting one's
  float value = 0;      // the number, or a of a random range
  float b = 0;
};

// One step with every key of its parameters read.
struct step_data {
  syori_data_naiyou moto;
  step_kind kind = step_kind::none;

  // Duration: "秒" s, overridden by "予定時間" k, then by "全予定時间" k (k × a scheduled time of
  // the set's sprite-sheet animation).
  float sec = 0;
  bool has_sec = false;
  int zikan_type = 0;  // 0 seconds, 1 "予定時間", 2 "全予定時間"
  float zikan_k = 1;
  bool has_delay = false;  // "ディレイ"
  float delay = 0;
  bool itizi = false;    // "一時": a temporary slot
  bool matanai = false;  // "＿待たない": not waited for

  // Facing correction: "向き補正" present, and the last of its keys present (0 none, 1 "＠対象",
  // 2 "＠自分", 3 "＠自分奥", 4 "＠対象奥").
  bool muki_hosei = false;
  int muki_hosei_key = 0;

  // Base point: 0 none, 1 "＿自分", 2 "＿対象", 3 "＿カメラ", 4 "＿キャンパス".
  int kiten = 0;
  bool taisyou = false;  // "＿対象" (the size of "キャラサイズ" is the opposing combatant's)
  bool kyanpasu = false;  // "＿キャンパス": screen positions of the combatants (moves only)
  sub_point zibun_sub = sub_point::centre;
  sub_point taisyou_sub = sub_point::centre;

  // Move.
  zahyou_value x;
  zahyou_value y;
  bool houbutusen = false;  // "放物線" X m Y n
  float tyukan_x = 0;
  float tyukan_y = 0;
  bool zure = false;            // "ズレ": relative to the current position
  bool tokusyu_kaiten = false;  // "特殊回転"

  // Rotation "R" r ("＿r" and "＿ｒ" read as "＿R").
  float r = 0;

  // Size: "キャラサイズ" (with "加算" (0, 0)), else the two leading numbers.
  bool chara_size = false;
  bool kasan = false;
  float size_x = 0;
  float size_y = 0;

  // Colour and alpha: the leading numbers.
  float col_r = 0;
  float col_g = 0;
  float col_b = 0;
  float A = 0;

  // Radial wipe.
  int radial_type = 0;   // "タイプ"
  int radial_siten = 0;  // "始点"
  float radial_start = 0;
  float radial_goal = 0;  // "角度" start "～" goal
  bool radial_hyouzi = false;
  bool radial_tokei = false;
};

// A set's whole text read.
struct set_text {
  std::string naiyou;  // the content without its leading "＆" characters
  std::string C;       // "＆" + content + "＆"
  option_data option;
  std::vector<step_data> steps;  // one per item, in order (kind none for the other items)
};

// The options of C.
option_data read_options(const std::string& C);
// One item as title and parameters.
syori_data_naiyou split_item(const std::string& item);
// The keys of one item's parameters.
step_data read_step(const syori_data_naiyou& item);
// The content (set content + the caller's options) into options and steps.
set_text read(const std::string& content);

// Searches of the two text forms. In P: a key is present when P holds "＿" + key; its value is
// the text after that up to the next "＿".
bool has_key(const std::string& P, const std::string& key);
std::string key_value(const std::string& P, const std::string& key);

}  // namespace grotto::battele_print_anime_text
