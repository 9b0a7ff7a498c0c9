// Composite characters: the container, the part tree, layers of parts, body modes and the
// placing of a body's pictures.

#include <algorithm>

#include "core/d.hpp"
#include "data/DB_tuika_temp_lists.hpp"
#include "data/db.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/chara_mo_chara_detail.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "picture/picture_detail.hpp"
#include "picture/picture_templates.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::chara_mo {

namespace chara_detail {

// The result shares ownership of the record, so a caller may delete or replace the character in
// the list and go on using what it got. An empty name counts as no character and is answered
// without a lookup.
std::shared_ptr<picture::chara_cach> find(const std::string& oya_pic_name) {
  if (oya_pic_name.empty()) return nullptr;
  const auto* c = picture::pic_Zchara_cach_list.find(oya_pic_name);
  return c ? *c : nullptr;
}

void no_chara_line(const std::string& oya_pic_name, const std::string& tail) {
  d::b("えらー！ 存在しないキャラの親名" + oya_pic_name + tail, 1);
}

std::string image_name(const std::string& oya_pic_name, const std::string& parts_name,
                       int parts_no) {
  // Part "腕" of container "A" gives "A_画像_腕" for number 0 or below, and "A_画像_腕_2" for number 2.
  std::string name = oya_pic_name + "_画像_" + parts_name;
  if (parts_no > 0) name += "_" + platform::number_text(parts_no);
  return name;
}

// For part "腕" the keys "腕" and "腕_12" match. "腕_" fails because no digit follows, "腕_左" because
// the tail is not all digits, and "腕輪" because the underscore is part of the compared head.
bool key_of_part(const std::string& key, const std::string& parts_name) {
  if (key == parts_name) return true;
  const std::string head = parts_name + "_";
  if (key.size() <= head.size() || key.compare(0, head.size(), head) != 0) return false;
  return std::all_of(key.begin() + static_cast<std::ptrdiff_t>(head.size()), key.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> linked(const picture::chara_cach& chara) {
  return chara.rendou_pic_name_list;
}

}  // namespace chara_detail

namespace {

using platform::Node;
using platform::Scene;
using platform::Vec3;

// The body's modes in the character table, or nullptr.
const platform::OrderedMap<std::string, std::shared_ptr<cls_db::motion_chara>>* body_modes(
    const std::string& body) {
  return DB_tuika_temp::motion_chara_list.find(body);
}

// A null result stands for an unknown body as well as for an unknown mode. Callers that report the
// failure ask body_modes to tell the two apart.
std::shared_ptr<cls_db::motion_chara> body_mode(const std::string& body, const std::string& mode) {
  const auto* modes = body_modes(body);
  if (!modes) return nullptr;
  const auto* m = modes->find(mode);
  return m ? *m : nullptr;
}

// The lines of a body or a mode the character table does not have.
void no_body_line(const std::string& oya_pic_name, const std::string& body) {
  d::b("素体変更エラー　DBがない" + oya_pic_name + " % " + body, 1);
}
void no_mode_line(const std::string& oya_pic_name, const std::string& body,
                  const std::string& mode) {
  d::b("素体変更エラー　モード名がDBにないoya:" + oya_pic_name + " % db名:" + body + "(" +
           platform::number_text(db::db_name_iti("モーション_素体", body)) + "):素体モード：" +
           mode,
       1);
}

// Moves a node in its plane, its depth kept; nothing when it is there already.
void place_xy(Node n, float x, float y) {
  Scene& sc = platform::scene();
  Vec3 at = sc.local_position(n);
  if (at.x != x || at.y != y) sc.set_local_position(n, {x, y, at.z});
}

// Registers "rol_obj" of the container as the node of "基本", its "main" child as both the
// attachment point and the image layer of "基本".
void kihon_node(const std::string& oya_pic_name, picture::chara_cach& chara) {
  // The container must already be in pic_cach_list, otherwise nothing is registered. No entry is
  // made in chara_parts_zurasi_dic, so the pivot points of a mode do not move "基本".
  const picture::pic_cach* e = picture::pic_cach_list.find(oya_pic_name);
  if (!e) return;
  Scene& sc = platform::scene();
  // Taken from the entry before parts_pic_tourou adds a picture to the same list; the entry
  // pointer is not used after that.
  Node rol_obj = sc.find(e->obj_getsize, "size_syusei/rol_obj");
  parts_pic_tourou(oya_pic_name, "基本", chara, rol_obj);
  Node main = sc.find(rol_obj, "main");
  chara.chara_parts_main_oya_dic.insert_or_assign("基本", main);
  chara.chara_parts_layer_dic.insert_or_assign("基本", main);
}

}  // namespace

std::shared_ptr<picture::chara_cach> chara_print(
    const std::string& oya_pic_name, int layer_no, const std::string& sotai_DB_meigi,
    const std::vector<std::string>& GENTEI_parts_list) {
  // A character or any other picture under that name goes first.
  if (pic::chk(oya_pic_name)) pic::del(oya_pic_name);
  // The new record has an empty sotai_mode, which lets the call of sotai_mode_chang at the end
  // pass its test for an unchanged mode.
  auto chara = std::make_shared<picture::chara_cach>();
  chara->GENTEI_parts_list = GENTEI_parts_list;
  chara->pic_name_oya = oya_pic_name;
  chara->sotai_DB_meigi = sotai_DB_meigi;

  Scene& sc = platform::scene();
  Node root = picture_templates::make("chara_set_mi");
  sc.set_name(root, oya_pic_name);
  sc.set_local_position(root, {0, 0, static_cast<float>(pic::keisan_layer(layer_no))});
  Node size_obj = sc.find(root, "zurasi_syusei/size_obj");

  // Both the record and the picture entry have to be listed before the tree is built, because the
  // steps below take only the container's name and look both up again.
  picture::pic_Zchara_cach_list.insert_or_assign(oya_pic_name, chara);
  picture::pic_cach e =
      picture::detail::new_entry(oya_pic_name, layer_no, "sprite_type", "sprite_type", "cha_mi");
  // The root carries position and scale, while the inner size_obj carries rotation, colour and the
  // size query. Paths searched later depend on this split: "zurasi_syusei" is looked up from
  // pic_obj, "size_syusei/rol_obj" from obj_getsize.
  e.group_obj = e.pic_obj = e.pic_obj_zahyou = e.pic_obj_scale = root;
  e.pic_obj_childe = e.pic_obj_rote = e.obj_getsize = e.pic_obj_color_obj = size_obj;
  e.pivot_type = 7;
  // The pivot is held twice, in the entry and in its data, and both must agree. sotai_mode_chang
  // applies the entry's value again once the body size is known.
  e.data->obj_c = root;
  e.data->pivot = 7;
  picture::detail::add_entry(std::move(e));

  std::shared_ptr<cls_db::motion_chara> mode = body_mode(sotai_DB_meigi, "通常");
  if (!mode) {
    // No part can be built: the container keeps its "基本" node only.
    kihon_node(oya_pic_name, *chara);
    if (!body_modes(sotai_DB_meigi))
      no_body_line(oya_pic_name, sotai_DB_meigi);
    else
      no_mode_line(oya_pic_name, sotai_DB_meigi, "通常");
    // The caller gets a valid record here too, so a failed body cannot be recognised by a null
    // result.
    return chara;
  }
  // The order matters: the tree creates the nodes, the layer step finds them in
  // chara_parts_layer_dic to set their depth, and the mode step puts pivots and pictures on them.
  oya_ko_parts_settei(oya_pic_name, mode->sotai_oyako_DB_meigi);
  parts_layer_settei(oya_pic_name, mode->sotai_layer_name);
  sotai_mode_chang(oya_pic_name, "通常");
  return chara;
}

void copy_chara_make(const std::string& new_pic_name, const std::string& moto_pic_name,
                     int layer_no, const std::vector<std::string>& GENTEI_parts_list) {
  // The source's record is taken first: a copy onto the source's own name replaces that record
  // and so never lists itself.
  std::shared_ptr<picture::chara_cach> moto = chara_detail::find(moto_pic_name);
  // An unknown source ends the call without a debug line and without touching a picture that
  // already has the new name.
  if (!moto) return;
  // The copy is built afresh from the source's body in mode "通常", with its own limited part list.
  // The source's present mode and temporary pictures are not carried over; the link passes on
  // later changes.
  chara_print(new_pic_name, layer_no, moto->sotai_DB_meigi, GENTEI_parts_list);
  auto& list = moto->rendou_pic_name_list;
  // Making the same copy again rebuilds its picture but keeps a single link, so a change of the
  // source is passed to it once.
  if (std::find(list.begin(), list.end(), new_pic_name) == list.end()) list.push_back(new_pic_name);
}

void oya_ko_parts_settei(const std::string& oya_pic_name, const std::string& oya_ko_DB_meigi) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara || !pic::chk(oya_pic_name)) {
    chara_detail::no_chara_line(oya_pic_name, " ");
    return;
  }
  // "基本" is built once whatever the set (an empty set name included).
  const bool kihon = chara->chara_parts_pic_data_dic.contains("基本");
  if (kihon && chara->sotai_oyako_DB_meigi == oya_ko_DB_meigi) return;
  // Stored before the set is looked up, so a repeated call with the same unknown set returns early
  // and does not write the debug line again.
  chara->sotai_oyako_DB_meigi = oya_ko_DB_meigi;
  if (!kihon) kihon_node(oya_pic_name, *chara);

  const auto* links = sotai_parts_oya_ko.find(oya_ko_DB_meigi);
  if (!links) {
    d::b("親子パーツの設定なし　素体モード:" + oya_ko_DB_meigi + " pic_name" + oya_pic_name +
             "　素体名" + oya_ko_DB_meigi,
         0);
    return;
  }
  Scene& sc = platform::scene();
  for (const cls_temp::DB_motion_oya_ko_cls& link : *links) {
    const std::string& ko = link.ko_parts_name;
    // A part is built once: a second link to it keeps the first.
    if (ko.empty() || chara->chara_parts_main_oya_dic.contains(ko)) continue;
    // A parent must come before its children in the set. If "手" under "腕" is listed before "腕"
    // itself, "腕" is not found yet and "手" hangs on "基本"; the later link for "腕" does not move it.
    const Node* oya_main = chara->chara_parts_main_oya_dic.find(link.oya_parts_name);
    if (!oya_main) oya_main = chara->chara_parts_main_oya_dic.find("基本");
    // Without "基本" there is nothing to attach to, and no later link could find a place either.
    if (!oya_main) break;
    // Copied by value, since the insert into the same table further down could move the entry
    // oya_main points to.
    Node parent = *oya_main;
    Node inst = picture_templates::make("chara_set_mi_ko");
    sc.set_name(inst, ko);
    // Each part is a chain of nodes. The outer one takes the pivot offset, "ugoki" is the
    // registered picture that motions turn and shift, "main" undoes the offset and carries the
    // child parts, and "layer" holds the depth.
    chara->chara_parts_zurasi_dic.insert_or_assign(ko, inst);
    Node ugoki = sc.find(inst, "ugoki");
    parts_pic_tourou(oya_pic_name, ko, *chara, ugoki);
    chara->chara_parts_main_oya_dic.insert_or_assign(ko, sc.find(ugoki, "main"));
    chara->chara_parts_layer_dic.insert_or_assign(ko, sc.find(ugoki, "main/layer"));
    sc.set_parent(inst, parent);
  }
}

std::string parts_pic_tourou(const std::string& oya_pic_name, const std::string& parts_name,
                             picture::chara_cach& chara, Node object) {
  const std::string name = oya_pic_name + "_" + parts_name;
  Scene& sc = platform::scene();
  // Another picture under that name goes; the node registered again keeps its objects.
  if (const picture::pic_cach* old = picture::pic_cach_list.find(name);
      old && old->group_obj != object)
    pic::del(name);
  picture::pic_cach e = picture::detail::new_entry(name, 0, "sprite_type", "sprite_type", "sprite");
  e.group_obj = e.pic_obj = e.pic_obj_childe = e.pic_obj_zahyou = e.pic_obj_scale =
      e.pic_obj_color_obj = e.pic_obj_rote = e.obj_getsize = object;
  e.pivot_type = 0;
  // The picture data starts from the node's present position, so that the entry and the scene
  // agree from the beginning.
  Vec3 at = sc.local_position(object);
  e.data->obj_c = object;
  e.data->x = at.x;
  e.data->y = at.y;
  picture::detail::add_entry(std::move(e));

  // The container is looked up only after add_entry, which changes the list being searched. The
  // name goes into its ko_pic once, even if the part is registered again.
  if (picture::pic_cach* oya = picture::pic_cach_list.find(oya_pic_name);
      oya && !oya->ko_pic.contains(name)) {
    picture::pic_cach copy = *oya;
    copy.ko_pic.insert_or_assign(name, name);
    *oya = std::move(copy);
  }
  // This table is how get_parts_pic_name and the motion player recognise a part. Its "基本" entry
  // also tells oya_ko_parts_settei that the base node exists.
  chara.chara_parts_pic_data_dic.insert_or_assign(parts_name, name);
  return name;
}

void parts_layer_settei(const std::string& oya_pic_name, const std::string& layer_DB_meigi) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara || !pic::chk(oya_pic_name)) {
    chara_detail::no_chara_line(oya_pic_name, " ");
    return;
  }
  // A new record holds an empty set name, so an empty name returns here without a debug line.
  // Since the name is stored before the lookup, an unknown set is reported once and not on each
  // repeated call.
  if (chara->sotai_layer_DB_meigi == layer_DB_meigi) return;
  chara->sotai_layer_DB_meigi = layer_DB_meigi;
  const auto* layers = parts_layer_dic.find(layer_DB_meigi);
  if (!layers) {
    d::b("えらー！ 存在しないレイヤー部位名　" + layer_DB_meigi + " ", 1);
    return;
  }
  Scene& sc = platform::scene();
  for (const auto& [part, layer] : *layers) {
    const Node* node = chara->chara_parts_layer_dic.find(part);
    // The set may name parts this character's tree does not have; they are passed over.
    if (!node) continue;
    Vec3 at = sc.local_position(*node);
    // Only the depth changes. The x and y of the node are written back as they were.
    sc.set_local_position(*node, {at.x, at.y, static_cast<float>(pic::keisan_layer(layer))});
  }
}

void sotai_mode_chang(const std::string& oya_pic_name, const std::string& sotai_mode) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    d::b("素体変更エラー　親がいない" + oya_pic_name + " % " + sotai_mode, 1);
    return;
  }
  // This also stops characters that are linked to each other from calling back and forth: the mode
  // is stored before the links are visited, so the second visit to a character returns here.
  if (chara->sotai_mode == sotai_mode) return;
  const std::string body = chara->sotai_DB_meigi;
  if (!body_modes(body)) {
    no_body_line(oya_pic_name, body);
    return;
  }
  std::shared_ptr<cls_db::motion_chara> mode = body_mode(body, sotai_mode);
  if (!mode) {
    no_mode_line(oya_pic_name, body, sotai_mode);
    return;
  }
  // A mode without a layer name leaves the one of the former mode in force.
  if (!mode->sotai_layer_name.empty()) chara->sotai_layer_name = mode->sotai_layer_name;

  const std::string& set = mode->sotai_zahyou_DB_meigi;
  if (const auto* points = sotai_zahyou.find(set)) {
    Scene& sc = platform::scene();
    const platform::Vec2* size = sotai_gazou_size.find(set);
    // A set with points but no size or shift falls back to a default Vec2, so values of the former
    // mode do not linger.
    chara->chara_size = size ? *size : platform::Vec2{};
    const platform::Vec2* shift = sotai_zurasi_zahyou.find(set);
    if (const picture::pic_cach* e = picture::pic_cach_list.find(oya_pic_name)) {
      Node zurasi = sc.find(e->pic_obj, "zurasi_syusei");
      platform::Vec2 s = shift ? *shift : platform::Vec2{};
      sc.set_local_position(zurasi, {s.x, s.y, 0});
    }
    for (const auto& [part, point] : *points) {
      const Node* zurasi = chara->chara_parts_zurasi_dic.find(part);
      if (!zurasi) continue;
      // A point is x, y and an optional flag, and short lists are filled with 0. {30, -12} puts
      // the outer node at (30, -12) and "main" at (-30, 12), so the two cancel out while turning
      // happens about (30, -12). With {30, -12, 1} "main" stays at (0, 0) and the images are
      // relative to the pivot.
      float x = point.size() > 0 ? static_cast<float>(point[0]) : 0;
      float y = point.size() > 1 ? static_cast<float>(point[1]) : 0;
      bool b = point.size() > 2 && point[2] != 0;
      place_xy(*zurasi, x, y);
      if (const Node* main = chara->chara_parts_main_oya_dic.find(part))
        place_xy(*main, b ? 0 : -x, b ? 0 : -y);
    }
    // The container's pivot needs its size: placed again now that the size is known, so the
    // drawing matches what the queries report for it.
    if (const picture::pic_cach* e = picture::pic_cach_list.find(oya_pic_name))
      pic::pivot(oya_pic_name, e->pivot_type);
  } else {
    // Missing coordinates do not stop the change: positions stay as they are, and the mode is
    // still stored and its pictures placed.
    d::b("素体変更エラー　素体の座標がない" + oya_pic_name + " % " + set + "（" + sotai_mode + "）",
         1);
  }

  // Must come before sotai_chang, which reads the mode from the record to choose the pictures.
  chara->sotai_mode = sotai_mode;
  sotai_chang(oya_pic_name, body);
  for (const std::string& link : chara_detail::linked(*chara)) sotai_mode_chang(link, sotai_mode);
}

void sotai_chang(const std::string& oya_pic_name, const std::string& sotai_DB_meigi) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    d::b("素体変更エラー　親がいない" + oya_pic_name + " % " + sotai_DB_meigi, 1);
    return;
  }
  if (!body_modes(sotai_DB_meigi)) {
    no_body_line(oya_pic_name, chara->sotai_DB_meigi);
    return;
  }
  // The body comes from the argument but the mode from the record, so the record's mode has to be
  // set before this call.
  std::shared_ptr<cls_db::motion_chara> mode = body_mode(sotai_DB_meigi, chara->sotai_mode);
  if (!mode) {
    d::b("素体変更エラー　モード名がDBにない" + oya_pic_name + " % " + chara->sotai_DB_meigi + "(" +
             sotai_DB_meigi + "):素体モード：" + chara->sotai_mode,
         1);
    return;
  }
  // One by one, so that one bad entry does not stop the others.
  for (const cls_temp::chara_parts_data& part : mode->parts_data_list)
    chara_parts_set_one(oya_pic_name, {part}, 0, nullptr);
  // Sets of the same name are replaced; sets brought by an earlier mode under other names remain
  // available.
  for (const auto& [name, set] : mode->itizi_gazou_DIC)
    chara->itizi_gazou_DIC.insert_or_assign(name, set);
  for (const auto& [key, anime] : mode->anime_set_dic) {
    // Entries are merged by command. If the record has "基本" and "A" and the mode brings "A" and
    // "B", the old "基本" stays, "A" is replaced and "B" is added. The temporary patterns of an
    // existing entry are left alone.
    if (cls_temp::motion_DB_data_one_anime* now = chara->parts_pic_anime.find(key)) {
      for (const auto& [meirei, pattern] : anime.pattern_data_dic)
        now->pattern_data_dic.insert_or_assign(meirei, pattern);
    } else {
      chara->parts_pic_anime.insert_or_assign(key, anime);
    }
  }
}

// The last parameter has no effect. Failure gives an empty string plus a debug line, so a caller
// that expects unknown names should test chara_parts_pic_data_dic first, as move_parts does.
std::string get_parts_pic_name(const std::string& oya_pic_name, const std::string& parts_name,
                               int /*ugoki_type*/) {
  std::shared_ptr<picture::chara_cach> chara = chara_detail::find(oya_pic_name);
  if (!chara) {
    d::b("キャラの回転部位取得エラー　親なし" + oya_pic_name + " bui" + parts_name, 1);
    return "";
  }
  const std::string* name = chara->chara_parts_pic_data_dic.find(parts_name);
  if (!name) {
    d::b("キャラの回転部位取得エラー　部位名がない" + oya_pic_name + "  bui" + parts_name, 1);
    return "";
  }
  return *name;
}

}  // namespace grotto::chara_mo
