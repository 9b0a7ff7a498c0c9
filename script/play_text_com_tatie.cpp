// Standing pictures: the operations on their records and the pictures drawn from them.

#include "script/play_text_com_tatie.hpp"

#include <algorithm>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::play_text_com {
namespace {

// The empty picture a character's part pictures hang under.
const std::string oya_pic_path = "click_square_blanck";

// Holds what the picture requests have in common; the caller adds the target values. An empty
// kasoku_str leaves kasoku_dic_titile empty instead of adding a blank title.
pic::set request(float syori_sec, int kasoku_OK_flag, const std::string& kasoku_str) {
  pic::set s;
  s.syori_sec = syori_sec;
  s.kasoku_OK_flag = kasoku_OK_flag;
  if (!kasoku_str.empty()) s.kasoku_dic_titile.push_back(kasoku_str);
  return s;
}

// The sums from tatie_parts_color and tatie_parts_alfa can fall outside 0 to 255, so they are
// limited here just before being sent.
float clamp_255(float v) {
  return std::clamp(v, 0.0f, 255.0f);
}

// The pictures of a composite character, or nullptr after the error line.
const picture::chara_cach* composite(const tatie_pic& tatie_data) {
  // A missing entry and an entry that holds no object are treated alike.
  if (auto* chara = picture::pic_Zchara_cach_list.find(tatie_data.oya_pic_name); chara && *chara) {
    return chara->get();
  }
  d::b("えらー！ 存在しないキャラの親名" + tatie_data.oya_pic_name + " ", 1);
  return nullptr;
}

// Sends the record's tint (slot of colours) or opacity to every picture of the character.
template <class Send>
void apply_per_part(const tatie_pic& tatie_data, Send send) {
  // The last argument of send tells it to change at once, which is true only for a composite. A
  // composite without parts gets nothing sent, as there is no part to take values from.
  if (tatie_data.tatie_type == 1) {
    // A composite character takes the value of its first part on all its pictures at once.
    for (const auto& [no, part] : tatie_data.parts_dic) {
      if (const picture::chara_cach* chara = composite(tatie_data)) {
        send(chara->pic_name_list, part, true);
        break;
      }
    }
    return;
  }
  for (const auto& [no, part] : tatie_data.parts_dic) send(pic::names{part.pic_name}, part, false);
}

}  // namespace

// Three pieces are requested because three are indexed below. "255_128_0" gives {255, 128, 0}.
std::array<float, 3> rgb_suti(const std::string& RGB) {
  std::vector<std::string> pieces = str::hairetu(RGB, "_", 3, 0);
  return {str::str_flo(pieces[0]), str::str_flo(pieces[1]), str::str_flo(pieces[2])};
}

// Writes the "r_g_b" form that rgb_suti reads.
std::string rgb_str(const std::array<float, 3>& RGB) {
  return platform::number_text(RGB[0]) + "_" + platform::number_text(RGB[1]) + "_" +
         platform::number_text(RGB[2]);
}

// The pointer leads to the record inside s_d, so changes through it reach that state directly.
// Callers have to test for nullptr, and must not keep it past the erase in chara_pic_del.
tatie_pic* get_tatie_data(const std::string& chara_name, save_adv::hozon_data& s_d) {
  if (tatie_pic* found = s_d.tatie_pic_data.find(chara_name)) return found;
  d::b("エラー！　立ち絵のキャラ名がないよ！" + chara_name + " ", 1);
  return nullptr;
}

// Touches only the layers named in the list; parts on other layers keep their pictures.
void pic_tatie_print(const std::vector<tatie_parts>& pic_data_list, tatie_pic& tatie_data) {
  for (const tatie_parts& given : pic_data_list) {
    // The old picture goes even when the new path is empty, so an empty path takes the layer's
    // picture off the screen and draws none.
    if (const tatie_parts* old = tatie_data.parts_dic.find(given.Layer_NO)) pic::del(old->pic_name);
    if (given.full_path.empty()) continue;
    tatie_parts part = given;
    // Base "A_" and layer 3 give "A_3". A replacement on the same layer reuses that name, which is
    // why the old picture is deleted first.
    part.pic_name = tatie_data.pic_name_kihon + platform::number_text(part.Layer_NO);
    // The parent is made on demand, before the first part is attached to it, on the same layer sum
    // that tatie_layer uses.
    if (!pic::chk(tatie_data.oya_pic_name)) {
      picture::print(tatie_data.oya_pic_name, oya_pic_path,
                     tatie_data.layer_no_kihon + tatie_data.layer_hosei +
                         tatie_data.layer_hosei_kaiwa + tatie_data.layer_hosei_set);
    }
    picture::print(part.pic_name, part.full_path, part.Layer_NO);
    pic::pivot(part.pic_name, 7);
    pic::oya_set(tatie_data.oya_pic_name, part.pic_name, 1);
    pic::pic_name_list_ADD(save::adv.photo_list, part.pic_name);
    tatie_data.parts_dic.insert_or_assign(part.Layer_NO, std::move(part));
  }
  // Fresh pictures do not carry the record's state yet, so position, size, tint and opacity are
  // applied again in 0 seconds, to every part and not just the new ones. tatie_idou_iti also sets
  // the flip and layer that belong to the position.
  const std::string kasoku = "ADV加速";
  tatie_idou_iti(tatie_data, tatie_data.tati_iti, 0, 1, 1, kasoku);
  tatie_size(tatie_data, tatie_data.main_size, 0, "", 1, kasoku);
  tatie_color(tatie_data, tatie_data.RGB_ALL, 0, "", 1, kasoku);
  tatie_alfa(tatie_data, tatie_data.alfa_ALL, 0, "", 1, kasoku);
}

void tatie_pic_print_changeDB(const std::string& chara_name, const std::string& DB_title) {
  tatie_pic* tatie_data = get_tatie_data(chara_name, save::adv.s_d);
  if (!tatie_data) return;
  const cls_db::tatie_db* entry = DB_tuika_temp::tatie_db_list.find(DB_title);
  // An unknown title leaves the character as it was. A known one replaces just the layers it
  // lists.
  if (!entry) {
    d::b("立ち絵DBにない名義だよ！！:" + DB_title, 0);
    return;
  }
  std::vector<tatie_parts> parts;
  for (const auto& [no, part] : entry->pic_data_dic) parts.push_back(part);
  pic_tatie_print(parts, *tatie_data);
}

// The shift in zahyou_zurasi is kept and added to the new position. With hanten_omakase_flag 0 or
// less the character keeps its flip, but the position's layer correction is taken in either case.
void tatie_idou_iti(tatie_pic& tatie_data, int tati_iti, float syori_sec, int hanten_omakase_flag,
                    int kasoku_OK_flag, const std::string& kasoku_str) {
  idousaki_data at = tatieno_idousaki_get(tati_iti);
  tatie_data.zahyou_MAIN = {at.x, at.y};
  tatie_idou_zikkou(tatie_data, syori_sec, kasoku_OK_flag, kasoku_str);
  tatie_data.tati_iti = tati_iti;
  if (hanten_omakase_flag > 0) tatie_hanten(tatie_data, at.hanten_flag);
  // Has to be stored before tatie_layer, which reads it from the record.
  tatie_data.layer_hosei = at.layer_hosei;
  tatie_layer(tatie_data);
}

// The shift replaces the earlier one: (10, 0) given twice leaves a shift of 10, not 20.
void tatie_idou_zurasi(tatie_pic& tatie_data, float x, float y, float syori_sec, int kasoku_OK_flag,
                       const std::string& kasoku_str) {
  tatie_data.zahyou_zurasi = {x, y};
  tatie_idou_zikkou(tatie_data, syori_sec, kasoku_OK_flag, kasoku_str);
}

// Targets are worked out afresh from the record: position 100, character shift 10 and part shift
// -5 give x = 105.
void tatie_idou_zikkou(tatie_pic& tatie_data, float syori_sec, int kasoku_OK_flag,
                       const std::string& kasoku_str) {
  for (const auto& [no, part] : tatie_data.parts_dic) {
    pic::set s = request(syori_sec, kasoku_OK_flag, kasoku_str);
    s.x = tatie_data.zahyou_MAIN.x + tatie_data.zahyou_zurasi.x + part.zahyou_zurasi.x;
    s.y = tatie_data.zahyou_MAIN.y + tatie_data.zahyou_zurasi.y + part.zahyou_zurasi.y;
    pic::idou(part.pic_name, s);
  }
}

// Sizes add up and do not multiply: 1 overall, 0.25 for the part and 0.5 for its type give 1.75. A
// type without a stored size adds nothing.
platform::Vec2 tatie_parts_size(const tatie_pic& tatie_data, const tatie_parts& part) {
  platform::Vec2 size = tatie_data.main_size + part.Size_kobetu;
  if (!part.Size_type_name.empty()) {
    if (const platform::Vec2* type = tatie_data.Size_kobetu.find(part.Size_type_name)) {
      size = size + *type;
    }
  }
  return size;
}

// For the overall and the part's own tint 255 is neutral, hence the -255; the type's tint is an
// offset with 0 neutral. Per channel, 200 overall, 155 own and -20 for the type give 80. The
// result is not limited here.
std::array<float, 3> tatie_parts_color(const tatie_pic& tatie_data, const tatie_parts& part) {
  std::array<float, 3> all = rgb_suti(tatie_data.RGB_ALL);
  std::array<float, 3> own = rgb_suti(part.RGB_kobetu);
  std::array<float, 3> type = {0, 0, 0};
  if (!part.RGB_type_name.empty()) {
    if (const std::string* held = tatie_data.RGB_kobetu.find(part.RGB_type_name)) {
      type = rgb_suti(*held);
    }
  }
  return {all[0] + own[0] - 255 + type[0], all[1] + own[1] - 255 + type[1],
          all[2] + own[2] - 255 + type[2]};
}

// The same sum as for the tint: 200 overall and 155 for the part give 100, while 100 and 100 give
// -55, which tatie_alfa raises to 0.
float tatie_parts_alfa(const tatie_pic& tatie_data, const tatie_parts& part) {
  float alfa = tatie_data.alfa_ALL + part.alfa - 255;
  if (!part.alfa_type_name.empty()) {
    if (const float* held = tatie_data.alfa_kobetu.find(part.alfa_type_name)) alfa += *held;
  }
  return alfa;
}

void tatie_size(tatie_pic& tatie_data, platform::Vec2 size_vec, float syori_sec,
                const std::string& type_name, int kasoku_OK_flag, const std::string& kasoku_str) {
  if (type_name.empty()) {
    tatie_data.main_size = size_vec;
  } else {
    tatie_data.Size_kobetu.insert_or_assign(type_name, size_vec);
  }
  // Each part is sent its full size again, so parts outside the given type simply receive the size
  // they already had as their target.
  for (const auto& [no, part] : tatie_data.parts_dic) {
    pic::set s = request(syori_sec, kasoku_OK_flag, kasoku_str);
    platform::Vec2 size = tatie_parts_size(tatie_data, part);
    s.x = size.x;
    s.y = size.y;
    pic::size(part.pic_name, s);
  }
}

void tatie_color(tatie_pic& tatie_data, const std::string& RGB, float syori_sec,
                 const std::string& RGB_type_name, int kasoku_OK_flag,
                 const std::string& kasoku_str) {
  if (RGB_type_name.empty()) {
    tatie_data.RGB_ALL = RGB;
  } else {
    tatie_data.RGB_kobetu.insert_or_assign(RGB_type_name, RGB);
  }
  // The new tint has to be in the record by now, because tatie_parts_color reads it from there.
  apply_per_part(tatie_data,
                 [&](const pic::names& pictures, const tatie_parts& part, bool at_once) {
                   // A composite changes in 0 seconds whatever syori_sec says.
                   pic::set s = request(at_once ? 0 : syori_sec, kasoku_OK_flag, kasoku_str);
                   std::array<float, 3> c = tatie_parts_color(tatie_data, part);
                   s.col = {clamp_255(c[0]), clamp_255(c[1]), clamp_255(c[2]), 255};
                   pic::color(pictures, s);
                 });
}

// Without a type name alfa is the overall opacity; with one it is an offset for that type, so -55
// on an otherwise opaque part gives 200.
void tatie_alfa(tatie_pic& tatie_data, float alfa, float syori_sec, const std::string& type_name,
                int kasoku_OK_flag, const std::string& kasoku_str) {
  if (type_name.empty()) {
    tatie_data.alfa_ALL = alfa;
  } else {
    tatie_data.alfa_kobetu.insert_or_assign(type_name, alfa);
  }
  apply_per_part(tatie_data,
                 [&](const pic::names& pictures, const tatie_parts& part, bool at_once) {
                   pic::set s = request(at_once ? 0 : syori_sec, kasoku_OK_flag, kasoku_str);
                   s.A = clamp_255(tatie_parts_alfa(tatie_data, part));
                   pic::alpha(pictures, s);
                 });
}

// The flag is stored even when there are no parts to flip.
void tatie_hanten(tatie_pic& tatie_data, int hanten_flag) {
  for (const auto& [no, part] : tatie_data.parts_dic) pic::hanten(part.pic_name, hanten_flag);
  tatie_data.hanten_flag = hanten_flag;
}

// Moves only the parent picture; the parts keep their own Layer_NO. Call it after changing one of
// the four summands, for example 300 + 10 + 40 + 0 = 350.
void tatie_layer(tatie_pic& tatie_data) {
  pic::set_layer(tatie_data.oya_pic_name,
                 tatie_data.layer_no_kihon + tatie_data.layer_hosei + tatie_data.layer_hosei_kaiwa +
                     tatie_data.layer_hosei_set,
                 0);
}

// Returns copies of the names, which lets chara_pic_del erase records while walking the result.
std::vector<std::string> chara_tatiiti_name(int tati_iti) {
  std::vector<std::string> names;
  for (const auto& [name, tatie_data] : save::adv.s_d.tatie_pic_data) {
    if (tatie_data.tati_iti == tati_iti) names.push_back(name);
  }
  return names;
}

// An unknown name is passed over without the error line that get_tatie_data writes.
void chara_pic_del(const std::string& chara_name) {
  tatie_pic* tatie_data = save::adv.s_d.tatie_pic_data.find(chara_name);
  if (!tatie_data) return;
  for (const auto& [no, part] : tatie_data->parts_dic) pic::del(part.pic_name);
  pic::del(tatie_data->oya_pic_name);
  // Erased last, because tatie_data points into this map and is of no use afterwards.
  save::adv.s_d.tatie_pic_data.erase(chara_name);
}

// Several characters may share a position; all of them are removed.
void chara_pic_del(int tati_iti) {
  for (const std::string& name : chara_tatiiti_name(tati_iti)) chara_pic_del(name);
}

}  // namespace grotto::play_text_com
