// Special text printed as a group of text and icon pictures, laid out in lines.

#include <algorithm>

#include "core/d.hpp"
#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "picture/picture_tokusyu_text_detail.hpp"
#include "platform/render/scene.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::picture {

namespace {

using platform::Vec2;

Vec2 measure(const std::string& name) {
  return tokusyu_text_size_for_tests ? tokusyu_text_size_for_tests(name)
                                     : pic::get.size(name, 0, 1);
}

// The lines of one print: the cursor, the line being filled and the depth of the lines done.
class line_layout {
 public:
  line_layout(tokusyu_text_data& text_data, int alignment)
      : measuring_(!text_data.arakazime_one_gyou_size), alignment_(alignment) {
    // The first layout made for a record finds no stored line sizes and creates the list, so it
    // measures; a later one for the same record finds the list and replays it. The first print
    // therefore has to hold every line in full.
    if (measuring_) text_data.arakazime_one_gyou_size.emplace();
    sizes_ = &*text_data.arakazime_one_gyou_size;
  }

  float x = 0;  // left edge of the next piece
  float a = 0;  // height of the line so far
  std::vector<std::string> line;

  // Closes the line: its pieces go down below the lines before it. The last line leaves no gap.
  void close(bool last) {
    // In replay the stored height replaces that of the pieces shown, so a partly printed line
    // stands where it will stand when complete. A line beyond the stored ones keeps its own
    // height.
    if (measuring_)
      sizes_->push_back({x, a});
    else if (index_ < sizes_->size())
      a = (*sizes_)[index_].y;
    T_ += alignment_ == 0 ? a : alignment_ == 1 ? a / 2 : 0;
    if (!line.empty()) pic::idou(line, 0, -T_, 0, 0, 1);
    // Returning here keeps x and a for size(), which reads them for the last line: with alignment
    // 2 the example above gives a height of 23 + 30 = 53.
    if (last) return;
    if (alignment_ == 2) T_ += a;
    T_ += 3;
    ++index_;
    line.clear();
    x = 0;
    a = 0;
  }

  // The group's size once the last line is closed.
  Vec2 size() const { return {std::max(x, 0.0f), T_ + (alignment_ == 2 ? a : 0)}; }

 private:
  bool measuring_;
  int alignment_;
  std::vector<Vec2>* sizes_;
  std::size_t index_ = 0;
  float T_ = 0;
};

}  // namespace

namespace tokusyu_detail {

std::string make_group(const std::string& pic_name, int layer_no) {
  const std::string id = print(pic_name, picture_path + "click_square_blanck", layer_no);
  pic_cach* e = pic_cach_list.find(pic_name);
  if (!e || !e->data) return id;
  // The record has to be in place before pieces are added, because add_piece and finish_group do
  // nothing without it.
  e->data->tokusyu_text = std::make_shared<pic_data::tokusyu_text_data>();
  platform::scene().add<platform::SortingGroup>(e->group_obj);
  return id;
}

void finish_group(const std::string& pic_name, platform::Vec2 size) {
  pic_cach* e = pic_cach_list.find(pic_name);
  if (!e || !e->data || !e->data->tokusyu_text) return;
  e->data->tokusyu_text->moto_size = size;
  e->data->tokusyu_text->moto_size_kotei_flag = 1;
  pic_cach copy = *e;
  copy.obj_print_type = "tokusyu_text";
  *e = std::move(copy);
}

void add_piece(const std::string& pic_name, const std::string& piece_name) {
  const pic_cach* e = pic_cach_list.find(pic_name);
  if (e && e->data && e->data->tokusyu_text)
    e->data->tokusyu_text->pic_name_list.push_back(piece_name);
}

std::string piece_name(const std::string& pic_name, int counter) {
  return pic_name + "_" + platform::number_text(counter);
}

}  // namespace tokusyu_detail

std::shared_ptr<tokusyu_text_data> text_print_icon(const std::string& pic_name,
                                                   const std::string& text, int layer_no,
                                                   int pivot_type) {
  auto record = std::make_shared<tokusyu_text_data>(pivot_type);
  record->get_list(text);
  text_print_icon_syori(pic_name, *record, layer_no, -1);
  return record;
}

std::string text_print_icon_syori(const std::string& pic_name, tokusyu_text_data& text_data,
                                  int layer_no, int mozi_su) {
  // A partial print needs the count; counting measures the lines, so it comes first.
  if (mozi_su >= 0 && text_data.mozi_su_goukei < 0) text_data.get_mozi_su();
  pic::del(pic_name);
  const int alignment = text_data.pivot_type;
  line_layout layout(text_data, alignment);
  const std::string id = tokusyu_detail::make_group(pic_name, layer_no);
  text_data.pic_name = pic_name;
  text_data.iD_name = id;
  const std::vector<tokusyu_piece> pieces =
      mozi_su < 0 ? text_data.text_list : text_data.get_hyouzi_mozi(mozi_su);

  // The pivot has to agree with the step in close(): alignment 0 moves a line down by its whole
  // height, alignment 1 by half of it, and alignment 2 not at all.
  const int text_pivot = alignment == 1 ? 8 : alignment == 2 ? 1 : 4;
  // Texts and icons share this counter, which keeps piece names unique within the group and also
  // serves as their layer number: the first piece of a group "g" is "g_99" on layer 99, the next
  // "g_98" on layer 98.
  int c = 100;
  for (const tokusyu_piece& piece : pieces) {
    // A piece of type 2 is a line break and takes no number. Two in a row close an empty line,
    // which on a measuring print adds only the gap of 3.
    if (piece->type == 2) {
      layout.close(false);
      continue;
    }
    if (piece->type == 0) {
      const std::string name = tokusyu_detail::piece_name(pic_name, --c);
      text_print(name, piece->print_str, c, 1, 0);
      pic::pivot(name, text_pivot);
      layout.line.push_back(name);
      tokusyu_detail::add_piece(pic_name, name);
      pic::idou(name, layout.x, 0, 0, 0, 0);
      // Scaled before it is measured, so that x and the line height advance by the size the piece
      // is shown at.
      Htokusyu_text_data_kouka_naiyou_data_HOSEI(name, piece->kouka_naiyou);
      const Vec2 wh = measure(name);
      oya_ko_touroku_TOKUSYuTEXTyou(pic_name, name);
      layout.x += wh.x;
      layout.a = std::max(layout.a, wh.y);
      continue;
    }
    std::vector<std::string> icons;
    for (const std::string& icon : piece->icon_list.value_or(std::vector<std::string>{})) {
      const std::string path = db::data("アイコン", icon, "パス");
      if (path.empty()) continue;
      const std::string name = tokusyu_detail::piece_name(pic_name, --c);
      print(name, "asset/pic/icon/" + path, c);
      layout.line.push_back(name);
      tokusyu_detail::add_piece(pic_name, name);
      icons.push_back(name);
      pic::pivot(name, 0);
      // All icons of one piece start at the same x, so they lie over each other; x moves on once
      // per piece.
      pic::idou(name, layout.x, 0, 0, 0, 0);
      Htokusyu_text_data_kouka_naiyou_data_HOSEI(name, piece->kouka_naiyou);
      oya_ko_touroku_TOKUSYuTEXTyou(pic_name, name);
    }
    if (icons.empty()) continue;
    const Vec2 wh = pic::get.size(icons);
    // Half the width brings the left edge to x. With x 40 and alignment 0, a 30 x 30 icon goes to
    // 55 across and 15 up, so it spans 40 to 70 and stands on the line; the next piece starts at
    // 70.
    pic::idou(icons, wh.x / 2, alignment == 1 ? -wh.y / 2 : alignment == 2 ? 0 : wh.y / 2, 0, 0, 1);
    layout.a = std::max(layout.a, wh.y);
    layout.x += wh.x;
  }
  layout.close(true);
  tokusyu_detail::finish_group(pic_name, layout.size());
  return id;
}

void Htokusyu_text_data_kouka_naiyou_data_HOSEI(
    const std::string& pic_name,
    const std::shared_ptr<tokusyu_text_data_naiyou::kouka_naiyou_data>& kouka_naiyou) {
  if (!kouka_naiyou || kouka_naiyou->size == Vec2{100, 100}) return;
  pic::set request;
  request.x = kouka_naiyou->size.x;
  request.y = kouka_naiyou->size.y;
  pic::size(pic_name, request);
  d::b("さいずほせい：(" + platform::number_text(kouka_naiyou->size.x) + ", " +
       platform::number_text(kouka_naiyou->size.y) + ")");
}

void oya_ko_touroku_TOKUSYuTEXTyou(const std::string& oya_pic_name,
                                   const std::string& KO_pic_name) {
  pic_cach* parent = oya_pic_name.empty() ? nullptr : pic_cach_list.find(oya_pic_name);
  pic_cach* child = KO_pic_name.empty() ? nullptr : pic_cach_list.find(KO_pic_name);
  if (!parent || !child) {
    d::b("親子登録エラー：" + oya_pic_name + "　ｖｓ　" + KO_pic_name +
         "　::" + (parent ? "子の絵がありません" : "親の絵がありません"));
    return;
  }
  platform::scene().set_parent(child->group_obj, parent->group_obj);
  pic_cach parent_copy = *parent;
  if (!parent_copy.ko_pic.contains(KO_pic_name))
    parent_copy.ko_pic.insert_or_assign(KO_pic_name, KO_pic_name);
  // Both entries are copied before either is written back, since the child pointer leads into the
  // table that the first insert_or_assign changes.
  pic_cach child_copy = *child;
  pic_cach_list.insert_or_assign(oya_pic_name, std::move(parent_copy));
  pic_cach_list.insert_or_assign(KO_pic_name, std::move(child_copy));
}

}  // namespace grotto::picture
