#pragma once

// The conversation backlog: the recent lines of the adventure (text, speaker, voice) in a ring of
// at most max_log entries, process-wide, with a scrollable full-screen viewer from which a line's
// voice can be replayed, and the save string the slot save keeps it in.
//
// Ring: while filling, now_log is the count (the newest entry at now_log - 1), except that the
// append that fills the last slot leaves it at max_log - 1; once full, each line overwrites the
// oldest slot, (now_log + 1) mod max_log, which becomes now_log, the newest.
//
// Save string: entries from the oldest to the newest joined by "<＊>", each as 名前, 会話, 音声
// joined by "<＊k＊>" (ASCII "<", ">", "k" around full-width "＊"), stored without escaping of its
// own. A field that holds a separator cannot come back whole; log_save_str names it in a warning.

#include <string>
#include <vector>

#include "core/sub.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::text_log {

// Entries {"会話", "名前", "音声"}.
inline std::vector<sub::str_dic> all_log;
inline int now_log = 0;
inline int max_log = 100;
inline std::string log_voice_saisei_name = "ログ音声再生";

inline const std::string entry_separator = "<＊>";
inline const std::string field_separator = "<＊k＊>";

// Stores one line: trailing line feeds cut, an empty text stored as " ".
void kakunou(std::string msg, const std::string& name, const std::string& onsei);
// Empties the log: now_log 0, max_log 100.
void clear();
// The viewer; completes when the player closes it ("キャンセル"). iti is not used.
platform::Task<void> print(int iti);
// The save string (also written to the debug log after "改ログ保存").
std::string log_save_str();
// Replaces the log by the entries of a save string; beyond max_log only the newest stay.
void log_save_get(const std::string& save_str);

}  // namespace grotto::text_log
