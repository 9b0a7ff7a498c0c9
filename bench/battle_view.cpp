// The battle screen over the staged game (剣士 against 魔族):
// - the screen's set-up for two combatants (records, characters, panel points, panels, starting
//   HP and dark values, the background), goal at most 30 ms;
// - a frame of the standing screen: the game-side update (the frame loop's routines) at most
//   1 ms, and its drawing on the software GL driver at 1280 x 720 at most 8 ms of wall time.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "battle/rules/battele.hpp"
#include "battle/view/battele_print.hpp"
#include "bench/staged_game.hpp"
#include "data/derived/DB_tuika.hpp"
#include "data/derived/DB_tuika_temp.hpp"
#include "picture/picture.hpp"
#include "platform/render/renderer.hpp"
#include "platform/render/scene.hpp"
#include "platform/window/window.hpp"
#include "battle/view/battele_stutas_print.hpp"
#include "picture/pic.hpp"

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

// The status screen over the set-up screen, with eight status conditions (two pages): opening it
// (the entries and the first page drawn) at most 10 ms, turning a page (one redraw) at most 5 ms.
// The curtain and the waits of its opening are left out.
std::unique_ptr<battele_stutas_print> status_screen(battele& bt) {
  auto& lv = bt.get_chara(1)->itizi_status.zyoutai_LV_dic;
  for (const char* name : {"攻撃", "防御", "威力", "不安", "誘惑", "闇衣", "麻痺", "加護"})
    lv[name] = 1;
  auto s = std::make_unique<battele_stutas_print>();
  s->st_type = 1;
  s->main_chara_data = bt.get_chara(1);
  s->layer_no_kiso = pic::get.max_layer() + 10;
  return s;
}

void BM_StatusOpen(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  for (auto _ : state) {
    auto s = status_screen(*bt);
    s->data_get();
    s->print_data();
    state.PauseTiming();
    s->END();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StatusOpen)->Unit(benchmark::kMillisecond);

void BM_StatusPage(benchmark::State& state) {
  Game& g = game();
  auto bt = set_up();
  auto s = status_screen(*bt);
  s->data_get();
  s->print_data();
  for (auto _ : state) {
    s->now_page = 1 - s->now_page;
    s->print_data();
    state.PauseTiming();
    g.scoped.get().run_frames(1);
    state.ResumeTiming();
  }
  s->END();
  static_cast<battele_print*>(bt->pt.get())->END();
}
BENCHMARK(BM_StatusPage)->Unit(benchmark::kMillisecond);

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

}  // namespace
