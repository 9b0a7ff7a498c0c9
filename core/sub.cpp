/*
 * Supplies the numeric, random, dictionary, paging and pointer helpers that other code shares.
 * Floating-point bounds go through one set of NaN and infinity rules, and integer steps that could
 * overflow are widened to 64 bits. Random choices draw either from the run's single generator or
 * from a ran_seed, whose shuffled list is cached in ransu_list and shared by equal seeds. Building
 * a list for a new seed reseeds the run's generator, which affects later unseeded draws. Speed
 * factors must be stored with kasoku_dic_set before deltaTime can apply them.
 */
#include "core/sub.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/d.hpp"
#include "core/g.hpp"
#include "core/g_scene.hpp"
#include "core/str.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"
#include "platform/runtime/runtime.hpp"
#include "platform/text/number_format.hpp"

namespace grotto::sub {
namespace {

// Returned by reference so that draws and reseeds act on the one shared generator.
platform::Random& rng() {
  return platform::runtime().random;
}

// The NaN and infinity rules shared by max, min, takaihou and hikuihou.
template <class F, class Plain>
F guarded(F now, F other, Plain plain) {
  // One unusable value yields the other, and two of the same kind yield 0. NaN is tested first, so
  // NaN against infinity gives the infinity, while infinity against 5 gives 5, even when the
  // larger is asked for.
  if (std::isnan(now)) return std::isnan(other) ? F(0) : other;
  if (std::isnan(other)) return now;
  if (std::isinf(now)) return std::isinf(other) ? F(0) : other;
  if (std::isinf(other)) return now;
  return plain(now, other);
}

template <class F>
bool unusable(F now, F aite) {
  return aite == 0 || std::isnan(now) || std::isinf(now);
}

void replace_all(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement is not scanned again. `from`
  // must not be empty: it would match at every position and the loop would not end.
  for (std::size_t pos = 0; (pos = text.find(from, pos)) != std::string::npos; pos += to.size())
    text.replace(pos, from.size(), to);
}

// No escape contains a character from the first column or another escape, so the order of the rows
// does not affect the result.
const std::pair<const char*, const char*> escape_rows[] = {
    {"＄", "<Kd>"},  {"＃", "<Ks>"}, {"％", "<Kba>"}, {"＠", "<Kat>"},
    {"＆", "<Kan>"}, {"”", "<KW>"},  {"’", "<KSN>"},
};

}  // namespace

// The second argument is a limit, not a rival: max(7, 5) is 5 and max(3, 5) is 3. min is the
// matching lower limit, so min(3, 5) is 5. takaihou is the one that returns the larger value.
int max(int now, int max) {
  return now > max ? max : now;
}
float max(float now, float m) {
  return guarded(now, m, [](float a, float b) { return a > b ? b : a; });
}
double max(double now, double m) {
  return guarded(now, m, [](double a, double b) { return a > b ? b : a; });
}
int min(int now, int min) {
  return now < min ? min : now;
}
float min(float now, float m) {
  return guarded(now, m, [](float a, float b) { return a < b ? b : a; });
}
double min(double now, double m) {
  return guarded(now, m, [](double a, double b) { return a < b ? b : a; });
}
int takaihou(int now, int max) {
  return now > max ? now : max;
}
float takaihou(float now, float m) {
  return guarded(now, m, [](float a, float b) { return a > b ? a : b; });
}
double takaihou(double now, double m) {
  return guarded(now, m, [](double a, double b) { return a > b ? a : b; });
}
int hikuihou(int now, int min) {
  return now < min ? now : min;
}
float hikuihou(float now, float m) {
  return guarded(now, m, [](float a, float b) { return a < b ? a : b; });
}
double hikuihou(double now, double m) {
  return guarded(now, m, [](double a, double b) { return a < b ? a : b; });
}
int zyougen(int now, int ue) {
  return now > ue ? ue : now;
}
// Has none of the NaN rules of max: a NaN in now fails the comparison and is returned.
float zyougen(float now, float ue) {
  return now > ue ? ue : now;
}
int kagen(int now, int sita) {
  return now < sita ? sita : now;
}
float kagen(float now, float sita) {
  return now < sita ? sita : now;
}
int zettaiti(int atai) {
  return atai < 0 ? -atai : atai;
}
float zettaiti(float atai) {
  return std::fabs(atai);
}
double zettaiti(double atai) {
  return std::fabs(atai);
}

float mod(int now, int aite) {
  if (aite == 0) return 0;
  // The int remainder, kept as 64 bits so that INT_MIN % -1 cannot trap.
  return static_cast<float>(static_cast<std::int64_t>(now) % aite);
}
// The remainder keeps the sign of now, so -7 against 3 gives -1, as in the int form.
float mod(float now, float aite) {
  return unusable(now, aite) ? 0 : std::fmod(now, aite);
}
double mod(double now, double aite) {
  return unusable(now, aite) ? 0 : std::fmod(now, aite);
}

float par(int now, int aite) {
  if (aite == 0) return 0;
  // Multiplied in 64 bits because now * 100 can exceed an int. The division is done on integers,
  // so 1 of 3 gives 33, where the float form gives about 33.33.
  return static_cast<float>(static_cast<std::int64_t>(now) * 100 / aite);
}
float par(float now, float aite) {
  return unusable(now, aite) ? 0 : now * 100 / aite;
}
double par(double now, double aite) {
  return unusable(now, aite) ? 0 : now * 100 / aite;
}

// Takes aite percent of now: 80 with 25 gives 20. The int form is computed in float and keeps
// fractions.
float par_tyokusetu(int now, int aite) {
  if (aite == 0) return 0;
  return static_cast<float>(aite) * 0.01f * static_cast<float>(now);
}
float par_tyokusetu(float now, float aite) {
  return unusable(now, aite) ? 0 : aite * 0.01f * now;
}
double par_tyokusetu(double now, double aite) {
  return unusable(now, aite) ? 0 : aite * 0.01 * now;
}

// Wraps now + kasan into the range, both ends included and given in either order. In 0 to 4, 4 + 1
// becomes 0 and 0 - 1 becomes 4.
int roop_su(int now, int kasan, int min, int max) {
  if (min == max) return max;
  std::int64_t hi = std::max(min, max), lo = std::min(min, max);
  std::int64_t v = static_cast<std::int64_t>(now) + kasan;
  std::int64_t size = hi - lo + 1;
  if (v > hi) v = lo + (v - lo) % size;
  // Adds as many whole spans as fit below hi: from -6 in 0 to 4, 10 / 5 * 5 = 10 gives 4.
  if (v < lo) v = v + (hi - v) / size * size;
  return static_cast<int>(v);
}

int roop_kyori(int now, int aite, int min, int max) {
  if (min == max) return max;
  int hi = std::max(min, max);
  // A step of 0 merely folds both positions into the range. On 0 to 360, 350 and 10 are 340 apart
  // directly and 20 the other way, so the result is 20.
  std::int64_t a = roop_su(now, 0, min, max), b = roop_su(aite, 0, min, max);
  std::int64_t d = a > b ? a - b : b - a;
  return static_cast<int>(std::min<std::int64_t>(d, hi - d));
}

float zikan_keisan(float syori_sec, float kibou_sec) {
  return syori_sec / kibou_sec;
}

float kyori(platform::Vec2 s, platform::Vec2 e) {
  return std::hypot(e.x - s.x, e.y - s.y);
}

float kakudo(platform::Vec2 s, platform::Vec2 e) {
  // Degrees from -180 to 180, counted from the x axis towards positive y; equal points give 0.
  return static_cast<float>(std::atan2(e.y - s.y, e.x - s.x) * 57.29577951308232);
}

platform::Vec2 kyori_kakudo_GETzahyou(float k, float deg) {
  float theta = deg * 3.1415927f / 180;
  return {std::cos(theta) * k, std::sin(theta) * k};
}

// Only the distance comes from s and e. The result is an offset from the origin in direction deg,
// not a point added to s.
platform::Vec2 kyori_kakudo_zahyou(platform::Vec2 s, platform::Vec2 e, float deg) {
  return kyori_kakudo_GETzahyou(kyori(s, e), deg);
}

ran_seed::ran_seed(int seed_no) : seed(seed_no) {
  // A cached list is reused before the shared generator is touched, so only the first use of a
  // seed disturbs other draws.
  std::string key = std::to_string(seed) + "_" + std::to_string(kazu);
  if (auto it = ransu_list.find(key); it != ransu_list.end()) {
    ran_list = it->second;
    return;
  }
  // Makes the shuffle depend on the seed alone. The reseed from the clock at the end keeps later
  // unseeded draws from following this seed.
  rng().reseed(static_cast<std::uint32_t>(seed));
  auto list = std::make_shared<std::vector<int>>(kazu);
  for (int k = 0; k < kazu; ++k) (*list)[k] = k;
  // The last item moves only when it is drawn as j: this order is part of the sequence.
  for (int i = kazu - 1; i > 1;) {
    int j = rng().range_inclusive(0, i);
    i = i - 1;
    std::swap((*list)[i], (*list)[j]);
  }
  ransu_list[key] = list;
  ran_list = list;
  rng().reseed(static_cast<std::uint32_t>(platform::runtime().clock.now().millisecond));
}

int ran_seed::get(int min, int max) {
  // Equal bounds return without using up a draw, so such a call does not shift the sequence.
  if (min == max) return min;
  int a = (*ran_list)[now_iti];
  // Starts over after the last item, so the draws repeat with a period of kazu.
  now_iti = now_iti + 1 >= kazu ? 0 : now_iti + 1;
  std::int64_t lo = std::min(min, max), hi = std::max(min, max);
  std::int64_t n = hi - lo + 1;
  // Ranges wider than the sequence would make the step 0 (a division by zero): the step is at
  // least 1 and the result never passes the upper bound.
  std::int64_t step = std::max<std::int64_t>(1, kazu / n);
  // For 1 to 6 the step is 20000 / 6 = 3333: item 9999 gives 1 + 3 = 4. Item 19999 gives 1 + 6 =
  // 7, so the cap at 6 is needed for narrow ranges too.
  std::int64_t v =
      lo + static_cast<std::int64_t>(static_cast<double>(a) / static_cast<double>(step));
  return static_cast<int>(std::min(v, hi));
}

int ran(int min, int max, ran_seed* sead) {
  if (sead) return sead->get(min, max);
  return rng().range_inclusive(min, max);
}

float ran(float min, float max) {
  return rng().range(min, max);
}

float ran(float min, float max, ran_seed* sead) {
  if (sead) d::b("FLOATの乱数は未完成", 1);
  return ran(min, max);
}

// An empty list gives -1, which callers must test before indexing, and uses no draw.
int ran_index(const std::vector<int>& list, ran_seed* sead) {
  if (list.empty()) return -1;
  return ran(0, static_cast<int>(list.size()) - 1, sead);
}

int ran_index(const std::vector<std::string>& list, ran_seed* sead) {
  if (list.empty()) return -1;
  return ran(0, static_cast<int>(list.size()) - 1, sead);
}

// Only swaps items, so each number from 0 to count - 1 occurs exactly once. The order of draw,
// decrement and swap matches the one in ran_seed and fixes the result for a given seed.
std::vector<int> ran_zyunban(int count, ran_seed* sead) {
  std::vector<int> list;
  for (int k = 0; k < count; ++k) list.push_back(k);
  for (int i = count - 1; i > 1;) {
    int j = ran(0, i, sead);
    i = i - 1;
    std::swap(list[i], list[j]);
  }
  return list;
}

// Draws without putting back, so the caller's list is empty afterwards.
std::vector<std::string> ran_mozilist_zyunban(std::vector<std::string>& list, ran_seed* sead) {
  std::vector<std::string> out;
  while (!list.empty()) {
    int index = ran_index(list, sead);
    d::b(list[index] + "_位置" + std::to_string(index));
    out.push_back(list[index]);
    list.erase(list.begin() + index);
  }
  return out;
}

std::string ran_csv(const std::string& strn, const std::string& next) {
  std::string rest = strn;
  // A leading separator would otherwise produce an empty first piece that could be drawn.
  if (!next.empty() && str::front(rest, next)) rest = rest.substr(next.size());
  auto pieces = str::hairetu(rest, next, 0, 0);
  if (pieces.empty()) return "";
  // Relies on range leaving out its upper bound; range_inclusive here could index one past the
  // end.
  return pieces[static_cast<std::size_t>(rng().range(0, static_cast<int>(pieces.size())))];
}

std::string ran_csv(std::string* strn, const std::string& next) {
  std::string piece = ran_csv(*strn, next);
  if (auto at = strn->find(piece); !piece.empty() && at != std::string::npos)
    strn->erase(at, piece.size());
  *strn = str::csv_trim(*strn, next);
  return piece;
}

bool hantei(int par_sent) {
  if (par_sent >= 100) return true;
  // With 30, the draws 0 to 29 succeed; 0 or less cannot succeed.
  return rng().range(0, 100) < par_sent;
}

bool hantei(int par_sent, ran_seed* ransu) {
  if (par_sent >= 100) return true;
  if (!ransu) return hantei(par_sent);
  // 100 values over 20000 items give a step of 200, so each percentage point covers exactly 200
  // items. A par_sent of 100 or more returns earlier and leaves the sequence where it was.
  return ransu->get(0, 99) < par_sent;
}

// Appends to the list without clearing it. hantei_zyun stays 0, so the stable sort in
// hantei_hukusu_zyun keeps such entries in the order they were added.
void hantei_hukusu_data(const std::string& kekka, int kakuritu,
                        std::vector<hantei_hukusu_data_cls>& list) {
  hantei_hukusu_data_cls e;
  e.str = kekka;
  e.kakuritu = kakuritu;
  list.push_back(e);
}

std::string hantei_hukusu(const std::vector<hantei_hukusu_data_cls>& data_list, int ran_su) {
  if (ran_su >= 0) return "";
  std::int64_t total = 0;
  for (const auto& e : data_list)
    if (e.kakuritu > 0) total += e.kakuritu;
  if (total == 0) return "";
  // Weights are relative and need not add up to 100. With 30, 50 and 20, a draw of 45 leaves 15
  // after the first entry and falls below 0 at the second, which is chosen. Starting at 1 keeps a
  // leading entry of weight 0 from winning.
  std::int64_t r =
      rng().range_inclusive(1, static_cast<int>(std::min<std::int64_t>(total, INT32_MAX)));
  for (const auto& e : data_list) {
    r -= e.kakuritu;
    if (r <= 0) return e.str;
  }
  return "";
}

std::string hantei_hukusu_zyun(std::vector<hantei_hukusu_data_cls> data_list, int ran_su) {
  std::stable_sort(data_list.begin(), data_list.end(),
                   [](const auto& a, const auto& b) { return a.hantei_zyun < b.hantei_zyun; });
  return hantei_hukusu(data_list, ran_su);
}

float deltaTime(int kasoku_OK_flag, const std::vector<std::string>& kasoku_list) {
  float t = g::flame_time * (kasoku_OK_flag == 1 ? kasoku : 1.0f);
  // Factors multiply, and a title without a stored factor counts as 1: 0.02 s at global speed 2
  // with one factor of 0.5 is 0.02 s again.
  for (const auto& title : kasoku_list)
    if (const float* f = g::kasoku_keisu_dic.find(title)) t *= *f;
  return t;
}

void kasoku_dic_set(const std::string& titile, float bairtu) {
  g::kasoku_keisu_dic[titile] = bairtu;
}

void hensu_DIC_touroku(str_dic& dic, const std::string& name, const std::string& value) {
  dic[name] = value;
}
void hensu_DIC_touroku(str_dic& dic, const std::string& name, int value) {
  dic[name] = platform::number_text(value);
}
void hensu_DIC_touroku(str_dic& dic, const std::string& name, float value) {
  dic[name] = platform::number_text(value);
}

void hensu_KASAN(str_dic& dic, const std::string& name, int kasan_su) {
  std::int64_t sum =
      static_cast<std::int64_t>(str::str_int(GET_hensu_dic(dic, name, "0"))) + kasan_su;
  // Clamped before the cast, so a counter stops at the int limits instead of wrapping round.
  sum = std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX);
  dic[name] = platform::number_text(static_cast<int>(sum));
}

// null_st stands in for a missing entry only; a stored empty text is returned as it is.
std::string GET_hensu_dic(const str_dic& dic, const std::string& name, const std::string& null_st) {
  const std::string* v = dic.find(name);
  return v ? *v : null_st;
}

void dic_click_oya_copy(click_box_table& main, const click_box_table& tuika) {
  if (main.empty()) main = click_box_table();
  int c = static_cast<int>(main.size());
  // New boxes are numbered from size + 2, so 3 existing boxes make the first new one 5. Existing
  // numbers must lie below that, or their boxes are replaced.
  int key = c + 2;
  // The boxes are shared with the source table, not copied.
  for (const auto& [number, box] : tuika) main[key++] = box;
}

// koumoku pairs an outer name with a name in the stored data. Flag 1 reads by value, restores the
// marks and stores under key; other flags go the opposite way and escape them. Missing entries
// become empty texts.
str_dic dic_nukidasi(const str_dic& moto, const str_dic& koumoku, int flaga) {
  str_dic out;
  for (const auto& [key, value] : koumoku) {
    if (flaga == 1) {
      std::string text = GET_hensu_dic(moto, value, "");
      taihi_modosi(text);
      out[key] = text;
    } else {
      std::string text = GET_hensu_dic(moto, key, "");
      data_taihi(text);
      out[value] = text;
    }
  }
  return out;
}

void data_taihi(std::string& text) {
  for (const auto& [plain, escaped] : escape_rows) replace_all(text, plain, escaped);
}

void taihi_modosi(std::string& text) {
  for (const auto& [plain, escaped] : escape_rows) replace_all(text, escaped, plain);
}

std::string switch_hozyo(const std::string& main_str,
                         const std::vector<switch_hozyo_hantei>& list) {
  // The first match wins, so a broad "contains" test placed early hides narrower ones behind it.
  for (const auto& t : list) {
    bool holds = t.hantei_type == 1    ? str::front(main_str, t.hantei_str)
                 : t.hantei_type == 2  ? str::back(main_str, t.hantei_str)
                 : t.hantei_type == -1 ? main_str == t.hantei_str
                                       : str::check(main_str, t.hantei_str);
    if (holds) return t.hantei_str;
  }
  return "defoltoooin";
}

std::string switch_hozyo_zyun(const std::string& main_str, std::vector<switch_hozyo_hantei> list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const auto& a, const auto& b) { return a.hantei_zyun < b.hantei_zyun; });
  return switch_hozyo(main_str, list);
}

// Pages count from 0 and max_sentaku_su is the index of the last choice on the page, -1 for an
// empty list. With pittari_one_OK_flag at 1, a single surplus item stays on the first page.
void get_page_data(int Count, int one_page_sum, int& now_page, int& max_page, int& max_sentaku_su,
                   int pittari_one_OK_flag) {
  if (Count <= one_page_sum || (pittari_one_OK_flag == 1 && Count == one_page_sum + 1)) {
    now_page = 0;
    max_page = 0;
    max_sentaku_su = Count - 1;
    return;
  }
  // Count - 1 keeps a full last page from adding an empty one: 20 items at 10 per page give 1. For
  // 23 items it is 2, a now_page of 5 is pulled back to 2, and 3 items remain there.
  max_page = one_page_sum == 0 ? 0 : (Count - 1) / one_page_sum;
  now_page = std::clamp(now_page, 0, max_page);
  int on_page = std::min(Count - one_page_sum * now_page, one_page_sum);
  max_sentaku_su = on_page - 1;
}

platform::Vec3 mouse_zahyou() {
  const auto& input = platform::runtime().input;
  auto p = input.pointer();
  // Falls back to the logical size while no window size is reported, which also avoids dividing by
  // 0 below.
  int w = input.screen_width() > 0 ? input.screen_width() : 1280;
  int h = input.screen_height() > 0 ? input.screen_height() : 720;
  const platform::Scene& sc = platform::scene();
  platform::Node cam =
      sc.get<platform::Camera>(g::camera_m) ? g::camera_m : sc.find_root("Main Camera");
  platform::Vec3 out;
  if (sc.get<platform::Camera>(cam)) {
    platform::Vec2 world = platform::screen_to_world(sc, cam, {p.x, p.y}, w, h);
    out = {world.x, world.y, sc.world_matrix(cam).translation().z + 0.1f};
  } else {
    out = {p.x * 1280 / static_cast<float>(w), p.y * 720 / static_cast<float>(h), 0};
  }
  // Rounded before the desktop offset of 5, so y is still a whole number afterwards.
  out.x = std::ceil(out.x);
  out.y = std::ceil(out.y);
  if (d::andoro_flag <= 0) out.y -= 5;
  return out;
}

}  // namespace grotto::sub
