#include "script/play_text_com.hpp"

#include <string_view>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/split_text.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text_data.hpp"

namespace grotto::play_text_com {
namespace {

const std::string header_mark = "＊＊syoki＊＊";
const std::string index_mark = "＄後付けインデックス＿";
const std::string goto_mark = "＄GOTOEND＿";
const std::string stars_10 = "＊＊＊＊＊＊＊＊＊＊";
const std::string stars_5 = "＊＊＊＊＊";

// The block's index label: after the marker up to the next line feed ("" when none follows).
std::string index_label(std::string_view piece) {
  std::size_t at = piece.find(index_mark);
  if (at == std::string_view::npos) return "";
  std::string_view rest = piece.substr(at + index_mark.size());
  std::size_t lf = rest.find('\n');
  return lf == std::string_view::npos ? "" : std::string(rest.substr(0, lf));
}

// Every jump target of the block, the first definition of a label winning.
void add_jump_targets(std::string_view piece, int ren_ban, txt_data_cls::label_map& goto_dic) {
  for (std::size_t at = piece.find(goto_mark); at != std::string_view::npos;
       at = piece.find(goto_mark, at)) {
    at += goto_mark.size();
    std::size_t lf = piece.find('\n', at);  // a label on the block's last line runs to its end
    std::string label(
        piece.substr(at, lf == std::string_view::npos ? std::string_view::npos : lf - at));
    if (!label.empty() && !goto_dic.contains(label)) goto_dic[label] = ren_ban;
  }
}

}  // namespace

txt_data_cls read_txt_str(const std::string& txt_oomoto) {
  txt_data_cls out;
  std::string text = txt_oomoto;
  // A script saved with CR-LF line ends reads like one with LF: labels and titles never keep a CR.
  str::kaigyou(text);
  str::komento_kesi(text);
  if (std::size_t at = text.find(header_mark); at != std::string::npos) {
    text.erase(0, at + header_mark.size());
  }

  // A call or move keeps the "GOTO" line below it; calls, moves and jump targets become blocks
  // of their own; a choice begins a block.
  str::tikan(text, "(＄シーン呼び出し.*?)\\n(GOTO)", "$1$2");
  str::tikan(text, "(＄シーン移動.*?)\\n(GOTO)", "$1$2");
  str::tikan(text, "(＄シーン呼び出し.*?\\n)", "＊＊＊＊\n$1＊＊＊＊\n");
  str::tikan(text, "(＄シーン移動.*?\\n)", "＊＊＊＊\n$1＊＊＊＊\n");
  str::tikan(text, "(＄GOTOEND.*?\\n)", "＊＊＊＊\n$1＊＊＊＊\n");
  str::tikan_true(text, "＄選択肢", "＊＊＊＊\n＄選択肢");

  // A run of four or more "＊" is one separator.
  while (text.find(stars_10) != std::string::npos) str::tikan_true(text, stars_10, stars_5);
  while (text.find(stars_5) != std::string::npos) str::tikan_true(text, stars_5, kugiri);

  platform::OrderedMap<std::string, int, std::unordered_map<std::string, std::size_t>> counts;
  auto pieces = data_text::split(text, kugiri);
  out.data_list.reserve(pieces.size());
  for (std::string_view piece : pieces) {
    one_datas block;
    block.moto_str = std::string(piece);
    block.ren_ban = static_cast<int>(out.data_list.size());
    block.atoduke_index_titile = index_label(piece);
    int& count = counts[block.atoduke_index_titile];
    block.index_ren_ban = count++;
    block.reban_index_titile =
        block.atoduke_index_titile + index_kugiri + platform::number_text(block.index_ren_ban);
    if (!out.reban_index_dic.contains(block.reban_index_titile)) {
      out.reban_index_dic[block.reban_index_titile] = block.ren_ban;
    }
    add_jump_targets(piece, block.ren_ban, out.goto_index_dic);
    out.data_list.push_back(std::move(block));
  }
  return out;
}

std::shared_ptr<play_text_data> make_play_data(const std::string& file_path,
                                               const std::string& load_goto) {
  auto data = std::make_shared<play_text_data>();
  data->file_name = file_path;
  if (!data->load_file()) return nullptr;
  data->now_index_iti = 0;
  if (!load_goto.empty()) {
    if (const int* target = data->txt_data_list.goto_index_dic.find(load_goto)) {
      data->now_index_iti = *target;
    } else {
      d::b("play_textエラー！ 最初のGOTOがない：" + load_goto, 1, 1);
    }
  }
  return data;
}

}  // namespace grotto::play_text_com
