#pragma once

// Shared small utilities: bounds, arithmetic, geometry, random numbers, the acceleration context
// and table helpers.
//
// Layer: core/ (grotto_core), the home of sub. Its other pieces: picture/sub_icon_print.hpp (icon
// lines, which draw), input_ui/sub_key.hpp (the speed and skip key routines).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/math.hpp"
#include "platform/runtime/ordered_map.hpp"

namespace grotto::sub {

// String-keyed record as screens pass them around (insertion order kept).
using str_dic = platform::OrderedMap<std::string, std::string>;
// Click-box table: box number to the shared attribute dictionary of one box.
using click_box = std::shared_ptr<str_dic>;
using click_box_table = platform::OrderedMap<int, click_box>;

// Global speed factor of this frame: 1, 2 while "加速" is held, 100 while "超加速" is held.
inline float kasoku = 1;
inline float skip_flag = 0;

// Seeded, replayable sequence: a shuffled list of 0 .. kazu-1 shared by every generator of the
// same seed, and this generator's position in it.
struct ran_seed {
  int seed = 0;
  std::shared_ptr<const std::vector<int>> ran_list;
  int now_iti = 0;
  int kazu = 20000;

  explicit ran_seed(int seed_no);
  // The next draw scaled into [min, max] (either order). A range wider than the sequence (kazu
  // values) takes a step of 1 and caps the result at the upper bound, where the plain formula
  // would divide by zero.
  int get(int min, int max);
};
// Sequence key ("7_20000") to the shuffled list.
inline std::map<std::string, std::shared_ptr<const std::vector<int>>> ransu_list;

struct hantei_hukusu_data_cls {
  int kakuritu = 0;
  std::string str;
  int hantei_zyun = 0;
};

struct switch_hozyo_hantei {
  std::string hantei_str;
  int hantei_type = 0;  // 1 begins with, 2 ends with, -1 equals, other: contains
  int hantei_zyun = 0;
};

// Bounds. The float and double forms of max, min, takaihou and hikuihou never pass on a NaN or
// an infinity they were not forced to.
int max(int now, int max);
float max(float now, float max);
double max(double now, double max);
int min(int now, int min);
float min(float now, float min);
double min(double now, double min);
int takaihou(int now, int max);
float takaihou(float now, float max);
double takaihou(double now, double max);
int hikuihou(int now, int min);
float hikuihou(float now, float min);
double hikuihou(double now, double min);
int zyougen(int now, int ue);
float zyougen(float now, float ue);
int kagen(int now, int sita);
float kagen(float now, float sita);
int zettaiti(int atai);
float zettaiti(float atai);
double zettaiti(double atai);

// Arithmetic; 0 when aite is 0 or now is NaN or infinite.
float mod(int now, int aite);
float mod(float now, float aite);
double mod(double now, double aite);
float par(int now, int aite);
float par(float now, float aite);
double par(double now, double aite);
float par_tyokusetu(int now, int aite);
float par_tyokusetu(float now, float aite);
double par_tyokusetu(double now, double aite);
int roop_su(int now, int kasan, int min, int max);
int roop_kyori(int now, int aite, int min, int max);
float zikan_keisan(float syori_sec, float kibou_sec);

// Plane geometry.
float kyori(platform::Vec2 start, platform::Vec2 end);
float kakudo(platform::Vec2 start, platform::Vec2 end);
platform::Vec2 kyori_kakudo_GETzahyou(float kyori, float kakudo);
platform::Vec2 kyori_kakudo_zahyou(platform::Vec2 start, platform::Vec2 end, float kakudo);

// Random numbers from the run's generator, or from a seeded sequence when one is given.
int ran(int min, int max, ran_seed* sead = nullptr);
float ran(float min, float max);
float ran(float min, float max, ran_seed* sead);
int ran_index(const std::vector<int>& list, ran_seed* sead = nullptr);
int ran_index(const std::vector<std::string>& list, ran_seed* sead = nullptr);
std::vector<int> ran_zyunban(int count, ran_seed* sead = nullptr);
std::vector<std::string> ran_mozilist_zyunban(std::vector<std::string>& list,
                                              ran_seed* sead = nullptr);
// A random piece of `strn` split at the pattern `next` (a leading `next` ignored).
std::string ran_csv(const std::string& strn, const std::string& next);
// The same, and the piece is taken out of `*strn`, whose separators are then cleaned.
std::string ran_csv(std::string* strn, const std::string& next);
bool hantei(int par_sent);
bool hantei(int par_sent, ran_seed* ransu);
void hantei_hukusu_data(const std::string& kekka, int kakuritu,
                        std::vector<hantei_hukusu_data_cls>& list);
std::string hantei_hukusu(const std::vector<hantei_hukusu_data_cls>& data_list, int ran_su);
std::string hantei_hukusu_zyun(std::vector<hantei_hukusu_data_cls> data_list, int ran_su);

// Acceleration: frame time scaled by the global factor (when kasoku_OK_flag is exactly 1) and
// by the named factors of the listed titles.
float deltaTime(int kasoku_OK_flag, const std::vector<std::string>& kasoku_list = {});
void kasoku_dic_set(const std::string& titile, float bairtu);

// Tables and dictionaries.
void hensu_DIC_touroku(str_dic& dic, const std::string& hensu_name, const std::string& value);
void hensu_DIC_touroku(str_dic& dic, const std::string& hensu_name, int value);
void hensu_DIC_touroku(str_dic& dic, const std::string& hensu_name, float value);
// Reads the entry as an int (missing or not a number: 0), adds kasan_su, stores the sum as text.
void hensu_KASAN(str_dic& dic, const std::string& hensu_name, int kasan_su);
std::string GET_hensu_dic(const str_dic& dic, const std::string& hensu_mei,
                          const std::string& null_st);
void dic_click_oya_copy(click_box_table& main, const click_box_table& tuika);
str_dic dic_nukidasi(const str_dic& moto_data_dic, const str_dic& nukidasi_koumoku, int flaga);
void data_taihi(std::string& text);
void taihi_modosi(std::string& text);
// The hantei_str of the first test that holds, "defoltoooin" when none does.
std::string switch_hozyo(const std::string& main_str, const std::vector<switch_hozyo_hantei>& list);
// The same with the tests ordered by hantei_zyun (a stable order).
std::string switch_hozyo_zyun(const std::string& main_str, std::vector<switch_hozyo_hantei> list);
void get_page_data(int Count, int one_page_sum, int& now_page, int& max_page, int& max_sentaku_su,
                   int pittari_one_OK_flag);

// The pointer in world units, through the main camera (`g::camera_m`, else the scene's "Main
// Camera") as it draws the screen: its position, its view (which follows the window's shape) and
// the letterbox's narrowing. x and y are rounded up, y then lowered by 5 on the desktop; z lies
// 0.1 in front of the camera. Without a camera the logical 1280 x 720 screen is scaled to the
// window.
platform::Vec3 mouse_zahyou();

}  // namespace grotto::sub
