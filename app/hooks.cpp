#include "app/hooks.hpp"

#include "adv_menus/adv_menu_photo.hpp"
#include "adv_menus/adv_old_menu.hpp"
#include "adv_menus/play_text_menu.hpp"
#include "adv_menus/save_sentaku.hpp"
#include "app/main_start.hpp"
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/ui/battele_folder_sentaku.hpp"
#include "battle/ui/battele_player.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa.hpp"
#include "battle/view/battele_print.hpp"
#include "core/d.hpp"
#include "core/g.hpp"
#include "core/start_sc.hpp"
#include "core/sub.hpp"
#include "data/cls_temp.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "devtools/test.hpp"
#include "flow/doukutu_menu.hpp"
#include "flow/op_sentaku.hpp"
#include "flow/tyutoriau.hpp"
#include "input_ui/key_end.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/key_get_offered.hpp"
#include "input_ui/pic_msg.hpp"
#include "input_ui/text_log.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/pic_effect.hpp"
#include "picture/pic_extras.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "picture/picture_syori.hpp"
#include "platform/runtime/process.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/window/window.hpp"
#include "sound/sound.hpp"

namespace grotto::app {

namespace {

// The last link of the start-up chain: an op_sentaku lives as long as its flow.
platform::Task<void> start_up_choice() {
  op_sentaku choice;
  co_await choice.start_main();
}

}  // namespace

void install_battle_screen(bool drawing) {
  battele_print_base::hooks.make = nullptr;
  if (!drawing) return;
  battele_print_base::hooks.make = [](const std::string& pic_name_main, int layer_no_main) {
    return std::static_pointer_cast<battele_print_base>(
        std::make_shared<battele_print>(pic_name_main, layer_no_main));
  };
}

void install_battle_player(bool drawn_turn) {
  battele::hooks.sousa = drawn_turn ? battele_sousa::sousa : battele_sousa::jidou;
  // Where no one clicks, the tutorial lessons' pages pass by themselves.
  battele_player_sub::jidou_okuri = !drawn_turn;
}

void install_hooks() {
  // The battle's player interface: the folder choice screen (a silent pick where the battle
  // screen draws nothing). The player's turn is the drawn one (install_battle_player keeps the
  // automatic player where no one can click); the tutorial battles' lessons run.
  battele::hooks.folder_sentaku = battele_folder_sentaku::hook;
  battele::hooks.sousa = battele_sousa::sousa;
  battele::hooks.tyuto_riaru_foloder_iziri_first =
      battele_player_sub::tyuto_riaru_foloder_iziri_first;
  // The player-side screen's picture tutorials.
  battele_player::hooks.kani_main = tyutoriau::kani_main;
  start_sc::hooks.main_start = main_start::main;
  // The start-up choice: the backing picture and the title, over and over.
  start_sc::hooks.title = start_up_choice;
  // The developer test entry the start-up choice awaits on every start.
  op_sentaku::hooks.test_main = [] {
    return []() -> platform::Task<void> {
      test entry;
      co_await entry.main();
    }();
  };
  // The battle database and then the derived picture tables, after the chain loaded the tables.
  start_sc::hooks.DB_tuika = [] { DB_tuika::DB_syoki_data(); };
  start_sc::hooks.DB_tuika_temp = [] { DB_tuika_temp::DB_syoki_data(); };
  // The battle database's script check compiles with the battle rules' compiler.
  DB_tuika::hooks.syori_kouka_data_get = battele_syori::syori_kouka_data_get;
  // The soft reset clears every picture that is not flagged to stay.
  start_sc::hooks.all_end = picture::all_end;
  // The records of data/ that ask the picture layer: sizes and a character's part animations.
  cls_temp::hooks.pic_size = [](const std::string& name, int gazou_type, int oya_FLAG) {
    return pic_get().size(name, gazou_type, oya_FLAG);
  };
  cls_temp::hooks.chara_parts_anime =
      [](const std::string& oya_pic_name,
         const std::function<void(cls_temp::motion_DB_data_one_anime&)>& each) {
        const auto* chara = picture::pic_Zchara_cach_list.find(oya_pic_name);
        if (!chara || !*chara) return false;
        for (auto& [key, anime] : (*chara)->parts_pic_anime) each(anime);
        return true;
      };
  // What the screen size service asks the window.
  g::screen_hooks.set_resolution = [](int w, int h, bool full) {
    if (platform::Window* win = platform::Window::current()) win->set_mode(w, h, full);
  };
  g::screen_hooks.safe_area = [] {
    int w = 1280, h = 720;
    if (platform::Window* win = platform::Window::current()) win->safe_area(&w, &h);
    return platform::Vec2{static_cast<float>(w), static_cast<float>(h)};
  };
  g::screen_hooks.display_resolution = [] {
    int w = 1280, h = 720;
    if (platform::Window* win = platform::Window::current()) win->display_resolution(&w, &h);
    return platform::Vec2{static_cast<float>(w), static_cast<float>(h)};
  };
  // The backlog's string in a slot save, and the in-play menu of each scene player.
  save_adv::hooks.log_save_str = [] { return text_log::log_save_str(); };
  play_text_menu_kiso::hooks.make = [] { return std::make_shared<play_text_menu>(); };
  // The special choice of special staging.
  adv_menu_photo_kiso::hooks.tokusyu_sentaku = adv_menu_photo::tokusyu_sentaku;
  // The hub's save and load screen, and the faces of its records on the slots.
  doukutu_menu::hooks.save_sentaku = [](int sentaku_type) -> platform::Task<int> {
    save_sentaku screen;
    screen.sentaku_type = sentaku_type;
    co_await screen.main();
    co_return screen.game_end_FLAG;
  };
  save_sentaku::hooks.kao_giura_syutoku = doukutu_menu::kao_giura_syutoku;
  // The message window's system menu.
  pic::msg_hooks.adv_old_menu = [](int opthin_flag) -> platform::Task<std::string> {
    adv_old_menu menu;
    co_await menu.main(opthin_flag);
    co_return menu.kaeri.kekka;
  };
  // The cancel button's click-box entry comes from the input layer.
  pic::extras_hooks.click_box_list_ko = key_get::click_box_list_ko;
  // The debug key watcher's sound.
  save::hooks.se = [](const std::string& DBname) { sound::se(DBname); };
  // The key pause of the speed-line check.
  pic_effect::hooks.key_pause = [](std::string setumei) { return key_end::w(std::move(setumei)); };
  // Programs a developer tool started end on their own; each frame reaps those that ended, so
  // none stays a zombie until the game quits.
  platform::runtime().scheduler.add_frame_handler([] { platform::reap_finished_processes(); });
  // F5 in a debug run requests a soft reset; it runs before the reset watch of the same frame.
  platform::runtime().scheduler.add_frame_handler([] {
    if (platform::runtime().debug && platform::runtime().input.key_down("F5")) g::reset_flag = 1;
  });
}

std::vector<platform::InputScript::OfferedBox> offered_boxes() {
  std::vector<platform::InputScript::OfferedBox> out;
  const pic_get get;
  for (const key_get_offered::wait_boxes& wait : key_get_offered::running()) {
    for (const sub::click_box& box : wait.boxes) {
      if (!box) continue;
      const std::string picture = sub::GET_hensu_dic(*box, "配列NO", "");
      if (!pic::chk(picture)) continue;
      const platform::Vec3 centre = get.zahyou(picture, 0, 0, 0, 0, 1);
      // The desktop build reads the pointer 5 units lower (sub::mouse_zahyou).
      const float lift = d::andoro_flag > 0 ? 0.0f : 5.0f;
      out.push_back({picture, sub::GET_hensu_dic(*box, "左クリック", ""), centre.x, centre.y + lift,
                     wait.id});
    }
  }
  return out;
}

}  // namespace grotto::app
