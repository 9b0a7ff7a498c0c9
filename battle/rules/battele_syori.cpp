#include "battle/rules/battele_syori.hpp"

#include <cmath>
#include <vector>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_zyoutai.hpp"
#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "platform/text/number_format.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

// The field is one screen wide: combatants further than this from its centre are moved back.
constexpr float kGamenHaba = 1280;

std::string point_text(platform::Vec3 p) {
  return "(" + platform::number_text(p.x) + ", " + platform::number_text(p.y) + ", " +
         platform::number_text(p.z) + ")";
}

// The lead combatant of a side (its first position), or none.
std::shared_ptr<cls::battele::chara> lead(const battele& bt, int zinei) {
  const std::vector<int>* list = bt.zinei_chara_list.find(zinei);
  if (!list || list->empty()) return nullptr;
  const int iti = list->front();
  if (iti < 0 || static_cast<std::size_t>(iti) >= bt.chara_data_list.size()) return nullptr;
  return bt.chara_data_list[static_cast<std::size_t>(iti)];
}

struct titile_settei {
  const char* titile;
  int step_su;
  const char* bgm;
};

// Steps per turn and music of the titles that set them.
constexpr titile_settei titile_table[] = {
    {"チュートリアル1", 1, "チュートリアル_選択"}, {"チュートリアル2", 1, "チュートリアル_選択"},
    {"チュートリアル_ゴブリン", 2, "ゴブリン戦"},  {"チュートリアル_模擬戦", 2, "模擬戦"},
    {"チュートリアル_模擬戦_闇", 2, "模擬戦"},     {"ラストバトルショタ覚醒", 2, "ショタ覚醒"},
};

}  // namespace

battele_syori::battele_syori(battele* bt_data) : bt(bt_data) {
  if_han = std::make_shared<battele_syori_if>();
  if_han->bt = bt;
  if_han->bt_syori = this;
}

void battele_syori::zinei_syoki_data() {
  for (std::size_t i = 0; i < bt->chara_data_list.size(); ++i) {
    const int iti = static_cast<int>(i);
    std::vector<int>& list = bt->zinei_chara_list[bt->chara_data_list[i]->zinei];
    bool listed = false;
    for (int listed_iti : list) listed = listed || listed_iti == iti;
    if (!listed) list.push_back(iti);
  }
}

void battele_syori::titile_syoki_data() {
  const std::string& titile = bt->battele_titile;
  // 1. Background.
  std::string haikei = "asset/pic/batte_haikei/doukutu";
  if (titile == "チュートリアル1" || titile == "チュートリアル2" ||
      titile == "チュートリアル_模擬戦") {
    haikei = "asset/pic/batte_haikei/kusamura";
  }
  if (bt->pt) {
    bt->pt->haikei_main = haikei;
    bt->pt->haikei_asimoto = haikei + "_asimoto";
  }
  // 2. Steps per turn and music.
  for (const titile_settei& row : titile_table) {
    if (titile != row.titile) continue;
    bt->step_su = row.step_su;
    sound::bgm_set set;
    set.DB_name = row.bgm;
    sound::bgm(set, "戦闘BGM");
    break;
  }
  // 3. No defeat by darkness in the last battles.
  if (str::check(titile, "ラストバトル")) bt->yami_ARI_flag = 0;
}

void battele_syori::trun_START_syouhi(int sentou_iti) {
  (void)bt->get_chara(sentou_iti);
}

void battele_syori::trun_end_syouhi(int sentou_iti) {
  battele_zyoutai::trun_end_zyoutai_syouhi(*bt->get_chara(sentou_iti));
}

platform::Task<void> battele_syori::idou_modosu() {
  // 1. The leads of both sides and their pictures.
  const std::shared_ptr<cls::battele::chara> migi = lead(*bt, 0);
  const std::shared_ptr<cls::battele::chara> hidari = lead(*bt, 1);
  if (!migi || !hidari || !migi->chara_pic || !hidari->chara_pic) co_return;
  const auto& migi_pic = *migi->chara_pic;
  const auto& hidari_pic = *hidari->chara_pic;
  // 2. The centre of both feet pictures.
  const platform::Vec3 migi_asi = pic::get.zahyou(migi_pic.asimoto_pic_name, 9, 0, 0, 0, 0);
  const platform::Vec3 hidari_asi = pic::get.zahyou(hidari_pic.asimoto_pic_name, 9, 0, 0, 0, 0);
  const platform::Vec3 asimoto =
      pic::get.zahyou({migi_pic.asimoto_pic_name, hidari_pic.asimoto_pic_name}, 0);
  d::b("右足元座標：" + point_text(migi_asi));
  d::b("左元座標：" + point_text(hidari_asi));
  d::b("足元座標：" + point_text(asimoto));
  const float x = asimoto.x;
  d::b("足元座標　比較 " + platform::number_text(std::fabs(x)) + ">" +
       platform::number_text(kGamenHaba));
  // 3. Near enough to the centre.
  if (!(std::fabs(x) > kGamenHaba)) co_return;
  // 4. One screen width back, with the camera not following meanwhile.
  d::b("足元座標 いどうするよ？");
  const float idou = x >= 0 ? kGamenHaba : -kGamenHaba;
  const std::shared_ptr<camera_sub::camera_set> camera =
      bt->pt ? bt->pt->camera_data.c_set : nullptr;
  if (camera) camera->tuidui_off = 1;
  co_await wait::f();
  co_await wait::f();
  // 5. Every picture of both combatants, at once.
  for (const auto* chara_pic : {&migi_pic, &hidari_pic}) {
    if (!chara_pic->pic_chara_list.empty()) pic::idou(chara_pic->pic_chara_list, -idou, 0, 0, 0, 1);
  }
  if (camera) camera->tuidui_off = 0;
}

}  // namespace grotto
