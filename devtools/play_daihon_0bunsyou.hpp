#pragma once

// The main-text converter: plain dialogue text (a speaker line "name：", then the lines spoken,
// paragraphs apart by empty lines) into scenario scripts, the first step of the converter chain.
// Its output is the script that the voice-actor, voice and reverse converters read back.

#include <string>
#include <vector>

namespace grotto {

class play_daihon_0bunsyou {
 public:
  std::vector<std::string> file_list;  // files to convert, filled by the developer
  static inline const std::string yomikomi_floder_path = "./読み込みテキスト/";
  std::string syuturyoku_flade = "./Z0メイン文章/";
  // One block: "＄name＄" becomes the speaker, "＄setumei＄" the stage direction; the text follows.
  std::string tikan_go_mozi =
      "\n\n＊＊＊＊\n＄名前＿＄name＄\n＄音声＿\n＄台本表示名前＿\n＄台本説明\n＄setumei＄\n"
      "＄台本文字\n\n＄文章\n";
  // Head of a block that is passed through as it stands.
  std::string tikan_go_mozi_nokosi = "\n\n＊＊＊＊\n";
  static inline const std::string syoki_settei_mozi = "＊＊syoki＊＊";
  std::vector<std::string> name_list;  // speakers of the last text, in order of first appearance

  // Converts every entry of file_list: "./読み込みテキスト/" in front unless it holds "asset/",
  // ".txt" behind; the script goes to syuturyoku_flade under the entry's file name. A file that
  // does not exist logs "読み込めませんでした" and the run goes on; an entry that is absolute or
  // holds a ".." segment is refused with an error line (play_daihon::refuse) and not read.
  void zikkou();
  // One whole dialogue text as a script: the initial-settings head listing every speaker, then
  // one block per paragraph. CR LF line ends read as LF.
  std::string syori(std::string text);
};

}  // namespace grotto
