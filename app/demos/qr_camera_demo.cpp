// The camera screen's demo: the QR scan screen over the camera (the stand-in camera of
// --camera-frames DIR plays the PNG files there, one a frame); each change of what is in view is
// logged as "QRカメラ：" + the text (and the record's name when it is a character payload) and
// shown at the bottom. The close button " X " ends the screen; without --camera-frames it ends at
// once with "キャンセル".
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "flow/qr_data.hpp"
#include "flow/qr_list.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::demos {

namespace {

const std::string caption = "qr_camera_demo_結果";

// What the log and the caption say of a text in view: the record's name and creation time when it
// is an obfuscated character payload, else the text (long ones cut, with their length).
std::string describe(const std::string& text) {
  if (text.empty()) return "（なし）";
  try {
    if (auto record = qr_list::read_payload(qr_data::decipher_text(text)))
      return "キャラ「" + sub::GET_hensu_dic(*record, "名前", "") + "」 作成日時 " +
             sub::GET_hensu_dic(*record, "作成日時", "");
  } catch (const std::exception&) {
    // not a character payload: the text as it is
  }
  const std::size_t length = platform::utf8::length(text);
  if (length <= 40) return text;
  return std::string(platform::utf8::head(text, 40)) + "…（" + std::to_string(length) + "文字）";
}

// The caption on a dark band in front of the camera picture.
void show(const std::string& text) {
  dorrow::dorrow_set band;
  band.x = 640;
  band.y = 30;
  band.size_x = 1280;
  band.size_y = 60;
  band.pivot = 0;
  dorrow::pic_box(caption + "_帯", band, 390, 10);
  pic::color(caption + "_帯", 20, 20, 30, 0, 0, 0);
  pic::alpha(caption + "_帯", 220, 0, 0, 0);
  picture::text_print(caption, text, 400, 0, 0);
  pic::idou(caption, 640, 30, 0, 0, 0);
}

}  // namespace

platform::Task<void> qr_camera_demo() {
  d::debag_flag = 1;
  show("QRコードをカメラに向けてください");
  platform::Task<void> screen = qr_data::QR_satuei(100);
  std::string last;
  while (!screen.done()) {
    co_await wait::f();
    const std::string& now = qr_data::QR_satuei_kekka;
    if (now == last) continue;
    last = now;
    d::b("QRカメラ：" + describe(now));
    show(describe(now));
  }
  d::b("QRカメラ：おわり " + qr_data::QR_satuei_kekka);
  show("おわり：" + qr_data::QR_satuei_kekka);
  co_await hold_last_screen();
}

}  // namespace grotto::demos
