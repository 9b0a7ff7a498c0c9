/*
 * Builds the lasting pictures of the battle screen and enters their names in lists held by the
 * screen and by each combatant's picture record. The camera comes first, because the figures enter
 * themselves in its follow list and are silently left out while no camera set exists. A figure is
 * then built, its panel position stored, and its panel drawn at that position. The figure's build
 * empties the combatant's name lists and the panel's build appends to one of them, so the figure
 * must precede the panel. The last steps of a panel replace its provisional gauge values with the
 * combatant's real ones.
 */
#include "battle/view/battele_print_kiso.hpp"

#include <algorithm>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_const.hpp"
#include "battle/view/hp_gazi.hpp"
#include "core/d.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "picture/camera_sub.hpp"
#include "picture/chara_mo_chara.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/kani_mask_group_cls.hpp"
#include "picture/pic.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/texture.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {

platform::Vec2 point(const std::string& name, int pivot) {
  platform::Vec3 p = pic::get.zahyou(name, pivot, 0, 0, 0, 1);
  return {p.x, p.y};
}

void place(const std::string& name, platform::Vec2 at) { pic::idou(name, at.x, at.y, 0, 0, 0); }

// An invisible box (no alpha) of the given pivot, place and size.
void marker(const std::string& name, int pivot, platform::Vec2 at, float w, float h, int layer) {
  dorrow::dorrow_set z;
  z.pivot = pivot;
  z.x = at.x;
  z.y = at.y;
  z.size_x = w;
  z.size_y = h;
  dorrow::pic_box(name, z, layer, 10);
  pic::alpha(name, 0, 0, 0, 0);
}

// The canvas shows the camera's texture on 2 x its base size canvas units, one unit a screen
// pixel: a larger texture is only scaled down again. The camera renders at the shown size,
// 1280 x 1280 rather than the 2048 x 2048 of the standard view; the renderer then draws only the
// band of it the screen shows, and of that only where the figures moved.
void fit_camera_texture(const camera_sub::camera_set& c_set) {
  const std::shared_ptr<camera_sub::camera_cach>* cam =
      camera_sub::camera_cach_list.find(c_set.camera_pic_name);
  const camera_sub::rawImage_cach* raw = camera_sub::rawImage_cach_list.find(c_set.kanvas_pic_name);
  // Without both cache records there is nothing to resize, and the camera keeps the texture it
  // already has.
  if (!cam || !*cam || !raw) return;
  // A base size of 640 gives an edge of 1280, unless the platform's limit is smaller.
  const int edge = std::min(2 * c_set.kihon_camera_size, platform::max_render_texture_edge);
  // A texture that is already this narrow or narrower is kept, so the function only ever shrinks
  // one. Only the width is compared.
  if (edge <= 0 || ((*cam)->outputRenderTexture && (*cam)->outputRenderTexture->width() <= edge))
    return;
  platform::Scene& sc = platform::scene();
  auto* camera = sc.get<platform::Camera>((*cam)->camera_com);
  auto* image = sc.get<platform::UiRawImage>(raw->Raw_obj);
  // Both components are checked before the old texture is released, so an early return leaves
  // camera and image on the texture they shared.
  if (!camera || !image) return;
  platform::TextureRef texture = platform::Texture::render_target(edge, edge);
  if ((*cam)->outputRenderTexture) (*cam)->outputRenderTexture->release();
  (*cam)->outputRenderTexture = texture;
  // Cache record, camera and raw image must all change to the new texture together; otherwise the
  // image would show one that the camera no longer draws into.
  camera->target = texture;
  image->texture = texture;
}

void add_once(std::vector<std::string>& list, const std::string& name) {
  if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
}

}  // namespace

void battele_print_kiso::start_UP() {
  // The reset must come before camera_sengen, which adds the battle offset to main_camera_y in
  // place and relies on finding the fresh value there.
  battele_print_const::zahyou = battele_print_const::zahyou_data{};
  camera_sengen();
}

void battele_print_kiso::camera_sengen() {
  std::vector<std::string>& list = pt->list_new("カメラ設定");
  // Replacing the camera data also drops the old follow list, so figures registered before this
  // point must register again.
  pt->camera_data = battele_print_base::cls_camera{};
  auto c_set = std::make_shared<camera_sub::camera_set>();
  c_set->kihon_pic_name = "戦闘メインカメラ";
  c_set->mask_DB_name = "1280720";
  c_set->yohaku_size = 100;
  c_set->saitei_size = 400;
  c_set->layer_no_kiso = pt->layer_no_kiso + battele_print_const::layer_no_s::main;
  pt->camera_data.c_set = c_set;
  // The camera and canvas names are read from c_set only after this call; nothing in this function
  // assigns them, and fit_camera_texture looks its records up by them.
  camera_sub::kihon_set(*c_set);
  fit_camera_texture(*c_set);
  pt->camera_data.main_camera_pic_name = c_set->camera_pic_name;
  pt->camera_data.main_kanvas_pic_name = c_set->kanvas_pic_name;
  add_once(list, c_set->camera_pic_name);
  add_once(list, c_set->kanvas_pic_name);

  auto& z = battele_print_const::zahyou;
  z.main_camera_x = c_temp::yoko_size / 2 + z.battele_zurasi_x;
  // Unlike x, which is computed afresh from the screen width, y builds on its own former value: a
  // second run without the reset in start_UP would add the offset twice.
  z.main_camera_y = z.main_camera_y + z.battele_zurasi_y;
  pic::idou(c_set->camera_pic_name, z.main_camera_x, z.main_camera_y, 0, 0, 0);
  pic::idou(c_set->kanvas_pic_name, 640, z.main_kanvas_y, 0, 0, 0);
}

void battele_print_kiso::camera_tuizui_Touroku_SET(const std::string& pic_name) {
  if (!pt->camera_data.c_set) return;
  // Rebuilding a figure registers the same names again, and add_once keeps them from being
  // followed twice.
  add_once(pt->camera_data.c_set->tuidui_pic_name_list, pic_name);
}

void battele_print_kiso::chara_kiso(int p) {
  auto c = pt->bt->get_chara(p);
  if (!c->chara_pic) pt->make_chara_pic(*c);
  auto& cp = *c->chara_pic;
  const auto& z = battele_print_const::zahyou;
  std::vector<std::string>& L = pt->list_new(cp.pic_kihon.chara.pic_list_name);
  // The panel's names are appended to pic_name_list later by status_kiso, so rebuilding only the
  // figure loses them from that list.
  cp.pic_name_list = {};
  cp.pic_chara_list = {};
  // Each name goes into three lists. pic_chara_list is the one the chara_idou methods move, which
  // is how the marker boxes travel with the figure.
  auto record = [&](const std::string& name) {
    L.push_back(name);
    cp.pic_name_list.push_back(name);
    cp.pic_chara_list.push_back(name);
  };

  const std::string& Sc = cp.pic_kihon.chara.pic_name_kihon;
  const std::string M = Sc + "_メインキャラ";
  cp.oya_cach = chara_mo::chara_print(M, battele_print::chara_layer_no_GET(cp), cp.main_sotai_name, {});
  pic::pivot(M, 7);
  record(M);
  cp.chara_pic_name = M;
  // Costume parts are applied in list order, and empty entries are skipped.
  for (const std::string& sotai : cp.chara_stotai_list)
    if (!sotai.empty()) chara_mo::sotai_chang(M, sotai);
  if (cp.oya_cach)
    cp.oya_cach->voice_sound_ID_name =
        "戦闘ボイス" + pt->pic_name_kiso + "_" + platform::number_text(static_cast<double>(p));

  pt->pt_sub.get_motin_data(*c);

  const int hanten = c->zinei == 1 ? 1 : 0;
  pt->pt_sub.hanten_syori(p, hanten);
  // The starting flip and, below, the starting position and size are kept in the record next to
  // the live values.
  cp.syoki_hanten_flag = hanten;
  camera_tuizui_Touroku_SET(M);

  // Both sides share the stage offset and differ only in x, so opponents start 400 apart.
  const platform::Vec2 at = {z.battele_zurasi_x + (c->zinei == 1 ? -200.0f : 200.0f),
                             z.battele_zurasi_y + z.battele_chara_zurasi_y};
  place(M, at);
  cp.syoki_zahyou = at;

  const DB_tuika::class_db_data* cd = DB_tuika::class_db_data_dic.find(c->status.class_id);
  // The class's picture size is halved: 100 becomes 50. A class without a record counts as 100 x
  // 100.
  const platform::Vec2 gura = cd ? cd->gura_size : platform::Vec2{100, 100};
  const platform::Vec2 size = {gura.x * 50 / 100, gura.y * 50 / 100};
  pic::size(M, size.x, size.y, 0, 0);
  cp.chara_size_hosei = size;

  // The feet are read only now, after the figure has been placed and sized, since the markers are
  // set from its final outline.
  const platform::Vec2 feet = point(M, 7);
  cp.zoom_pic_name = Sc + "_カメラズーム位置";
  marker(cp.zoom_pic_name, 0, {feet.x, feet.y - 20}, 20, 20, 0);
  record(cp.zoom_pic_name);
  cp.tyuou_pic_name = Sc + "_中央";
  marker(cp.tyuou_pic_name, 0, point(M, 0), 20, 20, 0);
  record(cp.tyuou_pic_name);
  cp.asimoto_pic_name = Sc + "_足元";
  marker(cp.asimoto_pic_name, 0, feet, 20, 20, 0);
  record(cp.asimoto_pic_name);
  const platform::Vec2 wh = pic::get.size(M, 0, 1);
  // The standing room is half the shown width plus 10, so a figure 200 wide claims 110.
  // chara_idou_OTAgai_sekkin subtracts the room of both figures from their distance.
  cp.menomae_effect_size = cp.menomae_tatiiti_size = {wh.x * 0.5f + 10, wh.y};
  const std::string camera_feet = Sc + "_足元_カメラ";
  marker(camera_feet, 0, {feet.x, feet.y - 60}, 20, 20, 0);
  record(camera_feet);
  camera_tuizui_Touroku_SET(camera_feet);

  // The damage-text loop ends at once for a combatant without a picture record, so it is started
  // after the record exists.
  pt->zikkou_sub.chara_msg_col_start(p);
}

void battele_print_kiso::chara_stuts_zahyou_get(int p) {
  auto c = pt->bt->get_chara(p);
  if (!c->chara_pic) pt->make_chara_pic(*c);
  // status_kiso reads this position, as does chara_msg_ST, so it has to be stored before either
  // runs; without it both fall back to (0, 0).
  c->chara_pic->status_pic.stetas_zahyou_dic = {};
  c->chara_pic->status_pic.stetas_zahyou_dic.insert_or_assign(
      "ステータス基本", c->zinei == 1 ? platform::Vec2{120, 625} : platform::Vec2{1165, 115});
}

void battele_print_kiso::status_kiso(int p) {
  auto c = pt->bt->get_chara(p);
  if (!c->chara_pic) pt->make_chara_pic(*c);
  auto& cp = *c->chara_pic;
  auto& st = cp.status_pic;
  const int B = pt->layer_no_kiso;
  const bool side1 = c->zinei == 1;
  st.pic_name_list = {};
  std::vector<std::string>& S = pt->list_new(cp.pic_kihon.stats.pic_list_name);
  st.hp_gaze_data = {};
  auto& g = st.hp_gaze_data;
  const platform::Vec2* found = st.stetas_zahyou_dic.find("ステータス基本");
  const platform::Vec2 P = found ? *found : platform::Vec2{0, 0};
  const std::string& Ss = cp.pic_kihon.stats.pic_name_kihon;
  // The flip for side 1 is optional because the HP number must stay readable: it is recorded with
  // false.
  auto record = [&](const std::string& name, bool mirrored) {
    S.push_back(name);
    cp.pic_name_list.push_back(name);
    if (mirrored && side1) pic::hanten(name, 1);
  };
  auto sprite = [&](const std::string& name, const std::string& path, int layer) {
    picture::print(name, path, layer);
    record(name, true);
    place(name, P);
  };
  auto image = [&](const std::string& name, const std::string& path, int layer, bool dark) {
    picture::pic_image(name, path, layer);
    if (dark) pic::color(name, 20, 20, 20, 0, 0, 0);
    record(name, true);
    place(name, P);
  };
  // The layers rise in steps of two: base 3000, frame 3002, darkened gauge beds 3004, rear HP
  // gauge 3006, front gauges 3008, number 3010.
  const std::string dir = "asset/pic/battele/HPGazi/";
  sprite(Ss + "ステータス下地", dir + "下地", B + 3000);
  sprite(Ss + "ステータス外枠", dir + "ゲージ外枠", B + 3002);
  image(Ss + "ステータスHP下地", dir + "HPゲージ減ったとき", B + 3004, true);
  g.HP_gazi_BACK_pic = Ss + "ステータスHP減少";
  image(g.HP_gazi_BACK_pic, dir + "HPゲージ_yamitane", B + 3006, false);
  g.HP_gazi_pic = Ss + "ステータスHPメイン";
  image(g.HP_gazi_pic, dir + "HPゲージ_yamitane", B + 3008, false);

  g.HP_mozi_pic = Ss + "ステータスHP数値";
  record(g.HP_mozi_pic, false);
  g.HP_mozi_pivot = side1 ? 6 : 8;
  g.HP_mozi_layer_no = B + 3010;
  // The number sits 70 lower in y than the panel's point and 10 to one side: a side 1 panel at
  // (120, 625) puts it at (110, 555), a side 0 panel at (1165, 115) at (1175, 45).
  g.HP_mozi_zahyou = {P.x + (side1 ? -10.0f : 10.0f), P.y - 70};
  g.HP_mozi_size = {125, 125};
  // Pivot, layer, place and size are filled in beforehand, since g is all that HP_suti_print
  // receives besides the text.
  pt->HP_suti_print(g, "1000");

  g.cls_hp_gazi = std::make_shared<hp_gazi>(0, g.HP_gazi_pic, g.HP_gazi_BACK_pic);
  g.cls_hp_gazi->start(100, 100, 100, 0);

  image(Ss + "ステータス闇減少", dir + "MPゲージ減ったとき", B + 3004, true);
  g.yami_gazi_pic = Ss + "ステータスメイン";
  image(g.yami_gazi_pic, dir + "MPゲージ", B + 3008, false);
  // The dark gauge has no rear picture, hence the empty name.
  g.cls_yami_gazi = std::make_shared<hp_gazi>(1, g.yami_gazi_pic, "");
  g.cls_yami_gazi->start(100, 0, 0, 0);

  // The face, masked by the round frame.
  if (st.kao_msk_group) pic::del(st.kao_msk_group->pic_name_list);
  st.kao_oya_pic_name = Ss + "_顔_MASK_oya";
  marker(st.kao_oya_pic_name, 0, {0, 0}, 0, 0, B + 3006);
  add_once(S, st.kao_oya_pic_name);
  add_once(cp.pic_name_list, st.kao_oya_pic_name);
  st.kao_msk_group = std::make_shared<cls_temp::kani_mask_group_cls>(st.kao_oya_pic_name, B + 3005);

  st.kao_mask_pic_name = Ss + "_顔_MASK";
  picture::print(st.kao_mask_pic_name, dir + "キャラ丸フレーム", B + 3005);
  pic::pivot(st.kao_mask_pic_name, 0);
  cp.pic_name_list.push_back(st.kao_mask_pic_name);
  add_once(S, st.kao_mask_pic_name);
  place(st.kao_mask_pic_name, P);
  st.kao_msk_group->add_mask(st.kao_mask_pic_name, 0.6f);

  // The mask group must exist by now: st_kao_print adds the face to it and leaves the face
  // unmasked if there is none.
  st_kao_print(*c, "");

  st.kao_st_clck_box = Ss + "_ステータス表示";
  marker(st.kao_st_clck_box, 0, P, 120, 120, B + 3000);
  S.push_back(st.kao_st_clck_box);
  cp.pic_name_list.push_back(st.kao_st_clck_box);

  // Old and current HP are the same value and the time is 0, so the gauge takes the real HP
  // without playing a change.
  pt->HP_PIC_kousin(p, c->status.max_hp, c->status.hp, c->status.hp, 0);
  pt->zyoutai_print(p, battele_zyoutai::GET_zyoutai_data_str(*c, 0));
}

void battele_print_kiso::st_kao_print(cls::battele::chara& c, const std::string&) {
  if (!c.chara_pic) return;
  auto& cp = *c.chara_pic;
  const std::string cell = db::data("クラス", c.status.class_id, "ステ顔グラ");
  // A class without a face entry leaves the panel as it is.
  if (cell.empty()) return;
  try {
    auto& st = cp.status_pic;
    const std::string name = cp.pic_kihon.stats.pic_name_kihon + "_顔";
    picture::print(name, "asset/pic/st_hyouzyou/" + cell, pt->layer_no_kiso + 3005);
    pic::pivot(name, 0);
    // The list must be present before the next line, which dereferences the lookup without a test.
    pt->dic_chk(cp.pic_kihon.stats.pic_list_name);
    add_once(*pt->pic_name_list_dic.find(cp.pic_kihon.stats.pic_list_name), name);
    add_once(cp.pic_name_list, name);
    st.kao_pic_name = name;
    if (c.zinei == 1) pic::hanten(name, 1);
    const platform::Vec2* P = st.stetas_zahyou_dic.find("ステータス基本");
    place(name, P ? *P : platform::Vec2{0, 0});
    if (st.kao_msk_group) st.kao_msk_group->add(name, 0);
  } catch (const std::exception&) {
    // A face that cannot be shown is only logged, so the rest of the panel and the battle carry
    // on.
    d::b("ひょうじょうえらーーーー１１１");
  }
}

}  // namespace grotto
