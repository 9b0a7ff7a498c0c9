/*
 * Times the printing of a message frame by frame and keeps a capped log of past messages that
 * converts to one string and back. Printing tasks share nowing_id: a newer message or msg::end
 * changes it, which stops the older task. The log is a ring in all_log, positioned by now_log.
 */
#include "script/input_ui_stand_ins.hpp"

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "data/split_text.hpp"
#include "platform/text/number_format.hpp"
#include "platform/text/utf8.hpp"

namespace grotto {

void msg::main() {
  uni_col::main(main_task());
}

platform::Task<void> msg::main_task() {
  waku_print_flag = 1;
  print_end_FLAG = 0;
  id_roop += 1;
  nowing_id = platform::number_text(id_roop);
  const std::string my_id = nowing_id;
  if (one_naiyou.tyuou_flag != 1) {
    std::size_t n = platform::utf8::length(print_msg);
    for (std::size_t i = 0; i < n; ++i) {
      float t = 0;
      // A wait of 0 never suspends here, so itizi_taihi lets a running print finish its remaining
      // characters without more frames.
      while (t < mozi_wait_sec) {
        t += sub::deltaTime(kasoku_OK_flag, kasoku_dic_titile);
        co_await wait::f();
        if (nowing_id != my_id) co_return;  // superseded or ended
      }
    }
  }
  print_end_FLAG = 1;
}

float msg::get_mozi_sokudo() {
  float v = str::str_flo(save::g.data("テキスト速度"));
  if (v >= 0.9f) return 0;
  double wide = v;
  // This band gets what the formula yields at 0.5; 0.2 gives 0.8 * 0.015 * 10 = 0.12.
  if (wide >= 0.3 && wide <= 0.6) return 0.075f;
  return (1 - v) * 0.015f * 10;
}

void msg::itizi_taihi(int type, float /*syori_sec*/) {
  mozi_toumei_flag = type == 1 ? 0 : 1;
  mozi_wait_sec = 0;
}

void msg::end() {
  waku_print_flag = 0;
  mozi_toumei_flag = 0;
  // The running task's id no longer matches, so it quits after its next frame, leaving
  // print_end_FLAG at 0.
  nowing_id.clear();
}

namespace text_log {

void kakunou(const std::string& msg, const std::string& name, const std::string& onsei) {
  std::string text = msg;
  while (!text.empty() && text.back() == '\n') text.pop_back();
  if (text.empty()) text = " ";
  platform::OrderedMap<std::string, std::string> entry;
  entry["会話"] = text;
  entry["名前"] = name;
  entry["音声"] = onsei;
  // While filling, now_log is the next free slot; once full, the newest entry. With max_log 100,
  // the 101st entry overwrites slot 0.
  if (static_cast<int>(all_log.size()) < max_log) {
    all_log.push_back(std::move(entry));
    now_log += 1;
    if (now_log == max_log) now_log = max_log - 1;  // the slot of the newest entry
  } else {
    now_log = (now_log + 1) % max_log;
    all_log[static_cast<std::size_t>(now_log)] = std::move(entry);
  }
}

void clear() {
  all_log.clear();
  now_log = 0;
  max_log = 100;
}

std::string log_save_str() {
  std::string out;
  int n = static_cast<int>(all_log.size());
  // Oldest entry first: a full ring with now_log 0 starts at slot 1.
  int first = n < max_log ? 0 : (now_log + 1) % max_log;
  for (int k = 0; k < n; ++k) {
    const auto& entry = all_log[static_cast<std::size_t>((first + k) % n)];
    auto field = [&](const char* key) {
      const std::string* v = entry.find(key);
      return v ? *v : std::string();
    };
    if (k > 0) out += "<＊>";
    out += field("名前") + "<＊k＊>" + field("会話") + "<＊k＊>" + field("音声");
  }
  d::b("改ログ保存" + out);
  return out;
}

void log_save_get(const std::string& save_str) {
  clear();
  for (std::string_view piece : data_text::split(save_str, "<＊>")) {
    d::b("読み込みログ：" + std::string(piece));
    if (piece.empty()) continue;
    auto fields = data_text::split(piece, "<＊k＊>");
    auto at = [&](std::size_t i) {
      return i < fields.size() ? std::string(fields[i]) : std::string();
    };
    // Saved order is name, text, voice; replaying oldest first rebuilds now_log too.
    kakunou(at(1), at(0), at(2));
  }
}

}  // namespace text_log

}  // namespace grotto
