/*
 * Runs a countdown as two flows that share now_sec and COL_END_flag. start advances the clock and
 * polls the key, while time_syori, launched by it, only reads the clock and redraws the bar. start
 * raises the flag when it finishes, and time_syori clears it again on its way out.
 */
#include "input_ui/bar_time.hpp"

#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto {

platform::Task<void> bar_time::start() {
  if (pic_name_list_bar.empty()) {
    start_print();
    co_await wait::f();
  }
  kaeri = kaeri_data{};
  // The clock advances only after get returns, so a get that waited for a press would hold up the
  // countdown.
  if (syoki.key) syoki.key->no_wait_flag = 1;
  uni_col::main(time_syori());
  while (now_sec <= syoki.main_sec) {
    if (syoki.key) {
      syoki.key->key_kekka.clear();
      co_await syoki.key->get();
      if (!syoki.key->key_kekka.empty()) {
        kaeri.key_kekka = syoki.key->key_kekka;
        break;
      }
    }
    // Plain frame time: a time limit is never shortened by fast-forward.
    now_sec += sub::deltaTime(0);
    co_await wait::f();
  }
  COL_END_flag = 1;
  // A key leaves the loop before that frame's time is added: answered at 9.9 of 10 seconds, the
  // flag stays 0. Running out leaves now_sec above the limit.
  if (now_sec >= syoki.main_sec) kaeri.time_over_flag = 1;
}

void bar_time::end() {
  COL_END_flag = 1;
  for (const auto& [group, names] : pic_name_list_dic) pic::del(names);
}

void bar_time::start_print() {
  pic_name_list_bar =
      picture::get_pic_name(pic_name_kiso + "バー表示" + str::time("yyyyMMdd_HHmmss_fff"));
  print();
}

void bar_time::print() {
  bar_data = dorrow::bar_set(3);
  // The group must exist before the lookup below is dereferenced.
  dic_chk(pic_name_list_bar);
  std::vector<std::string>& group = *pic_name_list_dic.find(pic_name_list_bar);
  pic::del(group);
  group.clear();
  bar_data.pic_name = pic_name_kiso + "_HPバー";
  bar_data.x = pic_data.x;
  bar_data.y = pic_data.y;
  bar_data.size_x = pic_data.x_size;
  bar_data.size_y = pic_data.y_size;
  bar_data.layer_no = layer_no_kiso + 1;
  bar_data.pivot = pic_data.pivot;
  bar_data.parsent = pic_data.parsent;
  bar_data.R = pic_data.bar_color.r;
  bar_data.G = pic_data.bar_color.g;
  bar_data.B = pic_data.bar_color.b;
  bar_data.waku = std::make_shared<dorrow::bar_set_waku>(4);
  bar_data.haikei = std::make_shared<dorrow::bar_set_waku>(1);
  dorrow::bar(bar_data);
  *pic_name_list_dic.find(pic_name_list_bar) = bar_data.pic_name_list;
}

platform::Task<void> bar_time::time_syori() {
  COL_END_flag = 0;
  while (now_sec <= syoki.main_sec) {
    const std::string* main = bar_data.pic_name_dic.find("メイン");
    if (!main || !pic::chk(*main) || COL_END_flag == 1) break;
    float p = sub::par(now_sec, syoki.main_sec);
    // At 2.5 of 10 seconds the bar stands at 75. Kept in pic_data too, so a later print redraws
    // the same fill.
    pic_data.parsent = bar_data.parsent = 100 - p;
    dorrow::bar_action(bar_data, 0, 0);
    co_await wait::f();
  }
  COL_END_flag = 0;
  co_await wait::f();
}

void bar_time::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

platform::Task<void> bar_time::test() {
  co_await wait::f();
}

}  // namespace grotto
