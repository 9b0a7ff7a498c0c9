#pragma once

// qr_data: the QR services of the character exchange. A text becomes a QR code written as a PNG
// file or shown as a picture; the text of a QR PNG file is read back; and the camera screen
// scans QR codes from the camera.
//
// Each service has an obfuscated form and, for files, a plain one (the _defo variants). The
// obfuscated text is the save string cipher under grotto.ini's key and initialisation vector,
// each cipher byte b then written as the two characters C(b / N) C(b mod N) of the code table
// "バイト変換文字列" (N entries). Anyone with the game can undo it: it hides the payload from a
// casual look, it protects nothing.
//
// QR files come from other players and are untrusted: a file over 1 MB is not read, pictures go
// through the checked decoder, and what is read is only ever text.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/file_cont.hpp"
#include "platform/qr/camera_texture.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::qr_data {

// A text the code table cannot carry (odd length, a character outside the table, a pair beyond a
// byte), or a code table that cannot carry every byte.
class code_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A deciphered text that is not UTF-8: the QR text was damaged inside its cipher text (only the
// last block's padding is checked by the cipher).
class damaged_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The camera screen's result: the text in view on its last pass, or "キャンセル".
inline std::string QR_satuei_kekka;
// Another flow sets it to 1 or more to end the camera screen.
inline int QR_satuei_end_flag = 0;
// The running camera, or none.
inline std::shared_ptr<platform::CameraTexture> m_webCamTexture;
inline const std::string PERMISSION = "android.permission.CAMERA";

// QR pictures are this size.
inline constexpr int kSize = 256;
// A QR file larger than this is skipped unread.
inline constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// The obfuscated QR code of output_str as a PNG file at file_path (under the local data folder,
// its folder made when missing, written atomically). Returns the full path written. Throws when
// the text does not fit a QR code (platform::QrError), when the code table is unusable
// (code_error) or when the write fails (platform::FileError); nothing is written then.
std::string output_data(const std::string& output_str, const std::string& file_path);
// The same with the plain text.
void output_data_defo(const std::string& output_str, const std::string& file_path);
// The obfuscated QR code of output_str shown as picture pic_name on layer_no (256 x 256, centred
// pivot); no file.
void output_print_QR(const std::string& output_str, const std::string& pic_name, int layer_no);
// width x height ARGB colours (top row first) of the QR code of output_str: version 40, level M,
// UTF-8, margin 1.
std::vector<std::uint32_t> Write(const std::string& output_str, int width, int height);

// Cipher bytes -> code-table text, and back (code points, two per byte). Both throw code_error
// for an unusable table; asssyuku_modosi also for an odd length or a foreign character.
std::string asssyuku_saisyo(const file_cont::bytes& angou);
file_cont::bytes asssyuku_modosi(const std::string& angou_str);

// The deciphered text of an obfuscated QR text (as the camera reads it): code table, then the
// save cipher. Throws code_error, platform::CipherError, or damaged_error when the deciphered
// bytes are not UTF-8.
std::string decipher_text(const std::string& qr_text);
// The deciphered text of an obfuscated QR file. Any failure is one error line of the engine log
// naming the file ("no QR code in FILE" for a picture without one), and the text read from the
// code is returned as it stood: "" when the failure came before decoding (no file, too large, no
// picture, no code), the QR text itself when the code table or the cipher failed or the
// deciphered text is not UTF-8 (so a plain payload passes, and a damaged one is no payload).
std::string read_code(const std::string& file_path);
// The QR text of a file, "" when there is no code or on a failure (logged the same way).
std::string read_code_defo(const std::string& file_path);
// The QR text in the camera's current frame (QR codes only, rotated or not, thorough search); ""
// when none is in view.
std::string Read(const platform::CameraTexture& camera);

// The camera screen over layer_no_kiso: the close button " X ", the camera picture behind a red
// cross-hair, and once a frame QR_satuei_kekka = what is in view. Ends on the close button, an
// error or QR_satuei_end_flag (the result then "キャンセル" for the first two); the camera stops
// and every picture of the screen is deleted.
platform::Task<void> QR_satuei(int layer_no_kiso);

}  // namespace grotto::qr_data
