#pragma once

// qr_list: the character payload of the QR exchange. The key table maps the 27 titles of a
// character record to short codes; the writer stores a record as an obfuscated QR file in the QR
// folder ("qr_code/" under the local data folder), the reader turns such a file back into a
// record, and get_list reads every character file of the folder for a choice screen.
//
// Payload: "<qrcode_read>" + "＄", then per row of the key table "＄" + code + "＃" + the value
// escaped (sub::data_taihi). A record read back always holds all 27 titles; titles outside the
// table are not carried; a payload whose pieces or values do not read as such a record is refused.
// Records are text only: nothing here opens a file or a table that a value names ("キャラ画像",
// "サポートキャラ画像", "サポートセリフDB").

#include <optional>
#include <string>

#include "core/sub.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto {

class qr_list {
 public:
  // One entry of the list.
  struct qr_data_naiyou {
    std::string file_name;
    std::string file_path;
    std::string okiniri_str;   // favourite mark; nothing here sets it
    int not_sentaku_flag = 0;  // 1: cannot be chosen
    sub::str_dic dic_data;
    sub::str_dic chara_data;

    // chara_data[title], "" when absent.
    std::string getting_dic_data(const std::string& title) const;
    void not_data() { not_sentaku_flag = 1; }
  };

  // The key table, title -> code, in payload order.
  static const sub::str_dic& data_syoki();

  std::string flder_path;
  std::string kakutyousi;
  int save_get_ing_flag = 0;  // 1 while get_list reads the folder
  std::string file_list;      // the folder's file names joined by "\n"
  platform::OrderedMap<std::string, qr_data_naiyou> data_list;

  // Writes the record as an obfuscated QR file "qr_code/" + name + ".png" and returns that path
  // (relative to the local data folder). The record is stamped first: "作成日時" (now,
  // "yyyyMMddHHmmssfff") and "作成バージョン" "1.30" (which the key table does not carry). An
  // empty file_name asks for the default: the record's "名前" + "_" + now as "MMddHHmmss", with
  // "_2", "_3" … added while such a file exists. Every name passes safe_file_name. Throws when the
  // payload does not fit a QR code, the code table is unusable, or a value is not of its title's
  // kind (std::invalid_argument: the reader would refuse the file); no file is written then.
  static std::string battle_QR_syuturyoku(sub::str_dic& get_kani_chara_data,
                                          const std::string& file_name);
  // The record of a character QR file, or nothing when the file is missing, unreadable, holds no
  // character payload or a payload that read_payload refuses (each with its line; a refusal is
  // one error line naming the file and why).
  static std::optional<sub::str_dic> get_battle_QR_data(const std::string& file_path);
  // The record of a payload text (steps after the file is read): nothing without
  // "<qrcode_read>"; else the pieces between "＄" as code "＃" value (a later code wins), all 27
  // titles back, values unescaped. A payload that does not read as a record is refused (nothing,
  // and *refused says why): text that is not UTF-8, a piece other than empty or code "＃" value,
  // a code outside the key table, or a value not of its title's kind (whole numbers for the
  // levels, flags and seed, 17 digits for "作成日時", a version of digits and dots, a key of
  // letters and digits for "p_keyID", text without control characters elsewhere; an empty value
  // fits every kind).
  static std::optional<sub::str_dic> read_payload(std::string text, std::string* refused = nullptr);
  // Fills data_list from the QR folder (made when missing): one entry per file that holds a
  // record, under its file name, or only "notfile" (not choosable) when the folder is empty.
  platform::Task<void> get_list();
  qr_data_naiyou get_one_data(const sub::str_dic& chara_data, const std::string& file_name,
                              const std::string& file_path) const;

  // A file name that stays one file inside the QR folder: "/", "\" and control characters become
  // "_", leading dots are dropped, at most 40 characters are kept, "chara" when nothing is left.
  static std::string safe_file_name(const std::string& name);
};

}  // namespace grotto
