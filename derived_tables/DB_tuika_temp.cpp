// The derived picture and motion tables.
#include "derived_tables/DB_tuika_temp.hpp"

#include <algorithm>
#include <set>

#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "data/chara_mo/chara_mo.hpp"
#include "data/chara_mo/chara_mo_detail.hpp"
#include "data/db.hpp"
#include "derived_tables/build_detail.hpp"
#include "derived_tables/play_text_com_get_str_pic_data.hpp"
#include "platform/text/utf8.hpp"

namespace grotto::DB_tuika_temp {

namespace {

using build_detail::cell;
using build_detail::row_count;

// The names serve as lookup keys for the loaded tables and as text in debug messages, so they must
// match the database spelling exactly.
const std::string kMask = "カメラマスク";
const std::string kTatie = "ADV立ち絵";
const std::string kSotai = "モーション_素体";
const std::string kDousa = "モーション_動作";
const std::string kZahyou = "モーション_素体座標";
const std::string kParts = "モーション_素体パーツ";
const std::string kAnime = "アニメ";
const std::string kBattleSet = "アニメ_バトルセット";
const std::string kEffect = "クラスモーション_エフェクト";
const std::string kBunki = "クラスモーション_エフェクト_分岐";
const std::string kCode = "バイト変換文字列";

// Shared by the battle sets and the class motion effects because both are read through set_row; a
// column newly read there has to be added here.
const std::vector<std::string> kSetColumns = {"名義", "アニメ", "se", "複数呼び出し", "内容"};

// Every table and column the build reads, checked before anything changes.
void check_tables() {
  // These seven tables are mandatory: require throws when one is absent, while the tables tested
  // with has_table below may be missing altogether.
  build_detail::require(kMask, {"ファイル名", "フォルダ名"});
  build_detail::require(kTatie, {"名義", "メインフォルダ", "レイヤー"});
  build_detail::require(kSotai, {"名義", "通常"});
  build_detail::require(kDousa, {"名義", "内容", "対象フラグ"});
  build_detail::require(kZahyou, {"名義", "画像サイズ", "ズラシ", "情報1"});
  build_detail::require(kParts, {"名義", "親子の設定1"});
  build_detail::require(kCode, {"名義"});
  // An absent optional table is no error, since its build step returns early on the same has_table
  // test. Once loaded, it must have all the columns listed.
  if (build_detail::has_table(kAnime)) {
    build_detail::require(
        kAnime, {"名義", "フォルダ名", "ファイル名", "回数", "X分割", "Y分割", "基本サイズX",
                 "基本サイズY", "基本回転", "基本カラー補正", "透明度補正", "基本位置",
                 "ラジアルフラグ", "スキップ数", "基本速度", "本来の動き"});
  }
  if (build_detail::has_table(kBattleSet)) build_detail::require(kBattleSet, kSetColumns);
  if (build_detail::has_table(kEffect)) build_detail::require(kEffect, kSetColumns);
  if (build_detail::has_table(kBunki)) {
    build_detail::require(kBunki, {"名義", "クラスモーション_エフェクトDB名"});
  }
}

// Two numbers written «a＿b» or «a_b».
platform::Vec2 pair(std::string text) {
  // Both spellings of the separator become "_" before the split, and the split is asked for two
  // entries so that v[1] can be read. "640＿480" gives {640, 480}.
  str::tikan_true(text, "＿", "_");
  std::vector<std::string> v = str::hairetu(text, "_", 2, 0);
  return {str::str_flo(v[0]), str::str_flo(v[1])};
}

void camera_masks() {
  // The loaded table itself is changed: the file name cell is replaced by the checked full path,
  // so later readers of that column need no folder.
  db::db_table& table = db::db_get(kMask);
  for (int i = 0; i < row_count(kMask); ++i) {
    std::string file = cell(kMask, i, "ファイル名");
    if (file.empty()) continue;
    std::string folder = cell(kMask, i, "フォルダ名");
    if (folder.empty()) folder = "asset/pic/camera_mask/";
    if (db::db_row* row = table.find(i))
      (*row)["ファイル名"] = file_cont::path_str_check(folder + file);
  }
}

void standing_pictures() {
  tatie_db_list = {};
  for (int i = 0; i < row_count(kTatie); ++i) {
    std::string name = cell(kTatie, i, "名義");
    // The first row of a name wins; later ones are skipped without a message.
    if (name.empty() || tatie_db_list.contains(name)) continue;
    cls_db::tatie_db tatie;
    tatie.main_floder = cell(kTatie, i, "メインフォルダ");
    // An empty main folder stays empty, as adding "/" would turn it into a root path.
    if (!tatie.main_floder.empty() && !str::back(tatie.main_floder, "/")) tatie.main_floder += "/";
    std::string layers = build_detail::no_comments(cell(kTatie, i, "レイヤー"));
    // A line break separates parts just as "＆＆" does, so both forms can be mixed in one cell.
    str::tikan_true(layers, "\n", "＆＆");
    int automatic = 0;
    for (const std::string& piece : str::hairetu(layers, "＆＆", 0, 0)) {
      if (piece.empty()) continue;
      // The normalised folder, so "girl" and "face.png" give ".../girl/face.png".
      auto part = play_text_com::get_str_pic_data(piece, tatie.main_floder);
      if (!part) continue;
      // Layer 0 counts as "no number given". Such parts are numbered 0, 1, 2... in the order
      // written, and numbered parts do not advance the counter: layers 0, 5, 0 become 0, 5, 1. A
      // written number can therefore meet an automatic one.
      if (part->Layer_NO == 0) part->Layer_NO = automatic++;
      // Two parts on one number: the later wins.
      tatie.pic_data_dic[part->Layer_NO] = *part;
    }
    tatie_db_list[name] = std::move(tatie);
  }
}

void composite_characters() {
  motion_chara_list = {};
  for (int i = 0; i < row_count(kSotai); ++i) {
    std::string name = cell(kSotai, i, "名義");
    // Rows of one name merge into one record; the "" row is kept too.
    auto& modes = motion_chara_list[name];
    // The record left by an earlier row of the same name is passed back in so that this row adds
    // to it; the first row of a name starts from a fresh record.
    std::shared_ptr<cls_db::motion_chara> record =
        modes.contains("通常") ? *modes.find("通常") : std::make_shared<cls_db::motion_chara>();
    modes["通常"] = get_db_chara_gazou(cell(kSotai, i, "通常"), record);
  }
}

void motions() {
  motion_move_list = {};
  for (int i = 0; i < row_count(kDousa); ++i) {
    std::string name = cell(kDousa, i, "名義");
    if (name.empty()) continue;
    // The first row of a name wins here too, but a repeated motion is reported, unlike a repeated
    // standing picture.
    if (motion_move_list.contains(name)) {
      d::b(kDousa + ",重複データ：" + name, 1);
      continue;
    }
    std::string text = cell(kDousa, i, "内容");
    // The comment pattern ends at a line break, so it has to run before the next line removes the
    // breaks. In the other order there would be no end of line left to stop at.
    str::tikan(text, "//.*\n", "");
    str::tikan_true(text, "\n", "");
    // The extensions as plain text: as patterns their "." would take the character before.
    for (const char* ext : {".png", ".jpeg", ".jpg"}) str::tikan_true(text, ext, "");
    std::string joined;
    // Pages are separated by "＄＃". The split drops the mark and the loop puts it in front of each
    // page again, the first included, so "a＄＃b" is parsed as "＄＃a＄＃b".
    for (std::string piece : str::hairetu(text, "＄＃", 0, 0)) {
      // The "％tuika％" section of a page moves to its end, its pictures under "asset/pic/".
      std::string rest = piece;
      if (auto tuika = chara_mo::detail::cut_section(rest, "％tuika％", "％tuika_END％")) {
        // Each "＃" in the section gets the folder right behind it, which turns "＃x" into
        // "＃asset/pic/x". Working on the cut section alone keeps the "＃" of the rest of the page
        // unchanged.
        str::tikan_true(*tuika, "＃", "＃asset/pic/");
        piece = rest + "％tuika％" + *tuika + "％tuika_END％";
      }
      joined += "＄＃" + piece;
    }
    cls_temp::motion_DB_data motion = chara_mo::str_on_motin(joined);
    // The flag has its own column and is not part of the parsed text, so it is set after the parse
    // has produced the motion.
    motion.taisyou_flag = str::str_int(cell(kDousa, i, "対象フラグ"));
    motion_move_list[name] = std::move(motion);
  }
}

void body_coordinates() {
  for (int i = 0; i < row_count(kZahyou); ++i) {
    std::string name = cell(kZahyou, i, "名義");
    // The body maps are not reset here, so a name already present, also from an earlier build,
    // keeps its entry. The four maps are filled together at the end of the loop, which lets this
    // one test stand for all of them.
    if (name.empty() || chara_mo::sotai_zahyou.contains(name)) continue;
    platform::Vec2 size = pair(cell(kZahyou, i, "画像サイズ"));
    platform::Vec2 shift = pair(cell(kZahyou, i, "ズラシ"));
    platform::OrderedMap<std::string, std::vector<double>> points;
    // These three points exist for every body, at the centre, because body_parts builds its basic
    // chain on them. A line of the cell naming one of them replaces its values.
    for (const char* fixed : {"足元", "重心", "横移動"}) points[fixed] = {0, 0, 0};
    platform::OrderedMap<std::string, int> layers;
    for (const std::string& line :
         build_detail::lines(build_detail::no_comments(cell(kZahyou, i, "情報1")))) {
      // The part name ends at the first "＿"; a line without a name is skipped, which also covers
      // empty lines.
      std::string part = str::kiridasi.front_true(line, "＿");
      if (part.empty()) continue;
      // The keys are read from the first "＿" on, with "_" counted as "＿".
      std::string rest = line.substr(part.size());
      str::tikan_true(rest, "_", "＿");
      double x = build_detail::number_after(rest, "＿X");
      double y = build_detail::number_after(rest, "＿Y");
      // A line without "＿L" puts its part on layer 0, as number_after gives 0 for an absent key.
      layers[part] = static_cast<int>(build_detail::number_after(rest, "＿L"));
      double flag = str::check(rest, "B") ? 1 : 0;
      // Converts picture coordinates, counted from the top left with y downwards, to coordinates
      // around the picture centre with y upwards. In a 200 x 400 picture, X50 and Y100 become 50 -
      // 100 = -50 and 200 - 100 = 100. The third value is the "B" flag, not a coordinate.
      points[part] = {x - size.x / 2.0, size.y / 2.0 - y, flag};
    }
    chara_mo::sotai_zahyou[name] = std::move(points);
    chara_mo::parts_layer_dic[name] = std::move(layers);
    chara_mo::sotai_gazou_size[name] = size;
    chara_mo::sotai_zurasi_zahyou[name] = shift;
  }
}

void body_parts() {
  for (int i = 0; i < row_count(kParts); ++i) {
    std::string name = cell(kParts, i, "名義");
    // A name seen before (also by an earlier build) keeps its first list.
    if (name.empty() || chara_mo::sotai_parts_oya_ko.contains(name)) continue;
    // The fixed chain comes first: the root has the empty parent, and "横移動" at its end is the
    // parent of parts that name no other.
    std::vector<cls_temp::DB_motion_oya_ko_cls> links = {
        {"", "足元"}, {"足元", "重心"}, {"重心", "横移動"}};
    // Keeps one parent for each child: the first link of a child stays and later ones are dropped.
    // The fixed chain therefore cannot be relinked by a row.
    auto add = [&links](const std::string& oya, const std::string& ko) {
      for (const auto& link : links) {
        if (link.ko_parts_name == ko) return;
      }
      links.push_back({oya, ko});
    };
    for (const std::string& line :
         build_detail::lines(build_detail::no_comments(cell(kParts, i, "親子の設定1")))) {
      if (line.empty()) continue;
      std::string oya = str::kiridasi.front_true(line, "＿");
      std::string ko = str::kiridasi.back_true(line, "＿", 1);
      // A line with a single name gives no parent, so the part hangs from "横移動".
      if (ko.empty()) {
        add("横移動", oya);
      } else {
        add(oya, ko);
      }
    }
    // Parts that have coordinates but no link line are attached to "横移動" as well, so none is left
    // out of the tree. This needs body_coordinates to have run before; parts already linked are
    // left alone by add.
    if (const auto* points = chara_mo::sotai_zahyou.find(name)) {
      for (const auto& [part, point] : *points) add("横移動", part);
    }
    chara_mo::sotai_parts_oya_ko[name] = std::move(links);
  }
}

// One animation row.
cls_db::anime anime_row(int i, const std::string& name) {
  // The path is made first, then each column with its default. Settings that differ from neutral
  // also go into syoki_hosei_list, in the order size, rotation, colour, alpha.
  cls_db::anime a;
  std::string folder = cell(kAnime, i, "フォルダ名");
  // A folder starting with "asset/" is used as written; others are placed under the animation
  // folder and closed with "/". "fire" becomes "asset/pic/anime_pic/fire/".
  if (!str::front(folder, "asset/")) {
    if (folder.empty()) {
      folder = "asset/pic/anime_pic/";
    } else {
      folder = "asset/pic/anime_pic/" + folder;
      if (!str::back(folder, "/")) folder += "/";
    }
  }
  a.folder_name = folder;
  a.file_name = cell(kAnime, i, "ファイル名");
  a.full_path = folder + a.file_name;

  std::string kaisu = cell(kAnime, i, "回数");
  // An empty cell means one run, whereas a written 0 stays 0.
  a.roop_kaisu = kaisu.empty() ? 1 : str::str_int(kaisu);
  // Empty, zero and negative divisions become 1, so the grid has at least one cell each way.
  a.x_bunkatu = std::max(1, str::str_int(cell(kAnime, i, "X分割")));
  a.y_bunkatu = std::max(1, str::str_int(cell(kAnime, i, "Y分割")));

  std::string sx = cell(kAnime, i, "基本サイズX");
  std::string sy = cell(kAnime, i, "基本サイズY");
  a.size_x = sx.empty() ? 100 : str::str_flo(sx);
  a.size_y = sy.empty() ? 100 : str::str_flo(sy);
  // Appends an entry and returns a reference to its settings for the caller to fill. Use the
  // reference before the next call, since another push_back may move the entries.
  auto correction = [&a](int syori_type, int itizi_type) -> pic::set& {
    pic::set_list entry;
    entry.syori_type = syori_type;
    entry.print_syori = pic::set(0);
    entry.print_syori.itizi_type = itizi_type;
    a.syoki_hosei_list.push_back(entry);
    return a.syoki_hosei_list.back().print_syori;
  };
  if (a.size_x != 100 || a.size_y != 100) {
    pic::set& s = correction(1, 3);
    s.x = a.size_x;
    s.y = a.size_y;
  }
  a.rol = str::str_flo(cell(kAnime, i, "基本回転"));
  if (a.rol != 0) correction(2, 3).rol = a.rol;

  a.color_str = cell(kAnime, i, "基本カラー補正");
  if (a.color_str.empty()) {
    a.color = {255, 255, 255, 1};
  } else {
    std::vector<std::string> v = str::hairetu(a.color_str, "＿", 3, 0);
    a.color = {str::str_flo(v[0]), str::str_flo(v[1]), str::str_flo(v[2]), 1};
    if (a.color.r != 255 || a.color.g != 255 || a.color.b != 255) {
      // Colour is stored as the difference from 255: "255＿200＿128" gives 0, -55, -127. Alpha below
      // is stored as its plain value instead.
      correction(3, 2).col = {a.color.r - 255, a.color.g - 255, a.color.b - 255, 1};
    }
  }
  a.alpha_str = cell(kAnime, i, "透明度補正");
  a.alpha = a.alpha_str.empty() ? 255 : str::str_flo(a.alpha_str);
  if (a.alpha != 255) correction(4, 2).A = a.alpha;

  a.pivot = str::str_int(cell(kAnime, i, "基本位置"));
  a.radial_flag = str::str_int(cell(kAnime, i, "ラジアルフラグ"));
  std::string tobasi = cell(kAnime, i, "スキップ数");
  a.tobasi = tobasi.empty() ? 2 : str::str_int(tobasi);
  a.kihon_sokudo = str::str_flo(cell(kAnime, i, "基本速度"));

  // The added line break gives a comment on the last line the end that the comment pattern needs.
  std::string frames = cell(kAnime, i, "本来の動き") + "\n";
  // "最低-1" in the frame text overrides the skip count read above.
  if (str::check(frames, "最低-1")) a.tobasi = 0;
  str::tikan(frames, "//.*?\n", "");
  str::tikan_true(frames, "\n", "");
  // The full-width "＿" separates frames and the half-width "_" separates x from y within one, so
  // the two must not be unified here as pair does.
  for (const std::string& item : str::hairetu(frames, "＿", 0, 0)) {
    std::vector<std::string> xy = str::hairetu(item, "_", 2, 0);
    int x = str::str_int(xy[0]);
    int y = str::str_int(xy[1]);
    float sec = build_detail::number_after(item, "秒");
    float saitei = build_detail::number_after(item, "最低");
    // The longer of the two times counts: "秒0.1最低0.3" shows the frame for 0.3. With neither given,
    // or only "最低-1", the basic speed is used.
    float time = std::max(sec, saitei);
    if (time <= 0) time = a.kihon_sokudo;
    // A column beyond the grid is reported and moved to the last column; values below 1 are not
    // changed here.
    if (x > a.x_bunkatu) {
      d::b("設定エラー" + kAnime + "::" + name, 1);
      x = a.x_bunkatu;
    }
    // A row beyond the grid stays; the sprite-sheet run clamps it when drawing.
    if (y > a.y_bunkatu) d::b("設定エラー" + kAnime + "::" + name, 1);
    a.pattern_set_list.emplace_back(x, y, time, saitei, str::check(item, "終") ? 1 : 0);
  }
  return a;
}

void animations() {
  // Without the table the map keeps what it holds, because the reset comes after this test.
  if (!build_detail::has_table(kAnime)) return;
  db::DB_anime = {};
  for (int i = 0; i < row_count(kAnime); ++i) {
    std::string name = cell(kAnime, i, "名義");
    if (db::DB_anime.contains(name)) continue;
    db::DB_anime[name] = anime_row(i, name);
  }
}

cls_db::anime_SET set_row(const std::string& table, int i) {
  cls_db::anime_SET set;
  set.anime_name = build_detail::no_comments_or_breaks(cell(table, i, "アニメ"));
  set.sitei_SE = cell(table, i, "se");
  std::string calls = build_detail::no_comments(cell(table, i, "複数呼び出し"));
  str::kaigyou(calls);
  // The optional list is created for a non-empty cell alone, so a cell holding nothing but
  // comments leaves it unset.
  if (!calls.empty()) {
    set.hukusu_yobidasi.emplace();
    for (const std::string& line : build_detail::non_empty_lines(calls)) {
      cls_db::anime_SET::yobidasi_data call;
      if (str::check(line, "＆")) {
        call.yobidasi_DB_name = str::kiridasi.front_true(line, "＆");
        // The cut drops the "＆", so it is put back to keep the corrections in their usual form:
        // "a＆b" gives the name "a" and the text "＆b".
        call.gaibu_hosei_STR = "＆" + str::kiridasi.back_true(line, "＆", 1);
      } else {
        call.yobidasi_DB_name = line;
      }
      set.hukusu_yobidasi->push_back(call);
    }
  }
  set.naiyou_str = build_detail::no_comments_or_breaks(cell(table, i, "内容"));
  return set;
}

void battle_sets() {
  if (!build_detail::has_table(kBattleSet)) return;
  db::DB_anime_SET = {};
  for (int i = 0; i < row_count(kBattleSet); ++i) {
    std::string name = cell(kBattleSet, i, "名義");
    if (db::DB_anime_SET.contains(name)) continue;
    db::DB_anime_SET[name] = set_row(kBattleSet, i);
  }
}

void motion_effects() {
  if (!build_detail::has_table(kEffect)) return;
  db::DB_motion_effct = {};
  for (int i = 0; i < row_count(kEffect); ++i) {
    std::string name = cell(kEffect, i, "名義");
    if (db::DB_motion_effct.contains(name)) continue;
    cls_db::anime_SET set = set_row(kEffect, i);
    // An empty name stays empty; prefixing it would leave a bare folder that looks like a picture
    // path.
    if (!set.anime_name.empty() && !str::front(set.anime_name, "asset/")) {
      set.anime_name = "asset/pic/anime_pic/cls_motion/" + set.anime_name;
    }
    // The default size line goes in front, so the settings of the row are read after it. set_row
    // has removed the row's own breaks, which makes this one the first and sole break.
    set.naiyou_str = "＆サイズ＿キャラサイズ\n" + set.naiyou_str;
    set.anme_DB_NO_flag = 1;
    db::DB_motion_effct[name] = std::move(set);
  }
}

void motion_effect_branches() {
  if (!build_detail::has_table(kBunki)) return;
  db::DB_motion_effct_BUNKI = {};
  for (int i = 0; i < row_count(kBunki); ++i) {
    std::string name = cell(kBunki, i, "名義");
    std::string names =
        build_detail::no_comments(cell(kBunki, i, "クラスモーション_エフェクトDB名"));
    // Line breaks are brought to LF first because lines splits at LF alone.
    str::kaigyou(names);
    // An effect of the name wins over a branch list of it.
    if (db::DB_motion_effct.contains(name) || db::DB_motion_effct_BUNKI.contains(name)) continue;
    db::DB_motion_effct_BUNKI[name] = build_detail::lines(names);
  }
}

void code_table() {
  nigoro_dic_int_STR = {};
  nigoro_dic_STR_int = {};
  int index = 0;
  for (int i = 0; i < row_count(kCode); ++i) {
    std::string name = cell(kCode, i, "名義");
    // Blank rows use up no number, so the indexes run without gaps: "あ", "", "い" gives 0 and 1 and
    // a count of 2.
    if (name.empty()) continue;
    nigoro_dic_int_STR[index] = name;
    nigoro_dic_STR_int[name] = index;
    ++index;
  }
  // Must be set before the check below, which reads the count and the index map. A problem is
  // logged and the build still completes.
  nigoro_roop_su = index;
  // The character exchange cannot write or read with such a table; said once, here.
  std::string problem = code_table_problem();
  if (!problem.empty()) d::b(problem, 1);
}

}  // namespace

std::string code_table_problem() {
  const int n = nigoro_roop_su;
  // A byte is written as two characters, and 16 x 16 = 256 pairs are the fewest that cover all its
  // values; 15 entries would give 225.
  if (n < 16) return "バイト変換文字列: " + std::to_string(n) + " entries, at least 16 are needed";
  std::set<std::string> seen;
  for (int i = 0; i < n; ++i) {
    const std::string* entry = nigoro_dic_int_STR.find(i);
    if (!entry) return "バイト変換文字列: no entry " + std::to_string(i);
    if (platform::utf8::length(*entry) != 1 || !platform::utf8::valid(*entry))
      return "バイト変換文字列: \"" + *entry + "\" is not one character";
    // A repeated character could not be read back to a single index.
    if (!seen.insert(*entry).second) return "バイト変換文字列: \"" + *entry + "\" is repeated";
  }
  return "";
}

void DB_syoki_data() {
  // Runs first because it throws on missing input while the tables are still unchanged. Of the
  // steps after it, body_coordinates must precede body_parts, and motion_effects must precede
  // motion_effect_branches, as the second of each pair reads the map filled by the first.
  check_tables();
  camera_masks();
  standing_pictures();
  composite_characters();
  motions();
  body_coordinates();
  body_parts();
  animations();
  battle_sets();
  motion_effects();
  motion_effect_branches();
  code_table();
}

}  // namespace grotto::DB_tuika_temp
