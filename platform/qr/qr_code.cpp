/*
 * Draws text as a QR picture with libqrencode and reads codes back with ZXing. encode_qr produces
 * ARGB numbers, qr_image reorders them into the RGBA bytes of an Image, and decode_qr takes such
 * an Image, so the three can be chained. The functions share no state. Failed encoding throws,
 * while a picture without a readable code is an ordinary empty result.
 */
#include "platform/qr/qr_code.hpp"

#include <qrencode.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

// Has to stand before the ZXing header, which looks at it; read_once relies on text() giving a
// std::string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

namespace grotto::platform {
namespace {

constexpr unsigned kEciUtf8 = 26;

// The library's C objects are held through these deleters, so each throw in encode_qr still frees
// them.
struct InputDeleter {
  void operator()(QRinput* p) const { QRinput_free(p); }
};
struct CodeDeleter {
  void operator()(QRcode* p) const { QRcode_free(p); }
};

std::string error_text(const char* what) {
  return std::string(what) + ": " + std::strerror(errno);
}

std::optional<std::string> read_once(const std::uint8_t* rgba, int width, int height,
                                     const QrReadOptions& options) {
  // RGBX makes the reader skip the fourth byte, so alpha has no influence on what is found.
  ZXing::ImageView view(rgba, width, height, ZXing::ImageFormat::RGBX);
  ZXing::DecodeHints hints;
  hints.setTryHarder(options.try_harder);
  hints.setTryRotate(options.try_rotate);
  hints.setCharacterSet("UTF-8");
  if (options.qr_only) hints.setFormats(ZXing::BarcodeFormat::QRCode);
  ZXing::Result result = ZXing::ReadBarcode(view, hints);
  if (!result.isValid()) return std::nullopt;
  return result.text();
}

}  // namespace

std::vector<std::uint32_t> encode_qr(std::string_view text, int width, int height) {
  // The length is passed on as an int below, and this is the largest one.
  if (text.size() > 0x7FFFFFFF) throw QrError("QR text too long");
  std::unique_ptr<QRinput, InputDeleter> input(QRinput_new2(kQrVersion, QR_ECLEVEL_M));
  if (!input) throw QrError(error_text("QR input"));
  // The header applies to the data that follows it, so it must be appended before the text.
  if (QRinput_appendECIheader(input.get(), kEciUtf8) != 0)
    throw QrError(error_text("QR character set header"));
  if (QRinput_append(input.get(), QR_MODE_8, static_cast<int>(text.size()),
                     reinterpret_cast<const unsigned char*>(text.data())) != 0)
    throw QrError(error_text("QR data"));
  // Cleared so that the ERANGE test below sees only what this encoding reported.
  errno = 0;
  std::unique_ptr<QRcode, CodeDeleter> code(QRcode_encodeInput(input.get()));
  if (!code) {
    if (errno == ERANGE)
      throw QrError("QR text of " + std::to_string(text.size()) +
                    " bytes does not fit a version 40 symbol at level M");
    throw QrError(error_text("QR encoding"));
  }
  const int modules = code->width + 2 * kQrMargin;
  // Version 40 gives 177 + 2 = 179 modules: 256 pixels a side leave a scale of 1, 400 a scale of
  // 2, and 178 are refused.
  const int scale = std::min(width, height) / modules;
  if (scale < 1)
    throw QrError("a QR picture of " + std::to_string(width) + " x " + std::to_string(height) +
                  " cannot hold " + std::to_string(modules) + " modules");
  std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * height, kQrWhite);
  // The margin is not drawn, only left white. Since 179 scaled modules fit, at least one scaled
  // module remains on each side; at 256 pixels it is 39 pixels on the left.
  const int left = (width - code->width * scale) / 2;
  const int top = (height - code->width * scale) / 2;
  for (int my = 0; my < code->width; ++my)
    for (int mx = 0; mx < code->width; ++mx) {
      // The lowest bit of a module byte is its colour; the other bits describe its role in the
      // symbol.
      if (!(code->data[my * code->width + mx] & 1)) continue;
      for (int y = 0; y < scale; ++y) {
        std::uint32_t* row = &out[static_cast<std::size_t>(top + my * scale + y) * width];
        std::fill_n(row + left + mx * scale, scale, kQrBlack);
      }
    }
  return out;
}

Image qr_image(const std::vector<std::uint32_t>& argb, int width, int height) {
  Image image;
  image.width = width;
  image.height = height;
  image.rgba.resize(static_cast<std::size_t>(width) * height * 4);
  // Stops at the shorter of the two sizes, and pixels without a colour stay zero, that is
  // transparent.
  for (std::size_t i = 0; i < argb.size() && i * 4 < image.rgba.size(); ++i) {
    std::uint32_t c = argb[i];
    image.rgba[i * 4 + 0] = static_cast<std::uint8_t>(c >> 16);
    image.rgba[i * 4 + 1] = static_cast<std::uint8_t>(c >> 8);
    image.rgba[i * 4 + 2] = static_cast<std::uint8_t>(c);
    image.rgba[i * 4 + 3] = static_cast<std::uint8_t>(c >> 24);
  }
  return image;
}

std::optional<std::string> decode_qr(const Image& image, const QrReadOptions& options) {
  // The reader is given only a pointer and a size, so the buffer has to be checked for all its
  // rows first.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4)
    return std::nullopt;
  return read_once(image.rgba.data(), image.width, image.height, options);
}

}  // namespace grotto::platform
