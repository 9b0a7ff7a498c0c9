// Decorated frames: the frame sized to the body with its top-left at the origin, the title
// centred near the top edge and the body below it, for the three kinds; names listed once;
// missing body pictures left out.
#include <gtest/gtest.h>

#include "input_ui/wakuwaku.hpp"
#include "picture/dorrow.hpp"
#include "picture/picture.hpp"
#include "text_window_fixture.hpp"

namespace grotto::testing {
namespace {

// Draws plain boxes at known places, hands their names to one of the three frame functions, then
// checks where the pictures ended up and which names the request lists. The request is passed by
// reference, so the same object carries the layer, frame name and picture names in and the
// combined name list out.
class WindowFrames : public TextWindowFixture {
 protected:
  static void box(const std::string& name, float x, float y, float w, float h) {
    dorrow::dorrow_set z;
    z.x = x;
    z.y = y;
    z.size_x = w;
    z.size_y = h;
    // Pivot 1 makes x and y the top-left corner; y grows upwards, so a box covers y down to y - h.
    z.pivot = 1;
    dorrow::pic_box(name, z, 5, 10);
  }
  wakuwaku::set request(std::vector<std::string> body, std::vector<std::string> title) {
    wakuwaku::set s;
    s.layer_no_kiso = 3;
    s.waku_pic_name = "枠";
    s.DATA_pic_name_list = std::move(body);
    s.TITILE_pic_name_list = std::move(title);
    return s;
  }
};

TEST_F(WindowFrames, FrameTitleAndBodyOfTheThreeKinds) {
  struct Case {
    void (*draw)(wakuwaku::set&);
    float height;
    float title_y;
  } cases[] = {{wakuwaku::ue_title_waku, 185, -30},
               {wakuwaku::help_waku, 210, -35},
               {wakuwaku::help_waku23, 190, -35}};
  for (const Case& c : cases) {
    // Redrawn for each kind, because the previous call moved these pictures into its frame.
    // Together they span x 500 to 800 and y 400 down to 300.
    box("本文上", 500, 400, 300, 60);  // a body of 300 x 100 in two pictures
    box("本文下", 600, 340, 200, 40);
    box("題", 100, 100, 120, 30);
    wakuwaku::set s = request({"本文上", "本文下"}, {"題"});
    c.draw(s);
    EXPECT_EQ(layer("枠"), 3);
    EXPECT_FLOAT_EQ(point("枠", 1).x, 0);
    EXPECT_FLOAT_EQ(point("枠", 1).y, 0);
    // The body's 300 plus 25 on each side; the title centre below is half of this, 175.
    EXPECT_FLOAT_EQ(size_of("枠").x, 350);
    EXPECT_FLOAT_EQ(size_of("枠").y, c.height);
    EXPECT_FLOAT_EQ(point("題", 0).x, 175);
    EXPECT_FLOAT_EQ(point("題", 0).y, c.title_y);
    EXPECT_FLOAT_EQ(point("本文上", 1).x, 25);
    EXPECT_FLOAT_EQ(point("本文上", 1).y, -60);
    // It began 100 right of and 60 below the upper box, so 25 + 100 = 125 and -60 - 60 = -120.
    EXPECT_FLOAT_EQ(point("本文下", 1).x, 125);  // the group keeps its own layout
    EXPECT_FLOAT_EQ(point("本文下", 1).y, -120);
    EXPECT_EQ(s.pic_name_list, (std::vector<std::string>{"本文上", "本文下", "題", "枠"}));
  }
}

TEST_F(WindowFrames, ANameInBothListsIsListedOnceAndMissingBodyPicturesAreLeftOut) {
  box("本文", 500, 400, 300, 100);
  box("題", 100, 100, 120, 30);
  wakuwaku::set s = request({"本文", "ない絵", "題"}, {"題", "本文"});
  wakuwaku::ue_title_waku(s);
  // The absent picture keeps its place in the list, and names repeated by the title list add
  // nothing.
  EXPECT_EQ(s.pic_name_list, (std::vector<std::string>{"本文", "ない絵", "題", "枠"}));

  box("本文", 500, 400, 300, 100);
  wakuwaku::set alone = request({"本文", "ない絵"}, {});
  wakuwaku::ue_title_waku(alone);
  // Same size as for the 300 x 100 body above: the absent picture does not affect the bounds.
  EXPECT_FLOAT_EQ(size_of("枠").x, 350);
  EXPECT_FLOAT_EQ(size_of("枠").y, 185);
  EXPECT_FLOAT_EQ(point("本文", 1).x, 25);
  EXPECT_FLOAT_EQ(point("本文", 1).y, -60);
  EXPECT_EQ(alone.pic_name_list, (std::vector<std::string>{"本文", "ない絵", "枠"}));
}

TEST_F(WindowFrames, TheDecoratedArtIsTheFrameOfItsType) {
  wakuwaku::set s = request({}, {});
  wakuwaku::help_waku23(s);
  const picture::pic_cach* frame = picture::pic_cach_list.find("枠");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->data->file_path, c_temp::pre_path + "text_waku23");
}

}  // namespace
}  // namespace grotto::testing
