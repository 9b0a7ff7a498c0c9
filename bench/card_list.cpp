// The card list over the staged game with its card table grown to 200 cards (the game's rows,
// then copies of "斬撃" spread over the seven groups, every other one met):
// - BM_OpenCardList: building the list (`data_get`) and drawing the first page (the close
//   button, the page's cards with their plates, the frame, title and arrows); goal at most
//   30 ms of CPU time;
// - BM_PageChange: drawing the next page in place of the shown one (cards, frame, title and
//   arrows); goal at most 15 ms of CPU time.
// The backdrop's fade (1.1 s of frames) is not part of either.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/staged_screen.hpp"
#include "data/db.hpp"
#include "data/save.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "derived_tables/DB_tuika_temp.hpp"
#include "flow/card_itiran_menu.hpp"
#include "picture/picture_syori.hpp"

namespace {

using namespace grotto;

constexpr int card_count = 200;

struct Game : bench::staged_screen {
  Game() : staged_screen("grotto_bench_card_list", {}) {
    grow_card_table();
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
  }

  // Copies of "斬撃" up to card_count rows, group by group; every other copy met.
  static void grow_card_table() {
    db::db_table& cards = db::db_get("カード");
    const db::db_row model = db::DB_one("カード", "斬撃");
    const char* groups[] = {"剣士", "剣士_闇", "魔導士", "魔導士_闇", "魔族", "ショタ", "ゴブリン"};
    std::string met = save::g.data("チェックカード");
    for (int r = static_cast<int>(cards.size()), k = 0; r < card_count; ++r, ++k) {
      db::db_row row = model;
      const std::string name = "ベンチ" + std::to_string(k);
      row["名義"] = name;
      row["表示名"] = name;
      row["一覧表示NO_FLAG"] = "0";
      row["表示タイプ"] = groups[k % 7];
      row["表示順"] = std::to_string(k % 5);
      cards.insert_or_assign(r, row);
      db::db_name_iti_alls["カード"][name] = r;
      if (k % 2 == 0) met += (met.empty() ? "" : "＿") + name;
    }
    db::db_data_sum["カード"] = static_cast<int>(cards.size());
    save::g.data("チェックカード", met);
  }

  void clear() {
    picture::all_end();
    rt.run_frames(1);
  }
};

Game& game() {
  static Game g;
  return g;
}

void open(card_itiran_menu& list) {
  list.NO_card_ID = db::db_name_iti("カード", "カード裏側");
  list.data_get();
  list.one_page_DATA_SU = list.X_MAX * list.Y_MAX;  // as the screen opens: the whole group
  list.max_page = static_cast<int>(list.list_titite_list.size()) - 1;
  list.print_batu();
  list.print_data();
  list.print_waku();
}

void BM_OpenCardList(benchmark::State& state) {
  Game& g = game();
  std::size_t shown = 0;
  for (auto _ : state) {
    card_itiran_menu list;
    open(list);
    shown = list.print_data_dic.size();
    state.PauseTiming();
    list.END();
    g.clear();
    state.ResumeTiming();
  }
  state.counters["cards_on_page"] = static_cast<double>(shown);
}
BENCHMARK(BM_OpenCardList)->Unit(benchmark::kMillisecond);

void BM_PageChange(benchmark::State& state) {
  Game& g = game();
  card_itiran_menu list;
  open(list);
  for (auto _ : state) {
    list.now_page = list.now_page == 0 ? 1 : 0;
    list.print_data();
    list.print_waku();
    state.PauseTiming();
    g.rt.run_frames(1);
    state.ResumeTiming();
  }
  list.END();
  g.clear();
}
BENCHMARK(BM_PageChange)->Unit(benchmark::kMillisecond);

}  // namespace
