#pragma once

// Set-up of the presentation log tests: a fresh runtime, a battle of two combatants (position 0
// on side 0, position 1 on side 1 with 200 HP) whose screen records every command handed to its
// playback with the frame and the executor, and helpers that step frames. Titles the recording
// screen acts on: "失敗" fails, "移動" registers move_handle, "モーション" registers
// motion_handle (the wait checks are fakes the test sets).

#include <cstdint>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include "battle/rules/battele.hpp"
#include "battle/rules/battele_print_base.hpp"
#include "battle/rules/battele_print_bunki.hpp"
#include "battle/rules/battele_print_logzikkou_bunki.hpp"
#include "core/d.hpp"
#include "data/db.hpp"
#include "platform/files/file_system.hpp"
#include "platform/runtime/log.hpp"

#include "tests/core/core_fixture.hpp"

namespace grotto::testing {

class recording_screen : public battele_print_base {
 public:
  struct played {
    std::uint64_t frame;
    int zikkou;  // the executor's index
    std::string title;
  };

  using battele_print_base::battele_print_base;

  platform::Task<void> ensyutu_syori(std::shared_ptr<battele_print_logzikkou_bunki> zikkou,
                                     cls::battele::ensyutu_data one_ensyutu) override {
    plays.push_back(
        {platform::runtime().scheduler.frame(), zikkou->now_zikkoutyu_list_iti, one_ensyutu.title});
    if (one_ensyutu.title == "失敗") throw std::runtime_error("playback failed");
    if (one_ensyutu.title == "移動") zikkou->set_wait_data(move_handle, "移動の絵");
    if (one_ensyutu.title == "モーション") zikkou->set_wait_data(motion_handle);
    co_return;
  }

  // The frame in which the first command of that title was played; -1 when none was.
  long long frame_of(const std::string& title) const {
    for (const played& p : plays) {
      if (p.title == title) return static_cast<long long>(p.frame);
    }
    return -1;
  }

  std::vector<played> plays;
  std::shared_ptr<cls_temp::move_data> move_handle = std::make_shared<cls_temp::move_data>();
  std::shared_ptr<cls_temp::motion_syori_data> motion_handle =
      std::make_shared<cls_temp::motion_syori_data>();
};

class LogTest : public CoreFixture {
 protected:
  LogTest() {
    battele_print_base::hooks.make = [this](const std::string& name, int layer) {
      auto made = std::make_shared<recording_screen>(name, layer);
      screen = made.get();
      return made;
    };
    bt = std::make_shared<battele>();
    for (int zinei : {0, 1}) {
      auto chara = std::make_shared<cls::battele::chara>();
      chara->sentou_iti = zinei;
      chara->zinei = zinei;
      chara->status.max_hp = 200;
      bt->chara_data_list.push_back(chara);
    }
  }
  ~LogTest() override {
    rt.scheduler.shutdown();
    battele_print_base::hooks = {};
    battele_print_logzikkou_bunki::checks = {};
    db::DB_motion_effct_BUNKI = {};
    d::debag_flag = 0;
  }

  battele_print_bunki& writer() { return *bt->pt_bunki; }
  cls::battele::chara& chara(int iti) { return *bt->get_chara(iti); }
  std::uint64_t frame() const { return rt.scheduler.frame(); }

  // Starts an executor on the given log (the writer closes it as every log is closed).
  void play(std::vector<std::string> lines) {
    writer().ensyutu_log = std::move(lines);
    platform::Task<void> started = writer().zikkou();
    EXPECT_TRUE(started.done());  // zikkou completes in its frame
  }

  static std::vector<std::string> fixture_lines(const std::string& name) {
    std::ifstream in(std::string(std::getenv("GROTTO_SOURCE_DIR")) +
                     "/tests/battle/rules/fixtures/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  std::shared_ptr<battele> bt;
  recording_screen* screen = nullptr;
  platform::LogCapture log;
};

}  // namespace grotto::testing
