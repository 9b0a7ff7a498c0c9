/*
 * Turns the text of one character sheet into a motion_chara record. Once comments are removed, the
 * text is divided at the animation marker: the front is read item by item into body settings,
 * named part sets and the default part list, and the rest fills the animation sets. Reading into
 * an existing record appends to its default part list, while named sets and animation sets replace
 * those with the same key.
 */
#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"

#include "core/str.hpp"
#include "data/chara_mo/chara_mo.hpp"

namespace grotto::DB_tuika_temp {

namespace {

const std::string kAnime = "％アニメ設定％";

// A picture path without "asset" that does not begin with "./" is under "asset/pic/".
void complete_path(cls_temp::chara_parts_data& part) {
  // Type 1 is a reference to a named set, so it has no picture path to complete.
  if (part.type != 0) return;
  std::string& path = part.pic_full_path;
  if (str::check(path, "asset") || str::front(path, "./")) return;
  path = "asset/pic/" + path;
  // Joining a path that starts with a slash doubles it: "/body/a" becomes "asset/pic//body/a",
  // then "asset/pic/body/a".
  str::tikan_true(path, "//", "/");
}

// Each prefix must stay three bytes long, because the caller removes it with substr(3).
bool named_set(const std::string& item) {
  for (const char* prefix : {"DIC", "Dic", "dIc", "diC", "dic"}) {
    if (str::front(item, prefix)) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<cls_db::motion_chara> get_db_chara_gazou(
    const std::string& one_koumoku_data, std::shared_ptr<cls_db::motion_chara> one_cls_data) {
  std::string text = one_koumoku_data;
  str::komento_kesi(text);
  if (text.empty()) return one_cls_data;
  if (!one_cls_data) one_cls_data = std::make_shared<cls_db::motion_chara>();
  cls_db::motion_chara& chara = *one_cls_data;

  std::string gazou = text;
  std::string anime;
  if (str::check(text, kAnime)) {
    gazou = str::kiridasi.front_true(text, kAnime);
    anime = str::kiridasi.back_true(text, kAnime, 1);
  }

  // Line breaks go before the split, so they cannot end up in names or paths; the animation text
  // was taken out earlier and keeps its own.
  str::tikan_true(gazou, "\n", "");
  for (const std::string& item : str::hairetu(gazou, "＆", 0, 0)) {
    if (str::check(item, "親子設定：")) {
      chara.sotai_oyako_DB_meigi = str::kiridasi.back_true(item, "親子設定：", 1);
    } else if (str::check(item, "素体座標：")) {
      chara.sotai_zahyou_DB_meigi = str::kiridasi.back_true(item, "素体座標：", 1);
    } else if (str::check(item, "レイヤー：")) {
      chara.sotai_layer_name = str::kiridasi.back_true(item, "レイヤー：", 1);
    } else if (named_set(item)) {
      std::vector<std::string> pieces = str::hairetu(item.substr(3), "％", 0, 0);
      std::vector<cls_temp::chara_parts_data> parts;
      // The first piece is the set's name, so parts start at 1: "DICarm％p1％p2" gives the set "arm"
      // with the entries p1 and p2.
      for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (auto part = chara_mo::parts_gazou_yomikomi_data_get(pieces[i])) {
          complete_path(*part);
          parts.push_back(*part);
        }
      }
      chara.itizi_gazou_DIC[pieces[0]] = std::move(parts);
    } else if (auto part = chara_mo::parts_gazou_yomikomi_data_get(item)) {
      complete_path(*part);
      // A path that ends with "/" names a folder, not a picture.
      if (!str::back(part->pic_full_path, "/")) chara.parts_data_list.push_back(*part);
    }
  }

  if (!anime.empty()) {
    for (const std::string& piece : str::hairetu(anime, kAnime, 0, 0)) {
      if (auto set = chara_mo::anime_set_torikomi_data(piece, 0)) {
        // The key joins name and number, so "arm" with number 2 is stored as "arm_2", apart from
        // plain "arm".
        chara.anime_set_dic[chara_mo::parts_name_NO(set->parts_name, set->parts_no)] = *set;
      }
    }
  }
  return one_cls_data;
}

}  // namespace grotto::DB_tuika_temp
