/*
 * Plays single scenes from menus: main seeds the save records, lets a chooser pick a character
 * row, writes that row's slot variables, then alternates between the scene chooser and a player.
 * The script path is the row's folder joined to the chosen key. The static sentaku_krkka carries
 * the latest answer and is overwritten by the next chooser, so main uses it directly after each
 * wait. yomikomi stands apart from this loop and turns a folder of text files into one table.
 */
#include "devtools/test_adv.hpp"

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/save.hpp"
#include "data/save_adv.hpp"
#include "devtools/csv_field.hpp"
#include "picture/g_anmaku.hpp"
#include "script/play_text.hpp"

namespace grotto {

namespace {

const std::string first = "アオイ";
const std::string second = "ミドリ";
const std::string input_folder = "./aaafol/";
const std::string output_file = "./しゅつりょく.csv";

// The chooser settings every chooser of this screen shares.
void common_settings(sentakusi& s, int columns, int rows) {
  s.syoki.sentaku_pic_name_kiso = "PLAY_TEXT";
  s.syoki.main_koumoku_x = columns;
  s.syoki.main_koumoku_y = rows;
  s.syoki.syoki_sentaku_naiyou = "";
  s.test_box = 0;
  s.syoki.print_setumei_flag = 0;
  s.syoki.cansel_kaeriti = "";
  s.syoki.titile_print = "";
}

// Label and value are kept apart because the chooser shows hyouzi but answers with kettei; the
// scene list relies on this to show a title and get back a file key.
void add_entry(sentakusi& s, const std::string& label, const std::string& value) {
  sentakusi::senn_naiyou entry;
  entry.kettei = value;
  entry.hyouzi = label;
  entry.setumei = "";
  entry.print_type = "";
  s.sentaku_list.push_back(std::move(entry));
}

}  // namespace

const std::vector<test_adv::chara_row>& test_adv::chara_table() {
  // The columns are positional: name, folder, zibun, aite, support1, support2, slave1, slave2.
  // Choosing ミドリ therefore makes アオイ the 相手いいんちょ and fills the other five slots with ミドリ, while
  // the アオイ row puts アオイ in all six.
  static const std::vector<chara_row> rows = {
      {first, "aoi/", first, first, first, first, first, first},
      {second, "midori/", second, first, second, second, second, second},
  };
  return rows;
}

const std::vector<test_adv::scene_entry>& test_adv::scene_list() {
  // Some labels share a number, such as "10 さんぽ_PT" and "10 さんぽ_汎用", so the key is what tells two
  // entries apart.
  static const std::vector<scene_entry> list = {
      {"00 はじまり", "00_00_hajimari"},
      {"01 であい", "00_01_deai"},
      {"02 どうくつへ", "00_02_doukutuhe"},
      {"03 やくそく", "00_03_yakusoku"},
      {"10 さんぽ_PT", "01_00_sanpo"},
      {"11 さんぽ後_PT_甲", "01_01_sanpo_ato_kou"},
      {"11 さんぽ後_PT_乙", "01_02_sanpo_ato_otu"},
      {"10 さんぽ_汎用", "01_10_sanpo"},
      {"11 さんぽ後_汎用_甲", "01_11_sanpo_ato_kou"},
      {"11 さんぽ後_汎用_乙", "01_12_sanpo_ato_otu"},
      {"20 ひみつ_PT", "02_01_himitu"},
      {"20 ひみつ_汎用", "02_11_himitu"},
      {"22 ふたりで", "02_20_futaride"},
      {"30 たたかい_PT", "03_00_tatakai"},
      {"31 たたかい後_PT_甲", "03_01_tatakai_ato_kou"},
      {"31 たたかい後_PT_乙", "03_02_tatakai_ato_otu"},
      {"30 たたかい_汎用", "03_10_tatakai"},
      {"31 たたかい後_汎用_甲", "03_11_tatakai_ato_kou"},
      {"31 たたかい後_汎用_乙", "03_12_tatakai_ato_otu"},
      {"40 おくへ", "04_00_okuhe"},
      {"41 まよい_PT", "04_01_mayoi"},
      {"41 まよい_汎用", "04_11_mayoi"},
      {"50 おわり_PT", "05_00_owari"},
      {"50 おわり_汎用", "05_01_owari"},
      {"50 おわり_合流", "05_20_owari"},
  };
  return list;
}

std::string test_adv::clear_chara() {
  std::string out;
  // Both sides of each name are marked, giving "＿アオイ＿＿アカネ＿" and so on, so a search for "＿シロ＿"
  // matches that whole name and no part of another.
  for (const char* name : {"アオイ", "アカネ", "キイロ", "シロ", "クロ", "ミドリ"})
    out += "＿" + std::string(name) + "＿";
  return out;
}

void test_adv::set_test_state() {
  // A new record replaces the running one first, so no entry of an earlier play survives into the
  // test.
  save::l = save_l();
  save::l.syoki_data();
  save::l.data("マスター", first);
  save::l.data("相手いいんちょ", second);
  save::g.data("クリアキャラ", clear_chara());
  save::g.data("bgm", 0.0f);
  d::b("じっこーーー", 0);
  // These are defaults: apply_chara overwrites all six when its name matches a row, and they stay
  // as they are when it does not.
  for (const char* key : {"自分いいんちょ", "相手いいんちょ", "スレイブ1", "スレイブ2",
                          "相手いいんちょ_サポート1", "相手いいんちょ_サポート2"})
    save::adv_data.data(key, first);
}

std::string test_adv::apply_chara(const std::string& name) {
  for (const chara_row& row : chara_table()) {
    if (row.name != name) continue;
    save::adv_data.data("自分いいんちょ", row.zibun);
    save::adv_data.data("相手いいんちょ", row.aite);
    save::adv_data.data("相手いいんちょ_サポート1", row.support1);
    save::adv_data.data("相手いいんちょ_サポート2", row.support2);
    save::adv_data.data("スレイブ1", row.slave1);
    save::adv_data.data("スレイブ2", row.slave2);
    return row.folder;
  }
  // No slot has been touched here, and the empty folder leaves the bare scene key as the script
  // path.
  return "";
}

sentakusi test_adv::chara_sentaku() {
  sentakusi s;
  common_settings(s, 1, 13);
  for (const chara_row& row : chara_table()) add_entry(s, row.name, row.name);
  return s;
}

sentakusi test_adv::tst基本sentaku() {
  sentakusi s;
  common_settings(s, 3, 9);
  for (const scene_entry& e : scene_list()) add_entry(s, e.label, e.key);
  // Called once the entries are in, because the width is taken from the widest label.
  s.main_whindow_sizu_x_syutoku(0);
  s.syoki.type_click = 1;
  return s;
}

platform::Task<void> test_adv::sentaku_iintyo(std::string titile, std::vector<std::string> names) {
  sentaku_krkka = "";
  // The list is the coroutine's own copy, so filling it changes nothing for the caller.
  if (names.empty())
    for (const chara_row& row : chara_table()) names.push_back(row.name);
  sentakusi s;
  common_settings(s, 1, 7);
  s.syoki.titile_print = titile;
  for (const std::string& name : names) add_entry(s, name, name);
  s.main_whindow_sizu_x_syutoku(0);
  s.syoki.type_click = 1;
  co_await s.sentaku();
  sentaku_krkka = s.kaeri.kekka;
}

platform::Task<void> test_adv::main() {
  co_await wait::f();
  co_await wait::f();
  set_test_state();
  std::string folder;
  std::string scene_name;
  sentakusi chara = chara_sentaku();
  co_await chara.sentaku();
  sentaku_krkka = chara.kaeri.kekka;
  folder = apply_chara(sentaku_krkka);
  for (;;) {
    // Made anew each round, so nothing a finished scene left in its player reaches the next one.
    play_text player;
    sentakusi scenes = tst基本sentaku();
    co_await scenes.sentaku();
    sentaku_krkka = scenes.kaeri.kekka;
    // The folder already ends in a slash: "aoi/" and "00_01_deai" give "aoi/00_01_deai".
    scene_name = folder + sentaku_krkka;
    player.play_text_file_path = scene_name;
    co_await player.play(-11111);
    co_await player.play_end_anmaku(1);
    if (g::anmaku_toumei_end(0.25f, 1, 0, {}) == 0) co_await wait::s(0.25, 1);
  }
}

void test_adv::yomikomi() {
  const std::string names = file_cont::get_file_index(input_folder, "\n");
  d::b("読み込み開始", 0);
  d::b(names, 0);
  std::string out;
  // An empty folder skips the loop, yet the output file is still written, without records.
  if (!names.empty()) {
    for (const std::string& name : str::hairetu(names, "\n", 0, 0)) {
      // A file that yields no text keeps its record, with an empty text field.
      const std::string text = file_cont::GET_TEXT_FILE(input_folder + name).value_or("");
      // The name is cut at the first ".txt", wherever it stands: "memo.txt" and "memo.txt.bak"
      // both give the key "memo", and a name without it is kept whole.
      const std::size_t txt = name.find(".txt");
      const std::string key = txt == std::string::npos ? name : name.substr(0, txt);
      // Quotes inside the text are doubled, so a text holding one keeps its record whole; the
      // key is quoted when it holds a comma, quote or line break.
      out += csv_field(key, false) + ",,," + csv_field(text, true) + "\n";
    }
  }
  file_cont::FILE_OUTPUT(output_file, out, false);
}

}  // namespace grotto
