// Illustrations: unlocking one for the viewing room (a mark in the global record, written at
// once), and showing a set of illustration pictures described by one text.

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/c_temp.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/split_text.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"
#include "script/adv_old_cg_check_kiso.hpp"
#include "script/play_text_data_haikei.hpp"

namespace grotto {
namespace {

using namespace haikei_com;

// Key of the one global entry that holds the marks of all unlocked illustrations, joined in a
// single string.
inline const std::string eturan_flag = "閲覧室フラグ";

void sasie_kaihou_com(play_text_data&, play_text_data::syori_body&,
                      const play_text_data::command& c) {
  const std::string& mae = adv_old_cg_check_kiso::cg_check_flag_mae;
  // The marker stands on both sides of the name so that a search matches whole names: with a
  // marker "M", "M1M" is not found in "M12M".
  std::string mark = mae + hikisu1(c) + mae;
  std::string flags = save::g.data(eturan_flag);
  // A name already unlocked is neither added twice nor written to disk again.
  if (str::check(flags, mark)) return;
  save::g.data(eturan_flag, flags + mark);
  save::g.save_syori();
}

// The number pair of an option: after "＠" + key, x up to its next "_" and y after it.
bool option_xy(const std::string& options, const std::string& key, float& x, float& y) {
  // Without the key x and y keep the caller's values, which is how a default survives.
  if (!str::check(options, "＠" + key)) return false;
  xy(after(options, "＠" + key), x, y);
  return true;
}

}  // namespace

// Pieces are joined by "＠＠", each a number, "＆", a path and options. With layer_no_kiso 10 and
// pic_name_kiso "s", "2＆p＠座標100_200" shows p as "s_2" on layer 12 at 100, 200. The names come back
// in text order.
std::vector<std::string> play_text_com::eturansitu_sasie(const std::string& sasie_str,
                                                         int layer_no_kiso,
                                                         const std::string& pic_name_kiso) {
  std::vector<std::string> made;
  for (std::string_view piece_view : data_text::split(sasie_str, "＠＠")) {
    std::string piece(piece_view);
    if (piece.empty()) continue;
    int n = str::str_int(before(piece, "＆"));
    std::string rest = after(piece, "＆");
    std::string path = before(rest, "＠");
    // The cut drops the first "＠", but options are searched with it in front, so it is put back;
    // otherwise the first option would be missed.
    std::string options = str::check(rest, "＠") ? "＠" + after(rest, "＠") : std::string();
    std::string name = pic_name_kiso + "_" + platform::number_text(n);
    picture::print(name, path, layer_no_kiso + n);
    made.push_back(name);
    // The screen centre, used unless "座標" overrides it.
    float x = c_temp::yoko_size * 0.5f;
    float y = c_temp::tate_size * 0.5f;
    option_xy(options, "座標", x, y);
    pic::idou(name, x, y, 0, 0, 0);
    // x and y can be reused for the scale because the move has already been requested.
    if (option_xy(options, "サイズ", x, y)) pic::size(name, x, y, 0, 0);
    if (str::check(options, "＠透明度")) {
      pic::alpha(name, str::str_flo(after(options, "＠透明度")), 0, 0, 0);
    }
    if (str::check(options, "＠カラー")) {
      platform::Color col = str::color(before(after(options, "＠カラー"), "＠"));
      pic::color(name, col.r, col.g, col.b, 0, 0, 0);
    }
  }
  return made;
}

void play_text_data::add_cg_commands(command_table& table) {
  // Registered as sync, so syori runs it without waiting.
  table["挿絵開放"].sync = sasie_kaihou_com;
}

}  // namespace grotto
