// The screen effects and the special text, one after another over a backdrop of three sprites:
// a curtain fading in and out; speed lines sliding in from the left that become a curtain and
// slide off to the right; a blue flash; then, over a half curtain, a count-up from 0 to 1000, a
// card text with icons and a 150 % piece printed character by character, and the numbers "+12",
// "-5" and "3.5" in the HP and UI digit styles with outlines. The round starts again every
// 9 seconds.

#include <memory>
#include <string>
#include <vector>

#include "app/demos/demos.hpp"
#include "core/wait.hpp"
#include "picture/pic.hpp"
#include "picture/pic_effect.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"

namespace grotto::demos {

namespace {

const std::string curtain_name = "effects_幕";
const std::string lines_name = "effects_効果線";
const std::string back_curtain_name = "effects_下幕";
const std::string count_name = "effects_数";
const std::string card_name = "effects_札";
const std::string caption_name = "effects_見出し";
const std::string card_text =
    "<?icon>火属性<?>の力を<?size150_150>大きく<?>宿す札。\n"
    "<?icon>水属性＆風属性<?>にも効く。";

struct number_print {
  const char* name;
  const char* text;
  const char* type;
  const char* outline;
  float x, y;
};
const number_print numbers[] = {
    {"effects_HP+", "+12", "HP", "200_40_40", 760, 250},
    {"effects_HP-", "-5", "HP", "40_40_200＆2", 900, 250},
    {"effects_HP.", "3.5", "HP", "0_0_0", 1020, 250},
    {"effects_UI+", "+12", "UI", "200_40_40", 760, 150},
    {"effects_UI-", "-5", "UI", "40_40_200＆2", 900, 150},
    {"effects_UI.", "3.5", "UI", "0_0_0", 1020, 150},
};

std::vector<std::string> backdrop() {
  const std::vector<std::string> names = {"effects_背景", "effects_赤", "effects_緑", "effects_青"};
  picture::print(names[0], picture::picture_path + "betanuri", 1);
  pic::idou(names[0], 640, 360, 0, 0, 0);
  pic::size(names[0], 1280, 720, 0, 0);
  pic::color(names[0], 60, 90, 140, 0, 0, 0);
  const char* files[] = {"red", "green", "blue"};
  for (int i = 0; i < 3; ++i) {
    picture::print(names[i + 1], std::string("asset/pic/picture_core/") + files[i], 2);
    pic::idou(names[i + 1], 300 + 340 * static_cast<float>(i), 560, 0, 0, 0);
  }
  return names;
}

void caption(const std::string& text) {
  picture::text_print(caption_name, text, 200, 1);
  pic::pivot(caption_name, 1);
  pic::idou(caption_name, 40, 700, 0, 0, 0);
}

void clear_round(const std::vector<std::string>& extra) {
  std::vector<std::string> names = {curtain_name, lines_name, back_curtain_name,
                                    count_name,   card_name,  caption_name};
  names.insert(names.end(), extra.begin(), extra.end());
  for (const number_print& n : numbers) names.push_back(n.name);
  pic::del(names);
  pic_effect::anmaku_list.clear();
}

}  // namespace

platform::Task<void> effects_demo() {
  for (;;) {
    clear_round({});
    const std::vector<std::string> back = backdrop();

    // A curtain in and out.
    caption("curtain");
    pic_effect::anmaku(curtain_name, -11111, 255, 0.5f, 0, 0, {});
    co_await wait::s(0.8, 0);
    pic_effect::anmaku_end(curtain_name, 0.5f, 0, 0, {});
    co_await wait::s(0.8, 0);

    // Speed lines in from the left, a curtain once they stop, out to the right.
    caption("speed lines");
    pic_effect::koukasen(lines_name, -11111, 1, 0.5f, 0, 0, {}, 255);
    co_await wait::s(0.9, 0);
    pic_effect::koukasen_end(lines_name, 1, 0.5f, 0, 0, {});
    co_await wait::s(0.8, 0);

    // A blue flash.
    caption("flash");
    pic_effect::flash(3, 0.5f, 0, 0, {});
    co_await wait::s(0.8, 0);

    // A count-up, a card text shown character by character and digit strings, over a half
    // curtain below them.
    caption("count-up and special text");
    pic_effect::anmaku(back_curtain_name, 50, 150, 0.3f, 0, 0, {});
    picture::text_print(count_name, "0", 120);
    pic::idou(count_name, 640, 620, 0, 0, 0);
    pic::size(count_name, 200, 200, 0, 0);
    auto count = std::make_shared<pic_effect::suti_uping>(count_name);
    count->change(1000, 1.5f);
    for (const number_print& n : numbers) {
      picture::suti_print(n.name, n.text, 120, n.type, n.outline);
      pic::idou(n.name, n.x, n.y, 0, 0, 0);
      pic::size(n.name, 200, 200, 0, 0);
    }
    auto card = std::make_shared<picture::tokusyu_text_data>(0);
    card->get_list(card_text);
    const int total = card->get_mozi_su();
    for (int shown = 0; shown < total; ++shown) {
      picture::text_print_icon_syori(card_name, *card, 120, shown);
      pic::idou(card_name, 60, 420, 0, 0, 0);
      co_await wait::flm(3);
    }
    co_await wait::s(2.0, 0);
    count.reset();
    clear_round(back);
  }
}

}  // namespace grotto::demos
