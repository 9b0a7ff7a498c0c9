// The battle screen over the staged game (剣士 against 魔族):
// - the screen's set-up for two combatants (records, characters, panel points, panels, starting
//   HP and dark values, the background), goal at most 30 ms;
// - a frame of the standing screen: the game-side update (the frame loop's routines) at most
//   1 ms, and its drawing on the software GL driver at 1280 x 720 at most 8 ms of wall time;
// - starting an animation set with ten child lines, at most 0.5 ms; twenty sets running at once,
//   the game-side update at most 1 ms a frame.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "battle/view/battele_print.hpp"
#include "battle/view/battele_print_anime.hpp"
#include "bench/staged_game.hpp"
#include "data/db.hpp"
#include "data/derived/DB_tuika.hpp"
#include "data/derived/DB_tuika_temp.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"
#include "platform/window/window.hpp"

namespace {

using namespace grotto;

struct Game {
  platform::ScopedRuntime scoped;
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::Renderer> renderer;
  Game() {
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    platform::WindowOptions options;
    options.headless = true;
    window = std::make_unique<platform::Window>(options);
    renderer = std::make_unique<platform::Renderer>();
    bench::use_staged_game(scoped.get(), "grotto_bench_battle_view");
    DB_tuika::DB_syoki_data();
    DB_tuika_temp::DB_syoki_data();
    platform::make_main_camera(platform::scene());
    battele_print_base::hooks.make = [](const std::string& n, int l) {
      return std::static_pointer_cast<battele_print_base>(std::make_shared<battele_print>(n, l));
    };
  }
};

Game& game() {
  static Game g;
  return g;
}

std::unique_ptr<battele> set_up() {
  auto bt = std::make_unique<battele>();
  bt->syoki_chara.chara_make(0, "剣士");
  bt->syoki_chara.chara_make(1, "魔族");
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  for (auto& c : bt->chara_data_list) {
    pt->make_chara_pic(*c);
    pt->get_data_chara_motion_gura(*c);
  }
  for (int p = 0; p < 2; ++p) {
    pt->pt_kiso.chara_kiso(p);
    pt->pt_kiso.chara_stuts_zahyou_get(p);
    pt->pt_kiso.status_kiso(p);
  }
  for (auto& c : bt->chara_data_list) {
    pt->HP_PIC_kousin(c->sentou_iti, c->status.max_hp, c->status.hp, c->status.hp, 0);
    pt->YAMI_PIC_kousin(c->sentou_iti, 100, c->status.yami_suti, c->status.yami_suti, 0);
  }
  pt->haikei_main = "asset/pic/batte_haikei/doukutu";
  pt->haikei_asimoto = "asset/pic/batte_haikei/doukutu_asimoto";
  pt->haikei_print();
  return bt;
}

void BM_SetUp(benchmark::State& state) {
  Game& g = game();
  for (auto _ : state) {
    auto bt = set_up();
    state.PauseTiming();
    static_cast<battele_print*>(bt->pt.get())->END();
    bt.reset();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SetUp)->Unit(benchmark::kMillisecond);

void BM_StandingUpdate(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  camera_sub::camera_tuidui(bt->pt->camera_data.c_set);
  for (auto _ : state) g.scoped.get().run_frames(1);
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StandingUpdate)->Unit(benchmark::kMillisecond);

void BM_StandingDraw(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  g.scoped.get().run_frames(3);
  for (auto _ : state) {
    g.renderer->invalidate();
    g.renderer->draw_frame(platform::scene(), platform::FrameTarget{1280, 720, false});
    glFinish();
  }
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StandingDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// A set of the demo's slash with ten child lines of its pieces; each start plays them all.
void anime_sets_ready() {
  cls_db::anime_SET set = *db::DB_anime_SET.find("斬撃");
  set.hukusu_yobidasi.emplace();
  for (int i = 0; i < 10; ++i) {
    set.hukusu_yobidasi->push_back(
        {i % 2 == 0 ? "斬撃_破片" : "闇_立方体", "＆全体ディレイ＿0." + std::to_string(i)});
  }
  db::DB_anime_SET["ベンチ十連"] = set;
}

void start_set(const std::shared_ptr<battele_print_logzikkou_bunki>& zk, const std::string& name) {
  battele_print_anime::anime_ensyutu(
      *zk,
      cls::battele::ensyutu_data("＃アニメ＄＆＄名前＄" + name + "＆＄自分位置＄0＆＄相手位置＄1"));
}

void BM_AnimeSetStart(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  anime_sets_ready();
  for (auto _ : state) {
    auto zk = std::make_shared<battele_print_logzikkou_bunki>();
    zk->pt = pt;
    start_set(zk, "ベンチ十連");
    state.PauseTiming();
    pic::del(zk->pic_name_list);
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  pt->END();
}
BENCHMARK(BM_AnimeSetStart)->Unit(benchmark::kMillisecond);

void BM_TwentySetsUpdate(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto* pt = static_cast<battele_print*>(bt->pt.get());
  auto zk = std::make_shared<battele_print_logzikkou_bunki>();
  zk->pt = pt;
  int frame = 0;
  for (auto _ : state) {
    // Every 10 frames (before any of them ends) twenty fresh sets begin: five slashes of four
    // sets each (with their pieces and ring).
    if (frame++ % 10 == 0) {
      state.PauseTiming();
      pic::del(zk->pic_name_list);
      zk->pic_name_list.clear();
      zk->wait_data_list.clear();
      for (int i = 0; i < 5; ++i) start_set(zk, "斬撃");
      state.ResumeTiming();
    }
    g.scoped.get().run_frames(1);
  }
  pt->END();
}
BENCHMARK(BM_TwentySetsUpdate)->Unit(benchmark::kMillisecond);

}  // namespace
