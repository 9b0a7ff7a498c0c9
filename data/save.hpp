#pragma once

// The save records of the running game and what every saved text passes through: the tagged
// entry text of the slot files ("＃" title "「" escaped value "」％" title "END"), the key/value
// record text of the global and play-data files ("＠＠" title "＃" value ... trailer), the
// enciphered files under the data root, the save folders and a time stamp.
//
// Files are written atomically: a failed write throws to the caller and leaves the old file. A
// file that exists but cannot be read or deciphered is renamed to name + ".bad-" +
// "yyyyMMdd_HHmmss" beside it and reads as ""; when that rename fails, the path goes into
// kakikomi_kinsi and is not written over until a later load or save keeps the file aside. A save
// never replaces a file that does not read with the current key before keeping it aside.

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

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

// Full paths (data root included) of unreadable saves that could not be kept aside (yet).
inline std::set<std::string> kakikomi_kinsi;

// What the debug key watcher needs of the sound layer above; app/ installs it.
struct Hooks {
  // sound::se, the sound of the table dump. Unset: the dump is silent.
  std::function<void(const std::string& DBname)> se;
  // Called by save_syori with the full path and the exact bytes just before they are written
  // (tools/savetrial records them, to compare what a killed write left bit for bit). Unset:
  // nothing is called.
  std::function<void(const std::string& path, const file_cont::bytes& bytes)> before_write;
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
// Fields of the read-mark file and of the slot's variable entries (script text: labels, scene
// names, variable names and values) in a form free of every full-width separator: "<" becomes
// "<Klt>", then the data escape table (sub::data_taihi) applies. field_unescape reads it back
// exactly in one left-to-right scan. Files that use it begin with escaped_fields_mark, so a file
// written before it reads as it always did.
inline const std::string escaped_fields_mark = "エスケープ１";
std::string field_escape(std::string text);
std::string field_unescape(std::string_view text);
// Test seam: makes keeping an unreadable save aside fail, as a failed rename would.
void inject_keep_aside_failure_for_tests(bool on);
// Test seam: forgets what this start kept aside and which kept files it offered back.
void forget_this_start_for_tests();
}  // namespace detail

//---------------------------------------------------------------------------------------------
// [SECTION] Files
//---------------------------------------------------------------------------------------------
void save_syori(const std::string& file_path, const std::string& save_string);
std::string load_syori(const std::string& file_path);
// Reads a save as load_syori does but changes nothing (for the read commands of the tools): no
// file is kept aside, no kept file offered, nothing logged. `problem` says why an existing file
// cannot be read ("" when its text was read).
struct peek_result {
  bool exists = false;
  std::string text;
  std::string problem;
};
peek_result peek_syori(const std::string& file_path);
file_cont::bytes save_str_ANGOUKA(const std::string& save_string);
std::string save_str_HUKU_GOU_KA(const file_cont::bytes& angou);
// Makes "savefile/" and "play_data/" under the root, then removes the leftovers of killed writes.
void ch_save_folder();

//---------------------------------------------------------------------------------------------
// [SECTION] Kept-aside saves
//---------------------------------------------------------------------------------------------
// A kept-aside save is NAME + ".bad-" + "yyyyMMdd_HHmmss" (+ "_" + n) beside NAME, or, for the
// readable save a restore put another in place of, NAME + ".replaced-" + the same stamp. When a
// save does not decipher with the configured key (bad padding), a line says so naming the
// settings (never their values); when every file kept aside in this start failed that way, a line
// names the key as the likely cause. A save that deciphers but is not UTF-8 is damaged, not a key
// problem, and is said to be. A load names the ".bad-" files of its path that read with the
// current key; a restore's ".replaced-" file is never offered.
struct kept_file {
  std::string path;      // full path of the kept file
  std::string original;  // the save it was kept from
  bool readable;         // deciphers to UTF-8 with the current key
};
// NAME for a kept-aside path, else nothing.
std::optional<std::string> kept_aside_original(const std::string& path);
// The kept-aside files below "savefile/", "save_data/" and "play_data/", sorted by path.
std::vector<kept_file> kept_aside_files();
// Puts a kept-aside file (under the data root) back in place of its save, atomically. The file
// in its place, if any, is kept first as NAME.replaced-STAMP; that path is returned ("" when
// there was none).
// Throws std::runtime_error when the path is no kept-aside save, is missing or does not decipher
// with the current key.
std::string restore_kept_aside(const std::string& kept_path);
// Removes NAME + ".tmp-" + six letters or digits (the temporary file of an atomic write killed
// before its rename) below the save folders, and those of "prefs.txt" and "language.ini" in the
// root; the number removed.
int remove_write_leftovers();
// "yyyy/MM/dd HH:mm:ss" of the run's clock.
std::string get_time();
// Debug runs: a "Menu" key that goes down logs "DBのデバック出力！", plays "DB出力" and rests
// 30 seconds. Runs until cancelled.
platform::Task<void> debung_key();

}  // namespace grotto::save
