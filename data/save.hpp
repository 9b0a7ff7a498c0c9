#pragma once

// The save records of the running game and what every saved text passes through: the tagged
// entry text of the slot files ("＃" title "「" escaped value "」％" title "END"), the key/value
// record text of the global and play-data files ("＠＠" title "＃" value ... trailer), the
// enciphered files under the data root, the save folders and a time stamp.
//
// Files are written atomically: a failed write throws to the caller and leaves the old file. A
// file that exists but cannot be read or deciphered is renamed to name + ".bad-" +
// "yyyyMMdd_HHmmss" beside it and reads as ""; when that rename fails, the path goes into
// kakikomi_kinsi and is never written over in this run.

#include <functional>
#include <set>
#include <string>

#include "core/file_cont.hpp"
#include "data/save_g.hpp"
#include "data/save_l.hpp"
#include "platform/runtime/ordered_map.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::save {

inline save_g g;  // the global record
inline save_l l;  // the play data of the running playthrough

inline const std::string save_floder = "savefile/";
inline const std::string save_floder_loacl = "play_data/";
inline const std::string qr_floder_loacl = "qr_code/";
inline const std::string save_loacl_file_name = "save_data_";
inline const std::string kaku_tyousi = ".kvsm";
// Trailer of a key/value record text.
inline const std::string hengen_type_g = "＃セーブタイプ＿スタート＃グーロ＃セーブタイプ＿エンド＃";

// Full paths (data root included) of unreadable saves that could not be kept aside.
inline std::set<std::string> kakikomi_kinsi;

// What the debug key watcher needs of the sound layer above; app/ installs it.
struct Hooks {
  // sound::se, the sound of the table dump. Unset: the dump is silent.
  std::function<void(const std::string& DBname)> se;
};
inline Hooks hooks;

//---------------------------------------------------------------------------------------------
// [SECTION] Entry text
//---------------------------------------------------------------------------------------------
std::string data_one_string(const std::string& title, const std::string& data);
std::string data_one_string(const std::string& title, int data);
std::string data_one_string(const std::string& title, float data);
std::string data_one_string(const std::string& title, double data);
// Every entry, values restored; the first entry of a title wins.
platform::OrderedMap<std::string, std::string> get_deta_dic(const std::string& angou_str);
// The restored value of title, and the entry taken out of *data; "" (and *data untouched) when
// there is no complete entry of that title.
std::string get_save_data(std::string* data, const std::string& title);
// The same on a copy.
std::string get_save_data(const std::string& data, const std::string& title);
// Cuts at the first markers and gives the value still escaped.
std::string get_save_data2(std::string* data, const std::string& title);

//---------------------------------------------------------------------------------------------
// [SECTION] Key/value record text (save_g, save_l)
//---------------------------------------------------------------------------------------------
namespace detail {
// "＠＠" + escaped title + "＃" + escaped value.
std::string kv_entry(const std::string& title, const std::string& value);
// The entries of data_dic and the trailer.
std::string kv_text(const platform::OrderedMap<std::string, std::string>& data_dic);
// Calls set(title, value) for each entry before the trailer, restored, in order.
void kv_read(const std::string& text,
             const std::function<void(const std::string&, const std::string&)>& set);
// Renames an unreadable file (full path) to path + ".bad-" + "yyyyMMdd_HHmmss" beside it; when that
// fails the path goes into kakikomi_kinsi. Either way one line says what happened.
void keep_aside(const std::string& path);
// Test seam: makes keeping an unreadable save aside fail, as a failed rename would.
void inject_keep_aside_failure_for_tests(bool on);
}  // namespace detail

//---------------------------------------------------------------------------------------------
// [SECTION] Files
//---------------------------------------------------------------------------------------------
void save_syori(const std::string& file_path, const std::string& save_string);
std::string load_syori(const std::string& file_path);
file_cont::bytes save_str_ANGOUKA(const std::string& save_string);
std::string save_str_HUKU_GOU_KA(const file_cont::bytes& angou);
// Makes "savefile/" and "play_data/" under the root.
void ch_save_folder();
// "yyyy/MM/dd HH:mm:ss" of the run's clock.
std::string get_time();
// Debug runs: a "Menu" key that goes down logs "DBのデバック出力！", plays "DB出力" and rests
// 30 seconds. Runs until cancelled.
platform::Task<void> debung_key();

}  // namespace grotto::save
