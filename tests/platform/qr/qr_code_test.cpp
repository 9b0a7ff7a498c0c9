// The QR encoder's symbol (version 40, level M, margin 1, whole scale, centred on white), its
// limits, and the decoder over the encoder's pictures and pictures without a code.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "platform/qr/qr_code.hpp"

namespace grotto::platform {
namespace {

constexpr int kModules = 177;  // version 40

bool black(const std::vector<std::uint32_t>& px, int width, int x, int y) {
  return px[static_cast<std::size_t>(y) * width + x] == kQrBlack;
}

// The box holding every black pixel: left, top, right, bottom (inclusive).
std::array<int, 4> ink_box(const std::vector<std::uint32_t>& px, int w, int h) {
  std::array<int, 4> box{w, h, -1, -1};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      std::uint32_t c = px[static_cast<std::size_t>(y) * w + x];
      if (c != kQrBlack) {
        EXPECT_EQ(c, kQrWhite) << "only black and white";
        continue;
      }
      box = {std::min(box[0], x), std::min(box[1], y), std::max(box[2], x), std::max(box[3], y)};
    }
  return box;
}

TEST(QrCode, OneVersion40SymbolScaledByAWholeFactorAndCentredOnWhite) {
  const struct {
    int width, height, scale;
  } sizes[] = {{256, 256, 1}, {600, 600, 3}, {800, 400, 2}};
  for (const auto& s : sizes) {
    SCOPED_TRACE(std::to_string(s.width) + " x " + std::to_string(s.height));
    std::vector<std::uint32_t> px = encode_qr("short text", s.width, s.height);
    ASSERT_EQ(px.size(), static_cast<std::size_t>(s.width) * s.height);
    // Even a short text makes the whole version 40 symbol: finder patterns in three corners.
    const int side = kModules * s.scale;
    const int left = (s.width - side) / 2, top = (s.height - side) / 2;
    EXPECT_EQ(ink_box(px, s.width, s.height),
              (std::array<int, 4>{left, top, left + side - 1, top + side - 1}));
    for (auto [mx, my] :
         {std::pair{0, 0}, std::pair{kModules - 7, 0}, std::pair{0, kModules - 7}}) {
      const int x = left + mx * s.scale, y = top + my * s.scale;
      EXPECT_TRUE(black(px, s.width, x, y));                              // outer ring
      EXPECT_FALSE(black(px, s.width, x + s.scale, y + s.scale));         // white ring
      EXPECT_TRUE(black(px, s.width, x + 3 * s.scale, y + 3 * s.scale));  // centre
    }
  }
}

TEST(QrCode, TextsComeBackAsUtf8FromOnePixelModules) {
  std::string japanese;
  for (int i = 0; i < 700; ++i) japanese += "あ＄";
  japanese.resize(2300 - 2300 % 3);  // near the capacity, whole characters
  for (const std::string& text :
       {std::string("abc"), std::string("<qrcode_read>＄＄a＃名前"), japanese}) {
    std::vector<std::uint32_t> px = encode_qr(text, 256, 256);
    std::optional<std::string> read = decode_qr(qr_image(px, 256, 256));
    ASSERT_TRUE(read.has_value()) << text.size();
    EXPECT_EQ(*read, text);
  }
}

TEST(QrCode, TooMuchTextOrTooSmallAPictureThrows) {
  try {
    encode_qr(std::string(2400, 'x'), 256, 256);
    FAIL() << "2400 bytes fit";
  } catch (const QrError& e) {
    EXPECT_NE(std::string(e.what()).find("version 40"), std::string::npos) << e.what();
  }
  EXPECT_THROW(encode_qr("x", kModules + 1, 400), QrError);  // 179 modules with the margin
  EXPECT_NO_THROW(encode_qr("x", kModules + 2, kModules + 2));
}

TEST(QrCode, APictureWithoutACodeReadsAsNothing) {
  Image white;
  white.width = white.height = 256;
  white.rgba.assign(256 * 256 * 4, 255);
  EXPECT_FALSE(decode_qr(white).has_value());
  Image noise = white;
  for (std::size_t i = 0; i < noise.rgba.size(); ++i)
    if (i % 4 != 3) noise.rgba[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
  EXPECT_FALSE(decode_qr(noise).has_value());
  EXPECT_FALSE(decode_qr(Image{}).has_value());
  Image short_buffer = white;
  short_buffer.rgba.resize(100);
  EXPECT_FALSE(decode_qr(short_buffer).has_value());
}

}  // namespace
}  // namespace grotto::platform
