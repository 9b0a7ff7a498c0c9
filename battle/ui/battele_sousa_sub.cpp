#include "battle/ui/battele_sousa_sub.hpp"

#include "data/db.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/picture.hpp"

namespace grotto {

battele_sousa_sub::syousai_setumei_pic_data battele_sousa_sub::card_setumei_print(
    int folder_id, int card_id, const std::string& pic_name_kihon, int layer_no_kihon,
    platform::Vec2 kihon_zahyou_hidariue, int zinei, battele* bt) {
  (void)folder_id;
  (void)zinei;
  (void)bt;
  syousai_setumei_pic_data kekka;
  const std::string P = pic_name_kihon;
  const int L = layer_no_kihon;
  kekka.waku_pic_name = P + "_後ろ枠";
  picture::waku_print(kekka.waku_pic_name, L, 10);
  pic::pivot(kekka.waku_pic_name, 1);
  pic::idou(kekka.waku_pic_name, kihon_zahyou_hidariue.x, kihon_zahyou_hidariue.y, 0, 0, 0);
  pic::size(kekka.waku_pic_name, 550, 300, 0, 0);
  const std::string name = P + "_名前_文字", text = P + "_特殊効果_文字";
  picture::text_print(name, card_id >= 0 ? db::data("カード", card_id, "表示名") : "", L + 5, 1);
  pic::pivot(name, 1);
  pic::idou(name, kihon_zahyou_hidariue.x + 25, kihon_zahyou_hidariue.y - 25, 0, 0, 0);
  picture::text_print(text, card_id >= 0 ? db::data("カード", card_id, "説明") : "", L + 5, 1);
  pic::pivot(text, 1);
  pic::idou(text, kihon_zahyou_hidariue.x + 25, kihon_zahyou_hidariue.y - 80, 0, 0, 0);
  pic::size(text, 90, 90, 0, 0);
  kekka.pic_name_list = {name, text, kekka.waku_pic_name};
  return kekka;
}

}  // namespace grotto
