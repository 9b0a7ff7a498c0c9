// The template file chooser over temporary trees under the data folder's "play_data/": the
// gathering (types, folder lists, write times) and the ordering (folders first, by name and by
// time both ways), the path steps and the shortening at 26 and 36 units, two pages of eleven
// entries, a subfolder opened and left by the path row (its own step inert, a row wider than the
// screen sliding in), an empty folder and the middle button, the decision sound of a battle
// record, and a link loop beside thousands of entries and a name that is not UTF-8.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "data/mz.hpp"
#include "flow/hinagata_file_sentaku.hpp"
#include "tests/flow/title_fixture.hpp"

namespace grotto::testing {
namespace {

namespace fs = std::filesystem;

constexpr std::time_t base_time = 1711962000;  // 2024-04-01 09:00 UTC

class FileChooser : public TitleFixture {
 protected:
  FileChooser() { fs::create_directories(root()); }
  ~FileChooser() override { stop(); }  // before `screen` goes

  fs::path root() const { return folder / "play_data"; }
  std::string key(const std::string& rel = "") const {
    return (root() / rel).string() + (rel.empty() || rel.ends_with('/') ? "" : "/");
  }
  // A file (or, ending with "/", a folder) below play_data/, written `minutes` after the base.
  void make(const std::string& rel, int minutes = 0) {
    const fs::path p = root() / rel;
    if (rel.ends_with('/')) {
      fs::create_directories(p);
    } else {
      fs::create_directories(p.parent_path());
      std::ofstream(p) << "x";
    }
    stamp(rel, minutes);
  }
  void stamp(const std::string& rel, int minutes) {
    fs::last_write_time(root() / rel, std::chrono::file_clock::from_sys(std::chrono::sys_seconds(
                                          std::chrono::seconds(base_time + 60 * minutes))));
  }

  // The shown names of the current folder, in display order.
  std::vector<std::string> order() const {
    std::vector<std::string> out;
    for (int i : screen.data_index_list)
      out.push_back(screen.data_list[static_cast<std::size_t>(i)].print_file_name);
    return out;
  }
  static std::string folder_row(const std::string& name) {
    return mz::text("汎用ファイル_次フォルダ") + "./" + name + "/";
  }
  static std::string row(int k, const char* part = "_文字") {
    return "バトルデータ選択メイン表示部＿" + std::to_string(k) + part;
  }
  static std::string step(int i, const char* part = "_文字") {
    return "バトルデータ選択フォルダ＿" + std::to_string(i) + part;
  }
  static std::string control(const char* suffix, const char* part = "_文字") {
    return std::string("バトルデータ選択枠＿") + suffix + part;
  }
  int rows_shown() const {
    int n = 0;
    while (exists(row(n))) ++n;
    return n;
  }

  void open() {
    flow = screen.main();
    ASSERT_TRUE(until_offered("キャンセル"));
    heard();
  }
  // Clicks the picture and lets the screen answer.
  void press(const std::string& pic_name, const char* button = "Mouse0") {
    ASSERT_TRUE(until([&] { return pic::chk(pic_name); }));
    const platform::Vec3 c = point(pic_name, 0);
    click(c.x, c.y, button);
    frames(2);
  }

  hinagata_file_sentaku screen;
};

TEST_F(FileChooser, GathersTypesAndOrdersFoldersFirstByNameAndTimeBothWays) {
  make("a_dir/inner.txt", 1);
  make("b_dir/", 0);
  for (const auto& [name, minutes] : std::vector<std::pair<std::string, int>>{
           {"c.txt", 10}, {"a.btb", 40}, {"B.txt", 20}, {"x.btb", 30}})
    make(name, minutes);
  stamp("a_dir", 50);
  stamp("b_dir", 5);
  screen.data_get();
  EXPECT_EQ(screen.defalt_folder_path, key());
  EXPECT_EQ(screen.data_list.size(), 7u);

  struct Case {
    int sort_type, ascending;
    std::vector<std::string> names;
  } cases[] = {
      {0, 1, {folder_row("a_dir"), folder_row("b_dir"), "a.btb", "B.txt", "c.txt", "x.btb"}},
      {0, 0, {folder_row("b_dir"), folder_row("a_dir"), "x.btb", "c.txt", "B.txt", "a.btb"}},
      {1, 1, {folder_row("b_dir"), folder_row("a_dir"), "c.txt", "B.txt", "x.btb", "a.btb"}},
      {1, 0, {folder_row("a_dir"), folder_row("b_dir"), "a.btb", "x.btb", "B.txt", "c.txt"}},
  };
  for (const Case& c : cases) {
    screen.sort_type = c.sort_type;
    screen.sort_syouzyun_kouzyun = c.ascending;
    screen.data_sort();
    EXPECT_EQ(order(), c.names) << c.sort_type << " " << c.ascending;
  }
  EXPECT_EQ(screen.now_folder_path, key());

  // Types, keys and write times.
  for (const auto& e : screen.data_list) {
    SCOPED_TRACE(e.FULL_path);
    const bool folder = e.FULL_path.ends_with('/');
    EXPECT_EQ(e.type, folder ? 1 : e.FULL_path.ends_with(".btb") ? 0 : 2);
    EXPECT_EQ(e.floder_path, e.FULL_path.ends_with("inner.txt") ? key("a_dir/") : key());
    EXPECT_EQ(e.kousin_date.size(), 19u);
  }
  const auto& a_btb = screen.data_list[static_cast<std::size_t>(
      *std::find_if(screen.data_index_list.begin(), screen.data_index_list.end(), [&](int i) {
        return screen.data_list[static_cast<std::size_t>(i)].print_file_name == "a.btb";
      }))];
  std::time_t t = base_time + 40 * 60;
  std::tm local{};
  ::localtime_r(&t, &local);
  char want[32];
  std::strftime(want, sizeof want, "%Y/%m/%d %H:%M:%S", &local);
  EXPECT_EQ(a_btb.kousin_date, want);
  EXPECT_EQ(a_btb.FULL_path, key() + "a.btb");
  ASSERT_NE(screen.folder_data_ITI_dic.find(key("a_dir/")), nullptr);
  EXPECT_EQ(screen.folder_data_ITI_dic.find(key("a_dir/"))->size(), 1u);
  EXPECT_EQ(screen.folder_data_ITI_dic.find(key("b_dir/"))->size(), 0u);
}

TEST_F(FileChooser, PathStepsAndNamesShortenedAt26And36Units) {
  const std::string ascii26 = "abcdefghijklmnopqrstuvwxyz";
  const std::string ascii30 = ascii26 + "0123";
  const std::string file36 = "0123456789abcdefghijklmnopqrstuv.txt";
  const std::string file40 = "0123456789abcdefghijklmnopqrstuvwxyz.txt";
  const std::string kana19 = "あいうえおかきくけこさしすせそたちつて";  // 38 units
  make("x/y/" + file36);
  make("x/y/" + file40);
  make("x/y/" + kana19);
  make(ascii26 + "/");
  make(ascii30 + "/");
  screen.data_get();

  const std::vector<hinagata_file_sentaku::accsec_data>* steps =
      screen.floder_accsec_dic.find(key("x/y/"));
  ASSERT_NE(steps, nullptr);
  ASSERT_EQ(steps->size(), 3u);
  const char* shown[] = {"play_data/", "x/", "y/"};
  const std::string paths[] = {key(), key("x/"), key("x/y/")};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ((*steps)[i].print_str, shown[i]);
    EXPECT_EQ((*steps)[i].path, paths[i]);
    EXPECT_EQ((*steps)[i].titile_flag, i == 2 ? 1 : 0);
  }
  ASSERT_EQ(screen.floder_accsec_dic.find(key())->size(), 1u);
  EXPECT_EQ(screen.floder_accsec_dic.find(key())->front().titile_flag, 1);

  // Folder names: 26 units stay, more keep their first 24 units; a step counts its "/".
  screen.data_sort();
  auto sorted = [](std::vector<std::string> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(sorted(order()), sorted({folder_row(ascii26), folder_row(ascii26.substr(0, 24) + "…"),
                                     folder_row("x")}));
  EXPECT_EQ(screen.floder_accsec_dic.find(key(ascii26 + "/"))->back().print_str,
            ascii26.substr(0, 24) + "…");
  // File names: 36 units stay, more keep the first 20 and the last 14 units.
  screen.now_folder_path = key("x/y/");
  screen.data_sort();
  EXPECT_EQ(sorted(order()), sorted({file36, "0123456789abcdefghij…qrstuvwxyz.txt",
                                     "あいうえおかきくけこ…すせそたちつて"}));
}

TEST_F(FileChooser, ElevenEntriesMakeTwoPagesWithTheirButtonsAndCounter) {
  for (int i = 0; i < 10; ++i) make("f" + std::to_string(i) + ".txt");
  make("dir/");
  open();
  EXPECT_EQ(screen.max_page, 1);
  EXPECT_EQ(rows_shown(), 10);
  EXPECT_EQ(text_of(row(0)), folder_row("dir"));
  EXPECT_EQ(text_of(control("ページ表記")), " 1/ 2");
  EXPECT_TRUE(exists(control("次のページ")));
  EXPECT_FALSE(exists(control("前のページ")));
  EXPECT_EQ(text_of(control("ソート内容")), mz::text("汎用ファイルソート_昇順"));
  EXPECT_EQ(text_of(control("ソート種類")),
            mz::text("汎用ファイルソート_名") + mz::text("汎用ファイルソート_ファイル名"));
  // Rows: 400 x 40 from (40, 600), 50 apart.
  EXPECT_FLOAT_EQ(point(row(0, "_枠"), 1).x, 40);
  EXPECT_FLOAT_EQ(point(row(0, "_枠"), 1).y, 600);
  EXPECT_FLOAT_EQ(point(row(9, "_枠"), 1).y, 150);
  EXPECT_FLOAT_EQ(pic_get().size(row(0, "_枠"), 0, 1).x, 400);

  press(control("次のページ", "_クリック"));
  EXPECT_EQ(heard(), std::vector<std::string>{"page"});
  EXPECT_EQ(screen.now_page, 1);
  EXPECT_EQ(rows_shown(), 1);
  EXPECT_EQ(text_of(row(0)), "f9.txt");
  EXPECT_EQ(text_of(control("ページ表記")), " 2/ 2");
  EXPECT_FALSE(exists(control("次のページ")));
  EXPECT_TRUE(exists(control("前のページ")));

  // The order label turns the order and goes back to the first page.
  press(control("ソート内容", "_クリック"));
  EXPECT_EQ(screen.now_page, 0);
  EXPECT_EQ(screen.sort_syouzyun_kouzyun, 0);
  EXPECT_EQ(text_of(control("ソート内容")), mz::text("汎用ファイルソート_降順"));
  EXPECT_EQ(text_of(row(0)), folder_row("dir"));
  EXPECT_EQ(text_of(row(1)), "f9.txt");
}

TEST_F(FileChooser, IntoASubfolderAndBackByThePathRowWhoseOwnStepIsInert) {
  make("sub/inner.txt");
  make("top.txt");
  open();
  press(row(0, "_クリック"));
  EXPECT_EQ(heard(), std::vector<std::string>{"page"});
  EXPECT_EQ(screen.now_folder_path, key("sub/"));
  EXPECT_EQ(text_of(row(0)), "inner.txt");
  EXPECT_EQ(text_of(step(0)), "play_data/");
  EXPECT_EQ(text_of(step(1)), "sub/");
  EXPECT_FALSE(exists(step(2)));

  press(step(1, "_クリック"));  // the folder itself
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(screen.now_folder_path, key("sub/"));

  press(step(0, "_クリック"));
  EXPECT_EQ(heard(), std::vector<std::string>{"page"});
  EXPECT_EQ(screen.now_folder_path, key());
  EXPECT_EQ(text_of(row(1)), "top.txt");
  EXPECT_FALSE(exists(step(1)));
}

TEST_F(FileChooser, APathRowWiderThanTheScreenSlidesToEnd20InsideIt) {
  std::string deep;
  for (int i = 0; i < 7; ++i) deep += std::string(24, static_cast<char>('a' + i)) + "/";
  make(deep);
  screen.now_folder_path = key(deep);
  open();
  std::vector<std::string> frames_of_row;
  for (int i = 0; exists(step(i)); ++i) frames_of_row.push_back(step(i, "_枠"));
  ASSERT_EQ(frames_of_row.size(), 8u);
  frames(10);  // 0.25 s
  EXPECT_NEAR(pic_get().zahyou(frames_of_row, 2).x, 1260, 0.5f);
}

TEST_F(FileChooser, AnEmptyFolderShowsItsPathAndControlsAndTheMiddleButtonDoesNothing) {
  make("empty/");
  open();
  // The starting folder lists the one folder; the empty one shows nothing but its frame.
  press(row(0, "_クリック"));
  heard();
  EXPECT_EQ(screen.now_folder_path, key("empty/"));
  EXPECT_EQ(rows_shown(), 0);
  EXPECT_EQ(screen.max_page, 0);
  ASSERT_EQ(screen.click_box_datas.size(), 1u);
  EXPECT_EQ((**screen.click_box_datas.find(0))["ID"], "");
  for (const char* none : {"ページ表記", "前のページ", "次のページ"})
    EXPECT_FALSE(exists(control(none))) << none;
  for (const char* shown : {"batuマーク", "ソート内容", "ソート種類"})
    EXPECT_TRUE(exists(control(shown))) << shown;
  EXPECT_EQ(text_of(step(0)), "play_data/");
  EXPECT_EQ(text_of(step(1)), "empty/");

  // The middle button's "決定" names no entry here: nothing opens, nothing sounds.
  click(640, 400, "Mouse2");
  frames(3);
  EXPECT_TRUE(heard().empty());
  EXPECT_EQ(screen.now_folder_path, key("empty/"));
  EXPECT_FALSE(flow.done());
}

TEST_F(FileChooser, ABattleRecordPlaysTheDecisionSoundOtherFilesNothingAndCancelCloses) {
  make("a.btb");
  make("b.txt");
  open();
  press(row(0, "_クリック"));
  EXPECT_EQ(heard(), std::vector<std::string>{"decide"});
  press(row(1, "_クリック"));
  EXPECT_TRUE(heard().empty());
  EXPECT_FALSE(flow.done());
  EXPECT_TRUE(screen.kettei_save_file_FULL_PATH.empty());
  press(control("batuマーク", "_クリック"));
  ASSERT_TRUE(until([&] { return flow.done(); }, 10));
  EXPECT_EQ(heard(), std::vector<std::string>{"cancel"});
  for (const auto& [name, entry] : picture::pic_cach_list)
    EXPECT_FALSE(name.starts_with("バトルデータ選択")) << name;
}

TEST_F(FileChooser, ALinkLoopThousandsOfEntriesAndANameThatIsNotUtf8AreListed) {
  make("many/");
  for (int i = 0; i < 3000; ++i) std::ofstream(root() / "many" / ("n" + std::to_string(i)));
  std::ofstream(root() / "many" / "bad\xff\xfe.txt");
  fs::create_directory_symlink("..", root() / "many" / "loop");  // back to play_data/
  screen.now_folder_path = key("many/");
  open();
  EXPECT_EQ(screen.data_index_list.size(), 3002u);
  EXPECT_EQ(screen.max_page, 300);
  EXPECT_EQ(text_of(control("ページ表記")), " 1/301");
  EXPECT_EQ(rows_shown(), 10);
  // The link is a file of no use here, never entered.
  int links = 0;
  for (const auto& e : screen.data_list) {
    EXPECT_EQ(e.FULL_path.find("/loop/"), std::string::npos) << e.FULL_path;
    if (e.FULL_path.ends_with("/loop")) {
      ++links;
      EXPECT_EQ(e.type, 2);
    }
    if (e.FULL_path.find("bad\xff") != std::string::npos) {
      EXPECT_EQ(e.type, 2);
    }
  }
  EXPECT_EQ(links, 1);
  EXPECT_EQ(screen.data_list.size(), 3003u);  // the folder, its 3000 + 2 entries
}

}  // namespace
}  // namespace grotto::testing
