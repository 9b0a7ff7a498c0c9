#pragma once

// The record of one playthrough, stored as a key/value record text in
// "play_data/save_data_" + n + ".kvsm". The running instance is save::l.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/ordered_map.hpp"

namespace grotto {

class save_l {
 public:
  using str_dic = platform::OrderedMap<std::string, std::string>;

  // The summary of a record for a list row.
  struct save_print_data {
    int save_ARI_FLAG = 0;
    int mastr_class_id = 0;
    std::optional<str_dic> time_dic;  // "年" ... "フレーム" of "セーブ時間"
  };

  std::string load_file_FULL_path;
  str_dic data_dic;
  str_dic data_syoki;
  int screen_size_x = 1280;
  int screen_size_y = 720;

  // Extension of the files the template file screen reads with this record.
  inline static const std::string lo_kaku_tyousi_2 = ".btb";

  save_l();

  // data_dic = the defaults, "save_nasi_flag" "1", both versions "1.30".
  void syoki_data();
  std::string data(const std::string& title) const;
  void data(const std::string& title, const std::string& naiyou);
  void data(const std::string& title, float naiyou);

  // False for an empty path or a missing or unreadable file (the record then holds the
  // defaults with "save_nasi_flag" "1"). A file over max_file_bytes, or one that deciphers to a
  // text without a single entry, is damaged: an error line, and it is kept aside
  // (save::detail::keep_aside) like an unreadable one.
  bool load_syori(const std::string& file_full_path);
  // The size cap of a play-record file, the one QR pictures have (a record is a few kilobytes).
  static constexpr std::uintmax_t max_file_bytes = 1u << 20;
  // False for an empty path; a failed write throws to the caller and keeps the old file.
  bool save_syori(const std::string& file_full_path);
  std::string save_str_get() const;
  std::string data_hasami(const std::string& title, const std::string& data_one) const;

  save_print_data save_print_GET() const;
  // Up to syutoku_su names of "対戦候補" (split at "_") other than the chosen characters; at
  // least the first one.
  std::vector<std::string> taisen_kouho(int syutoku_su) const;

  // The read marks are the global record's (save_g's table and file).
  std::string get_p_key() const;
  static bool chk_kidou(const std::string& file_name, const std::string& index_str, int renban);
  static void kidoku_load_syori();
  static void kidoku_save_syori();
};

}  // namespace grotto
