#pragma once

// The front-most curtains that screens raise to hide a change and remove afterwards: one black
// or speed-line curtain "一番手前のanmaku" and one loading curtain "ロード用の一番手前のanmaku",
// both on layer 30000. A second raise while one is up changes nothing.

#include <string>
#include <vector>

namespace grotto::g {

inline const std::string anmaku_name = "一番手前のanmaku";
inline const std::string LOAD_anmaku_name = "ロード用の一番手前のanmaku";
inline constexpr int anmaku_layer = 30000;

// Name of the curtain that is up ("" when none); the direction of a speed-line curtain, -1 for
// a plain one; the name of the loading curtain that is up. A soft reset deletes the pictures
// but leaves these as they are.
inline std::string anmaku_nameing;
inline int anmaku_kouksen_HOZON = -1;
inline std::string LOAD_anmaku_nameing;

// 1 when a curtain is up; else raises the black curtain and gives 0.
int anmaku(float sec = 0.5f, int alfa = 255, int kasoku_OK_flag = 1, float delay = 0,
           const std::vector<std::string>& kasoku_dic_titile = {});
// 1 when a curtain is up; else raises the speed-line curtain from direction migi_FLAG, 0.
int koukasen(float sec = 0.5f, int migi_FLAG = 0, int kasoku_OK_flag = 1, float delay = 0,
             const std::vector<std::string>& kasoku_dic_titile = {}, int alfa = 255);
// 1 when no curtain is up; else fades it out, 0.
int anmaku_toumei_end(float sec = 0.25f, int kasoku_OK_flag = 1, float delay = 0,
                      const std::vector<std::string>& kasoku_dic_titile = {});
// 1 when no curtain is up; else removes it the way it came: a plain curtain fades out, or leaves
// by the speed-line exit in gouin_MIGI_FLAG when one is forced; a speed-line curtain leaves in
// its own direction. 0.
int anmaku_end(float sec = 0.25f, int kasoku_OK_flag = 1, float delay = 0,
               const std::vector<std::string>& kasoku_dic_titile = {}, int gouin_MIGI_FLAG = -1);
// -1 when the loading curtain is up; else raises it and gives sec.
float LOAD_anmaku(float sec = 0.5f, int alfa = 255, int kasoku_OK_flag = 0, float delay = 0);
// -1 when no loading curtain is up; else fades it out and gives sec.
float LOAD_anmaku_end(float sec = 0.25f, int kasoku_OK_flag = 0, float delay = 0);

}  // namespace grotto::g
