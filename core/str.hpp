// `str`: the string toolkit every text format of the game is taken apart and put together with
// (scripts, table cells, save entries, effect scripts, picture and key names).
//
// Texts are UTF-8; every length, index and count is in characters (code points). Separators
// are either plain texts, matched literally, or patterns (regular expressions, see
// platform/text/pattern.hpp); each function says which it takes. An invalid pattern writes one
// error line through `d::b` and leaves the text as it was. Nothing here throws on ordinary
// input: an unreadable number reads as 0 or the caller's default.
//
// Layer: core/ (grotto_core), the home of str; one implementation file per area (str_*.cpp).
// Its other piece: picture/str_rendered_width.hpp, the widths that need the renderer.
#pragma once

// Index of this file: Cutting at a separator; Tests; Splitting and joining; Replacing, trimming,
//   cleaning; Numbers; Widths and shortening (JIS width: 1 per half-width character, 2 per other);
//   Rich-text tags and colours; Numbers and times as text; Other; Arithmetic on number texts and
//   tagged value strings; Inline icons.

#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::str {

// Characters that end the numeric part of a text.
inline const std::string SEIKI = "[^0-9.,]";
// Separators of the tagged value format «#name@v1_v2#» and of the older «＆＆name＄v» form.
inline const std::string mozi_data_keisan_kugiri = "#";
inline const std::string mozi_data_keisan_titie = "@";
inline const std::string mozi_data_keisan_mini_kugiri = "_";
inline const std::string mozi_datas_kugiri_strt = "＆＆";
inline const std::string mozi_datas_kugiri = "＄";
// Half-width characters: ASCII letters, digits and punctuation, and "¥" (not the space, not
// half-width katakana). Everything else is full-width, two units wide.
inline const std::string hankau_mozi = "[a-zA-Z0-9!-/:-@¥[-`{-~]";

// Icon layout: "asset/pic/" + icon_folder + "/" + type folder + colour folder + "/" + icon_prefix
// + "-c0" + colour + shape suffix.
inline std::string icon_folder = "icons";
inline std::string icon_prefix = "icon";

//---------------------------------------------------------------------------------------------
// [SECTION] Cutting at a separator
//---------------------------------------------------------------------------------------------
// `type` 1 takes the last occurrence, any other value the first. When the separator does not
// occur (or is ""), `blank_flag` 1 gives "" and any other value the text unchanged.
class ristrkirinuki {
 public:
  // After / before the occurrence. Occurrences are found as the left-to-right non-overlapping
  // ones; a "TIKAN" already in the text counts as one more occurrence of `kiri`.
  std::string back(const std::string& mozi, const std::string& kiri, int blank_flag = 0,
                   int type = 0) const;
  std::string front(const std::string& mozi, const std::string& kiri, int blank_flag = 0,
                    int type = 0) const;
  // The same cuts by a direct search for `kiri`.
  std::string back_true(const std::string& mozi, const std::string& kiri, int blank_flag = 0,
                        int type = 0) const;
  std::string front_true(const std::string& mozi, const std::string& kiri, int blank_flag = 0,
                         int type = 0) const;
  // front_str: `front` with blank_flag 0; back_str: `back` with blank_flag 1.
  void zengo_bunkatu(const std::string& main_str, const std::string& bunkatu_mozi,
                     std::string& front_str, std::string& back_str, int baxk_type = 0) const;
  // The line holding the occurrence, with the line feed before it (when there is one).
  std::string itigyou(const std::string& mozi, const std::string& kiri, int blank_flag = 0,
                      int type = 0) const;
  // Content of the first "{" ... "}" pair, nesting respected (the rest when unclosed).
  std::string kakkonukidasi(const std::string& main_str) const;
};

// The one cutter every cut goes through.
inline const ristrkirinuki kiridasi{};

//---------------------------------------------------------------------------------------------
// [SECTION] Tests
//---------------------------------------------------------------------------------------------
// Contains `check` (plain text; always true for ""); `zenhankaku` other than 0 compares
// lower-cased (every script with case, full-width Latin included).
bool check(const std::string& main_str, const std::string& check);
bool check(const std::string& main_str, const std::string& check2, int zenhankaku);
// `check` (a pattern) matches anywhere.
bool check_Match(const std::string& chk_str, const std::string& check);
// Begins / ends with `srech_str` (plain text); false for ""; a flag other than 0 compares
// lower-cased.
bool front(const std::string& main, const std::string& srech_str);
bool front(const std::string& main, const std::string& srech_str, int oomozi_komozi_ikoal);
bool back(const std::string& main, const std::string& srech_str);
bool back(const std::string& main, const std::string& srech_str, int oomozi_komozi_ikoal);
// Number of matches of the pattern `mozi`.
int count(const std::string& text, const std::string& mozi);

//---------------------------------------------------------------------------------------------
// [SECTION] Splitting and joining
//---------------------------------------------------------------------------------------------
// The pieces of `text` between matches of the pattern `check`, empty pieces kept ("" gives one
// ""). `kuuhaku` other than 0 first collapses runs of adjacent separators to one. `data_su`
// above 0 pads with "" up to that many pieces (longer results are never cut).
std::vector<std::string> hairetu_strng_ka(const std::string& text, const std::string& check,
                                          int data_su, int kuuhaku);
std::vector<std::string> hairetu(const std::string& text, const std::string& check, int data_su,
                                 int kuuhaku);
std::vector<std::string> split_list(const std::string& text, const std::string& check, int kuuhaku);
// Pads the list with "" to `hairetu_su` items (never shortens) and returns it.
std::vector<std::string>& hairetu_kasa_age(std::vector<std::string>& items, int hairetu_su);
// The items joined with `kugiri_mozi` between them; numbers in their ordinary text form.
std::string hairetu_str(const std::vector<std::string>& items, const std::string& kugiri_mozi);
std::string hairetu_str(const std::vector<int>& items, const std::string& kugiri_mozi);
std::string hairetu_str(const std::vector<float>& items, const std::string& kugiri_mozi);
// Runs of the pattern `csv_next` collapsed to one, and one removed at each end.
std::string csv_trim(const std::string& main, const std::string& csv_next);
// The heads (text before the first "_") of the "＿"-separated items.
std::vector<std::string> list_atamanuki(const std::string& data);
// The distinct names written between two "＃", in order of first appearance.
std::vector<std::string> tikan_titile_nukidasi(const std::string& main_data);
// Value of the entry `title` in a text of «title:value» lines; an entry on the first line is
// not found (no line feed precedes it).
std::string data_get(const std::string& text, const std::string& title);
// The key "：" value pairs written after each "％"; the first entry of a key wins.
platform::OrderedMap<std::string, std::string> DB_str_dic_get(const std::string& DB_data_str);

//---------------------------------------------------------------------------------------------
// [SECTION] Replacing, trimming, cleaning
//---------------------------------------------------------------------------------------------
// Every match of the pattern `check` replaced by `tikango` ("$1" inserts a group; see
// platform/text/pattern.hpp).
void tikan(std::string& text, const std::string& check, const std::string& tikango);
std::string tikan_re(const std::string& text, const std::string& check, const std::string& tikango);
// Every plain occurrence replaced; unchanged for an empty `check`.
void tikan_true(std::string& text, const std::string& check, const std::string& tikango);
std::string tikan_true_re(const std::string& text, const std::string& check,
                          const std::string& tikango);
// For each key in order, `mae` + key + `usiro` replaced (plain text) by the key's value.
std::string hukusu_tikan(const std::string& moto,
                         const platform::OrderedMap<std::string, std::string>& tikan_dic,
                         const std::string& mae, const std::string& usiro);
// While the text contains `target`, every match of it (as a pattern) becomes `syuusei_ato`.
// A replacement that re-creates the target stops when a pass changes nothing, after a fixed
// number of passes or when the text has grown far beyond its size, with an error line.
std::string trim(const std::string& now_str, const std::string& target,
                 const std::string& syuusei_ato);
// Without all leading / trailing / both repeats of the plain text `target`.
std::string trim_front(const std::string& now_str, const std::string& target);
void trim_en(std::string& mozi, const std::string& kiri);
void trim_zengo(std::string& now_str, const std::string& target);
std::string atama_trm(const std::string& moto, const std::string& kesu_atama);
// Without any leading run made of the listed prefixes ("" items are skipped).
std::string atama_trm(const std::string& moto, const std::vector<std::string>& kesu_atama_list);
// Runs of `kesu_atama` collapsed to one, then the leading ones removed.
std::string main_trm(const std::string& moto, const std::string& kesu_atama);
// Removes one leading `srech_str`.
void front_zyogai(std::string& main, const std::string& srech_str);
// "\r\n" becomes "\n", then every other "\r" goes.
void kaigyou(std::string& text);
// Every "\n" and "\r" removed.
void kaigyou_kesi(std::string& text);
// Every tab, space and ideographic space removed.
void ku_haku_kesi(std::string& text);
// Removes "//" comments (with their line feed) and "/* */" blocks (an unclosed one to the end).
void komento_kesi(std::string& moto_str);
// Cuts «mae inner usiro» out of the text: every occurrence of that span becomes `okikae`;
// returns inner, or the whole span when `mozinokosi_flag` is 1; "" when `mae` does not occur.
// The pointer form changes the caller's text, the other leaves it alone.
std::string naka_nuki(std::string* main, const std::string& mae, const std::string& usiro,
                      const std::string& okikae, int mozinokosi_flag);
std::string naka_nuki(const std::string& main, const std::string& mae, const std::string& usiro,
                      const std::string& okikae, int mozinokosi_flag);
// "x", "ｘ", "Ｘ" become "X" and "y", "ｙ", "Ｙ" become "Y".
std::string check_XY_maeoki(const std::string& chk_str);
// The text after the last "/" and then after the last "\".
std::string file_name(const std::string& file_path);
// `msg` padded on the left with `ume_mozi` (a space for "") until it is at least as long as
// `taisyu_msg`.
std::string ume(const std::string& msg, const std::string& taisyu_msg, const std::string& ume_mozi);

//---------------------------------------------------------------------------------------------
// [SECTION] Numbers
//---------------------------------------------------------------------------------------------
// The number a text holds: its leading run of digits, "." and "," (a group separator), signed
// by a leading "-"; failing that, the digits and points left after removing everything else;
// failing that 0. The defaulted form gives `saitei_suiti` for a text that does not begin with
// a digit or "-".
double str_dou(const std::string& str_str);
double str_dou(const std::string& str_str, double saitei_suiti);
// `str_dou` truncated toward zero, saturating at the 32-bit range.
int str_int(const std::string& text);
int str_int(const std::string& text, int saitei_suti);
// The character's code minus 48: the digit's value for "0" to "9".
int str_int(char32_t c);
float str_flo(const std::string& text);
float str_flo(const std::string& text, float saitei_suti);

//---------------------------------------------------------------------------------------------
// [SECTION] Widths and shortening (JIS width: 1 per half-width character, 2 per other)
//---------------------------------------------------------------------------------------------
int mozi_nagasa(const std::string& main_str);
int mozi_nagasa_JIS(const std::string& mozi);
// a + (b / 3) x 2 - b over UTF-8 byte counts (a: the text, b: its full-width characters).
int mozi_nagasa_UTF8(const std::string& mozi);
// 1 when the text holds a half-width character, else 2.
int mozi_nagasa_one(const std::string& main_str);
// Wider than the limit (`genkai_su`, or `saidai_su` + 2 when negative): the first `saidai_su`
// characters + "...".
std::string mozi_nagasa_tikan(const std::string& mozi, int saidai_su, int genkai_su);
// Longest prefix / suffix no wider than `kiridasi_su` (characters measured one by one).
std::string sub_in_str(const std::string& main_str, int kiridasi_su);
std::string sub_in_str_back(const std::string& main_str, int kiridasi_su);
// Head + `syouryaku_mozi` + tail, the counts in full-width characters; the text itself when it
// is no wider than the kept parts and the mark.
std::string mozi_syouryaku(const std::string& main_str, int mae_nagasa, int usiro_nagasa,
                           const std::string& syouryaku_mozi);
// Longest prefix / suffix taking at most `byteCount` bytes in Shift_JIS (an unencodable
// character counts one byte; a character cut in two is left out).
std::string GetByteSubstr(const std::string& text, int byteCount);
std::string GetByteSubstr_back(const std::string& text, int byteCount);
// Sum of the UTF-8 byte values.
int get_mozi_codenomber(const std::string& mozi);

//---------------------------------------------------------------------------------------------
// [SECTION] Rich-text tags and colours
//---------------------------------------------------------------------------------------------
// "<size=N>text</size>"; `size` -1 means 20.
std::string font_size(const std::string& main_str, int size);
// "<color=#RRGGBB>text</color>", upper-case hexadecimal, at least two digits a channel,
// values not clamped; the colour and float forms truncate toward zero.
std::string font_color(const std::string& main_str, int R, int G, int B);
std::string font_color(const std::string& main_str, const platform::Color& color);
std::string font_color(const std::string& main_str, float R, float G, float B);
// Coloured with `color` of the colour string; unchanged for "".
std::string font_color_str(const std::string& main_str, const std::string& color_str);
// «r_g_b» to a colour (missing or unreadable parts 0, alpha 1), and back.
platform::Color color(const std::string& color_str);
std::string color(const platform::Color& color);
// The first named colour ("緑", "赤", "青", "黄", "紫", "灰", "黒", "ピンク") the text holds;
// white otherwise.
platform::Color deflo_color(const std::string& chk_mozi);

//---------------------------------------------------------------------------------------------
// [SECTION] Numbers and times as text
//---------------------------------------------------------------------------------------------
// "#,0.###": grouped by three, up to three decimals.
std::string konma(int value);
std::string konma(float value);
// "{0:#,0}".
std::string kingaku(int maney);
// Exactly `yuukouketasuu` decimals, rounded.
std::string syousu_yuukou_keta(float suti, int yuukouketasuu);
// The local date and time of the run's clock in the date pattern `settei` ("yyyy", "MM", "dd",
// "HH", "mm", "ss", "fff"; other characters copied), and as "yyyy_MM_dd_HH_mm_ss_fff".
std::string time(const std::string& settei);
std::string time_save();
// Parts of a "yyyy_MM_dd_HH_mm_ss_fff" stamp under "年", "月", "日", "時", "分", "秒",
// "フレーム".
platform::OrderedMap<std::string, std::string> time_save_STR(const std::string& date_str);
// «H:MM:SS» with at least two digits an item (3725 s: «01:02:05»).
std::string time_play_print(float play_time);

//---------------------------------------------------------------------------------------------
// [SECTION] Other
//---------------------------------------------------------------------------------------------
// Full-width digits and Latin letters to ASCII, and back.
std::string han(const std::string& s);
std::string zen(const std::string& s);
// Without the characters that must not reach a file name (`file_flag` 1) or a data format.
std::string err_mozi(const std::string& main, int kaigyo_OK_flag, int file_flag);
// The comparison phrase ("以上", "以下", "同じ", "同値", "未満", "超過") applied to `main` and
// the bound; a leading «p％» makes the bound p percent of `MAX`.
bool Hantei(float main, float MAX, const std::string& hantei_str);
bool Hantei(float main, float MAX, const std::string& par_st, const std::string& hantei_str);

//---------------------------------------------------------------------------------------------
// [SECTION] Arithmetic on number texts and tagged value strings
//---------------------------------------------------------------------------------------------
// Arithmetic codes: 1 v + k, 2 v x k, 3 v / k (0 when k is 0), 4 v as a percentage of k,
// 5 k percent of v, any other: k.
std::string keisan(const std::string& str_data, float kei_san, int keisan_flag);
// The int of the text capped at / raised to `su_ti`.
std::string zyougen(const std::string& str_data, int su_ti);
std::string kagen(const std::string& str_data, int su_ti);
// Item `iti` of the items of `main` between matches of `kugiri` replaced by `mozi` (or
// combined with it by the code); the items joined with "＿". A position outside the items
// writes "データ位置エラー" and returns `main`.
std::string hairetu_str_keisan(const std::string& main, int iti, const std::string& mozi,
                               const std::string& kugiri);
std::string hairetu_str_keisan(const std::string& main, int iti, float mozi,
                               const std::string& kugiri, int keisan_flag);

// One entry «#name@v1_v2#» of a tagged value string.
struct mozi_data_keisan_ans {
  std::string title;       // "#" + name + "@"
  std::string title_true;  // name
  std::vector<std::string> data_list;
  void set_titile(const std::string& name);
  const std::string& get_titile() const { return title; }
};
// The entry `title`, its values padded with "" to `hairetu_Count`. The pointer form cuts the
// entry out of the caller's text (leaving "#").
mozi_data_keisan_ans mozi_data_get(const std::string& data_str, const std::string& title,
                                   int hairetu_Count);
mozi_data_keisan_ans mozi_data_get(std::string* data_str, const std::string& title,
                                   int hairetu_Count);
// The text with the record's entry written (in place of an older one, at the end).
std::string mozi_data_set(const std::string& data_str, const mozi_data_keisan_ans& record);
std::string mozi_data_set(std::string* data_str, const mozi_data_keisan_ans& record);
platform::OrderedMap<std::string, mozi_data_keisan_ans> mozi_data_get_all(
    const std::string& data_str);
void mozi_data_set_all(std::string& data_str, const std::vector<mozi_data_keisan_ans>& records);
void mozi_data_set_all(std::string& data_str,
                       const platform::OrderedMap<std::string, mozi_data_keisan_ans>& records);
// Value `iti` of the entry `title` combined with `kei_san`; the entry is written last and
// without a closing "#".
std::string mozi_data_keisan_2(const std::string& data_str, const std::string& title, int iti,
                               float kei_san, int keisan_flag);
// The number right after `title` (after «＆＆title＄» for the old form) combined with
// `kei_san`, at the occurrence read; appended when the title is missing.
std::string mozi_data_keisan_one(const std::string& data_str, const std::string& title,
                                 float kei_san, int keisan_flag);
std::string old_mozi_datas(const std::string& data_str, const std::string& title, float kei_san,
                           int keisan_flag);
float old_mozi_datas_get(const std::string& data_str, const std::string& title);

//---------------------------------------------------------------------------------------------
// [SECTION] Inline icons
//---------------------------------------------------------------------------------------------
// The picture path of an icon reference (shape word + "’" + colour word [+ "”"]); the text
// unchanged when it holds no "’".
std::string icon_path(const std::string& syutoku_str);
// Every «＜P reference P＞» (or «<P reference P>») replaced by the icon path.
void icon_path_str(std::string& syutoku_str, int fast_chk);

}  // namespace grotto::str
