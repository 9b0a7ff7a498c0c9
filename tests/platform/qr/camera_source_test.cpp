// The stand-in camera: no folder or no picture is no camera; the PNG files of the folder play in
// name order, one a frame, looping, fitted into the started size; bad files are skipped; the
// camera texture follows the frames.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/files/file_system.hpp"
#include "platform/qr/camera_source.hpp"
#include "platform/qr/camera_texture.hpp"
#include "platform/render/texture.hpp"
#include "platform/runtime/log.hpp"
#include "tests/platform/files/temp_folder.hpp"

namespace grotto::platform {
namespace {

// The whole picture has one opaque colour, so a test can tell from any pixel inside it which file
// is being shown.
void write_png(const std::string& path, int w, int h, std::array<std::uint8_t, 3> rgb) {
  Bitmap b(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint8_t* p = b.at(x, y);
      p[0] = rgb[0], p[1] = rgb[1], p[2] = rgb[2], p[3] = 255;
    }
  std::vector<std::uint8_t> png = encode_png(b);
  write_file_atomic(path, png);
}

// Four bytes a pixel, rows from the top: in a picture 12 wide, pixel (9, 7) starts at (7 * 12 + 9)
// * 4 = 372. Nothing checks the range, so the image must not be empty and x and y must lie inside
// it.
std::array<int, 3> rgb_at(const Image& image, int x, int y) {
  const std::uint8_t* p = &image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4];
  return {p[0], p[1], p[2]};
}

TEST(CameraSource, WithoutAFolderOfPicturesThereIsNoCamera) {
  testing::TempFolder empty;
  std::ofstream(empty / "notes.txt") << "no pictures";
  const struct {
    std::string folder;
    std::string says;
  } cases[] = {
      {"", "--camera-frames"},
      {empty / "missing", "no camera frame folder"},
      {empty.path(), "no PNG camera frames"},
  };
  for (const auto& c : cases) {
    PngFolderCamera camera(c.folder, [] { return std::uint64_t{0}; });
    try {
      camera.start(640, 480);
      FAIL() << c.folder;
    } catch (const CameraError& e) {
      EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
    }
    // A failed start leaves the camera as if it had never been started: not playing, and with an
    // empty frame.
    EXPECT_FALSE(camera.is_playing());
    EXPECT_TRUE(camera.latest_frame().rgba.empty());
  }
  // The permission is granted even though every start above failed, so it says nothing about
  // whether a camera exists.
  EXPECT_TRUE(has_permission("android.permission.CAMERA"));
}

TEST(CameraSource, PlaysThePngFilesInNameOrderOneAFrameLoopingAndFitted) {
  testing::TempFolder folder;
  write_png(folder / "b.png", 4, 4, {0, 200, 0});
  // Written after b.png, so that the order found below cannot be the order of creation.
  write_png(folder / "a.png", 4, 4, {200, 0, 0});
  write_png(folder / "c.PNG", 4, 2, {0, 0, 200});
  std::ofstream(folder / "d.png") << "not a picture";
  std::ofstream(folder / "e.txt") << "not a frame";
  std::uint64_t frame = 100;
  // The camera reads the frame number through this reference, so ++frame below is what moves it
  // on. Playback counts from where it began: 100 % 3 would pick the second picture, yet the first
  // is expected.
  PngFolderCamera camera(folder.path(), [&] { return frame; });
  // Must exist before start, which is what logs the skipped file.
  LogCapture log;
  camera.start(12, 8);
  EXPECT_EQ(log.count_containing("camera frame skipped: " + folder / "d.png"), 1u);
  EXPECT_EQ(camera.frame_files(),
            (std::vector<std::string>{folder / "a.png", folder / "b.png", folder / "c.PNG"}));

  // 4 x 4 into 12 x 8: twice as large (a whole factor), centred on black.
  const std::array<int, 3> red{200, 0, 0}, green{0, 200, 0}, blue{0, 0, 200}, dark{0, 0, 0};
  // The factor is the smaller of the two that fit. For 4 x 4 that is min(12 / 4, 8 / 4) = 2,
  // giving 8 x 8 with (12 - 8) / 2 = 2 columns free on the left. For 4 x 2 it is min(3, 4) = 3,
  // giving 12 x 6 with one row free on top. The fourth entry is the first picture again, after the
  // loop.
  const struct {
    std::array<int, 3> colour;
    int left, top;  // first pixel of the picture
  } expected[] = {{red, 2, 0}, {green, 2, 0}, {blue, 0, 1}, {red, 2, 0}};
  std::uint64_t serial = 0;
  for (const auto& e : expected) {
    const Image& shown = camera.latest_frame();
    ASSERT_EQ(shown.width, 12);
    ASSERT_EQ(shown.height, 8);
    EXPECT_EQ(rgb_at(shown, e.left, e.top), e.colour) << frame;
    // The corner opposite to the first pixel, (9, 7) for red and green and (11, 6) for blue, shows
    // that the picture has its full size and is centred.
    EXPECT_EQ(rgb_at(shown, 11 - e.left, 7 - e.top), e.colour) << frame;
    if (e.left > 0) {
      EXPECT_EQ(rgb_at(shown, e.left - 1, e.top), dark);
    }
    if (e.top > 0) {
      EXPECT_EQ(rgb_at(shown, e.left, e.top - 1), dark);
    }
    // Starting from 0, this also requires the first frame to have a serial above 0.
    EXPECT_GT(camera.frame_serial(), serial);
    serial = camera.frame_serial();
    EXPECT_EQ(camera.frame_serial(), serial);  // the same frame until the next one
    ++frame;
  }
  camera.stop();
  EXPECT_FALSE(camera.is_playing());
  EXPECT_TRUE(camera.latest_frame().rgba.empty());
}

TEST(CameraSource, ALargerPictureIsShrunkToFit) {
  Image wide;
  wide.width = 20;
  wide.height = 10;
  wide.rgba.assign(20 * 10 * 4, 255);
  Image fitted = fit_picture(wide, 10, 10);
  // Half size, 10 x 5, centred: rows 2 to 6.
  EXPECT_EQ(rgb_at(fitted, 0, 1), (std::array<int, 3>{0, 0, 0}));
  // The 5 spare rows do not split evenly: 5 / 2 rounds down to 2 above, which leaves 3 below.
  EXPECT_EQ(rgb_at(fitted, 0, 2), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(rgb_at(fitted, 9, 6), (std::array<int, 3>{255, 255, 255}));
  EXPECT_EQ(rgb_at(fitted, 9, 7), (std::array<int, 3>{0, 0, 0}));
}

TEST(CameraSource, TheCameraTextureShowsTheNewestFrame) {
  testing::TempFolder folder;
  write_png(folder / "1.png", 2, 2, {10, 20, 30});
  write_png(folder / "2.png", 2, 2, {40, 50, 60});
  std::uint64_t frame = 0;
  // The texture takes ownership of the camera, while the frame number stays here and is read by
  // reference. A 2 x 2 picture doubled fills the 4 x 4 texture, so pixel (3, 3) belongs to the
  // picture and not to a border.
  CameraTexture camera(std::make_unique<PngFolderCamera>(folder.path(), [&] { return frame; }), 4,
                       4);
  EXPECT_FALSE(camera.is_playing());
  camera.play();
  ASSERT_TRUE(camera.is_playing());
  EXPECT_EQ(camera.texture()->width(), 4);
  EXPECT_EQ(rgb_at(camera.pixels(), 3, 3), (std::array<int, 3>{10, 20, 30}));
  ++frame;
  EXPECT_EQ(rgb_at(camera.pixels(), 3, 3), (std::array<int, 3>{10, 20, 30}));  // until update
  camera.update();
  EXPECT_EQ(rgb_at(camera.pixels(), 3, 3), (std::array<int, 3>{40, 50, 60}));
  camera.stop();
  EXPECT_FALSE(camera.is_playing());
  EXPECT_TRUE(camera.pixels().rgba.empty());

  // Building the texture without a folder must succeed; the error comes only from play.
  CameraTexture none(std::make_unique<PngFolderCamera>(""), 4, 4);
  EXPECT_THROW(none.play(), CameraError);
}

}  // namespace
}  // namespace grotto::platform
