#include "battle/rules/battele_demo.hpp"

#include <utility>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_transcript.hpp"
#include "data/db.hpp"

namespace grotto::battele_demo {
namespace {

// A whole non-negative decimal number of at most six digits, else none.
std::optional<int> whole(const std::string& text) {
  if (text.empty() || text.size() > 6) return std::nullopt;
  int v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    v = v * 10 + (ch - '0');
  }
  return v;
}

}  // namespace

std::optional<row> read(const std::string& name, std::string* error) {
  auto fail = [&](const std::string& what) -> std::optional<row> {
    if (error) *error = what;
    return std::nullopt;
  };
  if (db::db_name_iti(table, name) < 0) return fail("no battle \"" + name + "\"");
  row r;
  r.meigi = name;
  r.mikata = db::data(table, name, "味方");
  r.teki = db::data(table, name, "敵");
  for (const std::string* c : {&r.mikata, &r.teki}) {
    if (db::db_name_iti("クラス", *c) < 0)
      return fail("battle " + name + ": no class \"" + *c + "\"");
  }
  r.titile = db::data(table, name, "タイトル");
  // The steps of a turn as every battle's caller sets them: 1 to 4 (a turn adds one at turns 5
  // and 10). Anything else would be no battle of the game (a hundred thousand steps run past any
  // time limit), so the row is refused; an empty cell keeps 4.
  const std::string steps = db::data(table, name, "ステップ数");
  if (!steps.empty()) {
    const std::optional<int> n = whole(steps);
    if (!n || *n < step_su_min || *n > step_su_max) {
      return fail("battle " + name + ": ステップ数 \"" + steps + "\" is no whole number from " +
                  std::to_string(step_su_min) + " to " + std::to_string(step_su_max));
    }
    r.step_su = *n;
  }
  r.bgm = db::data(table, name, "BGM");
  r.umei_mozi = db::data(table, name, "種文字");
  return r;
}

std::shared_ptr<battele> make(const row& r, std::function<void(const std::string&)> out,
                              int bound) {
  auto bt = std::make_shared<battele>();
  bt->step_su = r.step_su;
  bt->battele_titile = r.titile;
  bt->bgm_DB_titile = r.bgm;
  bt->umei_mozi = r.umei_mozi;
  bt->syoki_chara.chara_make(0, r.mikata);
  bt->syoki_chara.chara_make(1, r.teki);
  if (out) bt->transcript = std::make_shared<battele_transcript>(std::move(out));
  bt->turn_limit = bound;
  return bt;
}

}  // namespace grotto::battele_demo
