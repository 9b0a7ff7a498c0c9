// Flow and variable commands: jumps and conditional jumps, slot and global variables, scene calls
// and scene moves on the scene-call stack. None of them waits.

#include <cstdint>
#include <limits>
#include <stdexcept>

#include "core/d.hpp"
#include "core/str.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"

namespace grotto {
namespace {

using com = play_text_data::command;
using body_t = play_text_data::syori_body;

// name "＠" value "＆" condition "＿" label; a missing mark leaves the rest in both parts.
struct condition_parts {
  std::string name, value, condition, label;
};
condition_parts cut_condition(const std::string& data_str) {
  const auto& k = str::kiridasi;
  condition_parts p;
  p.name = k.front_true(data_str, "＠", 0, 0);
  std::string rest = k.back_true(data_str, "＠", 0, 0);
  p.value = k.front_true(rest, "＆", 0, 0);
  rest = k.back_true(rest, "＆", 0, 0);
  p.condition = k.front_true(rest, "＿", 0, 0);
  p.label = k.back_true(rest, "＿", 0, 0);
  return p;
}

std::string variable(const std::string& name, bool global) {
  return global ? save::g.data(name) : save::adv_data.data(name);
}

void log_inputs(const condition_parts& p, const std::string& compare, const std::string& value) {
  d::b("判定", 0);
  d::b("変数名：" + p.name, 0);
  d::b(compare, 0);
  d::b("判定条件：" + p.condition, 0);
  d::b("飛び：" + p.label, 0);
  d::b(value, 0);
}

void goto_com(play_text_data& self, body_t& body, const com& c) {
  std::string label = play_text_data::hikisu_get(c.data_list, 0);
  if (!self.goto_syori(body, label)) d::b("GOTO文エラー；とび先がない：「" + label + "」", 1);
}

void hensu_com(play_text_data&, body_t&, const com& c) {
  save::adv_data.data(play_text_data::hikisu_get(c.data_list, 0),
                      play_text_data::hikisu_get(c.data_list, 1));
}

void hensu_tuika_com(play_text_data&, body_t&, const com& c) {
  std::string name = play_text_data::hikisu_get(c.data_list, 0);
  save::adv_data.data(name, save::adv_data.data(name) + play_text_data::hikisu_get(c.data_list, 1));
}

// A op B on ints as the scripts' 32-bit numbers: "+", "-" and "＊" wrap around, "/" truncates
// and gives 0 for B = 0, "=" gives B, any other operator A.
void hensu_keisan_com(play_text_data&, body_t&, const com& c) {
  std::string op = play_text_data::hikisu_get(c.data_list, 0);
  std::string name = play_text_data::hikisu_get(c.data_list, 1);
  std::int64_t a = str::str_int(save::adv_data.data(name));
  std::int64_t b = str::str_int(play_text_data::hikisu_get(c.data_list, 2));
  std::int64_t r = a;
  if (op == "+") {
    r = a + b;
  } else if (op == "-") {
    r = a - b;
  } else if (op == "＊") {
    r = a * b;
  } else if (op == "/") {
    if (b == 0) {
      r = 0;
    } else if (a == std::numeric_limits<std::int32_t>::min() && b == -1) {
      throw std::runtime_error("変数計算エラー：" + name + " " +
                               platform::number_text(static_cast<int>(a)) + " / -1 は範囲外です");
    } else {
      r = a / b;
    }
  } else if (op == "=") {
    r = b;
  }
  auto wrapped = static_cast<std::int32_t>(static_cast<std::uint32_t>(r));
  // Stored as the int's text: the float text would lose digits beyond seven.
  save::adv_data.data(name, platform::number_text(static_cast<int>(wrapped)));
}

void global_hensu_com(play_text_data&, body_t&, const com& c) {
  save::g.data(play_text_data::hikisu_get(c.data_list, 0),
               play_text_data::hikisu_get(c.data_list, 1));
  save::g.save_syori();
}

// The scene and its start label of a call or move: "scene" or "scene" "GOTO＿" "label".
void cut_scene(const std::string& data_str, std::string& scene, std::string& label) {
  const std::string mark = "GOTO＿";
  if (std::size_t at = data_str.find(mark); at != std::string::npos) {
    scene = data_str.substr(0, at);
    label = data_str.substr(at + mark.size());
  } else {
    scene = data_str;
    label.clear();
  }
}

// A new interpreter of the scene for this one's player, or null.
std::shared_ptr<play_text_data> callee(play_text_data& self, const std::string& data_str) {
  std::string scene, label;
  cut_scene(data_str, scene, label);
  auto next = play_text_com::make_play_data(scene, label);
  if (!next) return nullptr;
  next->now_main_play = self.now_main_play;
  next->layer_no_kiso = self.layer_no_kiso;
  next->pic_name_kiso = self.pic_name_kiso;
  next->SAVE_MAIN_ID = self.SAVE_MAIN_ID;
  return next;
}

void push(std::vector<save_adv::file_play_data>& stack, std::shared_ptr<play_text_data> next) {
  int at = save_adv::now_file_touroku(next->SAVE_ID, stack);
  stack[static_cast<std::size_t>(at)].now_data = std::move(next);
}

// This file resumes after the call block once the callee has run. It advances only after the
// callee is pushed: a call that fails passes over nothing.
void scene_yobidasi_com(play_text_data& self, body_t&, const com& c) {
  d::b("読み込みシーン大元::" + c.data_str + " ", 0);
  d::b("読みdddddd::" + c.data_str_moto + " ", 0);
  // A call past the depth limit is refused: the call block ends as if the callee had run.
  if (static_cast<int>(self.stack().size()) >= play_text_data::call_depth_max) {
    d::b("scene call refused: " + platform::number_text(play_text_data::call_depth_max) +
             " scenes deep, " + self.file_name + " calls " + c.data_str,
         1);
    return;
  }
  auto next = callee(self, c.data_str);
  if (!next) return;
  push(self.stack(), std::move(next));
  self.now_index_iti += 1;
  self.END_FLAG = 1;
}

// Every frame of the stack is ended and removed; the new scene is the only one.
void scene_idou_com(play_text_data& self, body_t&, const com& c) {
  d::b("読み込みシーン大元::" + c.data_str + " ", 0);
  auto next = callee(self, c.data_str);
  if (!next) return;
  auto& stack = self.stack();
  while (!stack.empty()) {
    if (auto frame = play_text_data::of(stack.front())) frame->END();
    stack.erase(stack.begin());
  }
  push(stack, std::move(next));
  self.now_index_iti += 1;
  self.END_FLAG = 1;
}

}  // namespace

std::string play_text_data::if_hantei(const std::string& title, const std::string& data_str) {
  bool global = str::check(title, "グローバル");
  if (str::check(title, "数値")) return if_hantei_suti(data_str, global);
  return if_hantei_str(data_str, global);
}

std::string play_text_data::if_hantei_suti(const std::string& data_str, bool global) {
  condition_parts p = cut_condition(data_str);
  std::string value_text = variable(p.name, global);
  int a = str::str_int(value_text);
  int b = str::str_int(p.value);
  log_inputs(p, "比較：" + platform::number_text(b),
             "グローバル変数「" + p.name + "」＝" + value_text);
  std::string cond = p.condition;
  str::tikan_true(cond, "!", "！");
  str::tikan_true(cond, "=", "＝");
  str::tikan_true(cond, "<", "＜");
  str::tikan_true(cond, ">", "＞");
  if (str::check(cond, "＝")) {
    if (str::check(cond, "！")) return a != b ? p.label : "";
    if (a == b) return p.label;
    str::tikan_true(cond, "＝", "");  // "＜＝" and "＞＝" go on as "＜" and "＞"
  }
  if (str::check(cond, "＜")) return a < b ? p.label : "";
  if (str::check(cond, "＞")) return a > b ? p.label : "";
  d::b("え？なにこれ　IF数字判定の士気がおかしいよ" + cond + ":::" + data_str, 0);
  return "";
}

std::string play_text_data::if_hantei_str(const std::string& data_str, bool global) {
  condition_parts p = cut_condition(data_str);
  std::string value = variable(p.name, global);
  log_inputs(p, "比較：" + p.value, "グローバル変数「" + p.name + "」＝" + value);
  bool hit;
  if (p.condition == "含む") {
    hit = str::check(value, p.value);
  } else if (p.condition == "！含む") {
    hit = !str::check(value, p.value);
  } else if (p.condition == "前方一致") {
    hit = str::front(value, p.value);
  } else if (p.condition == "後方一致") {
    hit = str::back(value, p.value);
  } else if (p.condition == "不一致") {
    hit = value != p.value;
  } else {
    hit = value == p.value;
  }
  return hit ? p.label : "";
}

void play_text_data::add_flow_commands(command_table& table) {
  table["GOTO"].sync = goto_com;
  table["変数"].sync = hensu_com;
  table["変数追加"].sync = hensu_tuika_com;
  table["変数計算"].sync = hensu_keisan_com;
  table["グローバル変数"].sync = global_hensu_com;
  table["シーン呼び出し"].sync = scene_yobidasi_com;
  table["シーン移動"].sync = scene_idou_com;
}

}  // namespace grotto
