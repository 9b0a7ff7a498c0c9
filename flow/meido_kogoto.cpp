/*
 * Picks one of the maid's remarks, marks it as seen and plays its scene. get_itiran has to fill
 * the shared id list first; randam then draws through get_kouho_list, which leaves out the ids
 * found in the global record. main writes to that same record before playing, so each remark
 * started narrows the next draw.
 */
#include "flow/meido_kogoto.hpp"

#include <exception>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/sub.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "data/save_g.hpp"
#include "input_ui/msg.hpp"
#include "platform/text/number_format.hpp"
#include "script/play_text.hpp"
#include "script/play_text_menu_kiso.hpp"

namespace grotto {

namespace {

// Names both the database table and the seen list's key in save::g.
const std::string table = "メイドの小言";

// Writes the global record; a failed write is one line and the record stays in memory.
void save_global(const char* what) {
  try {
    save::g.save_syori();
  } catch (const std::exception& e) {
    d::b(std::string(what) + "：全体記録を書けません（次の保存で書きます）：" + e.what(), 1);
  }
}

}  // namespace

void meido_kogoto::get_itiran() {
  // Drops the two empty starting strings and keeps a second call from doubling the ids.
  db_kihon_list.clear();
  const auto it = db::db_data_sum.find(table);
  // A table that isn't loaded counts as zero rows and leaves the list empty.
  const int count = it == db::db_data_sum.end() ? 0 : it->second;
  for (int i = 0; i < count; ++i) {
    const std::string id = db::data(table, i, "名義");
    if (!id.empty()) db_kihon_list.push_back(id);
  }
}

std::vector<std::string> meido_kogoto::get_kouho_list() {
  const std::string seen = save::g.data(table);
  std::vector<std::string> list;
  for (const std::string& id : db_kihon_list) {
    if (id.empty() || str::check(seen, "＿" + id + "＿")) continue;
    list.push_back(id);
    // With "優先候補" 2 the id stands in the list three times, so it is three times as likely as one
    // with 0.
    for (int k = str::str_int(db::data(table, id, "優先候補")); k > 0; --k) list.push_back(id);
  }
  d::b("こうおすうkaeriiii；" + platform::number_text(static_cast<int>(list.size())));
  return list;
}

std::string meido_kogoto::randam() {
  // Before get_itiran, or over an empty table, there is nothing to draw from.
  std::vector<std::string> ids;
  for (const std::string& id : db_kihon_list)
    if (!id.empty()) ids.push_back(id);
  if (ids.empty()) return "";
  const std::string seen = save::g.data(table);
  d::b("せーぶう kaeriii：；" + seen);
  if (seen.empty()) {
    d::b("kaeriii:" + ids.front());
    return ids.front();
  }
  std::vector<std::string> kouho = get_kouho_list();
  // Once everything was seen, the draw runs over the plain ids, without weights. The list can't be
  // empty below, so the upper bound is at least 0.
  if (kouho.empty()) kouho = ids;
  return kouho[static_cast<std::size_t>(sub::ran(0, static_cast<int>(kouho.size()) - 1))];
}

platform::Task<void> meido_kogoto::main(std::string db_id_str) {
  // 1.
  if (db_id_str.empty()) db_id_str = randam();
  d::b("IDDDD:" + db_id_str);
  if (db_id_str.empty()) {
    d::b("メイドの小言：再生する小言がない（表「メイドの小言」が空です）", 1);
    co_return;
  }
  // 2. Seen as soon as it starts.
  std::string seen = save::g.data(table);
  if (seen.empty()) seen = "＿";
  if (!str::check(seen, "＿" + db_id_str + "＿")) {
    // Seen "A" and then "B" gives "＿A＿B＿"; the marks on both sides keep a short id from matching
    // inside a longer one.
    save::g.data(table, seen + db_id_str + "＿");
    save_global("メイドの小言");
  }
  // 3.
  const std::string path = "asset/text/99メイドの小言/" + db_id_str + ".txt";
  if (play_for_tests) {
    co_await play_for_tests(path);
    co_return;
  }
  play_text player;
  player.play_text_file_path = path;
  co_await player.play(-11111);
  // 4.
  player.end_pic();
  if (player.play_menu) player.play_menu->end();
  if (player.now_msg) player.now_msg->end();
}

void meido_kogoto::kogoto_flag() {
  // Callers may ask after every defeat; only the first request writes the record.
  if (str::str_int(save::g.data("メイドの小言_フラグ")) > 0) return;
  save::g.data("メイドの小言_フラグ", std::string("1"));
  save_global("メイドの小言_フラグ");
}

}  // namespace grotto
