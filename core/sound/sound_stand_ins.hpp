#pragma once

// Small stand-ins for services that other libraries will provide. Each is shaped like the real
// one and is replaced by it as soon as it lands:
//   OrderedMap                      -> platform::OrderedMap (platform/runtime)
//   host (start_routine, frames)    -> g::main_mono (the routine host) and the frame scheduler
//   d::b                            -> the debug log
//   g::flame_time, get_NOW_time_ID  -> global services; g::tsk_con -> the global cancellation
//   sub::ran, sub::deltaTime        -> numeric and random utilities
//   str::str_flo, check, front, ... -> string utilities
//   file_cont::GET_FILE_NAME        -> files
//   asseting::load                  -> asset bundles and built-in resources
//   db::db_name_iti, db::data       -> database tables
//   save_g::data                    -> the global save record
//   picture::key_list_time, picture::get_syori_check -> the picture layer table
// The sound code reaches them through the aliases of core/sound/sound_links.hpp only.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace grotto::sound_stand_in {

// A dictionary that keeps insertion order; replacing a value keeps its place.
template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;

  V& operator[](const K& key) {
    if (auto it = index_.find(key); it != index_.end()) return items_[it->second].second;
    index_.emplace(key, items_.size());
    items_.emplace_back(key, V{});
    return items_.back().second;
  }
  V* find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  const V* find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &items_[it->second].second;
  }
  bool contains(const K& key) const { return index_.count(key) != 0; }
  bool erase(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t pos = it->second;
    index_.erase(it);
    items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
    for (auto& [k, i] : index_)
      if (i > pos) --i;
    return true;
  }
  std::vector<K> keys() const {
    std::vector<K> out;
    for (const auto& [k, v] : items_) out.push_back(k);
    return out;
  }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  void clear() {
    items_.clear();
    index_.clear();
  }
  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::vector<value_type> items_;
  std::map<K, std::size_t> index_;
};

namespace host {
// One step of a frame routine; true asks for another step in the next frame.
using Step = std::function<bool()>;
// A routine on the flow host: its first step runs inside the call; stop_all ends it.
void start_routine(Step step);
// A fire-and-forget flow: not stopped by stop_all; it sees the global cancellation.
void start_flow(Step step);
void stop_all();
// One frame: waiting flows, then host routines, then the audio step (one frame of samples).
void run_frame();
std::uint64_t frame();
std::size_t routine_count();
// Ends every routine and flow and forgets the frame count (between tests).
void reset();
}  // namespace host

namespace d {
// One debug log line (kept for tests; written to standard error only when debag_flag is 1).
void b(const std::string& msg, int err_flag = 0);
inline int debag_flag = 0;
struct line {
  std::string msg;
  int err_flag = 0;
};
std::vector<line>& lines();
}  // namespace d

namespace g {
inline float flame_time = 1.f / 30.f;  // the fixed headless frame time
std::string get_NOW_time_ID();
// The global cancellation: flows see it after their one-frame yield.
struct cancellation {
  bool cancelled = false;
};
cancellation& tsk_con();
void renew_tsk_con();
}  // namespace g

namespace sub {
inline float kasoku = 1;
int ran(int min, int max);
float ran(float min, float max);
float deltaTime(int kasoku_OK_flag);
}  // namespace sub

namespace str {
float str_flo(const std::string& text);
bool check(const std::string& main_str, const std::string& part);
bool front(const std::string& main_str, const std::string& head);
std::vector<std::string> hairetu(const std::string& text, const std::string& sep);
struct ristrkirinuki {
  std::string front(const std::string& mozi, const std::string& kiri, int blank_flag,
                    int type) const;
};
inline const ristrkirinuki kiridasi;
}  // namespace str

namespace file_cont {
std::string GET_FILE_NAME(const std::string& file_path, bool file_imageCAT = false);
}

namespace asseting {
// Bytes of the built-in resource at `path` (no extension), from the resource root.
std::optional<std::vector<std::byte>> load(const std::string& path);
void set_resource_root(const std::string& root);
}  // namespace asseting

namespace db {
inline std::map<std::string, std::map<int, std::map<std::string, std::string>>> all_db;
inline std::map<std::string, std::map<std::string, int>> db_name_iti_alls;
int db_name_iti(const std::string& db_name, const std::string& meigi, int pure_get);
std::string data(const std::string& db_name, const std::string& meigi,
                 const std::string& koumoku_mei);
// Loads one table written in the table text format (name line, header, rows).
void load_table_text(const std::string& file_name, const std::string& text);
// Loads every table file of "asset/db" under the resource root.
void DB_ALL_GET_ODSTART();
}  // namespace db

namespace save_g {
std::string data(const std::string& title);
void data(const std::string& title, float value);
// Tests: an entry as raw text, and the record's defaults back.
void set_entry(const std::string& title, const std::string& text);
void reset_defaults();
}  // namespace save_g

namespace picture {
double key_list_time();
std::string get_syori_check(const std::string& pic_name);
}  // namespace picture

}  // namespace grotto::sound_stand_in
