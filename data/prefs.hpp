#pragma once

// The persistent integer store of the platform: named whole numbers that outlive the run (the
// photo screen's last saved slot "save_iti"). They live in "prefs.txt" directly in the local
// data folder, one "key=value" line each, keys in sorted order; the file is written atomically
// on every set, so a failed write leaves the old file.
//
// Reading: a line that is no "key=value", or whose value is no whole number that fits an int,
// is skipped with one log line; a key met twice keeps its last good value. A file that cannot be
// read (or is not UTF-8) is kept aside as "prefs.txt.bad-" + time and the store starts empty.
// The store follows the data folder: when c_temp::loacl_address changes, the next call reads the
// file of the new folder.

#include <map>
#include <string>

namespace grotto::prefs {

inline const std::string file_name = "prefs.txt";

bool has(const std::string& key);
// The stored value, or fallback when the key is absent.
int get(const std::string& key, int fallback = 0);
// Stores the value and writes the file; false (with a log line, the value kept in memory) when
// the key cannot be stored (empty, or holding "=" or a line break) or the file cannot be
// written.
bool set(const std::string& key, int value);

// The text form, shared with the fuzz target: the map of a file's text, and the text of a map.
std::map<std::string, int> read_text(const std::string& text);
std::string write_text(const std::map<std::string, int>& values);
// Forgets what was read, so the next call reads the file again (tests).
void forget();

}  // namespace grotto::prefs
