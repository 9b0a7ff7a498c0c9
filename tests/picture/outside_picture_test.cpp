// Pictures from the user's data folder shown as sprite pictures: a good file, a missing one and
// one that is no picture; paths that would leave the data folder.
#include <gtest/gtest.h>

#include "core/c_temp_base.hpp"
#include "core/file_cont.hpp"
#include "picture/file_cont_PRINT_PIC_GAIBU.hpp"
#include "picture_fixture.hpp"

namespace grotto {
namespace {

class OutsidePicture : public testing::PictureFixture {};

TEST_F(OutsidePicture, GoodMissingAndBadFiles) {
  platform::Bitmap b(6, 4);
  file_cont::FILE_OUTPUT_BYTE("asset/pic/picture/photo.png", platform::encode_png(b));
  std::string id = file_cont::PRINT_PIC_GAIBU("photo", "photo.png", 3);
  ASSERT_FALSE(id.empty());
  EXPECT_EQ(id, entry("photo").ID_name);
  EXPECT_EQ(data("photo").layer_no, 3);
  EXPECT_EQ(data("photo").file_name, "photo.png");
  const auto* r = platform::scene().get<platform::SpriteRenderer>(entry("photo").pic_obj_childe);
  EXPECT_EQ(r->sprite.size(), (platform::Vec2{6, 4}));
  EXPECT_TRUE(loads.empty());  // read from the data folder, not the bundles

  d::d_data_list.clear();
  EXPECT_EQ(file_cont::PRINT_PIC_GAIBU("missing", "shots/none.png", 3), "");
  EXPECT_FALSE(picture::pic_cach_list.contains("missing"));
  EXPECT_TRUE(d::d_data_list.empty());

  file_cont::FILE_OUTPUT_BYTE("shots/bad.png", file_cont::string_byte("no picture at all"));
  EXPECT_EQ(file_cont::PRINT_PIC_GAIBU("bad", "shots/bad.png", 3), "");
  EXPECT_FALSE(picture::pic_cach_list.contains("bad"));
  ASSERT_EQ(d::d_data_list.size(), 1u);
  EXPECT_EQ(d::d_data_list[0].err_flag, 1);
}

TEST_F(OutsidePicture, PathsLeavingTheDataFolderAreRefused) {
  platform::Bitmap b(2, 2);
  file_cont::FILE_OUTPUT_BYTE("asset/pic/picture/photo.png", platform::encode_png(b));
  for (std::string path :
       {std::string("shots/../asset/pic/picture/photo.png"), std::string("../photo.png"),
        c_temp::loacl_address + "shots/x.png", std::string("/etc/passwd")}) {
    d::d_data_list.clear();
    EXPECT_EQ(file_cont::PRINT_PIC_GAIBU("far", path, 3), "") << path;
    EXPECT_FALSE(picture::pic_cach_list.contains("far")) << path;
    ASSERT_EQ(d::d_data_list.size(), 1u) << path;
    EXPECT_EQ(d::d_data_list[0].err_flag, 1) << path;
  }
}

}  // namespace
}  // namespace grotto
