// Text and choice commands: the speaker name and where its plate stands, the text in the message
// window with its voice, backlog entry and wait for the player, window settings and clearing,
// the English replacement text, the key wait and the choice list with its jump.

#include <algorithm>
#include <memory>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/g_eng.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/c_temp.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "input_ui/key_get.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/sentakusi.hpp"
#include "input_ui/text_log.hpp"
#include "picture/g_anmaku.hpp"
#include "script/play_text.hpp"
#include "script/play_text_data.hpp"
#include "script/play_text_menu_kiso.hpp"
#include "sound/sound.hpp"

namespace grotto {
namespace {

using com = play_text_data::command;
using body_t = play_text_data::syori_body;

// The result given to a choice entry written with an empty label ("text_"): no label can hold a
// line feed, and the choice wait must not read it as "nothing chosen yet".
const std::string no_label = "\n";

msg* window_of(play_text_data& self) {
  return self.now_main_play ? self.now_main_play->now_msg.get() : nullptr;
}

play_text_menu_kiso* menu_of(play_text_data& self) {
  return self.now_main_play ? self.now_main_play->play_menu.get() : nullptr;
}

void namae_com(play_text_data&, body_t& body, const com& c) {
  if (c.data_str.empty()) return;
  body.one_hensu.name = c.data_str;
  if (body.one_hensu.tatie_name.empty()) body.one_hensu.tatie_name = c.data_str;
}

void namae_iti_com(play_text_data&, body_t& body, const com& c) {
  if (!c.data_str.empty()) body.one_hensu.tatie_name = c.data_str;
}

void kaiwa_settei_com(play_text_data& self, body_t& body, const com& c) {
  std::string what = play_text_data::hikisu_get(c.data_list, 0);
  msg* window = window_of(self);
  if (what == "中央") {
    if (window) window->one_naiyou.tyuou_flag = 1;
  } else if (what == "すぐに") {
    if (window) window->mozi_wait_sec = 0;
  } else if (what == "ログ取らない") {
    body.one_hensu.log_NO_flag = 1;
  }
}

void tagengo_com(play_text_data& self, body_t& body, const com& c) {
  g::eigo_FLAG = 1;
  std::string file = self.file_name;
  if (file.starts_with(play_text_data::text_path)) file.erase(0, play_text_data::text_path.size());
  file = play_text_data::text_path + "eng/" + file;
  std::string key = play_text_data::hikisu_get(c.data_list, 0);
  if (!key.empty()) body.tagengo_str = g::get_eng_txt(file, key);
}

void kaiwa_sakuzyo_com(play_text_data& self, body_t&, const com&) {
  if (msg* window = window_of(self)) window->end();
}

// At most three lines, after the leading line feeds; a fourth line leaves a line feed at the end.
std::string three_lines(std::string rest) {
  std::size_t lead = rest.find_first_not_of('\n');
  rest.erase(0, lead == std::string::npos ? rest.size() : lead);
  std::string out;
  for (int i = 0; i < 3; ++i) {
    std::size_t lf = rest.find('\n');
    if (lf == std::string::npos) {
      out += rest;
      rest.clear();
    } else {
      out += rest.substr(0, lf);
      rest.erase(0, lf + 1);
      if (!rest.empty()) out += "\n";
    }
    if (rest.empty()) break;
  }
  return out;
}

platform::Task<void> bunsyou_com(play_text_data& self, body_t& body, com c) {
  save_adv::hozon_data& s_d = save::adv.s_d;
  msg* window = window_of(self);
  play_text_menu_kiso* menu = menu_of(self);
  std::string text = three_lines(body.tagengo_str.empty() ? c.data_str_moto : body.tagengo_str);
  body.msg_text_main.clear();
  if (window) window->print_name = body.one_hensu.name;

  if (self.load_FLAG == 1) {
    co_await wait::s(0.1, 1);
    if (g::anmaku_toumei_end(0.5f) == 0) co_await wait::s(1.0, 0);
    body.one_hensu.log_NO_flag = 1;  // the backlog came back with the slot
  }
  if (text.empty()) {
    if (menu) menu->sub_menu_OK_flag = 0;
    s_d.onsei_file.clear();
    co_return;
  }

  if (!s_d.onsei_file.empty()) {
    std::string played = sound::voice_path_saisei(s_d.onsei_file, play_text::voice_nomau_name, 0);
    if (const sound::sound_cach* cach = sound::sound_cach_list.find(played)) {
      body.one_hensu.voice_time = cach->audio.length() + 0.5f;
    }
    self.idle_voice(body.one_hensu.voice_time, 0);
  } else {
    self.idle_voice(body.one_hensu.voice_time, 1);
  }

  body.efkty_chk_time = 0;
  body.frist_time = g::get_now_kidoutime();
  if (body.one_hensu.voice_time <= 0) body.efkty_chk_time = 1.5f;

  if (window) {
    if (const auto* tatie = s_d.tatie_pic_data.find(body.one_hensu.tatie_name)) {
      float x = tatie->zahyou_MAIN.x + tatie->zahyou_zurasi.x;
      if (x >= 20 && x <= c_temp::yoko_size) window->one_naiyou.name_x = x;
    }
  }
  if (body.one_hensu.log_NO_flag != 1) {
    text_log::kakunou(text, window ? window->print_name : body.one_hensu.name, s_d.onsei_file);
  }
  s_d.name = body.one_hensu.name;
  s_d.msg_text_main = text;
  body.msg_text_main = text;
  if (window) {
    if (self.load_FLAG == 1 && body.sentaku_si_ari_flag_load_time == 1) window->mozi_wait_sec = 0;
    window->print_msg = text;
    window->main();
  }
  if (menu) menu->sub_menu_OK_flag = 1;
  co_await self.text_wait(body);
}

// The in-play menu reads the same press and publishes "決定" for it in that frame or the next
// (for two frames): it is taken here, so that the press does not also show the next text at once.
platform::Task<void> key_mati_com(play_text_data& self, body_t&, com) {
  co_await wait::f();
  key_get reader = key_get::key(0);
  reader.hidari_click = "決定";
  reader.renda_kekka_add("キャンセル", 90);
  reader.get_key_type(0);
  co_await reader.get();
  std::shared_ptr<play_text_menu_kiso> menu =
      self.now_main_play ? self.now_main_play->play_menu : nullptr;
  if (!menu) co_return;
  for (int frame = 0; menu->kekka != "決定"; ++frame) {
    if (frame == 3) co_return;  // the menu took no decide from this press
    co_await wait::f();
  }
  menu->kekka.clear();
}

// The list's own flow keeps it alive while it runs.
platform::Task<void> run_list(std::shared_ptr<sentakusi> list) {
  co_await list->sentaku();
}

platform::Task<void> sentakusi_com(play_text_data& self, body_t& body, com c) {
  auto list = std::make_shared<sentakusi>();
  list->syoki.sentaku_pic_name_kiso = "PLAY_TEXT";
  list->syoki.main_koumoku_x = 1;
  list->syoki.main_koumoku_y = 7;
  list->syoki.syoki_sentaku_naiyou.clear();
  list->test_box = 0;
  list->syoki.print_setumei_flag = 0;
  list->syoki.cansel_kaeriti.clear();
  list->syoki.migi_click_kotei.clear();
  for (const std::string& arg : c.data_list) {
    if (arg.empty()) continue;  // an empty entry could never be told from no answer
    sentakusi::senn_naiyou entry;
    if (std::size_t cut = arg.find('_'); cut != std::string::npos) {
      entry.hyouzi = arg.substr(0, cut);
      std::string label = arg.substr(cut + 1);
      label = label.substr(0, label.find('_'));
      entry.kettei = label.empty() ? no_label : label;
    } else {
      entry.hyouzi = arg;
      entry.kettei = arg;
    }
    entry.hyouzi = " " + entry.hyouzi;
    list->sentaku_list.push_back(std::move(entry));
  }
  if (list->sentaku_list.empty()) {
    d::b("選択肢エラー：項目がありません「" + c.data_str + "」", 1);
    co_return;
  }
  list->main_whindow_sizu_x_syutoku(0);
  list->syoki.type_click = 1;
  body.sentaku = list;
  uni_col::main(run_list(list));
  co_await wait::f();

  for (const auto& [key, names] : list->pic_name_list_dic) {
    if (str::check(key, "選択一覧_カーソル")) continue;
    for (const std::string& name : names) {
      auto& photos = save::adv.photo_list;
      if (std::find(photos.begin(), photos.end(), name) == photos.end()) photos.push_back(name);
    }
  }
  play_text_menu_kiso* menu = menu_of(self);
  if (menu) menu->sub_menu_OK_flag = 1;

  for (;;) {
    menu = menu_of(self);
    if (menu && menu->sub_menu_zikkou_flag >= 1) {
      list->itizi_teisi = 1;
      if (menu->sub_menu_type_str == "ログ") {
        msg* window = window_of(self);
        if (window) window->itizi_taihi(0, 0);
        while (!menu->sub_menu_type_str.empty()) co_await wait::f();
        if (window) window->itizi_taihi(1, 0);
      }
      if (self.menu_kekka(body, 1)) break;
      co_await wait::f();
      continue;
    }
    list->itizi_teisi = 0;
    if (!list->kaeri.kekka.empty()) {
      if (menu) {
        menu->sub_menu_OK_flag = 0;
        menu->msg_KESI_OK = 1;
      }
      if (list->kaeri.kekka != no_label && self.goto_syori(body, list->kaeri.kekka)) {
        co_await wait::f();
      }
      break;
    }
    co_await wait::f();
  }
  body.sentaku.reset();
}

}  // namespace

void play_text_data::add_text_commands(command_table& table) {
  table["名前"].sync = namae_com;
  table["名前位置"].sync = namae_iti_com;
  table["会話設定"].sync = kaiwa_settei_com;
  table["多言語対応"].sync = tagengo_com;
  table["会話削除"].sync = kaiwa_sakuzyo_com;
  table["文章"].async = bunsyou_com;
  table["キー待ち"].async = key_mati_com;
  table["選択肢"].async = sentakusi_com;
}

}  // namespace grotto
