#include "script/play_text.hpp"

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/uni_col.hpp"
#include "data/play_text_com.hpp"
#include "data/save_g.hpp"
#include "picture/pic.hpp"
#include "platform/text/number_format.hpp"
#include "script/input_ui_stand_ins.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"
#include "script/play_text_menu.hpp"

namespace grotto {
namespace {

// The menu's flow keeps the menu alive until it ends.
platform::Task<void> run_menu(std::shared_ptr<play_text_menu> menu) {
  co_await menu->main();
}

}  // namespace

platform::Task<void> play_text::play(int main_layer_no) {
  file_iti_list = &save::adv.s_d.file_iti_list;
  SAVE_MAIN_ID = save_adv::get_ID();
  if (main_layer_no == -11111) main_layer_no = pic::get.max_layer() + 1000;
  if (pic_name_kiso.empty()) pic_name_kiso = "ADVピクチャ";
  layer_no_kiso = main_layer_no;

  now_msg = std::make_shared<msg>();
  now_msg->layer_no_kiso = layer_no_kiso + play_text_com::layer_no_s::msg_layer_no_kiso;
  now_msg->pic_name_kiso = pic_name_kiso + "メッセ";
  now_msg->kasoku_dic_titile = {"ADV加速"};
  now_msg->kasoku_OK_flag = 1;

  play_menu = play_text_menu::make();
  if (play_menu) {
    play_menu->pic_name_kiso = pic_name_kiso + "メニュー_";
    play_menu->layer_no_kiso = layer_no_kiso + 1000;
    play_menu->menu_type = menu_type;
    play_menu->now_msg = now_msg;
    uni_col::main(run_menu(play_menu));
  }

  do {
    d::b("最初から前", 0);
    now_play_load_end = 0;
    mastr_VOIDE_IDLE_ID_name = g::get_NOW_time_ID();
    file_iti_list->clear();
    if (!load_data_str.empty()) {
      // Restoring a slot comes with the full scene player.
      d::b("ロードはまだできません：" + load_data_str, 1);
      load_data_str.clear();
    } else if (auto first = play_text_com::make_play_data(play_text_file_path, load_goto)) {
      first->layer_no_kiso = layer_no_kiso;
      first->pic_name_kiso = pic_name_kiso;
      first->now_main_play = this;
      first->SAVE_MAIN_ID = SAVE_MAIN_ID;
      int at = save_adv::now_file_touroku(first->SAVE_ID, *file_iti_list);
      (*file_iti_list)[static_cast<std::size_t>(at)].now_data = first;
    }
    g::stop_watch.restart();

    while (now_play_load_end <= 0) {
      if (now_play_end > 0 || file_iti_list->empty()) {
        save_g::kidoku_save_syori();
        co_return;
      }
      now_yomikomi_file_list_iti = static_cast<int>(file_iti_list->size()) - 1;
      auto top = play_text_data::of(file_iti_list->back());
      if (!top) {  // an entry without an interpreter cannot play; drop it
        file_iti_list->pop_back();
        continue;
      }
      d::b("実行開始：" + top->file_name, 1);
      d::b("カウント:" + platform::number_text(static_cast<int>(file_iti_list->size())), 0);
      co_await top->play();
    }
  } while (now_play_load_end > 0);
}

void play_text::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

}  // namespace grotto
