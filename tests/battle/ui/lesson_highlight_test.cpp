// The lesson pictures that frame a part of the battle screen, read from the shipped files, against
// the boxes of the parts their lessons name, as a tutorial battle lays them out (one step, one
// folder of three cards a side): the folder row, the first folder, an opened folder's column, the
// decide button, both step columns and GO.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "picture/pic.hpp"
#include "platform/files/image_file.hpp"
#include "tests/battle/ui/fixture.hpp"

namespace grotto {
namespace {

// A box in screen units (y up).
struct Box {
  float left, bottom, right, top;
};

Box box_of_pictures(const std::vector<std::string>& names) {
  Box b{1e9f, 1e9f, -1e9f, -1e9f};
  for (const std::string& n : names) {
    const platform::Vec3 lb = pic::get.zahyou(n, 4, 0, 0, 0, 1);
    const platform::Vec3 rt = pic::get.zahyou(n, 2, 0, 0, 0, 1);
    b = {std::min(b.left, lb.x), std::min(b.bottom, lb.y), std::max(b.right, rt.x),
         std::max(b.top, rt.y)};
  }
  return b;
}

platform::Image lesson_picture(const std::string& name) {
  const std::string path = std::string(GROTTO_STAGED_RESOURCES) + "/asset/pic/tyuto/ensyutu/" +
                           name + ".png";
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  EXPECT_FALSE(bytes.empty()) << path;
  return bytes.empty() ? platform::Image{} : platform::decode_image(bytes);
}

// The picture frames the part: from the part's middle outwards along both middle lines every
// pixel over the part is clear, and the first pixel that is not is the gold frame, at most
// `margin` units beyond the part's edge (or the screen's edge is that near).
void expect_framed(const std::string& picture, const Box& part, const std::string& what) {
  const platform::Image image = lesson_picture(picture);
  if (image.width != 1280 || image.height != 720) {
    ADD_FAILURE() << picture << " is not a 1280 x 720 picture";
    return;
  }
  constexpr float margin = 24;
  auto pixel = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * 1280 + static_cast<std::size_t>(x)) * 4]; };
  const int cx = static_cast<int>((part.left + part.right) / 2);
  const int cy = 720 - static_cast<int>((part.bottom + part.top) / 2);
  struct Way {
    const char* name;
    int dx, dy;
    float edge;  // the part's edge along the way, in pixels from the middle
  };
  const Way ways[] = {{"left", -1, 0, cx - part.left},
                      {"right", 1, 0, part.right - cx},
                      {"up", 0, -1, part.top - (720 - cy)},
                      {"down", 0, 1, (720 - cy) - part.bottom}};
  for (const Way& w : ways) {
    int d = 0;
    for (;; ++d) {
      const int x = cx + w.dx * d, y = cy + w.dy * d;
      if (x < 0 || x >= 1280 || y < 0 || y >= 720) break;
      if (pixel(x, y)[3] != 0) break;
    }
    const int x = cx + w.dx * d, y = cy + w.dy * d;
    const std::string at = picture + " around " + what + ", " + w.name;
    EXPECT_GE(static_cast<float>(d), w.edge - 1) << at << ": the frame cuts the part";
    EXPECT_LE(static_cast<float>(d), w.edge + margin) << at << ": the frame stands off the part";
    if (x >= 0 && x < 1280 && y >= 0 && y < 720) {
      const std::uint8_t* p = pixel(x, y);
      EXPECT_TRUE(p[0] == 240 && p[1] == 200 && p[2] == 80 && p[3] == 255)
          << at << ": no gold frame beyond the clear window";
    }
  }
}

class LessonHighlight : public testing::TurnFixture {};

TEST_F(LessonHighlight, EachFramesThePartItsLessonNames) {
  folders(0, {{{1, 0}, {1, 0}, {1, 0}}});
  folders(1, {{{1, 0}, {1, 0}, {1, 0}}});
  steps(1);
  start();
  const auto& folder = turn->zinei_card_pic_list[0].floder_PIC_list[0];
  std::vector<std::string> faces;
  for (const auto& c : folder.card_data_list) faces.push_back(c.card_pic_data->main_card_pic_name);
  // The row: its fan's height, as wide as a row may grow (740 about the middle).
  const Box first = box_of_pictures(faces);
  const Box row{640 - 370, first.bottom, 640 + 370, first.top};
  auto step_box = [&](int zinei) {
    return box_of_pictures(
        {chara(zinei).chara_pic->step_card.step_data_list[0].card_pic_data->main_card_pic_name});
  };
  struct Case {
    const char* picture;
    const char* what;
    Box part;
  };
  std::vector<Case> cases = {
      {"02フォルダ", "the folder row", row},
      {"02フォルダsyota", "the first folder", first},
      {"02_Zフォルダsyota_nokosi", "the first folder", first},
      {"04ステップ", "the own steps", step_box(0)},
      {"04ステップ_ryouho", "the own steps", step_box(0)},
      {"04ステップ_ryouho", "the enemy's steps", step_box(1)},
  };
  // The opened folder: its column and the decide button.
  click_result("フォルダ選択＿陣営0＿フォルダ位置0");
  ASSERT_TRUE(wait_for_result("決定＿陣営0＿フォルダ位置0*"));
  frames(12);
  const Box column = box_of_pictures(faces);
  const Box decide = box_of_pictures({turn->pic_name_kiso + "カード選択_決定_枠"});
  cases.push_back({"03カード選択", "the opened folder's cards", column});
  cases.push_back({"03カード選択_nokosi", "the opened folder's cards", column});
  cases.push_back({"04_0カード決定", "the decide button", decide});
  cases.push_back({"04_0カード決定_nokosi", "the decide button", decide});
  click_at({640, 360}, "Mouse1");
  frames(12);
  // Every step filled: GO.
  place(0);
  ASSERT_TRUE(wait_for_result("バトルスタート"));
  frames(30);  // GO's pop at its first showing has ended
  const Box go = box_of_pictures({turn->pic_name_kiso + "GOボタン＿GOボタン_枠"});
  cases.push_back({"05OGボタン", "GO", go});
  cases.push_back({"05OGボタン_nokosi", "GO", go});
  for (const Case& c : cases) expect_framed(c.picture, c.part, c.what);
}

}  // namespace
}  // namespace grotto
