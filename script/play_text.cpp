/*
 * Runs a scenario by keeping a stack of scene interpreters in the slot state and playing the top
 * one until the stack is empty or the menu asks for an end or a load. The player's main loop
 * prepares the window and menu, then fills the stack on each pass, from a slot text if there is
 * one, else from the first scene file. Restoring clears the old scene, resets the shared slot
 * state, rebuilds the stack and leaves a script there that redraws the screen. The closing routine
 * is for use after the main loop has returned, as it drops that same state.
 */
#include "script/play_text.hpp"

#include <string_view>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/str.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "data/play_text_com_layout.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "data/split_text.hpp"
#include "input_ui/msg.hpp"
#include "input_ui/text_log.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic.hpp"
#include "platform/runtime/cancellation.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text_com.hpp"
#include "script/play_text_data.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {
namespace {

using platform::number_text;

// The menu's flow keeps the menu alive until it ends; `end` ends it by cancelling its source,
// which is no failure.
platform::Task<void> run_menu(std::shared_ptr<play_text_menu_kiso> menu) {
  // Only OperationCancelled is swallowed; any other exception still leaves the task.
  try {
    co_await menu->main();
  } catch (const platform::OperationCancelled&) {
  }
}

// One saved loop, "channel_file_VOLvolume" (a voice loop may end in "_idle:n").
struct saved_loop {
  std::string channel;
  std::string file;
  int volume = 100;
  int idle = 0;
};

// Entries follow a leading "＆＆", so the loop begins at 1 and whatever stands before the first
// separator is dropped. "＆＆0_a_VOL80_idle:30" gives channel "0", file "a", volume 80 and idle 30;
// without the two suffixes volume stays 100 and idle 0.
std::vector<saved_loop> saved_loops(const std::string& entry) {
  std::vector<saved_loop> out;
  auto pieces = data_text::split(entry, "＆＆");
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    std::string piece(pieces[i]);
    saved_loop loop;
    // The idle suffix is cut off first because it stands after the volume and would otherwise stay
    // in the text handed to str_int below.
    if (std::size_t at = piece.rfind("_idle:"); at != std::string::npos) {
      loop.idle = str::str_int(piece.substr(at + std::string_view("_idle:").size()));
      piece.resize(at);
    }
    // The channel ends at the first "_", so the file name may contain more of them. A piece
    // without any "_" becomes a channel with an empty file.
    std::size_t cut = piece.find('_');
    loop.channel = cut == std::string::npos ? piece : piece.substr(0, cut);
    std::string rest = cut == std::string::npos ? std::string() : piece.substr(cut + 1);
    std::size_t vol = rest.find("_VOL");
    loop.file = rest.substr(0, vol);
    if (vol != std::string::npos) loop.volume = str::str_int(rest.substr(vol + 4));
    out.push_back(std::move(loop));
  }
  return out;
}

// The lines that start the saved loops again (fading in over 5 s) with their volumes. A voice
// loop's idle marking comes back as the marker its command reads.
std::string loop_lines(const std::string& entry, const std::string& start, const std::string& vol,
                       bool voice) {
  std::string out;
  // Channel "0", file "a" and volume 80 with start "BGM" give "＄BGM＿a＠5＆0", then "＄BGM音量＿80＆0".
  for (const saved_loop& loop : saved_loops(entry)) {
    out += "＄" + start + "＿" + loop.file + "＠5＆" + loop.channel;
    // Idle above 100 gives the marker without a number, 1 to 100 the marker with it, and 0 or less
    // no marker.
    if (voice && loop.idle > 100) out += "＜アイドル＞";
    if (voice && loop.idle >= 1 && loop.idle <= 100) {
      out += "＜アイドル音量" + number_text(loop.idle) + "＞";
    }
    out += "\n";
    if (loop.volume != 100) {
      out += "＄" + vol + "＿" + number_text(loop.volume) + "＆" + loop.channel + "\n";
    }
  }
  return out;
}

}  // namespace

// Ends normally only inside the inner loop; a load request sends it round the outer loop again
// with the same window and menu objects.
platform::Task<void> play_text::play(int main_layer_no) {
  file_iti_list = &save::adv.s_d.file_iti_list;
  s_d = &save::adv.s_d;
  SAVE_MAIN_ID = save_adv::get_ID();
  if (main_layer_no == -11111) main_layer_no = pic::get.max_layer() + 1000;
  if (pic_name_kiso.empty()) pic_name_kiso = "ADVピクチャ";
  layer_no_kiso = main_layer_no;

  now_msg = std::make_shared<msg>();
  now_msg->layer_no_kiso = layer_no_kiso + play_text_com::layer_no_s::msg_layer_no_kiso;
  now_msg->pic_name_kiso = pic_name_kiso + "メッセ";
  now_msg->kasoku_dic_titile = {"ADV加速"};
  now_msg->kasoku_OK_flag = 1;

  // The code allows for make giving no menu, so each use of play_menu in these functions is
  // guarded.
  play_menu = play_text_menu_kiso::make();
  if (play_menu) {
    play_menu->pic_name_kiso = pic_name_kiso + "メニュー_";
    play_menu->layer_no_kiso = layer_no_kiso + layer_no_s::menu;
    play_menu->menu_type = menu_type;
    play_menu->now_msg = now_msg;
    // Handed over without being awaited, so the menu runs beside the scenes; its settings have to
    // be in place before this call.
    uni_col::main(run_menu(play_menu));
  }

  do {
    d::b("最初から前", 0);
    // Left at 1, the inner loop would be skipped and the outer one would repeat without playing
    // anything.
    now_play_load_end = 0;
    mastr_VOIDE_IDLE_ID_name = g::get_NOW_time_ID();
    file_iti_list->clear();
    // A slot text wins over the scenario file. It is emptied after use, so a later pass without a
    // new one starts play_text_file_path from load_goto.
    if (!load_data_str.empty()) {
      co_await load_syori(load_data_str);
      load_data_str.clear();
    } else if (auto first = play_text_com::make_play_data(play_text_file_path, load_goto)) {
      if (!first->holds_commands()) first_scene_failed = 1;  // it plays nothing
      first->layer_no_kiso = layer_no_kiso;
      first->pic_name_kiso = pic_name_kiso;
      first->now_main_play = this;
      first->SAVE_MAIN_ID = SAVE_MAIN_ID;
      int at = save_adv::now_file_touroku(first->SAVE_ID, *file_iti_list);
      (*file_iti_list)[static_cast<std::size_t>(at)].now_data = first;
    } else {
      // Nothing to play: the stack stays empty and the loop below ends the scenario.
      d::b("play_textエラー！ 最初のシーンが読めません：" + play_text_file_path, 1);
      first_scene_failed = 1;
    }
    g::stop_watch.restart();

    // The load request is tested before the end request, so the load wins when both are set. The
    // top is looked up afresh after each play, since the stack may have changed meanwhile.
    while (now_play_load_end <= 0) {
      if (now_play_end > 0 || file_iti_list->empty()) {
        save_g::kidoku_save_syori();
        co_return;
      }
      now_yomikomi_file_list_iti = static_cast<int>(file_iti_list->size()) - 1;
      auto top = play_text_data::of(file_iti_list->back());
      if (!top) {  // an entry without an interpreter cannot play; drop it
        file_iti_list->pop_back();
        continue;
      }
      d::b("実行開始：" + top->file_name, 0);
      d::b("カウント:" + number_text(static_cast<int>(file_iti_list->size())), 0);
      co_await top->play();
    }
  } while (now_play_load_end > 0);
}

platform::Task<void> play_text::play_end_anmaku(float syori_sec) {
  d::b("しゅうりょうしょり", 0);
  if (g::anmaku(syori_sec, 255, 1, 0) == 1) syori_sec = 0;  // a global curtain was up already
  end_sound(0.5f);
  // The extra 0.25 s lets the curtain close before end_pic removes the pictures behind it: a 1 s
  // curtain waits 1.25 s, one already up 0.25 s.
  co_await wait::s(syori_sec + 0.25, 1);
  end_pic();
  if (play_menu) play_menu->end();
  if (now_msg) now_msg->end();
  co_await wait::s(0.1, 1);
  // The assignment works in place, so file_iti_list and s_d still point into save::adv, now with
  // fresh contents.
  save::adv = save_adv();
  save::adv_data = save_adv_data(0);
}

platform::Task<void> play_text::load_syori(std::string load_data_str_in) {
  d::b("ロード：" + load_data_str_in, 0);
  g::anmaku(0.5f, 255, 1, 0);
  end_sound(0.5f);
  // Slightly longer than the 0.5 s curtain and sound fade, so the pictures are removed out of
  // sight.
  co_await wait::s(0.6, 1);
  end_pic();
  if (play_menu) play_menu->end();
  if (now_msg) now_msg->end();

  // The reset has to come before the restore below, which fills these same objects. It also
  // replaces now_play, which is therefore set again.
  save::adv = save_adv();
  save::adv_data = save_adv_data(0);
  save::adv.now_play = this;
  file_iti_list = &save::adv.s_d.file_iti_list;
  file_iti_list->clear();
  s_d = &save::adv.s_d;

  platform::OrderedMap<std::string, std::string> kekka = save::get_deta_dic(load_data_str_in);
  text_log::log_save_get(save_adv::get_kekka_dic("会話ログ", kekka));
  save::adv_data.get_dic_load(kekka);

  // Built apart and moved in at the end, so the slot state's list stays empty until the frames are
  // complete.
  std::vector<save_adv::file_play_data> stack;
  if (const std::string* files = kekka.find("ファイルリスト")) {
    auto pieces = data_text::split(*files, "＆＆");
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (pieces[i].empty()) continue;
      // No scene of the game calls deeper than the call limit, so a longer list is damaged: the
      // scenes past the limit are left out, as their calls would have been refused.
      if (static_cast<int>(stack.size()) >= play_text_data::call_depth_max) {
        d::b("ロードエラー！ ファイルリストが呼び出しの深さ" +
                 number_text(play_text_data::call_depth_max) + "を超えています（" +
                 number_text(static_cast<int>(pieces.size() - 1)) + "件）；" +
                 number_text(play_text_data::call_depth_max) + "件まで復元します",
             1);
        break;
      }
      auto parts = data_text::split(pieces[i], "＄＄");
      auto frame = std::make_shared<play_text_data>();
      frame->file_name = std::string(parts[0]);
      frame->now_index_iti = 0;
      frame->load_FLAG = 0;
      frame->layer_no_kiso = layer_no_kiso;
      frame->pic_name_kiso = pic_name_kiso;
      frame->SAVE_MAIN_ID = SAVE_MAIN_ID;
      // Loading has to precede the title lookup, since reban_index_dic comes from the parsed text.
      // A scene that fails is left out and the later ones move down one place.
      if (!frame->load_file()) continue;  // logged by load_file; the scene cannot come back
      frame->now_main_play = this;
      frame->now_index_str = parts.size() > 1 ? std::string(parts[1]) : std::string();
      // The saved title "a％2" means the third block labelled "a", as counting starts at 0. A title
      // the scene does not have leads to block 0.
      const int* block = frame->txt_data_list.reban_index_dic.find(frame->now_index_str);
      frame->now_index_iti = block ? *block : 0;
      frame->now_lOAD_ZURASi_FLAG = 1;
      int at = save_adv::now_file_touroku(frame->SAVE_ID, stack);
      stack[static_cast<std::size_t>(at)].now_data = frame;
    }
  } else {
    d::b("ロードエラー！ ファイルリストがありません", 1);
  }
  if (!stack.empty()) {
    auto top = play_text_data::of(stack.back());
    // Only the last scene that loaded gets load_FLAG 1; the callers below it keep
    // now_lOAD_ZURASi_FLAG 1 instead.
    top->load_FLAG = 1;
    top->now_lOAD_ZURASi_FLAG = 0;
  } else {
    // With the list empty, the inner loop of play saves the read marks and returns.
    d::b("ロードエラー！ 再開できるシーンがありません", 1);
  }
  *file_iti_list = std::move(stack);
  s_d->haikei_folder = save_adv::get_kekka_dic("背景フォルダ", kekka);
  s_d->load_zikkou_str = load_script(kekka);

  // The menu was ended with the old scene; the restored one needs it again.
  if (play_menu) uni_col::main(run_menu(play_menu));
}

std::string play_text::load_script(const platform::OrderedMap<std::string, std::string>& kekka) {
  auto entry = [&kekka](const char* title) { return save_adv::get_kekka_dic(title, kekka); };
  std::string script = pic_saihyouzi(*s_d, kekka);
  script += loop_lines(entry("再生BGM"), "BGM", "BGM音量", false);
  script += loop_lines(entry("ループSE"), "SEループ", "SEループ音量", false);
  script += loop_lines(entry("ループVOICE"), "VOICEループ", "VOICEループ音量", true);
  // The text, name and voice go into the slot state as well as into the script, so this has to run
  // after load_syori has reset save::adv.
  s_d->msg_text_main = entry("文章");
  s_d->name = entry("名前");
  s_d->onsei_file = entry("音声");
  // Voice and name come before the text they belong to: name "A" and text "b" end the script with
  // "＄名前＿A", "＄文章" and "b".
  if (!s_d->onsei_file.empty()) script += "＄音声＿" + s_d->onsei_file + "\n";
  if (!s_d->name.empty()) script += "＄名前＿" + s_d->name + "\n";
  if (!s_d->msg_text_main.empty()) script += "＄文章\n" + s_d->msg_text_main + "\n";
  // Only a restored text lifts the load curtain; without one the script lifts it itself.
  if (!str::check(script, "＄文章")) script += "＄G暗幕終了＿0.5\n";
  return script;
}

void play_text::dic_chk(const std::string& name) {
  // Assigning without the test would empty a list already filled, and end_pic would then miss
  // those pictures.
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic[name] = {};
}

}  // namespace grotto
