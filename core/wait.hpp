#pragma once

// Waits by frames and by speed-scaled seconds, countdowns and time-slice checkpoints.
//
// Layer: core/ (grotto_core), the home of wait. Its other piece: input_ui/wait_key.hpp, the waits
// that read keys.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/cancellation.hpp"
#include "platform/runtime/routine.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::wait {

struct time_count_list_clas {
  float chck_time = 0;  // seconds since start-up when last set
  float set_time = 0;   // seconds since start-up when it runs out
  float set_sec = 0;    // its length when last set
};

inline std::map<std::string, float> check_time;
inline std::map<std::string, std::string> key_end_push;
inline std::map<std::string, time_count_list_clas> time_count_list;

using Source = std::optional<platform::CancellationSource>;

// Yields exactly one frame. Without a source, the g::tsk_con current at the call is used; its
// cancellation is seen after the yield and thrown as platform::OperationCancelled.
platform::Task<void> f(Source con = std::nullopt);
// Yields `wait_flame` frames; 0 or fewer complete at once.
platform::Task<void> flm(int wait_flame, Source con = std::nullopt);
// Waits speed-scaled seconds: ends after the first frame at which the summed time (in float)
// exceeds the target; 0 s yields one frame, a negative time none.
platform::Task<void> s(double wait_sec, int kasoku_OK_flag = 1,
                       std::vector<std::string> kasoku_dic_titile = {}, Source con = std::nullopt);
platform::Task<void> s(double wait_sec, int kasoku_OK_flag, std::string kasoku_dic_titile,
                       Source con = std::nullopt);
// Frame-routine form of s (no source: it ends when its host stops it).
platform::Routine ie_sec(double wait_sec, int kasoku_OK_flag = 1,
                         std::vector<std::string> kasoku_dic_titile = {});

std::string time_count(float sec, std::string name);
std::string time_count_kyouseiwagaki(float sec, std::string name);
float time_count_get(const std::string& name);
platform::Routine time_count_wait(std::string name);

std::string get_chach_iti(std::string back_time_iti);
bool chk_wait_over(const std::string& back_time_iti, float over_time);
void del_check_time(const std::string& back_time_iti);
float time_keisan_time();

}  // namespace grotto::wait
