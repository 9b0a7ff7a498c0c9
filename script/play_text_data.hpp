#pragma once

// The interpreter of one scene file. The scene player (play_text) keeps a stack of them in the
// slot state (save::adv.s_d.file_iti_list) and plays the top one. An interpreter loads its scene
// (a file or a table cell), parses it into blocks, and plays the blocks in order: per block it
// checks and sets the read mark, decides whether the block may be sped up ("ADV加速"), replaces
// slot variables, cuts the block at "＄" into commands and runs them one after another, awaiting
// the ones that wait.
//
// Commands are looked up by title in a registry (add_command, add_async_command). A failing
// command is logged and the block goes on; a cancellation always ends the flow. A command ends
// its block early by a jump (goto_syori) or by setting END_FLAG.
//
// Layer: script/ (grotto_script), the home of play_text_data; its commands are the
// play_text_data_*.cpp files. Its other piece: play_text_data_kiso in data/save_adv.hpp, the part
// of an interpreter frame the slot save reads.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/save_adv.hpp"
#include "platform/runtime/task.hpp"
#include "script/play_text_com.hpp"

namespace grotto {

class play_text;  // the scene player
class sentakusi;  // a choice list

class play_text_data : public play_text_data_kiso {
 public:
  // The state one block's run keeps across its awaits; made fresh for every block.
  struct syori_body {
    play_text_com::one_hensu_data one_hensu;
    int sentaku_si_ari_flag_load_time = 0;    // 1: the restored block holds a choice
    std::vector<std::string> one_syori_list;  // the block's commands
    std::string tagengo_str;  // English text that replaces the next texts of the block
    std::string one_str;
    int data_i = 0;  // index of the running command
    float wait_sec = 0;
    float efkty_chk_time = 0;            // effect wait time; in a text wait the auto-advance hold
    std::shared_ptr<sentakusi> sentaku;  // the running choice list
    std::string msg_text_main;           // the text being shown
    float frist_time = 0;                // when the text was shown (g::get_now_kidoutime)
    std::string main_txt_str;            // the block's text as run
    bool block_end = false;              // a jump or a menu result ended the block
  };

  // One command as the block was cut.
  struct command {
    std::string title;                   // its first line, before the first "＿"
    std::string data_str_moto;           // the body, line feeds kept
    std::string data_str;                // the body without line feeds
    std::vector<std::string> data_list;  // data_str cut at "＿"
  };

  // A command that returns at once, and one that waits. Both get the interpreter and the block's
  // state, which outlive the call; an async command is awaited before the next one runs.
  using sync_command = std::function<void(play_text_data&, syori_body&, const command&)>;
  using async_command = std::function<platform::Task<void>(play_text_data&, syori_body&, command)>;
  struct command_entry {
    sync_command sync;
    async_command async;
  };
  using command_table = std::unordered_map<std::string, command_entry>;

  // Registers (or replaces) the command of a title, matched exactly. Titles beginning with
  // "立ち絵" or "モーション" are never looked up: they go to chara_pic_syori and
  // motion_pic_syori; titles containing "IF" are conditional jumps before any lookup.
  static void add_command(const std::string& title, sync_command fn);
  static void add_async_command(const std::string& title, async_command fn);
  static const command_entry* find_command(const std::string& title);
  // The built-in commands of each group, registered when the table is first used.
  static void add_marker_commands(command_table& table);  // "GOTOEND", "後付けインデックス"
  static void add_flow_commands(command_table& table);    // jumps, variables, calls, moves
  static void add_text_commands(command_table& table);    // names, texts, key wait, choices
  static void add_haikei_commands(command_table& table);  // background slots
  static void add_effect_commands(command_table& table);  // plates, curtains, speed lines, waits
  static void add_sound_commands(command_table& table);   // music, loops, effects, voices
  static void add_cg_commands(command_table& table);      // illustrations

  inline static const std::string text_path = "asset/text/";
  inline static const std::string pic_floder_path = "asset/pic/adv_c_pic/";
  struct pic_name_s {
    inline static const std::string haikei = "_背景_";
    inline static const std::string tatie = "_立ち絵_";
  };

  // file_name and now_index_str come with play_text_data_kiso.
  std::string SAVE_ID;           // this frame on the stack (get_ID, set by load_str)
  std::string SAVE_MAIN_ID;      // the owning player's run
  int now_index_iti = 0;         // current block
  int now_lOAD_ZURASi_FLAG = 0;  // blocks to skip once when play starts after a restore
  std::string losd_skip_banti;
  play_text* now_main_play = nullptr;  // the owning player; not owned, may be absent
  int kidoku_flag = 0;                 // 1: the current block may be sped up
  std::string kasoku_str;              // "ADV加速" when kidoku_flag is 1
  std::string load_text_oomoto;
  int END_FLAG = 0;   // 1: stop after this block (a call, a move, a menu result)
  int load_FLAG = 0;  // 1: the next block is the first after a restore
  play_text_com::txt_data_cls txt_data_list;
  std::string pic_name_kiso;
  int layer_no_kiso = -1;
  std::string pic_list_name;  // this file's picture list in the player
  std::string efect_wait_str_name = "playtextウェイトタイミング";

  // The interpreter of a stack entry (null when it holds none).
  static std::shared_ptr<play_text_data> of(const save_adv::file_play_data& entry);

  // Loads and parses file_name; false when a file scene does not exist or its name is refused
  // (an absolute path or a ".." segment). A missing table cell is logged and reads as empty.
  bool load_file();
  // The text of a scene held in a table cell, name "DB" (or "db") + ["＠" + table + "％" + column
  // + "＠"] + row: without the "＠" part, column default_column of "ADV呼び出し". Empty, with the
  // loader's diagnostics naming what is missing, when the cell is missing or empty.
  static std::string db_scene_text(const std::string& file_name,
                                   const std::string& default_column = "表示文字");
  void load_str(const std::string& main_text);
  // Plays blocks from now_index_iti until the file ends (then it leaves the stack) or END_FLAG.
  platform::Task<void> play();
  // Runs one block.
  platform::Task<void> syori(std::string main_txt_str);
  // Element iti, "" when the list is shorter.
  static std::string hikisu_get(const std::vector<std::string>& data_list, int iti);
  // Called on interpreters a scene move drops; does nothing.
  void END();

  // Cuts one command text into title, body and arguments.
  static command split_command(const std::string& com_str);
  // Jumps to the block after the label's target: true, and the block ends; false when the file
  // has no such label.
  bool goto_syori(syori_body& body, const std::string& label);
  // The scene-call stack: the player's, else the slot state's.
  std::vector<save_adv::file_play_data>& stack();

  // Waits for the player after a text is shown: automatic advance, skip, sub-menus, decide and
  // the menu results. The text and its start time (body.frist_time, body.efkty_chk_time) are set
  // by the text command. Without a player menu it advances once the text is printed.
  platform::Task<void> text_wait(syori_body& body);
  // Acts on the menu's "ロード終了", "終了" and, unless sentaku_flag is 1, "スキップ終了": the
  // block ends (true). With sentaku_flag 1 the running choice list is closed first.
  bool menu_kekka(syori_body& body, int sentaku_flag);

  // Conditional jumps: the label to jump to, or "". The title's "グローバル" reads a global
  // entry, "数値" compares numbers.
  std::string if_hantei(const std::string& title, const std::string& data_str);
  static std::string if_hantei_suti(const std::string& data_str, bool global);
  static std::string if_hantei_str(const std::string& data_str, bool global);

  // Adjusts the idle voice loops for one text: type 0 while a line of onsei_nagasa seconds is
  // spoken, 1 when the text has no voice.
  void idle_voice(float onsei_nagasa, int type);

  // Standing-picture and motion commands; they return at once.
  void chara_pic_syori(const std::string& title, const std::string& data_str_moto,
                       const std::string& data_str, play_text_com::one_hensu_data& one_hensu,
                       const std::string& main_txt_str);
  void motion_pic_syori(const std::string& title, const std::string& data_str_moto,
                        const std::string& data_str, play_text_com::one_hensu_data& one_hensu,
                        const std::string& main_txt_str);
  // "直後" as the block's speaker ("＄名前位置＿", else "＄名前＿", to the line's end); any other
  // name, or a block naming no speaker, unchanged.
  static std::string chara_name_GET_manTXT(const std::string& main_txt_str,
                                           const std::string& chara_name);
  // Shows a new image standing picture at a position with the given parts; without
  // iti_sakuzyo_sinai > 0 whoever stands there goes first, and always an earlier one of the name.
  void tatie_print(
      const std::string& chara_name, int tati_iti,
      const std::vector<save_adv::hozon_data::tatie_pic::parts_pic_data>& pic_data_list,
      int iti_sakuzyo_sinai);

  // A special staging named in the command text oomoto_str; the special choices may move
  // now_index_iti to a label, which takes effect when the block ends.
  platform::Task<void> tokusyu_ensyutu(std::string oomoto_str,
                                       play_text_com::one_hensu_data& one_hensu);
  // One idle voice (channel se_NO) silenced for a line with ID id_name, then restored unless a
  // later line took it over, the player restarted or ended, or the loop was stopped. Detached;
  // it holds the player only through its life token.
  static platform::Task<void> idle_voice_ie(c_temp::bgm_cls voice_data, int se_NO,
                                            std::string id_name, float onsei_nagasa,
                                            play_text* player);

 private:
  static command_table& commands();
};

}  // namespace grotto
