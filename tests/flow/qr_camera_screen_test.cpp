// The camera screen over the stand-in camera, with frames made here (a blank picture, a character
// code, the code turned a quarter and enlarged, played in that order): the result follows the
// frames and empties when the code leaves; the close button, the end flag and a missing camera end
// it, and no picture of the screen is left.
#include <gtest/gtest.h>

#include "picture/camera_sub.hpp"
#include "picture/pic.hpp"
#include "picture/pic_data.hpp"
#include "picture/picture.hpp"
#include "platform/files/image_file.hpp"
#include "platform/render/scene.hpp"
#include "tests/flow/qr_fixture.hpp"

namespace grotto {
namespace {

const std::string kBase = "ああああばつうう";
const std::string kCamera = "取り込みカメラ起動かめらのちりこみい";

class QrCamera : public testing::QrFixture {
 protected:
  QrCamera() {
    platform::make_folders(in_data("frames"));
    platform::Bitmap white(256, 256);
    for (auto& v : white.pixels) v = 255;
    platform::write_file_atomic(in_data("frames/1_blank.png"), platform::encode_png(white));
    sub::str_dic record = full_record();
    qr_list::battle_QR_syuturyoku(record, "code");
    code_text = qr_data::read_code_defo("qr_code/code.png");
    platform::Image code = platform::decode_image(platform::read_file(in_data("qr_code/code.png")));
    platform::write_file_atomic(in_data("frames/2_code.png"),
                                platform::read_file(in_data("qr_code/code.png")));
    platform::write_file_atomic(in_data("frames/3_rotated.png"),
                                platform::encode_png(turned(code, 3)));
    platform::camera_frames_folder = in_data("frames");
  }

  // The picture scaled up `scale` times and turned a quarter clockwise, as a camera held on its
  // side sees it. (The reader finds a version 40 code turned by quarter turns or tilted by a
  // few degrees; the dense symbol defeats it at larger angles.)
  static platform::Bitmap turned(const platform::Image& image, int scale) {
    const int side = image.width * scale;
    platform::Bitmap out(side, side);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) {
        // Top-first row y of the turned picture is column y of the original, read upwards.
        const int sx = y / scale, sy = image.height - 1 - x / scale;
        const std::uint8_t v = image.rgba[(static_cast<std::size_t>(sy) * image.width + sx) * 4];
        std::uint8_t* p = out.at(x, side - 1 - y);  // bitmaps keep the bottom row first
        p[0] = p[1] = p[2] = v;
        p[3] = 255;
      }
    return out;
  }

  static int data_layer(const std::string& name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(name);
    return e ? e->data->layer_no : -1;
  }
  static std::vector<std::string> screen_pictures() {
    return {kBase + "_文字", kBase + "_枠",           kBase + "_クリック",
            kCamera,         kBase + "_サーチライト", kBase + "_サーチライト_縦"};
  }
  void expect_no_picture_left() {
    for (const std::string& name : screen_pictures()) EXPECT_FALSE(pic::chk(name)) << name;
    EXPECT_EQ(picture::pic_cach_list.size(), 0u);
    EXPECT_EQ(qr_data::m_webCamTexture, nullptr);
  }

  std::string code_text;
};

TEST_F(QrCamera, TheResultFollowsTheFramesAndEmptiesWhenTheCodeLeaves) {
  ASSERT_FALSE(code_text.empty());
  qr_data::QR_satuei_kekka = "前の結果";
  platform::Task<void> t = qr_data::QR_satuei(0);
  EXPECT_EQ(qr_data::QR_satuei_kekka, "");
  // The close button: its label's bottom-right corner at (60, 640), on layers 13 and 12 + 3.
  EXPECT_TRUE(pic::chk(kBase + "_文字"));
  EXPECT_EQ(pic::get.zahyou(kBase + "_文字", 3, 0, 0, 0, 1).x, 60);
  EXPECT_EQ(pic::get.zahyou(kBase + "_文字", 3, 0, 0, 0, 1).y, 640);
  EXPECT_EQ(data_layer(kBase + "_クリック"), 15);
  frame();  // the permission is granted: the camera starts
  ASSERT_NE(qr_data::m_webCamTexture, nullptr);
  ASSERT_TRUE(qr_data::m_webCamTexture->is_playing());
  EXPECT_EQ(data_layer(kCamera), 10);
  EXPECT_EQ(pic::get.zahyou(kCamera, 0, 0, 0, 0, 1).x, 640);
  const camera_sub::rawImage_cach* raw = camera_sub::rawImage_cach_list.find(kCamera);
  ASSERT_NE(raw, nullptr);
  EXPECT_EQ(platform::scene().get<platform::UiRawImage>(raw->raw_com)->texture,
            qr_data::m_webCamTexture->texture());
  EXPECT_EQ(data_layer(kBase + "_サーチライト"), 15);
  EXPECT_EQ(data_layer(kBase + "_サーチライト_縦"), 16);

  // Frames play code, turned code, blank, code ...: one scan a frame.
  std::vector<std::string> results;
  for (int i = 0; i < 6; ++i) {
    frame();
    results.push_back(qr_data::QR_satuei_kekka);
  }
  EXPECT_EQ(results,
            (std::vector<std::string>{code_text, code_text, "", code_text, code_text, ""}));
  EXPECT_FALSE(t.done());

  // The close button ends it with "キャンセル".
  frame();  // a code in view again
  const platform::Vec3 at = pic::get.zahyou(kBase + "_クリック", 0, 0, 0, 0, 1);
  click(at.x, at.y);
  ASSERT_TRUE(t.done());
  EXPECT_EQ(qr_data::QR_satuei_kekka, "キャンセル");
  expect_no_picture_left();
}

TEST_F(QrCamera, TheEndFlagEndsItWithTheLastResult) {
  platform::Task<void> t = qr_data::QR_satuei(0);
  frames(2);  // the camera starts; the code is in view
  EXPECT_EQ(qr_data::QR_satuei_kekka, code_text);
  qr_data::QR_satuei_end_flag = 1;
  frame();  // one more pass (the turned code), then the screen ends
  ASSERT_TRUE(t.done());
  EXPECT_EQ(qr_data::QR_satuei_kekka, code_text);
  expect_no_picture_left();
}

TEST_F(QrCamera, WithoutACameraTheScreenEndsWithCancel) {
  platform::camera_frames_folder.clear();
  platform::Task<void> t = qr_data::QR_satuei(0);
  frame();
  ASSERT_TRUE(t.done());
  EXPECT_EQ(qr_data::QR_satuei_kekka, "キャンセル");
  EXPECT_EQ(log.count_containing("かめらえらああああ！"), 1u);
  EXPECT_EQ(log.count_containing("--camera-frames"), 1u);
  expect_no_picture_left();
}

}  // namespace
}  // namespace grotto
