/*
 * Runs a player-side choice screen as one coroutine. main links the helper object to this screen
 * and its battle, takes its layers above all that is drawn, awaits the tutorial of the current
 * turn and then reads input without end. The owner must set bt and pt before main starts. Picture
 * names are kept by group in pic_name_list_dic, from which end deletes them.
 */
#include "battle/ui/battele_player.hpp"

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "core/d.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"

namespace grotto {

void battele_player::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

void battele_player::add_pic_name_dic(const std::string& titile, const std::string& pic_name) {
  ensyutu_TAISYOU_pic_name_dic.insert_or_assign(titile, pic_name);
}

std::string battele_player::turn_tyuto(int now_turn) {
  switch (now_turn) {
    case 1: return "00カード選択";
    case 2: return "02カード";
    case 3: return "03SP";
    case 4: return "04リチャージ";
    default: return "";
  }
}

platform::Task<void> battele_player::main() {
  // 1.
  pl_sub = std::make_shared<battele_player_sub>();
  pl_sub->bt = bt;
  pl_sub->pl = this;
  // 2.
  layer_no_kiso = pic::get.max_layer() + 10;
  pic_name_kiso = (pt ? pt->pic_name_kiso : std::string()) + "_プレイヤー選択";
  const platform::Vec3 corner = pic::get.zahyou(pic_name_kiso + "_プレイヤー枠", 1, 0, 0, 0, 1);
  panel_wnidou_hidari_ue = {corner.x, corner.y};
  kiso_zahyou = {80, 10};
  // 3.
  if (const std::string row = turn_tyuto(bt ? bt->now_turn : 0); !row.empty()) {
    if (hooks.kani_main)
      co_await hooks.kani_main(row);
    else
      d::b("battele_player: 絵のチュートリアルが繋がっていません：" + row);
  }
  // 4.
  const std::string cursor = "選択一覧_カーソル";
  // The group must exist before the next line, which dereferences the result of find.
  dic_chk(cursor);
  pic::del(*pic_name_list_dic.find(cursor));
  pic_name_list_dic.insert_or_assign(cursor, {});
  // 5. Only a cancellation ends the loop.
  key_get key = key_get::key(0);
  for (;;) {
    key.get_key_type(-1);
    key.hidari_click = "クリア";
    key.migi_click = "ヘルプ表示";
    co_await key.get(sub::click_box_table{});
    // The same key object serves every pass, so its list is emptied to keep one pass out of the
    // next.
    key.mausu_gasane_out_list.clear();
  }
}

platform::Task<void> battele_player::end(float) {
  for (const auto& [name, list] : pic_name_list_dic) pic::del(list);
  co_return;
}

}  // namespace grotto
