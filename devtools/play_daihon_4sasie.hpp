#pragma once

// The background composition converters: they follow the background commands of scenario scripts
// on a fresh scene record (save::adv is replaced) and note every composition the reader gets to
// see, the backgrounds on screen whenever a text or a wait comes up. play_daihon_4sasie lists each
// distinct composition once, with its pictures' settings, in "閲覧室用.csv";
// play_daihon_5sasie_syuturyoku draws the backgrounds on the game's picture layers and captures
// each distinct set of background pictures as a PNG. Every change takes effect at once (the
// commands' seconds and delays are not read).

#include <string>
#include <string_view>
#include <vector>

#include "devtools/play_daihon.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto {

namespace play_daihon {

// The number at the start of an argument: its leading run of digits, "." and "," (a group
// separator), negative after a leading "-"; 0 when there is none.
double sasie_suti(std::string_view text);
// Two numbers "a_b": the first from the whole argument, the second from the text after its first
// "_" (0 without one).
void sasie_suti2(std::string_view text, float& a, float& b);

// Which converter interprets a block: they differ in the commands that mark a change, in
// deleting everything and in drawing.
enum class sasie_class { list = 4, capture = 5 };
// Where class 5 draws: the picture name and layer of background n.
struct sasie_draw {
  int layer_no_kiso = 100;
  std::string pic_name_kiso;
  std::vector<std::string>* syuturyoku_sasie_list = nullptr;
};
// Applies the background commands of one block to save::adv (class 5 also draws, when `draw` is
// given) and calls `kiroku` at every text or wait. `chk_pic_flag` is set by the commands that
// mark a change.
template <class F>
void sasie_block(std::string_view block, sasie_class kind, const sasie_draw* draw,
                 int& chk_pic_flag, F&& kiroku);
void sasie_command(const command_piece& piece, int& haikei_no, sasie_class kind,
                   const sasie_draw* draw, int& chk_pic_flag);
// Whether the piece records (a text or a wait).
bool sasie_kiroku_command(const command_piece& piece);

template <class F>
void sasie_block(std::string_view block, sasie_class kind, const sasie_draw* draw,
                 int& chk_pic_flag, F&& kiroku) {
  int haikei_no = 0;  // every block starts on background 0
  for (const command_piece& piece : command_pieces(block)) {
    if (sasie_kiroku_command(piece)) {
      kiroku();
    } else {
      sasie_command(piece, haikei_no, kind, draw, chk_pic_flag);
    }
  }
}

}  // namespace play_daihon

// The composition list: each distinct composition once, under the first scene file that shows it.
class play_daihon_4sasie {
 public:
  std::vector<std::string> file_list;
  std::string syuturyoku_flade = "./Z4閲覧室用/";
  // Composition -> scene file name, in the order first seen; lives for the object, so a
  // composition listed for one file is not listed again for a later one.
  platform::OrderedMap<std::string, std::string> kekka_dic;
  int chk_pic_flag = 0;  // a background command changed something since the last record

  // Converts every file (each on a fresh scene record), then writes the list.
  void zikkou();
  // Interprets one block; always "".
  std::string syori(const std::string& main_txt_str, const std::string& file_name);
  // Records the current composition under the scene file name (when something changed).
  void sasie_output(const std::string& file_name);
  // The current composition: "n＆path" + "＠attribute＄value" for every non-default setting, the
  // backgrounds in table order joined by "＠＠"; "" without backgrounds.
  static std::string composition();
  // Writes syuturyoku_flade + "閲覧室用.csv": a line feed before each row "file_n,\"composition\"".
  void List_out_PUT();
  // The text List_out_PUT writes.
  std::string list_text() const;
  std::string hikisu_get(const std::vector<std::string>& data_list, int iti) const {
    return play_daihon::hikisu_get(data_list, iti);
  }
};

}  // namespace grotto
