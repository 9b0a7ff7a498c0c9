/*
 * Turns text into QR pictures and back, and runs the camera scan screen. Outgoing text passes
 * through the save cipher and then the code table, and Write makes the pixels for both the PNG
 * files and the on-screen picture. Incoming text takes the same steps in reverse through
 * decipher_text. QR_satuei shares its result, its end flag and the running camera with other flows
 * through the header's inline variables, and hands over the text as scanned, so deciphering is
 * left to its caller.
 */
#include "flow/qr_data.hpp"

#include <filesystem>

#include "core/d.hpp"
#include "core/sub.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "input_ui/key_get.hpp"
#include "picture/camera_sub.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/qr/qr_code.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/log.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::qr_data {
namespace {

using DB_tuika_temp::nigoro_dic_int_STR;
using DB_tuika_temp::nigoro_dic_STR_int;
using DB_tuika_temp::nigoro_roop_su;

// An empty problem text means the table is usable; anything else becomes the message of the
// code_error.
void check_code_table() {
  std::string problem = DB_tuika_temp::code_table_problem();
  if (!problem.empty()) throw code_error(problem);
}

// The PNG bytes of the QR code of text.
file_cont::bytes qr_png(const std::string& text) {
  std::vector<std::uint32_t> pixels = Write(text, kSize, kSize);
  platform::Bitmap bitmap =
      platform::Bitmap::from_decoded(platform::qr_image(pixels, kSize, kSize));
  file_cont::bytes png = platform::encode_png(bitmap);
  // Tested before write_png is reached, so a failed encoding never leaves an empty file behind.
  if (png.empty()) throw std::runtime_error("the QR picture could not be encoded as PNG");
  return png;
}

void write_png(const std::string& file_path, const file_cont::bytes& png) {
  file_cont::CHECK_FOLDER(file_path, 1);
  file_cont::FILE_OUTPUT_BYTE(file_path, png);
}

// The obfuscated QR text of a text.
std::string angou_text(const std::string& text) {
  check_code_table();  // before the cipher, so an unusable table says so
  return asssyuku_saisyo(save::save_str_ANGOUKA(text));
}

// The decoded picture of a QR file under the local data folder (size capped, checked decoder).
platform::Image code_picture(const std::string& path) {
  std::error_code ec;
  // The error_code overload does not throw, so a missing file surfaces as the same FileError type
  // as the size limit.
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw platform::FileError("no such QR file");
  // Decided from the size on disk, before any byte is loaded. A file of exactly 1048576 bytes
  // still passes.
  if (size > kMaxFileBytes) throw platform::FileError("a QR file over 1 MB, not read");
  return platform::decode_image(platform::read_file(path));
}

// The QR text of a file: "" when the picture holds no code.
std::string code_text(const std::string& path) {
  // No code and a code holding an empty text both come out as "", so callers cannot tell them
  // apart.
  return platform::decode_qr(code_picture(path)).value_or("");
}

// Sets the same result as the close button, so whoever reads QR_satuei_kekka handles an error like
// a cancel.
void camera_error(const std::exception& e) {
  d::b("かめらえらああああ！");
  d::b(e.what());
  QR_satuei_kekka = "キャンセル";
}

// A box of the screen, invisible until coloured.
void box(const std::string& name, float x, float y, float w, float h, int layer) {
  dorrow::dorrow_set b(0);
  b.x = x;
  b.y = y;
  b.size_x = w;
  b.size_y = h;
  b.pivot = 0;
  dorrow::pic_box(name, b, layer, 10);
}

// Stops the camera however the screen ends (also when a soft reset cancels it).
struct camera_stop {
  // m_webCamTexture is a global and outlives the coroutine, so destroying the coroutine frame
  // would not stop the camera by itself. The null test covers an exit before the camera opened or
  // after the normal stop.
  ~camera_stop() {
    if (m_webCamTexture) {
      m_webCamTexture->stop();
      m_webCamTexture.reset();
    }
  }
};

}  // namespace

std::vector<std::uint32_t> Write(const std::string& output_str, int width, int height) {
  return platform::encode_qr(output_str, width, height);
}

// Writes each byte as quotient and remainder by N, the table's entry count. If N were 100, byte
// 200 would become entries 2 and 0. The table is checked first because both lookups are
// dereferenced without a null test.
std::string asssyuku_saisyo(const file_cont::bytes& angou) {
  check_code_table();
  const int n = nigoro_roop_su;
  std::string out;
  for (std::uint8_t b : angou) {
    out += *nigoro_dic_int_STR.find(b / n);
    out += *nigoro_dic_int_STR.find(b % n);
  }
  return out;
}

// Inverse of asssyuku_saisyo: looks up each character's number and then joins the numbers in
// pairs. An empty text gives no bytes.
file_cont::bytes asssyuku_modosi(const std::string& angou_str) {
  check_code_table();
  const int n = nigoro_roop_su;
  std::vector<int> numbers;
  for (std::string_view ch : platform::utf8::chars(angou_str)) {
    const int* number = nigoro_dic_STR_int.find(std::string(ch));
    // The size of numbers is the index of the offending character, counted in code points from 0,
    // not in bytes.
    if (!number)
      throw code_error("a character outside the code table at " + std::to_string(numbers.size()));
    numbers.push_back(*number);
  }
  // The pair loop reads numbers[k + 1], which would run past the end on an odd count.
  if (numbers.size() % 2 != 0)
    throw code_error("a code text of odd length " + std::to_string(numbers.size()));
  file_cont::bytes out;
  out.reserve(numbers.size() / 2);
  for (std::size_t k = 0; k < numbers.size(); k += 2) {
    int value = numbers[k] * n + numbers[k + 1];
    // Two table numbers can express more than a byte holds. With N = 100, the pair 2 and 55 gives
    // 255 and passes, while 2 and 56 gives 256 and would wrap to 0 in the cast.
    if (value > 255) throw code_error("a code pair beyond a byte at " + std::to_string(k));
    out.push_back(static_cast<std::uint8_t>(value));
  }
  return out;
}

std::string output_data(const std::string& output_str, const std::string& file_path) {
  // The whole PNG is built before the disk is touched, so a text that cannot be encoded leaves an
  // existing file at this path as it was.
  file_cont::bytes png = qr_png(angou_text(output_str));
  write_png(file_path, png);
  return file_cont::local_path(file_path);
}

void output_data_defo(const std::string& output_str, const std::string& file_path) {
  write_png(file_path, qr_png(output_str));
}

void output_print_QR(const std::string& output_str, const std::string& pic_name, int layer_no) {
  // The pixels go straight into a texture without the PNG step of the file writers.
  std::vector<std::uint32_t> pixels = Write(angou_text(output_str), kSize, kSize);
  auto texture = platform::Texture::from_bitmap(
      platform::Bitmap::from_decoded(platform::qr_image(pixels, kSize, kSize)));
  platform::Sprite sprite = platform::Sprite::whole(texture);
  sprite.pivot = {0.5f, 0.5f};
  picture::print(pic_name, sprite, layer_no, "");
}

std::string decipher_text(const std::string& qr_text) {
  std::string text = save::save_str_HUKU_GOU_KA(asssyuku_modosi(qr_text));
  // Checked after the cipher because wrong bytes can still decipher without an error; this is the
  // last point where they are caught before being used as text.
  if (!platform::utf8::valid(text))
    throw damaged_error("the deciphered text is not UTF-8: the QR text is damaged");
  return text;
}

std::string read_code(const std::string& file_path) {
  const std::string path = file_cont::local_path(file_path);
  // Declared outside the try so that the handler can return the QR text when only the deciphering
  // failed.
  std::string text;
  try {
    text = code_text(path);
    if (text.empty()) {
      platform::log().error("no QR code in " + path);
      return "";
    }
    return decipher_text(text);
  } catch (const std::exception& e) {
    platform::log().error(path + ": " + e.what());
    return text;
  }
}

// Unlike read_code, a picture without a code returns "" with no log line; only exceptions are
// logged.
std::string read_code_defo(const std::string& file_path) {
  const std::string path = file_cont::local_path(file_path);
  try {
    return code_text(path);
  } catch (const std::exception& e) {
    platform::log().error(path + ": " + e.what());
    return "";
  }
}

std::string Read(const platform::CameraTexture& camera) {
  platform::QrReadOptions options;
  options.qr_only = true;
  options.try_harder = true;
  options.try_rotate = true;
  return platform::decode_qr(camera.pixels(), options).value_or("");
}

// Layers stack upwards from layer_no_kiso. For 100, the camera picture is on 110, the button frame
// on 112, the label on 113, the click box and horizontal line on 115, and the vertical line on
// 116.
platform::Task<void> QR_satuei(int layer_no_kiso) {
  const int B = layer_no_kiso + 10;
  const int L = B + 2;
  std::vector<std::string> names;
  // Set up before the first co_await, so it covers every way out of the coroutine.
  camera_stop stop_on_exit;

  // 1-2. The result, and the close button " X " at the top left.
  QR_satuei_kekka = "";
  // Clears what an earlier run left behind; a flag raised before this point is lost.
  QR_satuei_end_flag = 0;
  sub::click_box_table boxes = key_get::click_box_list_oya();
  const std::string base = "ああああばつうう";
  const std::string label = base + "_文字";
  picture::text_print(label, " X ", B + 3, 1, 0);
  names.push_back(label);
  pic::pivot(label, 3);
  pic::idou(label, 60, 640, 0, 0, 0);
  // The label is measured after it has been placed, because the frame and the click box take their
  // position and size from it, each 20 larger in width and height.
  const platform::Vec3 centre = pic::get.zahyou(label, 0, 0, 0, 0, 1);
  const platform::Vec2 size = pic::get.size(label, 0, 1);
  const std::string frame = base + "_枠";
  picture::waku_print(frame, L, 1);
  names.push_back(frame);
  pic::pivot(frame, 0);
  pic::size(frame, size.x + 20, size.y + 20, 0, 0);
  pic::idou(frame, centre.x, centre.y, 0, 0, 0);
  const std::string click = base + "_クリック";
  box(click, centre.x, centre.y, size.x + 20, size.y + 20, L + 3);
  names.push_back(click);
  sub::click_box entry = key_get::click_box_list_ko();
  (*entry)["配列NO"] = click;
  (*entry)["左クリック"] = "キャンセル";
  (*entry)["優先順位"] = "0";
  for (const char* key : {"右クリック", "マウス重ね", "ID", "BOX_ID", "表示位置"})
    (*entry)[key] = "";
  // The current entry count serves as the key of the new box, 0 when the parent list is empty.
  boxes.insert_or_assign(static_cast<int>(boxes.size()), entry);

  // 3-4. The permission, waited for until granted or the screen is closed.
  platform::request_permission(PERMISSION);
  // The permission is polled once a frame, with the close button working meanwhile. The button is
  // tested first, so it wins when the permission arrives in the same frame.
  key_get key;
  sub::click_box_table table;
  sub::dic_click_oya_copy(table, boxes);
  bool closed = false;
  for (;;) {
    co_await wait::f();
    key.get_key_type(-1);
    key.no_wait_flag = 1;
    co_await key.get(table);
    if (key.key_kekka == "キャンセル") {
      QR_satuei_kekka = "キャンセル";
      closed = true;
      break;
    }
    if (platform::has_permission(PERMISSION)) break;
  }

  // 5. The camera picture behind a red cross-hair.
  bool started = false;
  if (!closed) {
    try {
      const std::string camera = std::string("取り込みカメラ起動") + "かめらのちりこみい";
      camera_sub::make_rawImage_one(camera, B, 0, {1000, 1000});
      names.push_back(camera);
      pic::idou(camera, 640, 360, 0, 0, 0);
      m_webCamTexture =
          std::make_shared<platform::CameraTexture>(platform::open_camera(), 1000, 1000);
      m_webCamTexture->play();
      // The texture is attached only when both the cache entry and its scene component are found;
      // otherwise scanning goes on without a live picture.
      if (const camera_sub::rawImage_cach* raw = camera_sub::rawImage_cach_list.find(camera))
        if (auto* image = platform::scene().get<platform::UiRawImage>(raw->raw_com))
          image->texture = m_webCamTexture->texture();
      const std::string line = base + "_サーチライト";
      box(line, 640, 360, 1100, 2, L + 3);
      names.push_back(line);
      const std::string upright = base + "_サーチライト_縦";
      box(upright, 640, 360, 2, 760, L + 4);
      names.push_back(upright);
      for (const std::string& name : {line, upright}) {
        pic::alpha(name, 120, 0, 0, 0);
        pic::color(name, 255, 0, 0, 0, 0, 0);
      }
      // Set last, so an exception in any step above skips the scan loop and goes on to the
      // cleanup.
      started = true;
    } catch (const std::exception& e) {
      camera_error(e);
    }
  }

  // 6. One scan a frame until closed, ended from outside, or failed.
  if (started) {
    // The scan loop starts with a new key_get and a new copy of the boxes, so nothing from the
    // permission wait carries over.
    key = key_get();
    table = {};
    sub::dic_click_oya_copy(table, boxes);
    while (QR_satuei_end_flag < 1) {
      co_await wait::f();
      key.get_key_type(-1);
      key.no_wait_flag = 1;
      co_await key.get(table);
      if (key.key_kekka == "キャンセル") {
        QR_satuei_kekka = "キャンセル";
        break;
      }
      try {
        m_webCamTexture->update();
        // Overwritten on each pass, and back to "" as soon as no code is in view. A flow that
        // wants the text must take it while it is there and then raise QR_satuei_end_flag, which
        // keeps the last result.
        QR_satuei_kekka = Read(*m_webCamTexture);
      } catch (const std::exception& e) {
        camera_error(e);
        break;
      }
    }
  }

  // 7. The camera stops (stop_on_exit) and the pictures go.
  if (m_webCamTexture) {
    // Stopped before the pictures that show its texture are deleted; the reset leaves stop_on_exit
    // nothing to do.
    m_webCamTexture->stop();
    m_webCamTexture.reset();
  }
  pic::del(names, 0);
}

}  // namespace grotto::qr_data
