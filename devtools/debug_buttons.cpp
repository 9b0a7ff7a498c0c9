/*
 * Builds a scene of five click boxes and one moving text, then waits for clicks in an endless
 * loop. The two components are shared between that loop, which calls their handlers, and a routine
 * that updates them once a step. The number in a click result is the button's index, which ties
 * the button list, the click table and the tests in the loop together.
 */
#include "devtools/debug_buttons.hpp"

#include <memory>

#include "core/g.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "devtools/test_buttn_2.hpp"
#include "devtools/test_button.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::debug_buttons {

namespace {

// Begins the name of each box and label, which is how main finds the leftovers of an earlier run.
// The moving picture lacks it and is deleted separately.
const std::string prefix = "debug_buttons_";
const std::string moving = "aararara";

struct components {
  test_buttn_2 button2;
  test_button ietest;
};

// The engine's per-frame calls of the components, and the steps of test_button's routines.
platform::Routine frames(std::shared_ptr<components> c) {
  // The routine holds its own share of the components, so they live as long as it does, whatever
  // becomes of the scene.
  for (;;) {
    co_await platform::next_step;
    c->button2.update();
    c->ietest.update();
    // The host gets the frame number before its step, so routines resumed by that step run under
    // the current frame.
    c->ietest.host().set_frame(platform::runtime().scheduler.frame());
    c->ietest.host().step(platform::RoutinePhase::normal);
  }
}

// "aararara" goes right and back, two seconds each way, so it always has a running move.
platform::Task<void> move_back_and_forth() {
  for (;;) {
    // The move time and the wait below are both 2; change them together, or the picture pauses or
    // is sent back early.
    pic::idou(moving, 1000, 520, 2, 0, 0);
    co_await wait::s(2, 0);
    pic::idou(moving, 280, 520, 2, 0, 0);
    co_await wait::s(2, 0);
  }
}

void label(const std::string& name, const std::string& text, float x, float y, int layer) {
  picture::text_print(prefix + name, text, layer, 0, 0);
  pic::idou(prefix + name, x, y, 0, 0, 0);
}

}  // namespace

// The order matters: main tests the results "決定＿0" to "決定＿4" by position in this list.
const std::vector<button>& buttons() {
  static const std::vector<button> list = {
      {prefix + "onclicl", "onclicl"},
      {prefix + "OnClick", "OnClick"},
      {prefix + "strt_oncli", "strt_oncli"},
      {prefix + "tetredaingete", "tetredaingete"},
      {prefix + "picture_test3", "picture_test3"},
  };
  return list;
}

platform::Task<void> main() {
  // A soft reset starts the scene again from nothing.
  for (const std::string& name : pic::get.pic_serch_front(prefix)) pic::del(name);
  if (pic::chk(moving)) pic::del(moving);

  auto c = std::make_shared<components>();
  c->button2.start();
  c->ietest.start();
  if (g::main_mono) g::main_mono->start(frames(c));

  label("title", "デバッグボタン", 640, 660, 20);
  sub::click_box_table table = key_get::click_box_list_oya();
  const std::vector<button>& list = buttons();
  for (std::size_t n = 0; n < list.size(); ++n) {
    dorrow::dorrow_set box;
    // The centres are at 160, 400, 640, 880 and 1120. With boxes 220 wide, a step of 240 leaves
    // gaps of 20.
    box.x = 160.0f + 240.0f * static_cast<float>(n);
    box.y = 200;
    box.size_x = 220;
    box.size_y = 80;
    box.pivot = 0;
    box.box_test_col = 1;
    dorrow::pic_box(list[n].box, box, 5, 10);
    label("label" + platform::number_text(static_cast<int>(n)), list[n].label, box.x, box.y, 20);
    sub::click_box b = key_get::click_box_list_ko();
    const std::string number = platform::number_text(static_cast<int>(n));
    (*b)["配列NO"] = list[n].box;
    (*b)["優先順位"] = "0";
    (*b)["左クリック"] = "決定＿" + number;
    (*b)["ID"] = number;
    table[static_cast<int>(n)] = b;
  }
  picture::text_print(moving, moving, 20, 0, 0);
  pic::idou(moving, 280, 520, 0, 0, 0);
  // Started beside the scene, not awaited: the loop has no end, so awaiting it would keep the
  // click loop from being reached. The picture it moves is made just before.
  uni_col::main(move_back_and_forth());

  key_get k = key_get::key(0);
  for (;;) {
    // Waits for the next click result, which is then read from `k`. The last two buttons start
    // routines without awaiting them, so the loop is soon back here.
    co_await k.get(table);
    const std::string& r = k.key_kekka;
    if (r == "決定＿0") c->button2.onclicl();
    if (r == "決定＿1") c->ietest.OnClick();
    if (r == "決定＿2") c->ietest.strt_oncli();
    if (r == "決定＿3" && g::main_mono) g::main_mono->start(test_buttn_2::tetredaingete());
    if (r == "決定＿4" && g::main_mono) g::main_mono->start(test_buttn_2::picture_test3());
  }
}

}  // namespace grotto::debug_buttons
