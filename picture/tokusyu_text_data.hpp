#pragma once

// Special text: a text that mixes words with inline icons and sized pieces, parsed into pieces
// and printed as one group picture (picture_tokusyu_text.hpp). The record keeps the pieces and the
// sizes of the whole text's lines, so that a caller can print it character by character: every
// partial print rebuilds the group with the lines where the whole text puts them.
//
// Markup: "<?" opens a tag that runs to ">"; the text after it is the piece. A tag containing
// "icon" makes an icon piece (icon names of the "アイコン" table separated by "＆"); one containing
// "size" scales its piece ("size150_120": 150 % wide, 120 % high); "<?>" returns to plain text.
// Full-width "＜？" ... "＞" is the same tag. A line break is a piece of its own.
//
// Characters are code points. An icon piece counts 1 however many icons it shows; a line break 0.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/math.hpp"

namespace grotto::picture {

// One piece of a special text (a reference record).
struct tokusyu_text_data_naiyou {
  // The effect of a tag: the piece's scale in percent.
  struct kouka_naiyou_data {
    platform::Vec2 size{100, 100};
  };

  int type = 0;           // 0 text, 1 icons, 2 line break
  std::string print_str;  // the text shown; icons: names joined by "＆"
  std::optional<std::vector<std::string>> icon_list;  // icon pieces only
  std::string moto_str;                               // the raw piece as split from the source
  platform::Vec2 size_change;                         // carried along, not read by the layout
  std::shared_ptr<kouka_naiyou_data> kouka_naiyou;    // present when the piece carries a tag

  tokusyu_text_data_naiyou() = default;
  // Copies every field, with a list and an effect record of its own.
  explicit tokusyu_text_data_naiyou(const tokusyu_text_data_naiyou* moto);
};

using tokusyu_piece = std::shared_ptr<tokusyu_text_data_naiyou>;

// A parsed special text (a reference record, held by std::shared_ptr).
class tokusyu_text_data {
 public:
  int pivot_type = 0;  // 0 bottom-aligned pieces; 1 and 2 other alignments
  std::vector<tokusyu_piece> text_list;
  // Size of each line of the whole text, measured once; absent until measured.
  std::optional<std::vector<platform::Vec2>> arakazime_one_gyou_size;
  std::string pic_name;     // the group picture last printed
  std::string iD_name;      // its ID name
  int mozi_su_goukei = -1;  // characters of the whole text; -1 until counted

  // Name of the group that get_mozi_su prints and deletes to measure the lines; no caller's
  // picture is ever named so.
  static inline const std::string keisoku_pic_name = "＃特殊文字計測中＃";

  explicit tokusyu_text_data(int pivot_type);

  // Normalises the text and splits it into text_list.
  void get_list(const std::string& moto_str);
  // Counts the characters (stored in mozi_su_goukei), then measures the lines by printing the
  // whole text once under keisoku_pic_name and deleting it; the record's pic_name and iD_name stay
  // as they were. A partial first print counts before it decides whether it measures, so the
  // line list is filled once.
  int get_mozi_su();
  // The pieces that show characters 0 to mozi_su: mozi_su + 1 characters, a text piece cut to fit
  // (never within a character), an icon piece never cut. Line breaks on the way are taken.
  std::vector<tokusyu_piece> get_hyouzi_mozi(int mozi_su);
};

}  // namespace grotto::picture
