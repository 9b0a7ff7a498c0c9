#include "input_ui/pic_msg.hpp"

#include <vector>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/mz.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/text_log.hpp"
#include "input_ui/wait_key.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::pic {

namespace {

constexpr float unset = -11111;

double now() {
  return platform::runtime().clock.real_seconds();
}

std::string line_name(int i) {
  return msg_pic_name + "_mozi" + platform::number_text(i);
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', start)) {
    lines.push_back(text.substr(start, at - start));
    start = at + 1;
  }
  lines.push_back(text.substr(start));
  return lines;
}

dorrow::dorrow_set box_at(float x, float y, float w, float h) {
  dorrow::dorrow_set box;
  box.x = x;
  box.y = y;
  box.size_x = w;
  box.size_y = h;
  box.pivot = 0;
  return box;
}

// Entry points of the action sequence that follows the text.
enum step { sub_key_step = 0, log_step, menu_step, hide_step };

}  // namespace

void msg_del(int waku_sakuzyo) {
  std::vector<std::string> list{msg_pic_name + "_mozi"};
  for (int i = 0; i < 5; ++i) list.push_back(line_name(i));
  // Lines beyond the fifth would stay on screen: every further one that exists goes too.
  for (int i = 5; pic::chk(line_name(i)); ++i) list.push_back(line_name(i));
  list.push_back(msg_pic_name_keysetumei);
  if (waku_sakuzyo == 1 && pic::chk(msg_pic_name_waku)) {
    list.push_back(msg_pic_name + "_name");
    list.push_back(msg_pic_name + "_name_枠");
    list.push_back(msg_pic_name_waku);
  }
  pic::del(list, 0, 0);
}

namespace {

// The frame of a message on layer L (sized and placed by naiyou, under the mask group parent) and
// its key hint; each picture drawn joins `shown`.
void draw_frame(const msg_set& naiyou, int L, const std::string& parent,
                std::vector<std::string>& shown) {
  const float width = naiyou.kiso_size_x == unset ? c_temp::yoko_size - 400 : naiyou.kiso_size_x;
  const float height = naiyou.kiso_size_y == unset ? 74 : naiyou.kiso_size_y;
  const float x = naiyou.kiso_zahyou_x == unset ? c_temp::yoko_size / 2 : naiyou.kiso_zahyou_x;
  const float y = naiyou.kiso_zahyou_y == unset ? 40 : naiyou.kiso_zahyou_y;

  const std::string& frame = msg_pic_name_waku;
  shown.push_back(frame);
  if (L != msg_layer) {
    msg_layer = L;
    pic::set_layer(frame, L, 0);
  }
  if (!pic::chk(frame)) {
    picture::waku_print(frame, msg_layer, 1);
    pic::oya_set(parent, frame, 1);
  }
  pic::pivot(frame, 7);
  pic::size(frame, width, height, 0, 0);
  pic::idou(frame, x, y, 0, 0, 0);
  pic::alpha(frame, naiyou.waku_alpha, 0, 0, 0);

  if (naiyou.keysetumei_flag == 1) {
    const platform::Vec3 P = pic::get.zahyou(frame, 3, 0, 0, 0, 1);
    picture::text_print(msg_pic_name_keysetumei, mz::text("ADVメニュー_スキップボタン"),
                        msg_layer + 2, 1, 0);
    // Inside the frame's bottom-right corner, clear of its border, and narrowed when wider than
    // the frame's inside.
    pic::idou(msg_pic_name_keysetumei, P.x - 10, P.y + 5, 0, 0, 0);
    pic::pivot(msg_pic_name_keysetumei, 3);
    const float fit = pic::get.mozi_tyousei_size(msg_pic_name_keysetumei, width - 40, -1, 0).x;
    pic::size(msg_pic_name_keysetumei, fit, 100, 0, 0);
    shown.push_back(msg_pic_name_keysetumei);
  }
}

// The speaker's name plate at the frame's top-left corner (or at naiyou's place), framed and
// masked within the group parent; without a name, the plate of an earlier message goes. Each
// picture drawn joins `shown`.
void draw_name_plate(const msg_set& naiyou, const std::string& parent,
                     std::vector<std::string>& shown) {
  const std::string name_pic = msg_pic_name + "_name";
  const std::string name_frame = name_pic + "_枠";
  const std::string name_mask = name_pic + "_枠_masuku";
  if (naiyou.name.empty()) {
    pic::del(std::vector<std::string>{name_pic, name_frame, name_mask});
    return;
  }
  const platform::Vec3 T = pic::get.zahyou(msg_pic_name_waku, 1, 0, 0, 0, 1);
  if (pic::chk(name_pic)) {
    pic::text(name_pic, naiyou.name);
  } else {
    picture::text_print(name_pic, naiyou.name, msg_layer + 3, 1, 1);
    pic::oya_set(parent, name_pic, 1);
  }
  shown.push_back(name_pic);
  const bool auto_x = naiyou.name_x == unset;
  pic::pivot(name_pic, auto_x ? 1 : 0);
  const float nx = auto_x ? T.x + 50 : naiyou.name_x;
  const float ny = naiyou.name_y == unset ? T.y + (auto_x ? 20 : 11) : naiyou.name_y;
  pic::idou(name_pic, nx, ny, 0, 0, 0);
  const platform::Vec2 S = pic::get.size(name_pic, 0, 1);
  const platform::Vec3 C = pic::get.zahyou(name_pic, 0, 0, 0, 0, 1);
  picture::waku_print(name_frame, msg_layer + 2, 1);
  shown.push_back(name_frame);
  pic::idou(name_frame, C.x, C.y, 0, 0, 0);
  pic::size(name_frame, S.x + 40, S.y + 20, 0, 0);
  pic::alpha(name_frame, naiyou.waku_alpha, 0, 0, 0);
  pic::oya_set(parent, name_frame, 1);
  dorrow::pic_box(name_mask, box_at(C.x, C.y, S.x + 40, S.y + 20), msg_layer + 1, 10);
  pic::oya_set(parent, name_mask, 1);
  pic::mask_set(parent, 0);
}

}  // namespace

platform::Task<void> msg(std::string msg, msg_set naiyou) {
  // 1. The settings: the defaults unless the caller set them, the layer above every picture; the
  //    lines of an earlier message go.
  msg_kaeriti.clear();
  if (naiyou.settei_flag != 1) {
    naiyou = msg_set();
    naiyou.wait_sec = 0;
  }
  if (naiyou.layer_no == unset) naiyou.layer_no = pic::get.max_layer() + 1000;
  const int L = naiyou.layer_no;
  std::vector<std::string> pic_name_print_list;
  msg_del(0);

  // 2. The window: the mask group's parent box, the frame with its key hint, the name plate.
  const std::string parent = msg_pic_name + "_会話_おや";
  dorrow::pic_box(parent, box_at(0, 0, 1, 1), L, 10);

  double frist_time = now();
  float hyouzi_time = naiyou.hyouzi_time;
  int hyouzi_time_flag = naiyou.hyouzi_time_flag;
  draw_frame(naiyou, L, parent, pic_name_print_list);
  draw_name_plate(naiyou, parent, pic_name_print_list);

  // 3. Where the text starts, and the input wait that reads the keys while it is revealed.
  const std::string& frame = msg_pic_name_waku;
  const int base_layer = msg_layer + 2;
  const std::string base_name = msg_pic_name + "_mozi";
  platform::Vec3 origin = pic::get.zahyou(frame, 1, 0, 0, 0, 1);
  origin.x += 20;
  origin.y -= 20;
  if (naiyou.tyuou_flag == 1) origin = pic::get.zahyou(frame, 0, 0, 0, 0, 1);
  float mozi_zure_x = 0, mozi_zure_y = 0;

  int one_skip_flag = 0, log_print_flag = 0, msg_void_flag = 0, sub_key_flag = 0, adv_menu_flag = 0;
  key_get key = key_get::key(1);
  if (naiyou.skip_OK_flag == 1) {
    key.renda_kekka_add("超加速", 0);
    key.renda_kekka_add("加速", 0);
  }
  if (naiyou.migi_tokusyumenyu == 1) key.migi_click = "特殊メニュー";
  key.hidari_click = "決定";
  key.no_wait_flag = 1;
  // "V" in the release map never matches (it sees mouse buttons only): V reaches the window as
  // "メッセージ消し" of map set 1.
  auto reset_reader = [&key] {
    key.get_key_type(1);
    key.key_type_string_hanasita["V"] = "サブキー";
    key.key_kekka.clear();
  };

  // 4. The text: centred in one print, or line by line, character by character at the text
  //    speed. An input during the reveal shows the rest at once and chooses what follows (5).
  if (naiyou.tyuou_flag == 1) {
    // Pivot argument 0: the text box is centred, its text aligned middle-centre.
    picture::text_print(base_name, msg, base_layer, 0, 1);
    pic_name_print_list.push_back(base_name);
    pic::pivot(base_name, 0);
    pic::idou(base_name, origin.x, origin.y, 0, 0, 0);
    pic::size(base_name, 100, 100, 0, 0);
  } else {
    const std::vector<std::string> lines = split_lines(msg);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string line = lines[i].empty() ? " " : lines[i];
      const std::string name = line_name(static_cast<int>(i));
      const int layer = base_layer + static_cast<int>(i);
      const float d = naiyou.wait_sec == unset ? ::grotto::msg::get_mozi_sokudo() : naiyou.wait_sec;
      if (d == 0) one_skip_flag = 1;
      std::string shown;
      for (std::size_t pos = 0; pos < line.size();) {
        // Skipping shows the rest of the line in one print, as the reveal would in this frame.
        if (one_skip_flag == 1) {
          shown += line.substr(pos);
          pos = line.size();
        } else {
          std::size_t size = platform::utf8::char_size(line, pos);
          shown += line.substr(pos, size);
          pos += size;
        }
        picture::text_print(name, shown, layer, 1, 1);
        pic_name_print_list.push_back(name);
        pic::pivot(name, 1);
        pic::idou(name, origin.x + mozi_zure_x, origin.y + mozi_zure_y, 0, 0, 0);
        pic::size(name, 100, 100, 0, 0);
        float time_roop = 0;
        const float time_flame = d;
        while (time_roop <= time_flame && one_skip_flag != 1) {
          time_roop += sub::deltaTime(0);
          reset_reader();
          co_await key.get();
          co_await wait::f();
          const std::string r = key.key_kekka;
          if (r.empty()) continue;
          if (r == "サブキー") {
            if (naiyou.menyu_NO_FLAG != 0) continue;
            one_skip_flag = 1;
            sub_key_flag = 1;
          } else if (str::check(r, "上")) {
            if (naiyou.log_NO_flag != 0) continue;
            one_skip_flag = 1;
            log_print_flag = 1;
          } else if (str::check(r, "特殊メニュー")) {
            if (naiyou.menyu_NO_FLAG == 0) {
              one_skip_flag = 1;
              adv_menu_flag = 1;
            }
          } else {
            one_skip_flag = 1;
            if (str::check(r, "メッセージ消し")) msg_void_flag = 1;
          }
          break;
        }
      }
      mozi_zure_y -= pic::get.size(name, 0, 1).y + naiyou.kaigyou_size;
    }
  }

  // 5. What follows the text, from the step the input chose: the sub key's own action, the
  //    backlog (the window hidden meanwhile), the in-play menu, or the window hidden until a key.
  pic::set itizi_idou_set;
  itizi_idou_set.itizi_type = 2;
  itizi_idou_set.A = -500;
  pic::set msg_void_set;
  msg_void_set.itizi_type = 1;

  const auto normal_end = [&naiyou] {
    if (naiyou.waku_not_delete != 1) msg_del(1);
  };

  int entry = sub_key_step;
  for (;;) {
    if (entry <= sub_key_step && sub_key_flag == 1) {
      if (naiyou.sab_key_tokusyu_syryo.empty()) {
        log_print_flag = 1;
      } else if (naiyou.sab_key_tokusyu_syryo == "ウィンドウ消し") {
        msg_void_flag = 1;
      } else {
        msg_kaeriti = naiyou.sab_key_tokusyu_syryo;
        co_return;  // the window stays
      }
      sub_key_flag = 0;
    }
    if (entry <= log_step && log_print_flag == 1) {
      co_await wait::s(0.01, 1);
      itizi_idou_set.A = -500;
      pic::alpha(pic_name_print_list, itizi_idou_set);
      co_await text_log::print(0);
      itizi_idou_set.A = 0;
      pic::alpha(pic_name_print_list, itizi_idou_set);
      log_print_flag = 0;
    }
    if (entry <= menu_step && adv_menu_flag == 1) {
      std::string kekka;
      if (msg_hooks.adv_old_menu) kekka = co_await msg_hooks.adv_old_menu(0);
      if (str::check(kekka, "ロード")) {
        msg_kaeriti = "ロード終了";
        co_return;
      }
      if (str::check(kekka, "タイトル終了")) {
        msg_kaeriti = "タイトル終了";
        co_return;
      }
      adv_menu_flag = 0;
    }
    if (entry <= hide_step && msg_void_flag == 1) {
      msg_void_set.A = -500;
      pic::alpha(pic_name_print_list, msg_void_set);
      co_await wait::s(1, 1);
      key.key_kekka.clear();
      d::b("まち");
      co_await wait::key_end22(0.01, 1, "");
      d::b("まち＿おわり :: " + key.key_kekka);
      hyouzi_time_flag = 0;
      msg_void_set.A = 0;
      pic::alpha(pic_name_print_list, msg_void_set);
      co_await wait::s(0.1, 1);
    }
    msg_void_flag = 0;
    key.renda_kyoka_kekka.clear();
    if (naiyou.skip_OK_flag == 1)
      for (const char* r : {"キャンセル", "超加速", "加速"}) key.renda_kekka_add(r, 0);
    key.no_wait_flag = 1;
    if (hyouzi_time_flag == 1 && frist_time + hyouzi_time < now()) {
      frist_time = now();
      hyouzi_time = 1.5f;
    }

    // 6. The closing wait: a key ends the message (or chooses a step of 5 again); with a display
    //    time, the message also ends when that time is up.
    for (;;) {
      reset_reader();
      co_await wait::f();
      co_await key.get();
      if (hyouzi_time_flag == 1 && frist_time + hyouzi_time < now()) {
        normal_end();
        co_return;
      }
      const std::string r = key.key_kekka;
      if (r.empty()) continue;
      hyouzi_time_flag = 0;
      if (str::check(r, "メッセージ消し")) {
        msg_void_flag = 1;
        entry = hide_step;
      } else if (naiyou.menyu_NO_FLAG == 0 && r == "サブキー") {
        sub_key_flag = 1;
        entry = sub_key_step;
      } else if (naiyou.menyu_NO_FLAG == 0 && str::check(r, "特殊メニュー")) {
        adv_menu_flag = 1;
        entry = menu_step;
      } else if (naiyou.log_NO_flag != 0) {
        normal_end();
        co_return;
      } else if (str::check(r, "上")) {
        log_print_flag = 1;
        entry = log_step;
      } else {
        co_await wait::s(0.2, 1);
        normal_end();
        co_return;
      }
      break;
    }
  }
}

}  // namespace grotto::pic
