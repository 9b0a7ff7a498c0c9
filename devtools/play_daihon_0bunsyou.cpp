/*
 * Converts plain dialogue texts into scenario scripts. For each accepted entry zikkou works out a
 * path, loads the text and writes what syori returns. syori first evens out punctuation and empty
 * lines, then cuts the text into paragraphs and fills one copy of the block template for each.
 * Speakers are gathered in name_list along the way, so the head that lists them can only be put
 * together after the last block.
 */
#include "devtools/play_daihon_0bunsyou.hpp"

#include <string_view>
#include <unordered_set>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/split_text.hpp"
#include "devtools/play_daihon.hpp"

namespace grotto {

namespace {

// Without the leading line feeds.
std::string without_leading_lf(std::string_view text) {
  std::size_t start = text.find_first_not_of('\n');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

}  // namespace

void play_daihon_0bunsyou::zikkou() {
  d::b("ふぁいるよみこみかいぢ");
  for (std::string path : file_list) {
    // An entry names a file below the data folder; one that leaves it is not read.
    if (!play_daihon::entry_ok(path)) {
      play_daihon::refuse("データフォルダの外は読み込みません", path);
      continue;
    }
    // An entry "a/b" is read from "./読み込みテキスト/a/b.txt" and written under "b.txt"; path is a copy,
    // so file_list keeps its entries.
    if (!str::check(path, "asset/")) path = yomikomi_floder_path + path;
    if (!path.ends_with(".txt")) path += ".txt";
    str::tikan_true(path, "//", "/");
    d::b("file:" + path);
    const std::size_t slash = path.rfind('/');
    const std::string file_name = slash == std::string::npos ? path : path.substr(slash + 1);
    auto text = file_cont::GET_TEXT_FILE(path);
    if (!text) {
      d::b("読み込めませんでした");
      continue;
    }
    play_daihon::write_result(syuturyoku_flade, file_name, syori(std::move(*text)));
  }
}

std::string play_daihon_0bunsyou::syori(std::string text) {
  // A file saved with CR LF line ends would never match "：\n": it reads as LF.
  str::tikan_true(text, "\r\n", "\n");
  // Widened first, because the speaker pattern and the "：\n" search below look for the wide colon
  // only: "A:\nHi" ends up as speaker "A" with the line "Hi".
  str::tikan_true(text, ":", "：");
  // A speaker line, the shortest run within one line up to a "：", starts a new paragraph.
  str::tikan(text, "(.*?：)", "\n\n$1");
  str::tikan_true(text, "<", "＜");
  str::tikan_true(text, ">", "＞");
  while (text.find("\n\n\n") != std::string::npos) str::tikan_true(text, "\n\n\n", "\n\n");

  name_list.clear();
  // The set answers whether a speaker is already listed, while name_list keeps the order of first
  // appearance.
  std::unordered_set<std::string> listed;
  std::string blocks;
  blocks.reserve(text.size() * 2);
  for (std::string_view chunk : data_text::split(text, "\n\n")) {
    if (chunk.empty()) continue;
    std::string name;
    std::string line;
    // Only a colon that ends its line splits off a speaker; "A：Hi" stays whole as text with an
    // empty name.
    if (std::size_t at = chunk.find("：\n"); at != std::string_view::npos) {
      name = std::string(chunk.substr(0, at));
      line = std::string(chunk.substr(at + std::string_view("：\n").size()));
    } else {
      line = std::string(chunk);
    }
    if (str::check(line, "＄")) {
      blocks += tikan_go_mozi_nokosi + line + "\n";
      continue;
    }
    std::string setumei;
    if (str::check(line, "＜")) {
      // With both brackets turned into one mark, the odd pieces are those inside brackets: "a＜b＞c"
      // splits into a, b, c, giving the spoken text "ac" and the direction "b\n".
      str::tikan_true(line, "＞", "＜");
      std::string spoken;
      auto pieces = data_text::split(line, "＜");
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i % 2 == 0) {
          spoken += pieces[i];
        } else {
          setumei += pieces[i];
          setumei += '\n';
        }
      }
      line = std::move(spoken);
    }
    line = without_leading_lf(line);
    name = without_leading_lf(name);
    setumei = without_leading_lf(setumei);

    std::string block = tikan_go_mozi;
    str::tikan_true(block, "＄name＄", name);
    str::tikan_true(block, "＄setumei＄", setumei);
    str::tikan_true(block, "＄folder＄", "");
    blocks += block + line + "\n";
    if (listed.insert(name).second) name_list.push_back(name);
  }

  std::string out = "\n\n音声フォルダ：\nナレート：\n";
  for (const std::string& name : name_list) out += name + "：\n";
  out += "\n\n" + syoki_settei_mozi + "\n\n";
  out += blocks;
  return out;
}

}  // namespace grotto
