/*
 * Plays one scene: its text comes from a file or a table cell, is cut into blocks, and each block
 * is run as a list of commands. load_file must come before play, since it fills txt_data_list,
 * sets SAVE_ID and turns a file scene's name into the full path that play uses as a key. play
 * hands each block to syori, which looks its commands up by title. Commands steer the flow through
 * shared state: now_index_iti picks the next block, block_end drops the rest of this one, and
 * END_FLAG also stops play.
 */
#include "script/play_text_data.hpp"

#include <exception>
#include <string_view>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/split_text.hpp"
#include "input_ui/msg.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {
namespace {

// A scene name that could leave the script folders: an absolute path or a ".." segment.
bool unsafe_scene_path(const std::string& path) {
  if (path.empty()) return false;
  if (path.front() == '/' || path.front() == '\\') return true;
  if (path.size() > 1 && path[1] == ':') return true;  // a drive letter
  // Whole segments are compared after cutting at both separators, so "a\..\b" is refused while
  // "a..b" passes.
  for (std::string_view segment : data_text::split(path, "/")) {
    for (std::string_view part : data_text::split(segment, "\\")) {
      if (part == "..") return true;
    }
  }
  return false;
}

}  // namespace

std::string play_text_data::db_scene_text(const std::string& file_name,
                                          const std::string& default_column) {
  std::string test_name = file_name;
  str::tikan_true(test_name, "db", "DB");
  std::string reference = file_name.substr(2);  // without the leading "db" or "DB"
  std::string table = "ADV呼び出し";
  std::string column = default_column;
  // "DB＠T％C＠R" gives table T, column C and row R. Without the closing "＠" everything from the
  // opening one is taken as table and column, so "DBR＠T％C" reads the same cell.
  if (std::size_t open = reference.find("＠"); open != std::string::npos) {
    std::size_t inner = open + std::string_view("＠").size();
    std::size_t close = reference.find("＠", inner);
    std::string between =
        reference.substr(inner, close == std::string::npos ? std::string::npos : close - inner);
    reference.erase(open, close == std::string::npos
                              ? std::string::npos
                              : close + std::string_view("＠").size() - open);
    auto parts = data_text::split(between, "％");
    table = std::string(parts[0]);
    // A "＠" part without "％" leaves the column empty; default_column serves only names that have
    // no "＠" part.
    column = parts.size() > 1 ? std::string(parts[1]) : std::string();
  }
  const std::string& row = reference;
  std::string text = db::data(table, row, column);
  if (text.empty()) {
    // The result tells the causes apart: -2 for the table, -1 for the row, 0 or more for a row
    // that was found, where the column is checked next. A cell that exists but is empty gets only
    // the general message below.
    int row_no = db::db_name_iti(table, row);
    if (row_no == -2) {
      d::b("シーン呼び出しエラー DBがエラー:[" + table + "]", 1, 1);
    } else if (row_no >= 0 && !db::chk_koumoku(table, column)) {
      d::b("シーン呼び出しエラー DB項目名がエラー:[" + column + "]", 1, 1);
    } else if (row_no == -1) {
      d::b("シーン呼び出しエラー DB名義がエラー:[" + row + "]", 1, 1);
    }
    d::b("シーン呼び出しエラー DBがないよ！DB名:[" + table + "]　DB項目名:[" + column +
             "] DB名義:[" + row + "] \n原文[" + test_name + "]",
         1, 1);
  }
  return text;
}

std::shared_ptr<play_text_data> play_text_data::of(const save_adv::file_play_data& entry) {
  return std::dynamic_pointer_cast<play_text_data>(entry.now_data);
}

bool play_text_data::load_file() {
  std::string test_name = file_name;
  str::tikan_true(test_name, "db", "DB");
  std::string text;
  if (test_name.starts_with("DB")) {
    text = db_scene_text(file_name);
  } else {
    if (unsafe_scene_path(file_name)) {
      d::b("play_textエラー！ シーン名が不正です：" + file_name, 1);
      return false;
    }
    // The full path is stored back in file_name, so a second load must not add the folder and
    // ".txt" again; the "asset/" test prevents that.
    if (!file_name.starts_with("asset/")) file_name = text_path + file_name + ".txt";
    if (!file_cont::chk_asset_file(file_name)) {
      d::b("play_textエラー！ シーン呼び出し先がない！：" + file_name, 1);
      return false;
    }
    d::b("ファイル存在OK", 0);
    try {
      text = file_cont::GET_RESOURCE_TEXT(file_name);
    } catch (const std::exception& e) {
      d::b("play_textエラー！ シーン呼び出し先がない！：" + file_name + " " + e.what(), 1);
      return false;
    }
  }
  load_str(text);
  d::b("読み込みテキスト:" + text, 0);
  return true;
}

void play_text_data::load_str(const std::string& main_text) {
  txt_data_list = play_text_com::read_txt_str(main_text);
  // Each load takes a new ID, the one play later uses to remove this frame from the stack.
  SAVE_ID = save_adv::get_ID();
}

std::vector<save_adv::file_play_data>& play_text_data::stack() {
  if (now_main_play && now_main_play->file_iti_list) return *now_main_play->file_iti_list;
  return save::adv.s_d.file_iti_list;
}

platform::Task<void> play_text_data::play() {
  // Taken after load_file has rewritten file_name, so the picture list of a file scene is named by
  // its full path.
  pic_list_name = file_name;
  if (now_main_play) now_main_play->dic_chk(pic_list_name);
  if (now_lOAD_ZURASi_FLAG > 0) {
    d::b("ずらしたよ" + platform::number_text(now_index_iti) + "+1", 1);
    now_index_iti += now_lOAD_ZURASi_FLAG;
    now_lOAD_ZURASi_FLAG = 0;
  }
  for (;;) {
    const auto& blocks = txt_data_list.data_list;
    if (now_index_iti < 0) now_index_iti = 0;
    if (now_index_iti >= static_cast<int>(blocks.size())) {
      // Running past the last block removes the frame from the stack. Stopping through END_FLAG
      // does not do so here.
      save_adv::now_file_del(SAVE_ID, stack());
      break;
    }
    const play_text_com::one_datas& block = blocks[static_cast<std::size_t>(now_index_iti)];
    if (!block.reban_index_titile.empty()) now_index_str = block.reban_index_titile;
    play_text_menu_kiso* menu = now_main_play ? now_main_play->play_menu.get() : nullptr;
    if (menu) menu->sub_menu_OK_flag = 0;

    // Speeding up is assumed, then withdrawn for a block not read before unless the global
    // "未読スキップ" is above 0. In that case a running skip is reset as well.
    kidoku_flag = 1;
    kasoku_str = "ADV加速";
    bool read_before =
        save_g::chk_kidou(file_name, block.atoduke_index_titile, block.index_ren_ban);
    if (!read_before && str::str_int(save::g.data("未読スキップ")) <= 0) {
      kidoku_flag = 0;
      kasoku_str.clear();
      if (menu) {
        menu->skip_syokika();
        menu->on_off();
      }
    }
    // syori takes the text by value, so its copy stays valid across the waits whatever happens to
    // the block list.
    co_await syori(block.moto_str);
    load_FLAG = 0;
    // Breaks before the increment, so play leaves now_index_iti as the block's commands left it.
    if (END_FLAG > 0) break;
    now_index_iti += 1;
  }
  // Cleared on the way out; otherwise the next play would stop after one block.
  END_FLAG = 0;
}

play_text_data::command play_text_data::split_command(const std::string& com_str) {
  command c;
  // "T＿a＿b\nc" gives title "T", data_str_moto "a＿b\nc", data_str "a＿bc" and data_list "a", "bc".
  // Text with neither separator is all title and has an empty body.
  c.title = com_str.substr(0, com_str.find('\n'));
  if (std::size_t cut = c.title.find("＿"); cut != std::string::npos) c.title.resize(cut);
  if (com_str.starts_with(c.title + "\n")) {
    c.data_str_moto = com_str.substr(c.title.size() + 1);
  } else if (com_str.starts_with(c.title + "＿")) {
    c.data_str_moto = com_str.substr(c.title.size() + std::string_view("＿").size());
  } else {
    c.data_str_moto = com_str.substr(com_str.find(c.title) + c.title.size());
  }
  c.data_str = c.data_str_moto;
  str::kaigyou_kesi(c.data_str);
  for (std::string_view arg : data_text::split(c.data_str, "＿")) c.data_list.emplace_back(arg);
  return c;
}

platform::Task<void> play_text_data::syori(std::string main_txt_str) {
  syori_body body;
  if (load_FLAG >= 1) {
    // The first block after a restore plays the restore script; of its own text only a choice.
    std::string script = save::adv.s_d.load_zikkou_str;
    if (str::check(main_txt_str, "＄選択肢")) {
      script += main_txt_str;
      body.sentaku_si_ari_flag_load_time = 1;
    }
    main_txt_str = script;
    // Taken once: the script is emptied so that it cannot run again with a later block.
    save::adv.s_d.load_zikkou_str.clear();
  }

  // Replacement comes before the cut at "＄", so a variable's value may itself hold commands. Names
  // not in the dictionary stay in the text as written.
  for (const std::string& name : str::tikan_titile_nukidasi(main_txt_str)) {
    if (const std::string* value = save::adv_data.data_dic.find(name)) {
      str::tikan_true(main_txt_str, "＃" + name + "＃", *value);
    }
  }
  body.main_txt_str = main_txt_str;

  if (now_main_play && now_main_play->now_msg) {
    now_main_play->now_msg->one_naiyou = msg::naiyou();
    now_main_play->now_msg->mozi_wait_sec = msg::get_mozi_sokudo();
  }

  for (std::string_view piece : data_text::split(main_txt_str, "＄")) {
    body.one_syori_list.emplace_back(piece);
  }
  body.data_i = 0;
  body.tagengo_str.clear();

  for (; body.data_i < static_cast<int>(body.one_syori_list.size()); ++body.data_i) {
    // The failure is only noted in the handler, because C++ does not allow co_await inside a catch
    // block; the waits follow after it.
    bool failed = false;
    std::string failure;
    try {
      command com = split_command(body.one_syori_list[static_cast<std::size_t>(body.data_i)]);
      if (com.title.starts_with("立ち絵")) {
        chara_pic_syori(com.title, com.data_str_moto, com.data_str, body.one_hensu, main_txt_str);
      } else if (com.title.starts_with("モーション")) {
        motion_pic_syori(com.title, com.data_str_moto, com.data_str, body.one_hensu, main_txt_str);
      } else {
        str::tikan_true(com.title, "ＩＦ", "IF");
        str::tikan_true(com.title, "if", "IF");
        if (str::check(com.title, "IF")) {
          std::string target = if_hantei(com.title, com.data_str);
          if (!target.empty() && !goto_syori(body, target)) {
            d::b("IF文のGOTO文エラー；とび先がない：「" + target + "」", 1);
          }
        }
        // A jump that succeeded has set block_end, so the lookup is skipped. A condition that did
        // not hold falls through to it.
        if (!body.block_end) {
          if (const command_entry* entry = find_command(com.title)) {
            if (entry->sync) {
              entry->sync(*this, body, com);
            } else if (entry->async) {
              // The command is moved into the coroutine's own parameter, while the interpreter and
              // body go by reference and outlive the awaited call.
              co_await entry->async(*this, body, std::move(com));
            }
          }
        }
      }
    } catch (const std::exception& e) {
      failed = true;
      failure = e.what();
    }
    if (failed) {
      if (d::debag_flag >= 1) {
        co_await wait::f();
      } else if (g::tsk_con.is_cancellation_requested()) {
        // A cancelled wait may have landed in the catch above like an ordinary failure. Waiting
        // again outside the try lets the cancellation end the flow instead of running the next
        // command.
        co_await wait::f(g::tsk_con);
      }
      d::b("コマンドエラー：" + failure, 1);
    }
    if (body.block_end || END_FLAG > 0) break;
  }
}

std::string play_text_data::hikisu_get(const std::vector<std::string>& data_list, int iti) {
  if (iti < 0 || static_cast<std::size_t>(iti) >= data_list.size()) return "";
  return data_list[static_cast<std::size_t>(iti)];
}

void play_text_data::END() {}

bool play_text_data::goto_syori(syori_body& body, const std::string& label) {
  const int* target = txt_data_list.goto_index_dic.find(label);
  if (!target) return false;
  // One less than the target because play adds 1 after the block: for a stored 5 this sets 4, and
  // block 5 plays next. An unknown label changes nothing.
  now_index_iti = *target - 1;
  body.block_end = true;
  return true;
}

}  // namespace grotto
