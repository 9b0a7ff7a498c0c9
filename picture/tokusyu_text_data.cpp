/*
 * Parses marked-up text into pieces and picks the pieces that a partial print shows. get_list
 * rewrites line breaks and full-width tags into the one "<?" form, splits there and lets
 * make_piece read each part. get_mozi_su and get_hyouzi_mozi then work on text_list, so get_list
 * comes first. Both count through characters(), which keeps the total and the cut in step.
 */
#include "picture/tokusyu_text_data.hpp"

#include "core/str.hpp"
#include "picture/pic.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::picture {

namespace {

namespace utf8 = platform::utf8;

// Every plain occurrence of `from`, left to right without overlap.
std::string replace_all(const std::string& text, const std::string& from, const std::string& to) {
  // The search goes on behind each hit and never looks at inserted text again. `from` must not be
  // empty, or the position would never advance.
  std::string out;
  std::size_t at = 0;
  for (std::size_t hit; (hit = text.find(from, at)) != std::string::npos; at = hit + from.size())
    out.append(text, at, hit - at).append(to);
  return out.append(text, at);
}

std::vector<std::string> split_plain(const std::string& text, const std::string& separator) {
  // Empty parts are kept, so n separators always give n + 1 parts and an empty text gives one
  // empty part.
  std::vector<std::string> parts;
  std::size_t at = 0;
  for (std::size_t hit; (hit = text.find(separator, at)) != std::string::npos;
       at = hit + separator.size())
    parts.push_back(text.substr(at, hit - at));
  parts.push_back(text.substr(at));
  return parts;
}

tokusyu_piece make_piece(const std::string& part) {
  auto piece = std::make_shared<tokusyu_text_data_naiyou>();
  piece->moto_str = part;
  if (part.starts_with("kaigyou>")) {
    piece->type = 2;
    return piece;
  }
  const std::size_t close = part.find('>');
  const std::string tag = close == std::string::npos ? "" : part.substr(0, close);
  // For "size150_120>abc" the tag is "size150_120" and the text "abc". Without a ">" the whole
  // part is text, and like "<?>" it gets no effect record.
  piece->print_str = close == std::string::npos ? part : part.substr(close + 1);
  if (tag.empty()) return piece;
  piece->kouka_naiyou = std::make_shared<tokusyu_text_data_naiyou::kouka_naiyou_data>();
  if (str::check(tag, "icon")) {
    piece->type = 1;
    piece->icon_list = split_plain(piece->print_str, "＆");
  }
  if (const std::size_t at = tag.find("size"); at != std::string::npos) {
    const std::string after = tag.substr(at + 4);
    // "size150_120": x from the leading number, y from the one after the first "_" (the same
    // number when there is no "_").
    if (!after.empty())
      piece->kouka_naiyou->size = {str::str_flo(after),
                                   str::str_flo(str::kiridasi.back(after, "_"))};
  }
  return piece;
}

std::size_t characters(const tokusyu_text_data_naiyou& piece) {
  if (piece.type == 1) return 1;
  if (piece.type == 2) return 0;
  return utf8::length(piece.print_str);
}

}  // namespace

tokusyu_text_data_naiyou::tokusyu_text_data_naiyou(const tokusyu_text_data_naiyou* moto) {
  if (!moto) return;
  *this = *moto;
  // The assignment above shares the effect record between both pieces; this gives the copy its
  // own, so changing one leaves the other alone.
  if (moto->kouka_naiyou) kouka_naiyou = std::make_shared<kouka_naiyou_data>(*moto->kouka_naiyou);
}

tokusyu_text_data::tokusyu_text_data(int pivot_type_set) : pivot_type(pivot_type_set) {}

void tokusyu_text_data::get_list(const std::string& moto_str) {
  // Carriage returns go first, so that "\r\n\r\n" is seen as two adjacent breaks by the step that
  // puts a full-width space on an empty line.
  std::string text = replace_all(moto_str, "\r", "");
  if (text.starts_with('\n')) text = "　" + text;
  text = replace_all(text, "\n\n", "\n　\n");
  // A tag right after a break loses its "<?" here because the next step adds one after every
  // break. "a\n<?icon>b" thus splits into "a", "kaigyou>" and "icon>b", with no empty piece
  // between.
  text = replace_all(text, "\n<?", "\n");
  text = replace_all(text, "\n", "<?kaigyou><?");
  str::tikan(text, "＜？(.*?)＞", "<?$1>");
  text_list.clear();
  for (const std::string& part : split_plain(text, "<?")) text_list.push_back(make_piece(part));
}

int tokusyu_text_data::get_mozi_su() {
  std::size_t count = 0;
  for (const tokusyu_piece& piece : text_list) count += characters(*piece);
  mozi_su_goukei = static_cast<int>(count);
  arakazime_one_gyou_size.reset();
  const std::string shown_pic_name = pic_name, shown_iD_name = iD_name;
  text_print_icon_syori(keisoku_pic_name, *this, 0, -1);
  pic::del(keisoku_pic_name);
  // The measuring print is no print of the caller's.
  pic_name = shown_pic_name;
  iD_name = shown_iD_name;
  return mozi_su_goukei;
}

std::vector<tokusyu_piece> tokusyu_text_data::get_hyouzi_mozi(int mozi_su) {
  // The first call on an uncounted record also prints and deletes the measuring picture.
  if (mozi_su_goukei < 0) get_mozi_su();
  const std::size_t limit = mozi_su < 0 ? 0 : static_cast<std::size_t>(mozi_su) + 1;
  std::vector<tokusyu_piece> shown;
  std::size_t r = 0;
  for (const tokusyu_piece& piece : text_list) {
    const std::size_t n = characters(*piece);
    // With "あいう", a break, an icon and "えお", mozi_su 4 gives a limit of 5: the first three pieces
    // use 4, and "えお" is cut to "え". A piece that ends exactly at the limit stops the loop, so a
    // break behind it is not taken.
    if (r + n < limit) {
      shown.push_back(piece);
      r += n;
      continue;
    }
    if (r + n == limit || piece->type == 1) {
      shown.push_back(piece);
      break;
    }
    // The pieces are shared with text_list, so the cut is made on a copy; shortening the piece
    // itself would lose its text for later prints.
    auto cut = std::make_shared<tokusyu_text_data_naiyou>(piece.get());
    cut->print_str = std::string(utf8::head(piece->print_str, limit - r));
    shown.push_back(std::move(cut));
    break;
  }
  return shown;
}

}  // namespace grotto::picture
