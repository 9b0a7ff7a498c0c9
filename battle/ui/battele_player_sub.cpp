/*
 * Plays a lesson made of text pages with pictures. tyuto_rial loads the text, txt_data cuts it
 * into pages, and tyuto_rial_print shows them one at a time with back and next buttons until the
 * last is left. The current page is a member that kettei_botan reads to choose the buttons and
 * modoru_keisan steps back. Picture names are fixed and the page's picture list is shared by the
 * whole file, so only one lesson can run at a time. layer_no_kiso must be set before anything is
 * drawn, which tyuto_rial does.
 */
#include "battle/ui/battele_player_sub.hpp"

#include <exception>
#include <utility>

#include "battle/rules/battele_transcript.hpp"
#include "core/d.hpp"
#include "core/file_cont.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "input_ui/key_get.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/pic_layout.hpp"
#include "picture/pic_move.hpp"
#include "picture/picture.hpp"
#include "picture/picture_tokusyu_text.hpp"
#include "sound/sound.hpp"

namespace grotto {

namespace {

const std::string kWaku = "チュートリアル_枠";
const std::string kMozi = "チュートリアル_文字";
const std::string kKao = "チュートリアル_顔";
const std::string kNokosi = "残し画像";
// A page's settings are written as one of these keys with the value right behind it: a line
// "＆SE＿abc" sets the sound to "abc".
const std::string kKeyGraphic = "＆グラフィック＿";
const std::string kKeySe = "＆SE＿";
const std::string kKeyHaikei = "＆背景タイプ＿";

// The pictures of the page on screen (window, text, face, buttons).
std::vector<std::string> page_pic_list;

// The battle music switched to another row at the channel's current play time, without fade.
void bgm_kirikae(const std::string& row) {
  sound::bgm_set set;
  set.DB_name = row;
  set.feedin_sec = 0;
  // The play time is read before the new row starts, so the music goes on from the same point.
  set.saisei_time = sound::get_time("戦闘BGM");
  sound::bgm(set, "戦闘BGM");
}

// The rest of the first line holding key, or "" when no line holds it; a later line holding
// the key again wins.
void header_value(const std::string& line, const std::string& key, std::string& value) {
  const std::size_t at = line.find(key);
  if (at != std::string::npos) value = line.substr(at + key.size());
}

// Cuts line breaks from both ends and keeps those inside: "\n\nA\nB\n" becomes "A\nB". Spaces are
// not cut.
void trim_line_breaks(std::string& text) {
  const std::size_t first = text.find_first_not_of('\n');
  // A text of nothing but line breaks, or an empty one, ends up empty.
  if (first == std::string::npos) {
    text.clear();
    return;
  }
  text = text.substr(first, text.find_last_not_of('\n') - first + 1);
}

}  // namespace

// Makes sure that the group exists, so that callers can dereference find. An existing list is
// kept.
void battele_player_sub::dic_chk(const std::string& name) {
  if (!pic_name_list_dic.contains(name)) pic_name_list_dic.insert_or_assign(name, {});
}

std::vector<battele_player_sub::tyuto_rial_text> battele_player_sub::txt_data(
    std::string data_str) {
  // Any run of four or more "＊" becomes one separator.
  while (data_str.find("＊＊＊＊＊") != std::string::npos)
    str::tikan_true(data_str, "＊＊＊＊＊", "＊＊＊＊");
  std::vector<tyuto_rial_text> pages;
  for (std::string piece : str::hairetu(data_str, "＊＊＊＊", 0, 0)) {
    d::b("データ:" + piece);
    // A piece without any "＆" is no page, for instance blank text before the first separator. The
    // test comes before the comments are removed, so a piece whose only "＆" stands in a comment
    // still counts as a page.
    if (piece.find("＆") == std::string::npos) {
      d::b("とばす！");
      continue;
    }
    str::komento_kesi(piece);
    str::kaigyou(piece);
    tyuto_rial_text page;
    std::size_t start = 0;
    // The last line is handled even without a line break: end then equals the size, start moves
    // one past it and the loop stops.
    while (start <= piece.size()) {
      std::size_t end = piece.find('\n', start);
      if (end == std::string::npos) end = piece.size();
      const std::string line = piece.substr(start, end - start);
      // Every line is tested for all three keys, so their order on the page does not matter, and a
      // setting that is not given stays empty.
      header_value(line, kKeyGraphic, page.pic__path);
      header_value(line, kKeySe, page.se);
      header_value(line, kKeyHaikei, page.haikei_type);
      start = end + 1;
    }
    // The text begins after the line that holds the last "＆" (the comments may have taken
    // every "＆": then the whole piece is text).
    const std::size_t last = piece.rfind("＆");
    std::string text;
    if (last != std::string::npos) {
      // With "＆SE＿x\nA\nB" the text is "A\nB". If no line follows the last setting, the text stays
      // empty and the page is still kept.
      const std::size_t line_end = piece.find('\n', last);
      if (line_end != std::string::npos) text = piece.substr(line_end + 1);
    } else {
      text = piece;
    }
    trim_line_breaks(text);
    d::b("表示文字列：" + text);
    // Doubling the breaks puts an empty line between the text lines. It comes after the trimming,
    // so there are no extra ones at the ends.
    str::tikan_true(text, "\n", "\n\n");
    page.print_str = std::move(text);
    pages.push_back(std::move(page));
  }
  return pages;
}

std::string battele_player_sub::haikei_pic(const std::string& haikei_type) {
  // The table is built on the first call and kept for later ones.
  static const platform::OrderedMap<std::string, std::string> table = [] {
    platform::OrderedMap<std::string, std::string> t;
    for (const auto& [key, pic] : std::initializer_list<std::pair<std::string, std::string>>{
             {"フォルダ表示", "02フォルダ"},
             {"フォルダ表示" + syuzinkou_kana, "02フォルダ" + syuzinkou_latin},
             {"カード選択", "03カード選択"},
             {"カード選択決定", "04_0カード決定"},
             {"ステップ説明", "04ステップ"},
             {"ステップ説明ryouhou", "04ステップ_ryouho"},
             {"OGボタン", "05OGボタン"},
             {"カード威力表示", "10カード威力"},
             {"カード威力表示相手カード", "10カード威力aite"},
             {"ステップ補正矢印", "11ステップ補正"},
             {"カード属性ピックアップ", "20属性"},
             {"属性三すくみ", "21属性三すくみ"},
             {"50距離", "50距離"},
             {"50距離_近接", "50_0_距離"},
             {"50距離_遠距離", "50_1_距離"},
             {"50距離_特殊", "50_2_距離"},
             {"51距離_距離表示", "51_距離ウィンドウ"},
             {"52距離_アドバンテージ", "52_アドバンテージ対決"},
             {"53距離_アドバンテージ結果", "53_アドバンテージ対決_結果"},
             {"55私のカード", "55私のカード"}})
      t.insert_or_assign(key, pic);
    return t;
  }();
  const std::string* pic = table.find(haikei_type);
  // A type that is not in the table, including the empty one of a page without the setting, gets
  // the plain dark picture.
  return ensyutu_folder + (pic ? *pic : std::string("01基本暗幕"));
}

// Chooses the picture that stays after a lesson. The names are compared without an extension,
// which tyuto_rial has cut off by then. Any other lesson yields "", and print_gazou2 then draws
// nothing.
std::string battele_player_sub::tyuto_nokosi_pic(const std::string& file_name) {
  std::string pic;
  if (file_name == "01フォルダ選択" || file_name == "01フォルダ選択_間違え")
    pic = "02_Zフォルダ" + syuzinkou_latin + "_nokosi";
  else if (file_name == "02カード選択")
    pic = "03カード選択_nokosi";
  else if (file_name == "03カード選択_決定")
    pic = "04_0カード決定_nokosi";
  else if (file_name == "04ステップ見る")
    pic = "05OGボタン_nokosi";
  return pic.empty() ? "" : ensyutu_folder + pic;
}

void battele_player_sub::print_gazou(int roop_i, const std::string& pic_path) {
  dic_chk(pic_list_name);
  // The number is part of the picture's name, and tyuto_rial relies on this when it fades in
  // picture 0.
  const std::string name = pic_list_name + std::to_string(roop_i);
  picture::print(name, pic_path, layer_no_kiso);
  pic::pivot(name, 0);
  pic::idou(name, 640, 360, 0, 0, 0);
  pic::pic_name_list_ADD(*pic_name_list_dic.find(pic_list_name), name);
}

// Replaces the picture that stays on screen after a lesson; an empty path only removes the old
// one. It has a list of its own, so clear_group does not reach it and it lasts until the next
// tyuto_rial.
void battele_player_sub::print_gazou2(const std::string& pic_path) {
  pic::del(nokosi_pic_name_list);
  nokosi_pic_name_list = {};
  if (pic_path.empty()) return;
  picture::print(kNokosi, pic_path, layer_no_kiso);
  pic::pivot(kNokosi, 0);
  pic::idou(kNokosi, 640, 360, 0, 0, 0);
  nokosi_pic_name_list.push_back(kNokosi);
  pic_move::color_set pulse(10, 1.0f, 0);
  pulse.kaisu = 0;  // without end
  pic_move::alpha(kNokosi, pulse);
}

namespace {

// Deletes a group's pictures and leaves the group in place with an empty list, ready for
// print_gazou.
void clear_group(const std::string& name) {
  battele_player_sub::dic_chk(name);
  std::vector<std::string>& list = *battele_player_sub::pic_name_list_dic.find(name);
  pic::del(list);
  list = {};
}

}  // namespace

void battele_player_sub::print_setumei_gwazou(const tyuto_rial_text& pri_text) {
  clear_group(pic_list_name);
  print_gazou(0, haikei_pic(pri_text.haikei_type));
}

// Draws the page's buttons, and adds their pictures to the page's list and their click entries to
// click_box_data. The pictures then go away together with the page.
void battele_player_sub::kettei_botan(const std::string& waku_pic_name_maib, int layer_no_kihon,
                                      std::vector<std::string>& pic_name_list,
                                      sub::click_box_table& click_box_data) {
  const pic_get& get = pic::get;
  auto button = [&](const std::string& kind, platform::Vec3 corner, const std::string& text,
                    int key) {
    const std::string base = waku_pic_name_maib + kind;
    const std::string waku = base + "_枠", mozi = base + "_文字", click = base + "_クリック";
    // The button is centred on the window's upper corner and raised by 25, so it straddles the
    // edge.
    const float x = corner.x, y = corner.y + 25;
    picture::waku_print(waku, layer_no_kihon + 10, 1);
    pic::pivot(waku, 0);
    pic::idou(waku, x, y, 0, 0, 0);
    pic::size(waku, 100, 40, 0, 0);
    picture::text_print(mozi, text, layer_no_kihon + 11, 0);
    pic::pivot(mozi, 0);
    pic::idou(mozi, x, y, 0, 0, 0);
    dorrow::dorrow_set box;
    box.pivot = 0;
    box.x = x;
    box.y = y;
    box.size_x = 100;
    box.size_y = 40;
    dorrow::pic_box(click, box, layer_no_kihon + 11, 10);
    pic_name_list.insert(pic_name_list.end(), {waku, mozi, click});
    sub::click_box ko = key_get::click_box_list_ko();
    (*ko)["配列NO"] = click;
    (*ko)["右クリック"] = "";
    (*ko)["優先順位"] = "0";
    (*ko)["マウス重ね"] = "";
    (*ko)["左クリック"] = kind;
    (*ko)["ID"] = (*ko)["BOX_ID"] = (*ko)["表示位置"] = std::to_string(key);
    click_box_data.insert_or_assign(key, ko);
  };
  // Of three pages the first two say "NEXT >>" and the last one "END ". The result text is "次へ" in
  // both cases, so the page loop needs no special case for the end.
  button("次へ", get.zahyou(waku_pic_name_maib, 2, 0, 0, 0, 1),
         text_list_i < text_list_i_MAX ? "NEXT >>" : "END ", 200);
  // The first page has nothing to go back to and gets no back button.
  if (text_list_i > 0)
    button("戻る", get.zahyou(waku_pic_name_maib, 1, 0, 0, 0, 1), "<< BACK", 201);
}

// Steps one page back and tells whether the page really changed. From page 2: 2 - 2 = 0, plus 1
// gives page 1 and true. From page 0: -2 is raised to -1, which gives page 0 again and false.
bool battele_player_sub::modoru_keisan() {
  text_list_i -= 2;
  const bool sound = text_list_i > -2;
  if (!sound) text_list_i = -1;
  text_list_i += 1;
  return sound;
}

platform::Task<void> battele_player_sub::tyuto_rial_print(battele&,
                                                          std::vector<tyuto_rial_text> text_list,
                                                          int type) {
  const int T = layer_no_kiso;
  const int count = static_cast<int>(text_list.size());
  text_list_i = 0;
  // For an empty list this is -1; the page loop is then skipped and only the cleanup runs.
  text_list_i_MAX = count - 1;
  const pic_get& get = pic::get;
  while (text_list_i < count) {
    const tyuto_rial_text& page = text_list[static_cast<std::size_t>(text_list_i)];
    // The last page's pictures go first, because the new ones use the same names. This also
    // removes a back button that the new page may not have.
    pic::del(page_pic_list);
    page_pic_list = {};
    sub::click_box_table click_box_data;
    // Window, text, face.
    picture::waku_print(kWaku, T + 10, 1);
    pic::pivot(kWaku, 0);
    // Type 1 keeps the window on the right, from x 580 to 1220, and leaves the left of the picture
    // visible. Otherwise it is wider and centred, from 270 to 1010.
    if (type == 1) {
      pic::idou(kWaku, 900, 360, 0, 0, 0);
      pic::size(kWaku, 640, 180, 0, 0);
    } else {
      pic::idou(kWaku, 640, 360, 0, 0, 0);
      pic::size(kWaku, 740, 180, 0, 0);
    }
    // Lines stack downwards (layout 0); the block hangs from its left-middle point.
    picture::text_print_icon(kMozi, page.print_str, T + 11, 0);
    pic::pivot(kMozi, 8);
    // The text and the face are placed by the window's edges, so these are read only after it has
    // been moved and sized.
    const platform::Vec3 left = get.zahyou(kWaku, 8, 0, 0, 0, 1);
    pic::idou(kMozi, left.x + 30, left.y, 0, 0, 0);
    // A path that starts with "asset/" is used as it is; any other one is taken to lie in the
    // folder of faces.
    const std::string face = page.pic__path.starts_with("asset/")
                                 ? page.pic__path
                                 : hyouzyou_folder + page.pic__path;
    picture::print(kKao, face, T + 12);
    pic::pivot(kKao, 6);
    const platform::Vec3 right = get.zahyou(kWaku, 6, 0, 0, 0, 1);
    pic::idou(kKao, right.x + 40, right.y - 10, 0, 0, 0);
    page_pic_list.insert(page_pic_list.end(), {kWaku, kMozi, kKao});
    kettei_botan(kWaku, T, page_pic_list, click_box_data);
    // The background lies on the base layer and the window starts 10 above it, so drawing it last
    // does not cover the page.
    print_setumei_gwazou(page);
    if (!page.se.empty()) sound::se(page.se, "チューと効果音");
    // In automatic mode each page is drawn, held for one wait::f and left without reading input.
    if (jidou_okuri) {
      co_await wait::f();
      text_list_i += 1;
      continue;
    }
    // Input is read until it names one of the two buttons; any other result leaves the page as it
    // is.
    for (;;) {
      key_get key = key_get::key(0);
      key.get_key_type(-1);
      sub::click_box_table table = key_get::click_box_list_oya();
      sub::dic_click_oya_copy(table, click_box_data);
      co_await key.get(table);
      const std::string& R = key.key_kekka;
      if (R.find("戻る") != std::string::npos) {
        // There is no sound when the first page is already showing.
        if (modoru_keisan()) sound::se("チュート戻る");
        break;
      }
      if (R.find("次へ") != std::string::npos) {
        sound::se("チュート進める");
        // On the last page this moves the index past the end, which finishes the lesson.
        text_list_i += 1;
        break;
      }
    }
  }
  pic::del(page_pic_list);
  page_pic_list = {};
  // Only the lesson's background group is cleared here.
  clear_group(pic_list_name);
}

// Runs a lesson from its dark fade-in to the picture it leaves behind. An empty name does no more
// than remove the picture left by the lesson before.
platform::Task<void> battele_player_sub::tyuto_rial(battele& bt, std::string file_name) {
  // 1.
  pic::del(nokosi_pic_name_list);
  nokosi_pic_name_list = {};
  if (file_name.empty()) co_return;
  // The lesson is recorded before the test hook is looked at, so replaced lessons are logged as
  // well.
  if (kiroku_for_tests) kiroku_for_tests->push_back("課題：" + file_name);
  if (bt.transcript) bt.transcript->line("lesson\t" + file_name);
  // The hook takes the place of the whole lesson, music and closing picture included.
  if (tyuto_rial_for_tests) {
    co_await tyuto_rial_for_tests(bt, std::move(file_name));
    co_return;
  }
  // 2.
  if (const std::size_t dot = file_name.find('.'); dot != std::string::npos)
    file_name = file_name.substr(0, dot);
  const std::string path = text_folder + file_name;
  // 3.
  layer_no_kiso = pic::get.max_layer() + 10;
  // 4.
  bgm_kirikae("チュートリアル_説明中");
  // 5.
  clear_group(pic_list_name);
  print_gazou(0, ensyutu_folder + "01基本暗幕");
  const std::string dark = pic_list_name + "0";
  // Alpha goes to 0 at once and then up to 255 in one second, so the dark picture fades in instead
  // of popping up. The wait of 1.1 seconds covers the fade.
  pic::alpha(dark, 0, 0, 0, 0);
  pic::alpha(dark, 255, 1, 0, 0);
  co_await wait::s(1.1, 0);
  // 6. A missing lesson shows no page.
  std::string text;
  try {
    text = file_cont::GET_RESOURCE_TEXT(path);
  } catch (const std::exception& e) {
    // The failure is logged and the text stays empty. The steps after it still run, so the
    // background is cleared and the music is switched back to the choice row.
    d::b("チュートリアルの文章がありません：" + path + "（" + e.what() + "）", 1);
  }
  d::b("よみこみてきすと：" + text);
  std::vector<tyuto_rial_text> pages = txt_data(text);
  // 7.
  const int type = text.find("背景タイプ＿カード選択") != std::string::npos ? 1 : 0;
  // 8.
  co_await tyuto_rial_print(bt, std::move(pages), type);
  // 9.
  print_gazou2(tyuto_nokosi_pic(file_name));
  // 10.
  bgm_kirikae("チュートリアル_選択");
}

}  // namespace grotto
