#pragma once

// The scenario script format: the parser that cuts one scene's text into blocks with their
// read-mark titles and jump labels, the per-block record of the interpreter, and the factory of
// an interpreter for one scene.
//
// Layer: script/ (grotto_script), the home of play_text_com. Its other pieces: the standing
// positions and layer offsets the slot save reads, data/play_text_com_layout.hpp (grotto_data);
// the part-text grammar the table build reads, derived_tables/play_text_com_get_str_pic_data.hpp
// (grotto_derived_tables); the standing-picture operations, script/play_text_com_tatie.hpp.
//
// Format in short: "＄" begins a command, "＿" separates its arguments, a run of four or more
// "＊" separates blocks, "＃name＃" is a slot variable, "//" and "/* */" are comments and
// everything up to "＊＊syoki＊＊" is a header. A block holding "＄後付けインデックス＿label" is
// numbered under that label; "＄GOTOEND＿label" is a jump target. Scene calls, scene moves and
// jump targets become blocks of their own, and a choice always begins a block.

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/play_text_com_layout.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class play_text_data;

namespace play_text_com {

inline const std::string kugiri = "＊＊＊＊";  // block separator
inline const std::string index_kugiri = "％";  // inside a read-mark title

// One block of a scene.
struct one_datas {
  std::string moto_str;              // the block's text, line feeds included, separators not
  int ren_ban = -1;                  // its position in the scene, from 0
  std::string atoduke_index_titile;  // index label, "" when the block has none
  int index_ren_ban = -1;            // count of earlier blocks with the same label
  std::string reban_index_titile;    // label + "％" + count: the block in read marks and saves
};

// A parsed scene.
struct txt_data_cls {
  using label_map =
      platform::OrderedMap<std::string, int, std::unordered_map<std::string, std::size_t>>;
  std::vector<one_datas> data_list;
  label_map goto_index_dic;   // jump label -> block that defines it (the first definition)
  label_map reban_index_dic;  // read-mark title -> block
};

// What one block's commands share; made fresh for every block.
struct one_hensu_data {
  int haikei_no = 0;       // current background slot
  float effect_sec = 0;    // longest effect started in the block
  std::string name;        // speaker of the next text
  int log_NO_flag = 0;     // 1: the next text is not written to the backlog
  float voice_time = -1;   // the text's voice length + 0.5 s, for automatic advance
  std::string tatie_name;  // standing picture the name plate follows
  std::string last_mozi_pic;
  float hozon_BGM_byou = 0;  // saved play position of the music
};

// Parses one scene's text. Never fails; an empty text gives one empty block.
txt_data_cls read_txt_str(const std::string& txt_oomoto);

// A new interpreter for the scene `file_path` (a name under "asset/text/", a path beginning with
// "asset/", or a cell name beginning with "DB"), loaded and placed at the block of `load_goto`
// (block 0 when it is empty or no label, the latter logged). Null when the scene cannot be loaded.
std::shared_ptr<play_text_data> make_play_data(const std::string& file_path,
                                               const std::string& load_goto);

// The fixed curtain slot: 540 in front of the message window (flag 1), else 500 behind it.
int get_anmaku_layer_no(int msg_no_mae_FLAG);
// The sound object of a channel: "BGMプレイヤー" (type 0 and others), "基本効果音" (1) or
// "基本音声" (2), with "_" + the number for channels other than 0.
std::string get_bgm_objname(int bgm_no, int type);
// Shows an illustration set ("n＆path[＠座標x_y][＠サイズx_y][＠透明度a][＠カラーr_g_b]",
// entries joined by "＠＠") as pictures pic_name_kiso + "_" + n on layer_no_kiso + n; returns
// their names so the caller can delete them.
std::vector<std::string> eturansitu_sasie(const std::string& sasie_str, int layer_no_kiso,
                                          const std::string& pic_name_kiso);

}  // namespace play_text_com
}  // namespace grotto
