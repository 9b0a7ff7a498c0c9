#pragma once

// Set-up of the lesson tests: the choice fixture's tables, loopback sound and generated clips,
// all the game's tables (the lessons' folder, card and class rows) with the battle database
// built from them, the lesson music and effects, and a tutorial battle (side 0 the boy, side 1
// the swordsman or the mage, one step) on the plain battle screen, which draws nothing. Helpers
// find the boxes of the running input waits and click them.

#include <functional>
#include <memory>
#include <string>

#include "battle/rules/battele.hpp"
#include "battle/ui/battele_player_sub.hpp"
#include "battle/ui/battele_sousa_sub.hpp"
#include "battle/ui/tyuto_detail.hpp"
#include "core/file_cont.hpp"
#include "data/db.hpp"
#include "derived_tables/DB_tuika.hpp"
#include "input_ui/key_get_offered.hpp"
#include "tests/input_ui/choice_fixture.hpp"

namespace grotto::testing {

class LessonFixture : public ChoiceFixture {
 protected:
  LessonFixture() {
    file_cont::escape_data_set();
    db::DB_ALL_GET_ODSTART();
    DB_tuika::DB_syoki_data();
    for (const char* clip : {"se/tutorial_next", "se/tutorial_back", "se/tutorial_hint",
                             "se/tutorial_look"})
      platform::audio().decode_clip(std::string("asset/sound/") + clip, wav(0.2f));
    for (const char* clip : {"music/tutorial_explain", "music/tutorial_select"})
      platform::audio().decode_clip(std::string("asset/sound/") + clip, wav(20));
    battele::nokosi_pic_name_list.clear();
  }
  ~LessonFixture() override {
    g::tsk_con.cancel();
    for (int i = 0; i < 10 && flow.valid() && !flow.done(); ++i) frame();
    g::tsk_con = platform::CancellationSource();
    battele_player_sub::kiroku_for_tests = nullptr;
    battele_player_sub::tyuto_rial_for_tests = {};
    battele_sousa_sub::kiroku_for_tests = nullptr;
    bt.reset();
    db::all_db.clear();
    db::db_name_iti_alls.clear();
  }

  // A tutorial battle: "チュートリアル1" against the swordsman, else against the mage.
  void battle(const std::string& titile) {
    bt = std::make_unique<battele>();
    bt->battele_titile = titile;
    bt->step_su = 1;
    bt->syoki_chara.chara_make(0, "闇種_ショタ_チュートリアル");
    bt->syoki_chara.chara_make(
        1, titile == "チュートリアル1" ? "闇種_剣士_チュートリアル" : "闇種_魔導士_チュートリアル");
  }
  cls::battele::chara& side(int zinei) {
    return tyuto_detail::side(*bt, zinei);
  }

  // The picture of an offered box whose left-click result is `result`; empty when none.
  static std::string offered(const std::string& result) {
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes) {
        const std::string picture = sub::GET_hensu_dic(*box, "配列NO", "");
        if (pic::chk(picture) && sub::GET_hensu_dic(*box, "左クリック", "") == result)
          return picture;
      }
    return "";
  }
  bool until(const std::function<bool()>& done, int limit = 300) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  bool until_offered(const std::string& result) {
    return until([&] { return !offered(result).empty(); });
  }
  void click_box(const std::string& result) {
    ASSERT_TRUE(until_offered(result)) << result;
    const platform::Vec3 c = point(offered(result), 0);
    click(c.x, c.y);
    frames(2);
  }

  std::unique_ptr<battele> bt;
  platform::Task<void> flow;
};

}  // namespace grotto::testing
