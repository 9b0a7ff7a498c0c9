// Part pictures of composite characters: placing and importing them, temporary layers, removing
// temporary pictures, colour groups and masks.

#include <algorithm>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/DB_tuika_temp_lists.hpp"
#include "data/chara_mo/DB_tuika_temp_chara_gazou.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_chara_detail.hpp"
#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::chara_mo {

namespace {

using platform::Node;
using platform::Scene;
using names = std::vector<std::string>;
using dic_list = std::shared_ptr<names>;

// Divides a test text: picture lines stand before the first mark, and each piece after a mark is
// one animation entry.
const std::string kAnime = "％アニメ設定％";

bool holds(const names& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

void add_unique(names& list, const std::string& name) {
  if (!holds(list, name)) list.push_back(name);
}

// The keys of `table` that belong to the part (the part itself first when it is there, then its
// numbered keys in table order).
template <class Table>
void part_keys(const Table& table, const std::string& parts_name, names& out) {
  // The plain key is taken out of table order here, and the loop below leaves it out so that it is
  // not listed twice. With the keys 目_1, 目, 左目_1 the part 目 gives 目, 目_1.
  if (table.contains(parts_name)) out.push_back(parts_name);
  for (const std::string& key : table.keys())
    if (key != parts_name && chara_detail::key_of_part(key, parts_name)) out.push_back(key);
}

// Writes every pattern of the entry's temporary table into the character's entry of its key, or
// adds the entry when the key has none.
void add_itizi_anime(picture::chara_cach& chara, const cls_temp::motion_DB_data_one_anime& anime) {
  const std::string key = parts_name_NO(anime.parts_name, anime.parts_no);
  // An entry that is already there keeps its base table and its running move. Only temporary
  // commands of the same name are overwritten; other temporary commands stay.
  if (cls_temp::motion_DB_data_one_anime* now = chara.parts_pic_anime.find(key)) {
    for (const auto& [meirei, pattern] : anime.pattern_data_dic_itizi)
      now->pattern_data_dic_itizi.insert_or_assign(meirei, pattern);
  } else {
    chara.parts_pic_anime.insert_or_assign(key, anime);
  }
}

}  // namespace

// Each entry is either a reference to a picture set, which goes back through gazou_torikomi, or
// one picture, which is printed, coloured, cut into its grid, hung under its part's layer node and
// registered. dic_torikomizumi is one list shared by all nested calls of an import.
void chara_parts_set_one(const std::string& oya_pic_name,
                         const std::vector<cls_temp::chara_parts_data>& parts_list, int itizi_type,
                         dic_list dic_torikomizumi) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    chara_detail::no_chara_line(oya_pic_name, " ");
    return;
  }
  Scene& sc = platform::scene();
  for (const cls_temp::chara_parts_data& moto : parts_list) {
    // A copy, because pic_name is filled in below and depends on the character; gazou_torikomi
    // passes the same list on for each linked character.
    cls_temp::chara_parts_data part = moto;
    // For type 1 the path field holds the name of a set, not a file path.
    if (part.type == 1) {
      // A set imported once per import: this also ends sets that refer to each other.
      const std::string set = part.pic_full_path;
      // If set A refers to B and B back to A, importing A lists A, then B, and the reference to A
      // inside B is passed over. A set referred to twice in one import is likewise expanded once.
      if (!dic_torikomizumi)
        dic_torikomizumi = std::make_shared<names>();
      else if (holds(*dic_torikomizumi, set))
        continue;
      // Listed before the nested import runs, since that import checks its own references against
      // this same list.
      dic_torikomizumi->push_back(set);
      gazou_torikomi(oya_pic_name, set, itizi_type, dic_torikomizumi);
      continue;
    }
    const std::string& parts_name = part.main_parts_name;
    const Node* layer = chara->chara_parts_layer_dic.find(parts_name);
    // The part needs both an entry in the parent table and a layer node. An unknown part ends the
    // call: entries placed before it stay, later ones are not placed.
    if (!chara->chara_parts_main_oya_dic.contains(parts_name) || !layer) {
      d::b("えらー！ ありえないパーツ名" + parts_name + "  pic_name" + oya_pic_name, 1);
      return;
    }
    if (!chara->GENTEI_parts_list.empty() && !holds(chara->GENTEI_parts_list, parts_name)) return;
    // Copied out of the table, so that attaching the picture further down does not depend on the
    // pointer still being valid after the calls in between.
    const Node layer_node = *layer;

    // Built from character, part and number, without itizi_type, so the temporary and the standing
    // picture of one key share a name. That is why tuika_parts_del has to place the standing
    // picture again after deleting the temporary one.
    const std::string name = chara_detail::image_name(oya_pic_name, parts_name, part.parts_no);
    part.pic_name = name;
    // A path with the ./画像フォルダ/ prefix, as gazou_torikomi_TEST inserts it, takes the first branch.
    // The asset/pic/画像フォルダ/ prefix of debug mode does not contain the searched text and goes to
    // picture::print.
    if (str::check(part.pic_full_path, "./画像"))
      file_cont::PRINT_PIC_GAIBU(name, part.pic_full_path, part.layer_no);
    else
      picture::print(name, part.pic_full_path, part.layer_no);

    // A negative number means no colour group. A picture joining a group takes on the group's
    // stored colour, so it matches pictures recoloured earlier; the first of a new group only
    // records white as the colour.
    if (part.color_NO >= 0) {
      add_unique(chara->color_pic_list_dic[part.color_NO], name);
      if (const platform::Color* col = chara->color_dic.find(part.color_NO)) {
        pic::set request;
        request.col = *col;
        pic::color(name, request);
      } else {
        chara->color_dic.insert_or_assign(part.color_NO, platform::Color{255, 255, 255, 1});
      }
    }
    if (const auto& grid = part.pic_pattern)
      picture::pattern(name, grid->syoki_x, grid->syoki_y, grid->x_bunkatu, grid->y_bunkatu);

    // Without a cache entry there is no node to attach, so the call ends before add_pic registers
    // a picture that does not exist.
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    if (!e) return;
    sc.set_parent(e->group_obj, layer_node);
    chara->add_pic(name, part, part.layer_no, itizi_type);
    // Stops and forgets a pattern left over from the key's former picture. It has to follow
    // add_pic, because parts_anime_defalt does nothing for a key it finds in neither picture list.
    parts_anime_defalt(oya_pic_name, parts_name_NO(parts_name, part.parts_no), 1);
  }
}

// Takes items separated by ＆ or line breaks. An item with ＠ describes one picture, any other is
// the name of a set: 笑顔＆怒り asks for two sets. The pictures are collected first and placed in one
// call, which lets linked characters receive the same list.
void gazou_torikomi(const std::string& oya_pic_name, const std::string& torikomi_str,
                    int itizi_type, dic_list dic_torikomizumi) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    chara_detail::no_chara_line(oya_pic_name, "  ");
    return;
  }
  if (torikomi_str.empty()) return;
  std::string text = torikomi_str;
  str::tikan_true(text, "＆", "\n");
  std::vector<cls_temp::chara_parts_data> pictures;
  for (const std::string& line : str::hairetu(text, "\n", 0, 0)) {
    if (line.empty()) continue;
    if (str::check(line, "＠")) {
      if (auto part = parts_gazou_yomikomi_data_get(line)) pictures.push_back(*part);
      continue;
    }
    const auto* set = chara->itizi_gazou_DIC.find(line);
    // A name that is not a set of this character is passed over without a debug line.
    if (!set) continue;
    // A set named here counts as imported, so a reference to it inside itself is not followed.
    if (!dic_torikomizumi) dic_torikomizumi = std::make_shared<names>();
    // The name is only recorded here, not tested. chara_parts_set_one has already listed a set
    // when it calls this method with its name, so a test would skip the very set that was asked
    // for.
    add_unique(*dic_torikomizumi, line);
    pictures.insert(pictures.end(), set->begin(), set->end());
  }
  chara_parts_set_one(oya_pic_name, pictures, itizi_type, dic_torikomizumi);
  // Linked characters start with no import list. With the list used above, the sets just placed on
  // this character would count as imported and be left out for them.
  for (const std::string& link : chara_detail::linked(*chara))
    chara_parts_set_one(link, pictures, itizi_type, nullptr);
}

// Loads a body description from a file, registers it under a test name and switches the character
// to it. The return value is the text after the replacements, not the raw file. An unreadable file
// is treated as an empty text.
std::string gazou_torikomi_FILE(const std::string& oya_pic_name, const std::string& file_path) {
  std::string text = file_cont::GET_TEXT_FILE(file_path).value_or("");
  str::tikan_true(text, "\\r\\n", "\\n");
  str::tikan_true(text, "\\", "/");
  // The mark stays and the folder is put behind it: ＃a.png becomes ＃./画像フォルダ/a.png, or
  // ＃asset/pic/画像フォルダ/a.png in debug mode.
  str::tikan_true(text, "＃",
                  d::debag_flag == 1 ? "＃asset/pic/画像フォルダ/" : "＃./画像フォルダ/");
  std::shared_ptr<cls_db::motion_chara> body = DB_tuika_temp::get_db_chara_gazou(text, nullptr);
  // A text that gives no body is registered as an empty one, so the table does not receive a null
  // pointer.
  if (!body) body = std::make_shared<cls_db::motion_chara>();
  // Replaces the body of the previous test. It must be in the table before sotai_chang, which is
  // given only the name.
  DB_tuika_temp::motion_chara_list["モーションテスト用DB"].insert_or_assign("通常", body);
  sotai_chang(oya_pic_name, "モーションテスト用DB");
  return text;
}

// Places the pictures of the text, then stores its animation entries as temporary patterns. These
// are not started here: they run once anime_meirei_zikkou is called with their command. Linked
// characters receive the pictures but not the patterns.
void gazou_torikomi_TEST(const std::string& oya_pic_name, const std::string& file_data,
                         int itizi_type) {
  std::string text = file_data;
  // The folder is inserted only if it occurs nowhere in the text, so a text that already has its
  // paths is not given the prefix twice.
  if (!str::check(text, "./画像フォルダ/")) str::tikan_true(text, "＃", "＃./画像フォルダ/");
  gazou_torikomi(oya_pic_name, str::kiridasi.front_true(text, kAnime), itizi_type, nullptr);
  if (!str::check(text, kAnime)) return;
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    chara_detail::no_chara_line(oya_pic_name, "  ");
    return;
  }
  for (const std::string& piece :
       str::hairetu(str::kiridasi.back_true(text, kAnime, 1), kAnime, 0, 0)) {
    if (auto anime = anime_set_torikomi_data(piece, 1)) add_itizi_anime(*chara, *anime);
  }
}

// 目＠3＆口＠5 puts key 目 on layer 3 and key 口 on layer 5. These are full keys, so numbered pictures
// must be named one by one. The layer_no stored with the part is not changed, and a picture placed
// again returns to that value.
void layer_henkou(const std::string& oya_pic_name, const std::string& layer_str,
                  int /*itizi_type*/) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    chara_detail::no_chara_line(oya_pic_name, "  ");
    return;
  }
  if (layer_str.empty()) return;
  for (const std::string& item : str::hairetu(layer_str, "＆", 0, 0)) {
    if (item.empty() || !str::check(item, "＠")) continue;
    const std::string key = str::kiridasi.front_true(item, "＠");
    const int layer = str::str_int(str::kiridasi.back_true(item, "＠", 1), 0);
    if (const auto* part = chara->parts_pic_data_list.find(key))
      pic::set_layer(part->pic_name, layer, 1);
    if (const auto* part = chara->parts_pic_data_list_itizi.find(key))
      pic::set_layer(part->pic_name, layer, 1);
  }
}

// Puts pictures back on layer 0. An empty name means every key of both lists, and number 0 means
// the part together with its numbered keys.
void layer_henkou_del(const std::string& oya_pic_name, const std::string& parts_name,
                      int parts_no) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  const auto& tatie = chara->parts_pic_data_list;
  const auto& itizi = chara->parts_pic_data_list_itizi;
  names keys;
  if (parts_name.empty()) {
    keys = tatie.keys();
    for (const std::string& key : itizi.keys()) keys.push_back(key);
  } else if (parts_no != 0) {
    const std::string key = parts_name_NO(parts_name, parts_no);
    if (tatie.contains(key) && itizi.contains(key)) keys.push_back(key);
  } else {
    // The part and its numbered keys only: «目» leaves «左目_1» alone.
    part_keys(tatie, parts_name, keys);
    part_keys(itizi, parts_name, keys);
  }
  for (const std::string& key : keys) {
    // A key in both lists can come up twice and resolves to the standing entry each time; the
    // layer test below passes over pictures that are already on 0.
    const cls_temp::chara_parts_data* part = tatie.find(key);
    if (!part) part = itizi.find(key);
    if (!part) continue;
    const std::string name = part->pic_name;
    if (pic::get.layer_no(name, 2, 0) != 0) pic::set_layer(name, 0, 1);
  }
}

// Deletes temporary pictures and brings back what they covered. The keys are gathered before the
// loop, because the loop deletes and places pictures of the same character.
void tuika_parts_del(const std::string& oya_pic_name, const std::string& parts_name, int parts_no) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  names keys;
  if (parts_name.empty()) {
    keys = chara->parts_pic_data_list_itizi.keys();
  } else if (parts_no != 0) {
    const std::string key = parts_name_NO(parts_name, parts_no);
    // Nothing at all, the linked characters included, for a key without a temporary picture.
    if (!chara->parts_pic_data_list_itizi.contains(key)) return;
    keys.push_back(key);
  } else {
    // The part and its numbered keys only: «目» leaves «左目_1» alone.
    part_keys(chara->parts_pic_data_list_itizi, parts_name, keys);
  }
  for (const std::string& key : keys) {
    const cls_temp::chara_parts_data* itizi = chara->parts_pic_data_list_itizi.find(key);
    if (!itizi) continue;
    pic::del(itizi->pic_name, 0.0, 0, "", {});
    // anime_meirei_zikkou searches the temporary table first. Emptying it here makes the 基本
    // command below resolve to the base pattern of the standing picture.
    if (auto* anime = chara->parts_pic_anime.find(key)) anime->pattern_data_dic_itizi.clear();
    if (const cls_temp::chara_parts_data* tatie = chara->parts_pic_data_list.find(key)) {
      cls_temp::chara_parts_data again = *tatie;
      chara_parts_set_one(oya_pic_name, {again}, 0, nullptr);
      // Placing the picture stopped its pattern, so the basic one is started again. Since the
      // state is not null, its acceleration settings replace those stored in the pattern.
      anime_meirei_zikkou(oya_pic_name, key, "基本",
                          std::make_shared<cls_temp::motion_syori_data>());
    } else if (const auto* anime = chara->parts_pic_anime.find(key);
               anime && anime->now_move_meirei_type == 1) {
      parts_anime_defalt(oya_pic_name, key, 1);
    }
  }
  // Each linked character selects its own keys from the same arguments, so its temporary pictures
  // need not match those of this one.
  for (const std::string& link : chara_detail::linked(*chara))
    tuika_parts_del(link, parts_name, parts_no);
}

// Recolours all pictures recorded for the group. For a group without pictures nothing happens, and
// the colour is not remembered either.
void color_change(const std::string& oya_pic_name, int color_no, const pic::set& request) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) return;
  const names* list = chara->color_pic_list_dic.find(color_no);
  if (!list) return;
  pic::color(*list, request);
  // Kept so that chara_parts_set_one can give this colour to pictures that join the group later.
  // The other settings of the request are not kept.
  chara->color_dic.insert_or_assign(color_no, request.col);
}

// Gives each standing part a sorting order and a mask covering the orders below it, so that a part
// is hidden where another part lies in front of it. Temporary pictures that have no standing entry
// are not visited.
void mask_change(const std::string& oya_pic_name) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  const picture::pic_cach* oya = picture::pic_cach_list.find(oya_pic_name);
  if (!chara || !oya) return;
  Scene& sc = platform::scene();
  if (!sc.get<platform::SortingGroup>(oya->pic_obj)) sc.add<platform::SortingGroup>(oya->pic_obj);
  for (const auto& [key, part] : chara->parts_pic_data_list) {
    const Node* layer = chara->chara_parts_layer_dic.find(part.main_parts_name);
    if (!layer) {
      d::b("ぱーつがないんじゃあ！" + part.main_parts_name, 1);
      continue;
    }
    const picture::pic_cach* e = picture::pic_cach_list.find(part.pic_name);
    if (!e) continue;
    auto* r = sc.get<platform::SpriteRenderer>(e->pic_obj_childe);
    if (!r) continue;
    // A larger z or layer number gives a lower order. With the node at z 20 and layer_no 3 the
    // order is -23, and the mask reaches from -10023 to -24. The cast drops the fraction of z.
    const int order = -(static_cast<int>(sc.local_position(*layer).z) + part.layer_no);
    r->sorting_order = order;
    auto* m = sc.get<platform::SpriteMask>(e->pic_obj_childe);
    // The mask is set up once; on later calls only the orders and the range are renewed.
    if (!m) {
      m = sc.add<platform::SpriteMask>(e->pic_obj_childe);
      m->sprite = r->sprite;
      m->custom_range = true;
      m->alpha_cutoff = 1;
      r->mask_interaction = platform::MaskInteraction::visible_outside;
    }
    // The range ends one below the part's own order, so that the part does not mask itself.
    m->front_order = order - 1;
    m->back_order = order - 10000;
  }
}

}  // namespace grotto::chara_mo
