// Any script text run by the effect interpreter in a battle of two combatants (each with a
// folder, a card on step 0, statuses and darkness rules on), without tables: the run ends with
// no failure but the interpreter's own, within the cap on executed commands, and with the cap's
// line exactly when it reached it. Inputs are cut at 512 bytes and the cap is lowered to
// `cap` commands (a looping script under the sanitizers costs some 20 µs a command, so the
// game's cap of 100,000 took two seconds an input), so that every input stays well inside
// libFuzzer's second; the cap's own logic is the same at any value.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_syori.hpp"
#include "battle/rules/battele_syori_kouka.hpp"
#include "core/d.hpp"
#include "platform/runtime/log.hpp"
#include "tests/fuzz/fuzz_support.hpp"

namespace {

using namespace grotto;

constexpr int cap = 2000;

std::unique_ptr<battele> fixture_battle() {
  auto bt = std::make_unique<battele>();
  for (int zinei : {0, 1}) {
    auto c = std::make_shared<cls::battele::chara>();
    c->sentou_iti = zinei;
    c->zinei = zinei;
    c->status.hp = c->status.max_hp = 100;
    cls::battele::chara::foloder_data folder;
    cls::battele::chara::foloder_data::card_data card;
    card.card_maisu = 1;
    folder.card_data_list.emplace().push_back(card);
    c->folder.push_back(folder);
    c->step_card = {{0, 0, 0}};
    bt->chara_data_list.push_back(c);
    bt->zinei_chara_list[zinei] = {zinei};
  }
  return bt;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::setup();
  battele_syori_kouka::zikkou_max_for_tests = cap;
  const std::string script = fuzz::text_of(data, size < 512 ? size : 512);
  static int cap_lines = 0;
  static const std::string cap_line = battele_syori_kouka::zikkou_max_line(cap);
  // Lines that begin with the cap's line (other lines may quote the script, which may hold it).
  platform::log().set_sink([](platform::LogLevel level, std::string_view line) {
    if (level == platform::LogLevel::error && line.starts_with(cap_line)) {
      ++cap_lines;
    }
  });
  cap_lines = 0;

  const std::unique_ptr<battele> bt = fixture_battle();
  battele_syori_kouka kouka;
  kouka.bt_syori = bt->bt_syori.get();
  sub::hensu_DIC_touroku(kouka.hensu_dic, "モーション乱数", 3);
  cls::battele_syori_data run;
  run.zibun_sentou_iti = 0;
  run.zinei = 0;
  run.step_iti = 0;
  run.card_id = -1;
  platform::Task<void> task = kouka.main(run, script);
  fuzz::require(task.done(), "a run never waits");
  try {
    task.get();
  } catch (const std::exception&) {
    // A command that fails ends the run with its error (a position no combatant holds).
  }
  fuzz::require(kouka.zikkou_su <= cap, "the cap bounds a run");
  fuzz::require((cap_lines == 1) == (kouka.zikkou_max_end == 1), "the cap's line when it stops");
  for (int iti : {0, 1}) {
    const auto& c = *bt->get_chara(iti);
    fuzz::require(c.status.hp >= 0 && c.status.hp <= c.status.max_hp, "HP stays in its range");
    fuzz::require(c.status.yami_suti >= 0 && c.status.yami_suti <= 100, "darkness stays in 0-100");
  }
  return 0;
}
