#pragma once

// The global record: settings, progress flags shared by every playthrough, the total play time
// and the player ID, stored as a key/value record text in "savefile/save_g.kvsm"; and the read
// marks of the scenario text, stored in "savefile/save_k.kvsm". The running instance is save::g.

#include <string>

#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class save_g {
 public:
  using str_dic = platform::OrderedMap<std::string, std::string>;
  // Script file -> block label -> block numbers read (the values are always empty).
  using kidoku_table = platform::OrderedMap<
      std::string, platform::OrderedMap<std::string, platform::OrderedMap<int, std::string>>>;

  std::string player_only_id;
  std::string player_only_p_key;
  float sum_play_time = 0;  // seconds, kept in "合計プレイタイム"
  str_dic data_dic;
  str_dic data_syoki;  // the defaults, in file order
  int screen_size_x = 1280;
  int screen_size_y = 720;

  inline static kidoku_table kidoku_dic;

  save_g();

  // Makes a fresh record in save::g and loads it (start-up).
  static void main_load_syori();
  // Defaults, then the file; without a readable file the defaults are written at once.
  void load_syori();
  // data_dic = the defaults, "save_nasi_flag" "1", "開発フリョウィルス" "初期ウィルス".
  void syoki_data();
  // Adds the play time since the last load or save and writes the file; "save_g". A failed write
  // throws to the caller and keeps the old file.
  std::string save_syori();
  std::string get_save_path() const;

  std::string data(const std::string& title) const;
  void data(const std::string& title, const std::string& naiyou);
  void data(const std::string& title, float naiyou);
  std::string data_hasami(const std::string& title, const std::string& data_one) const;

  // 20 decimal digits from OpenSSL's random generator.
  std::string get_p_key() const;

  // True when the block was read before; otherwise marks it and gives false.
  static bool chk_kidou(const std::string& file_name, const std::string& index_str, int renban);
  static void kidoku_load_syori();
  static void kidoku_save_syori();

 private:
  // Clock seconds (platform::Clock::real_seconds) at the last load or save.
  double play_time_mark_ = 0;
};

}  // namespace grotto
