// The template file chooser's demo. It first lays a tree in "play_data/" under the data folder:
// two folders (one with a name too long for a row) and eleven files with write times of their
// own, one of them a battle data record written as the play records are; then the chooser opens
// on it: folders first, pages of ten, sorting by name or by time both ways, folders opened and
// left again by the path row. Its scripted input is app/demos/file_chooser.txt.
#include <chrono>
#include <filesystem>
#include <string>

#include "app/demos/demos.hpp"
#include "core/c_temp_base.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "flow/hinagata_file_sentaku.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"

namespace grotto::demos {

namespace {

namespace fs = std::filesystem;

constexpr const char* caption = "file_chooser_caption";

void show(const std::string& text) {
  picture::text_print(caption, text, 5);
  pic::idou(caption, 640, 50, 0, 0, 0);
  d::b("ファイル選択：" + text);
}

// Relative to "play_data/", with the minutes after 2024-04-01 09:00 of its write time; the
// times run in another order than the names.
struct demo_file {
  const char* path;
  int minutes;
};
constexpr demo_file files[] = {
    {"memo_a.txt", 300},       {"memo_b.txt", 20},
    {"notes.md", 610},         {"config_old.ini", 45},
    {"zz_last.txt", 5},        {"はじまりの記録.txt", 900},
    {"最後の記録.txt", 130},   {"とても長い名前の戦闘の記録ファイルはここで切られます.txt", 480},
    {"01_記録/第1話.txt", 60}, {"01_記録/第2話.txt", 75},
};
constexpr const char* record = "battle_record.btb";
constexpr int record_minutes = 200;
constexpr const char* folders[] = {"01_記録", "02_長い名前のフォルダはここで切られて短くなります"};
constexpr int folder_minutes[] = {700, 10};

void set_time(const std::string& path, int minutes) {
  using namespace std::chrono;
  const sys_seconds t = sys_days(year(2024) / April / 1) + hours(9) + std::chrono::minutes(minutes);
  std::error_code ec;
  fs::last_write_time(path, std::chrono::file_clock::from_sys(t), ec);
}

// The tree; a failure is logged and the chooser shows what there is.
void make_tree() {
  const std::string root = c_temp::loacl_address + save::save_floder_loacl;
  try {
    for (const char* f : folders) platform::make_folders(root + f);
    for (const demo_file& f : files)
      platform::write_text_atomic(root + f.path, std::string("demo file ") + f.path + "\n");
    save_l battle;
    battle.syoki_data();
    battle.data("シナリオ", std::string("デモ"));
    battle.save_syori(save::save_floder_loacl + record);
    for (const demo_file& f : files) set_time(root + f.path, f.minutes);
    set_time(root + record, record_minutes);
    for (int i = 0; i < 2; ++i) set_time(root + folders[i], folder_minutes[i]);
  } catch (const std::exception& e) {
    platform::log().error(std::string("file_chooser demo: cannot lay its tree: ") + e.what());
  }
}

}  // namespace

platform::Task<void> file_chooser_demo() {
  make_tree();
  show("ファイル選択：フォルダを開く、並べ替え、ページ送り、右クリックで閉じる");
  {
    hinagata_file_sentaku screen;
    co_await screen.main();
  }
  show("閉じました");
  co_await hold_last_screen();
}

}  // namespace grotto::demos
