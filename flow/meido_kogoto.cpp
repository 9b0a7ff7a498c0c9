#include "flow/meido_kogoto.hpp"

#include <exception>

#include "core/d.hpp"
#include "core/str.hpp"
#include "core/wait.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "platform/text/number_format.hpp"

namespace grotto {

namespace {
const std::string table = "メイドの小言";
}  // namespace

void meido_kogoto::get_itiran() {
  db_kihon_list.clear();
  const auto it = db::db_data_sum.find(table);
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
    for (int k = str::str_int(db::data(table, id, "優先候補")); k > 0; --k) list.push_back(id);
  }
  d::b("こうおすうkaeriiii；" + platform::number_text(static_cast<int>(list.size())));
  return list;
}

platform::Task<void> meido_kogoto::main(std::string db_id_str) {
  if (db_id_str.empty()) {
    const std::vector<std::string> kouho = get_kouho_list();
    if (!kouho.empty()) db_id_str = kouho.front();
    for (const std::string& id : db_kihon_list)
      if (db_id_str.empty() && !id.empty()) db_id_str = id;
  }
  d::b("IDDDD:" + db_id_str);
  std::string seen = save::g.data(table);
  if (seen.empty()) seen = "＿";
  if (!db_id_str.empty() && !str::check(seen, "＿" + db_id_str + "＿")) {
    save::g.data(table, seen + db_id_str + "＿");
    try {
      save::g.save_syori();
    } catch (const std::exception& e) {
      d::b(std::string("メイドの小言：全体記録を書けません：") + e.what(), 1);
    }
  }
  co_await wait::f();
}

}  // namespace grotto
