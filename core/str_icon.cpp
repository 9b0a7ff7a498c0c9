// Icon references («剣’赤», «盾’青”») and the inline icon markers «＜P…P＞».
#include "core/str.hpp"
#include "core/str_detail.hpp"

namespace grotto::str {

namespace {

// Shape words in numbering order: 剣 is 1, ダイア 90.
const char* const kShapes[] = {
    "剣",       "弓",       "殴",           "盾",           "兜",       "鎧",     "手袋",
    "靴",       "宝石丸",   "宝石かくかく", "宝箱",         "袋",       "羽",     "本",
    "瓶",       "ビール",   "旗",           "家",           "城",       "山",     "悪魔",
    "ドクロ",   "人",       "吹き出し",     "ハート2",      "星",       "はてな", "ビックリ",
    "おんぷ",   "歯車",     "龍",           "複数人",       "剣クロス", "扉",     "コンパス",
    "立札",     "手紙",     "プレゼント",   "王冠",         "聖杯",     "虫眼鏡", "つるはし",
    "スコップ", "ハンマー", "ノコギリ",     "壺",           "鍵",       "リンゴ", "肉",
    "ベッド",   "砦",       "塔",           "馬",           "錨",       "木",     "火",
    "水",       "土",       "風",           "いかずち",     "船",       "気球",   "薬草",
    "カンテラ", "バケツ",   "ワイン",       "ワインコップ", "メダル",   "カード", "まきもの",
    "地図",     "神殿",     "魔法陣",       "ワープ",       "着地",     "目",     "光",
    "毒",       "幽霊",     "爪",           "狼",           "太陽",     "月",     "雲",
    "オス",     "メス",     "スペード",     "クローバー",   "ハート",   "ダイア",
};

// A word not in the list takes the picture of 山.
constexpr int kUnknownShape = 20;

// Numbers are list positions counted from 1, so inserting a word in the middle of kShapes would
// shift the picture of every later shape.
int shape_number(const std::string& word) {
  for (int i = 0; i < static_cast<int>(std::size(kShapes)); ++i) {
    if (word == kShapes[i]) return i + 1;
  }
  return kUnknownShape;
}

// Colours count from 0, unlike shapes. A word not in the list gives 8, one past 緑.
int colour_number(const std::string& word) {
  static const char* const kColours[] = {"白", "金", "銀", "銅", "赤", "紫", "青", "緑"};
  for (int i = 0; i < static_cast<int>(std::size(kColours)); ++i) {
    if (word == kColours[i]) return i;
  }
  return 8;
}

std::string two_digits(int n) {
  return (n < 10 ? "0" : "") + std::to_string(n);
}

}  // namespace

// Text without ’ is returned unchanged. "剣’赤" has shape 1 and colour 4, so its path ends in
// "type2/color04/", then icon_prefix and "-c04-001".
std::string icon_path(const std::string& syutoku_str) {
  if (!check(syutoku_str, "’")) return syutoku_str;
  std::string type_folder = "type2/";
  std::string ref = syutoku_str;
  // A closing ” drops the type2/ folder, and whatever follows it is ignored.
  if (check(ref, "”")) {
    ref = kiridasi.front_true(ref, "”", 0, 0);
    type_folder = "";
  }
  // This colour remains when ’ stood only after the ” and was cut away with it.
  int colour = 2;
  std::string shape = ref;
  if (check(ref, "’")) {
    std::string word = kiridasi.back_true(ref, "’", 0, 0);
    shape = kiridasi.front_true(ref, "’", 0, 0);
    colour = colour_number(word);
    // 白 is looked up under type2/ even when the reference ends in ”.
    if (colour == 0) type_folder = "type2/";
  }
  // 枠 has no shape number, so its name ends after the colour.
  std::string suffix = shape == "枠" ? "" : "-0" + two_digits(shape_number(shape));
  std::string c = std::to_string(colour);
  return "asset/pic/" + icon_folder + "/" + type_folder + "color0" + c + "/" + icon_prefix + "-c0" +
         c + suffix;
}

void icon_path_str(std::string& syutoku_str, int fast_chk) {
  // The quick test looks for the full-width ＜ only, so in this mode a text whose markers are all
  // written "<P" stays as it is.
  if (fast_chk == 1 && !check(syutoku_str, "＜")) return;
  std::string text = detail::replace_plain(syutoku_str, "<P", "＜P");
  text = detail::replace_plain(text, "P>", "P＞");
  std::vector<std::string> pieces = split_list(text, "＜P", 0);
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const std::string& piece = pieces[i];
    // The first piece lies before any marker. With fast_chk 1 it is plain text; otherwise it also
    // goes through icon_path, so a bare "剣’赤" is converted too.
    if (i == 0 && fast_chk == 1) {
      out += piece;
      continue;
    }
    // The blank flags differ on purpose of the result: a piece without P＞ goes whole to icon_path,
    // and the next line then adds nothing.
    out += icon_path(kiridasi.front_true(piece, "P＞", 0, 0));
    out += kiridasi.back_true(piece, "P＞", 1, 0);
  }
  syutoku_str = out;
}

}  // namespace grotto::str
