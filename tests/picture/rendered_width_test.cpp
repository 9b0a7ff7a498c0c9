// Rendered widths through the measuring picture: empty text and list, the widest of a list, the
// scale, and the measuring picture gone afterwards.

#include <gtest/gtest.h>

#include "picture/picture.hpp"
#include "picture/str_rendered_width.hpp"
#include "tests/picture/picture_fixture.hpp"

namespace grotto {
namespace {

class RenderedWidth : public testing::PictureFixture {};

TEST_F(RenderedWidth, EmptyTextsMeasureZero) {
  EXPECT_EQ(str::mozi_size("", 100), 0);
  EXPECT_EQ(str::mozi_size(std::vector<std::string>{}, 100), 0);
}

TEST_F(RenderedWidth, ListGivesTheWidestAndTheScaleCounts) {
  float a = str::mozi_size("ab", 100);
  float b = str::mozi_size("あいうえお", 100);
  float c = str::mozi_size("abc", 100);
  EXPECT_GT(a, 0);
  EXPECT_GT(b, c);
  EXPECT_GT(c, a);
  EXPECT_FLOAT_EQ(str::mozi_size(std::vector<std::string>{"ab", "あいうえお", "abc"}, 100), b);
  EXPECT_NEAR(str::mozi_size("abc", 200), 2 * c, 0.01);
  EXPECT_EQ(picture::pic_cach_list.find(str::sansyou_pic_name), nullptr);
  EXPECT_TRUE(platform::scene().roots().empty());
}

TEST_F(RenderedWidth, ItemsWrapBeforeTheOneThatIsTooWide) {
  float one = str::mozi_size("あいう", 100);
  std::string text =
      str::print_text_tate({"あいう", "えお", "かきくけこ"}, one * 2.2f, "、", 100, 0);
  EXPECT_EQ(text, "あいう、えお\nかきくけこ");
  EXPECT_EQ(picture::pic_cach_list.size(), 0u);
}

}  // namespace
}  // namespace grotto
