#pragma once

// QR codes: the encoder (libqrencode) and the decoder (zxing-cpp).
//
// The encoder makes one symbol of version 40 (177 modules a side) at error correction level M,
// the text as UTF-8 bytes after an ECI header 26 (UTF-8), with a quiet zone of one module. The
// modules are scaled by the largest whole factor that fits the picture and centred on white.
//
// The decoder reads any picture (RGBA, straight alpha, top row first); it finds the one-pixel
// modules of a 256 by 256 symbol of version 40 as they are.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/image_file.hpp"

namespace grotto::platform {

class QrError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr int kQrVersion = 40;
inline constexpr int kQrMargin = 1;                     // modules of quiet zone on every side
inline constexpr std::uint32_t kQrBlack = 0xFF000000u;  // ARGB
inline constexpr std::uint32_t kQrWhite = 0xFFFFFFFFu;

// width x height ARGB colours, top row first. Throws QrError when the text does not fit a
// version 40 symbol at level M, or when the picture is smaller than the symbol.
std::vector<std::uint32_t> encode_qr(std::string_view text, int width, int height);

// The same colours as an image (RGBA, opaque).
Image qr_image(const std::vector<std::uint32_t>& argb, int width, int height);

struct QrReadOptions {
  bool qr_only = false;    // only QR codes (else every format the reader knows)
  bool try_harder = true;  // the thorough search
  bool try_rotate = true;  // automatic rotation
};

// The text of the first code found in the image (UTF-8 when the symbol names no other character
// set), or nothing when no code is found.
std::optional<std::string> decode_qr(const Image& image, const QrReadOptions& options = {});

}  // namespace grotto::platform
