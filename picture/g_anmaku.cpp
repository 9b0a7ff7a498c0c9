/*
 * Raises and removes the front-most curtains through pic_effect, with a name string as the record
 * of what is up: empty means down, and raises and removals test it before acting. anmaku and
 * koukasen share one slot, so either blocks the other until a removal clears it; the loading
 * curtain has its own slot and can be up beside them.
 */
#include "picture/g_anmaku.hpp"

#include "core/d.hpp"
#include "picture/pic_effect.hpp"

namespace grotto::g {

int anmaku(float sec, int alfa, int kasoku_OK_flag, float delay,
           const std::vector<std::string>& kasoku_dic_titile) {
  if (!anmaku_nameing.empty()) return 1;
  anmaku_nameing = anmaku_name;
  pic_effect::anmaku_tyou(anmaku_nameing, anmaku_layer, alfa, sec, delay, kasoku_OK_flag,
                          kasoku_dic_titile);
  // Marks the curtain as plain for anmaku_end; a direction left from an earlier speed-line curtain
  // would send this one out by koukasen_end.
  anmaku_kouksen_HOZON = -1;
  return 0;
}

int koukasen(float sec, int migi_FLAG, int kasoku_OK_flag, float delay,
             const std::vector<std::string>& kasoku_dic_titile, int alfa) {
  if (!anmaku_nameing.empty()) return 1;
  anmaku_nameing = anmaku_name;
  pic_effect::koukasen_tyou(anmaku_nameing, anmaku_layer, migi_FLAG, sec, delay, kasoku_OK_flag,
                            kasoku_dic_titile, alfa);
  anmaku_kouksen_HOZON = migi_FLAG;
  return 0;
}

int anmaku_toumei_end(float sec, int kasoku_OK_flag, float delay,
                      const std::vector<std::string>& kasoku_dic_titile) {
  if (anmaku_nameing.empty()) return 1;
  pic_effect::anmaku_end(anmaku_nameing, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  // Cleared without waiting for sec to pass, so a new raise is accepted from here on. The stored
  // direction can stay, since both raises write it anew.
  anmaku_nameing.clear();
  return 0;
}

int anmaku_end(float sec, int kasoku_OK_flag, float delay,
               const std::vector<std::string>& kasoku_dic_titile, int gouin_MIGI_FLAG) {
  d::b("うぇいとえんぢんぐ::" + anmaku_nameing);
  if (anmaku_nameing.empty()) return 1;
  if (gouin_MIGI_FLAG == -1 && anmaku_kouksen_HOZON == -1) {
    pic_effect::anmaku_end(anmaku_nameing, sec, delay, kasoku_OK_flag, kasoku_dic_titile);
  } else {
    // A forced direction is used only for a plain curtain; a speed-line curtain leaves the way
    // it came.
    if (gouin_MIGI_FLAG != -1 && anmaku_kouksen_HOZON == -1) anmaku_kouksen_HOZON = gouin_MIGI_FLAG;
    pic_effect::koukasen_end(anmaku_nameing, anmaku_kouksen_HOZON, sec, delay, kasoku_OK_flag,
                             kasoku_dic_titile);
  }
  anmaku_nameing.clear();
  return 0;
}

float LOAD_anmaku(float sec, int alfa, int kasoku_OK_flag, float delay) {
  if (!LOAD_anmaku_nameing.empty()) return -1;
  LOAD_anmaku_nameing = LOAD_anmaku_name;
  pic_effect::anmaku_tyou(LOAD_anmaku_nameing, anmaku_layer, alfa, sec, delay, kasoku_OK_flag, {});
  // The duration comes back as given, without delay added.
  return sec;
}

float LOAD_anmaku_end(float sec, int kasoku_OK_flag, float delay) {
  if (LOAD_anmaku_nameing.empty()) return -1;
  pic_effect::anmaku_end(LOAD_anmaku_nameing, sec, delay, kasoku_OK_flag, {});
  LOAD_anmaku_nameing.clear();
  return sec;
}

}  // namespace grotto::g
