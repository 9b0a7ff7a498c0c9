// The part-text grammar of standing pictures.
#include "derived_tables/play_text_com_get_str_pic_data.hpp"
#include "core/str.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::play_text_com {

namespace {

// The numbers of «a_b…» (missing ones 0), padded to `count`.
std::vector<float> numbers(const std::string& text, int count) {
  // One number per piece in text order, so callers index the result up to `count` - 1 without
  // testing its size.
  std::vector<float> out;
  for (const std::string& piece : str::hairetu(text, "_", count, 0))
    out.push_back(str::str_flo(piece));
  return out;
}

// The text after `prefix` when `piece` begins with it.
bool after(const std::string& piece, const std::string& prefix, std::string& rest) {
  // `rest` stays untouched on a mismatch, which lets one variable serve the whole chain of tests
  // in get_str_pic_data.
  if (!str::front(piece, prefix)) return false;
  rest = piece.substr(prefix.size());
  return true;
}

}  // namespace

std::optional<save_adv::hozon_data::tatie_pic::parts_pic_data> get_str_pic_data(
    const std::string& pic_data_str, const std::string& main_floder) {
  // Piece 0 is the image with its optional number; the settings follow from piece 1.
  std::vector<std::string> pieces = str::hairetu(pic_data_str, "＆", 0, 0);
  std::string path = pieces[0];
  if (path.empty()) return std::nullopt;

  save_adv::hozon_data::tatie_pic::parts_pic_data part;
  if (str::check(path, "＠")) {
    part.Layer_NO = str::str_int(str::kiridasi.front_true(path, "＠"));
    path = str::kiridasi.back_true(path, "＠", 1);
  }
  // With `main_floder` "x/", the path "a" becomes "asset/pic/adv_c_pic/x/a". No separator is added
  // between folder and path, so `main_floder` has to bring its own slash.
  if (!str::front(path, "asset/")) {
    path = str::front(path, "adv_c_pic/") ? "asset/pic/" + path
                                          : "asset/pic/adv_c_pic/" + main_floder + path;
    str::tikan_true(path, "//", "/");
  }
  part.full_path = path;

  // A repeated setting overwrites the earlier one, and a piece with no known keyword is ignored.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    std::string rest;
    // Each "タイプ＿" keyword is tested before the shorter one it begins with. The other way round,
    // "サイズタイプ＿name" would match "サイズ" and its name would be read as numbers.
    if (after(piece, "移動", rest)) {
      std::vector<float> v = numbers(rest, 2);
      part.zahyou_zurasi = {v[0], v[1]};
    } else if (after(piece, "サイズタイプ＿", rest)) {
      part.Size_type_name = rest;
    } else if (after(piece, "サイズ", rest)) {
      std::vector<float> v = numbers(rest, 2);
      part.Size_kobetu = {v[0], v[1]};
    } else if (after(piece, "カラータイプ＿", rest)) {
      part.RGB_type_name = rest;
    } else if (after(piece, "カラー", rest)) {
      std::vector<float> v = numbers(rest, 3);
      // The colour is kept as text, rebuilt from the three parsed numbers so that it has three
      // parts even when the piece gave fewer.
      part.RGB_kobetu = platform::number_text(v[0]) + "_" + platform::number_text(v[1]) + "_" +
                        platform::number_text(v[2]);
    } else if (after(piece, "透明度タイプ＿", rest)) {
      part.alfa_type_name = rest;
    } else if (after(piece, "透明度", rest)) {
      part.alfa = str::str_flo(rest);
    }
  }
  return part;
}

}  // namespace grotto::play_text_com
