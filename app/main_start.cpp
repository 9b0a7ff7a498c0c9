#include "app/main_start.hpp"

#include <algorithm>

#include "app/g_sikomi_col.hpp"
#include "core/asseting.hpp"
#include "core/d.hpp"
#include "core/d_dbg_data.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "picture/click_eff/click_kani_eff.hpp"
#include "picture/d_win_print.hpp"
#include "picture/dorrow.hpp"
#include "picture/masks/g_screen_size.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/input.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "platform/window/window.hpp"

namespace grotto::main_start {

namespace {

void overlay_flags(const std::string& pic_name) {
  if (picture::pic_cach* e = picture::pic_cach_list.find(pic_name)) {
    e->data->devac_pic_flag = 1;
    e->data->not_layer_get_flag = 1;
  }
}

// A debug overlay text at the right edge: empty on layer 1000, pivot 3, at (yoko_size, y),
// "XXXX", then layer 90000.
void overlay_text(const std::string& pic_name, float y) {
  picture::text_print(pic_name, "", 1000, 3);
  pic::pivot(pic_name, 3);
  pic::idou(pic_name, c_temp::yoko_size, y, 0, 0, 0);
  pic::text(pic_name, "XXXX");
  pic::set_layer(pic_name, 90000, 0);
  overlay_flags(pic_name);
}

std::string f2(float v) {
  return platform::fixed_text(v, 2);
}

}  // namespace

void build_flags(bool debug_build) {
  // 1. Build flags.
  if (d::main_debagu_flag != 1) {
    if (debug_build) {
      d::deb_brauza_flag = 1;
    } else {
      d::debag_flag = 0;
      d::deb_cmd_flag = 0;
      d::deb_brauza_flag = 0;
    }
  }
  // 2. A release run reads its assets from the bundles.
  if (!debug_build) d::asseting_flag = 1;
  // 3. The boot time names the log file of a run on bundles.
  if (d::asseting_flag == 1)
    d::kidou_time = platform::format_time("HH_mm_ss_yyyyMMdd", platform::runtime().clock.now());
}

std::vector<step> default_steps() {
  return {
      {1, [] { build_flags(platform::runtime().debug); }},
      {2, [] {}},  // with step 1: the asset flag
      {3, [] {}},  // with step 1: the boot time
      // 30 frames per second is the frame loop's pace.
      {4, [] { g::stop_watch.start(); }},
      {5, [] { c_temp::get_load_adoress(); }},
      {6, [] { file_cont::RIHNdae(); }},
      {7, [] { key_pad::start(); }},
      {8, [] { asseting::main_load(); }},
      {9, [] { key_get_groval::key_set(); }},
      {10, [] { save_g::main_load_syori(); }},
      {11,
       [] {
         save::adv = save_adv();
         save::adv_data = save_adv_data(0);
       }},
      {12, [] { save::ch_save_folder(); }},
      {13, [] { file_cont::escape_data_set(); }},
      {14, [] { uni_col::main(start_setteing_data(0)); }},
      {15, [] { key_get_st::start(); }},
      {16, [] { db::DB_ALL_GET_ODSTART(); }},
      {17, [] { g::sikomi_col(); }},
      {18, [] { (void)screen_shot(); }},
      {19,
       [] {
         // The desktop keeps no screen awake and has no touch effect.
         if (d::andoro_flag >= 1) uni_col::main(push_ensyutu());
       }},
      {20,
       [] {
         if (d::debag_flag == 0) return;
         // The debug key watcher runs on by itself; awaiting it would stop the chain here.
         uni_col::main(save::debung_key());
         d::dbg_data_yomi();
       }},
  };
}

std::function<void()> default_last_step() {
  return [] {
    g::screen_size();
    uni_col::main(d::win_print_start());
  };
}

platform::Task<void> main() {
  try {
    for (const step& s : steps) s.run();
  } catch (const std::exception& e) {
    // Only ordinary failures: a cancellation ends the chain. The line reaches the engine log
    // whatever the debug flag, and the run reports a failure.
    std::string line = "(<color=red>" + std::string(e.what()) + "</color>) ";
    d::b(line, 1);
    platform::log().mark_flow_failed();
  }
  if (last_step) last_step();
  co_return;
}

platform::Task<void> start_setteing_data(int /*a*/) {
  if (d::debag_flag == 1) {
    g::main_mono->start(maus_point());
    g::main_mono->start(now_time_print());
    g::main_mono->start(d::deb_printi_iee());
  }
  co_await d::stariting_msg();
  platform::log().info("ゲーム開始");
  save_g::kidoku_load_syori();
}

platform::Routine maus_point() {
  const std::string name = "座標表示用";
  overlay_text(name, 0);
  for (;;) {
    platform::Vec3 p = sub::mouse_zahyou();
    pic::text(name, platform::number_text(p.x) + "," + platform::number_text(p.y));
    co_await platform::next_step;
  }
}

platform::Routine now_time_print() {
  const std::string time_name = "経過時間表示用";
  const std::string fps_name = "fps表示用";
  overlay_text(time_name, 25);
  overlay_text(fps_name, 50);
  std::vector<float> samples;
  constexpr int period = 2;
  int last_phase = -1;
  int shown = 0;
  // The platform's duration of the last frame (g::flame_time lags a frame behind at the start).
  auto rate = [] {
    float t = platform::runtime().clock.frame_time();
    return t > 0 ? 1 / t : 0.0f;
  };
  for (;;) {
    float t = g::get_now_kidoutime();
    pic::text(time_name, f2(t));
    if (d::fps_print_flag == 1) {
      int phase = static_cast<int>(t) % period;
      if (last_phase == -1) {
        pic::text(fps_name, f2(rate()));
      } else {
        if (phase != 0) {
          shown = 0;
        } else if (shown == 0) {
          float sum = 0;
          for (float v : samples) sum += v;
          pic::text(fps_name, f2(samples.empty() ? 0 : sum / static_cast<float>(samples.size())));
          samples.clear();
          shown = 1;
        }
        if (phase != last_phase) samples.push_back(rate());
      }
      last_phase = phase;
    }
    co_await platform::next_step;
  }
}

platform::Task<void> screen_shot() {
  constexpr float fade_in = 1, hold = 1, fade_out = 1;
  const std::string folder = "screenshot/";
  const std::string kakutyousi = ".png";
  // Each run of the chain starts a watcher; the one before it stops here, or one press would
  // write a capture per soft reset.
  if (screen_shot_con) {
    screen_shot_con->cancel();
    std::erase(g::start_con_list, *screen_shot_con);
  }
  platform::CancellationSource con;
  g::start_con_list.push_back(con);
  screen_shot_con = con;
  for (;;) {
    co_await wait::f(con);
    const platform::InputState& in = platform::runtime().input;
    if (!in.any_key_down()) continue;
    std::vector<std::string> down;
    for (const std::string& name : platform::key_names())
      if (in.key_down(name)) down.push_back(name);
    for (const std::string& name : down) {
      if (name != "Print" && name != "F12") continue;
      if (picture::pic_cach_list.find(screen_shot_label)) {
        pic::alpha(screen_shot_label, 0, 0, 0, 0);
        pic::del(screen_shot_label);
      }
      std::string path = folder + str::time("yyyyMMdd＿HH_mm_ss") + kakutyousi;
      file_cont::CHECK_FOLDER(folder, 1);
      co_await wait::f(con);
      // Into the folder just made under the local data folder.
      platform::capture_screen(c_temp::loacl_address + path);
      picture::text_print(screen_shot_label, path, pic_get{}.max_layer() + 10, 3);
      if (picture::pic_cach* e = picture::pic_cach_list.find(screen_shot_label))
        e->data->not_layer_get_flag = 1;
      pic::pivot(screen_shot_label, 3);
      pic::idou(screen_shot_label, c_temp::yoko_size, 10, 0, 0, 0);
      // Temporary slot 1: out at once, in over fade_in, out over fade_out after the hold.
      pic::set fade(0);
      fade.itizi_type = 1;
      fade.A = -255;
      pic::alpha(screen_shot_label, fade);
      fade.A = 0;
      fade.syori_sec = fade_in;
      pic::alpha(screen_shot_label, fade);
      fade.A = -255;
      fade.syori_sec = fade_out;
      fade.delay_sec = fade_in + hold;
      pic::alpha(screen_shot_label, fade);
      pic::del(screen_shot_label, picture::iD_name_get(screen_shot_label),
               fade_in + hold + fade_out, 0);
      co_await wait::f(con);
    }
  }
}

platform::Task<void> push_ensyutu() {
  key_get reader;
  sub::click_box_table own;
  const std::string box_name = "_クリックanimetesuto";
  dorrow::dorrow_set cover;
  cover.x = 640;
  cover.y = 360;
  cover.pivot = 0;
  cover.size_x = 1300;
  cover.size_y = 800;
  dorrow::pic_box(box_name, cover, 10, 10);
  int n = static_cast<int>(own.size());
  std::string ns = platform::number_text(n);
  sub::click_box ko = key_get::click_box_list_ko();
  (*ko)["配列NO"] = box_name;
  (*ko)["右クリック"] = "";
  (*ko)["優先順位"] = "0";
  (*ko)["マウス重ね"] = "移動＿" + ns;
  (*ko)["左クリック"] = "決定＿" + ns;
  (*ko)["ID"] = "0";
  (*ko)["BOX_ID"] = ns;
  (*ko)["表示位置"] = ns;
  own.insert_or_assign(n, ko);
  for (;;) {
    reader.get_key_type(-1);
    sub::click_box_table table = key_get::click_box_list_oya();
    sub::dic_click_oya_copy(table, own);
    co_await reader.get(table);
    if (reader.key_kekka.find("決定") == std::string::npos) continue;
    std::string name = box_name + platform::number_text(sub::ran(0, 1205));
    platform::Vec3 p = sub::mouse_zahyou();
    dorrow::dorrow_set touch;
    touch.x = p.x;
    touch.y = p.y;
    touch.pivot = 0;
    touch.size_x = 200;
    touch.size_y = 200;
    dorrow::pic_box(name, touch, pic_get{}.max_layer() + 10, 10);
    if (picture::pic_cach* e = picture::pic_cach_list.find(name)) e->data->not_layer_get_flag = 1;
    click_kani_eff::main(name, "クリック_andoro");
    pic::del(name, picture::iD_name_get(name), 1, 0);
    co_await wait::f();
  }
}

}  // namespace grotto::main_start
