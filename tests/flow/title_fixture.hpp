#pragma once

// The choice-list fixture with what the title adds: the item-name table for its labels, fresh
// save records, no curtain, no hooks; the flow under test owned here so that it ends (by the
// cancellation of a soft reset) before the objects it works on go; helpers that wait for the
// boxes of the running input waits and click them at their centres.

#include <functional>
#include <memory>
#include <string>

#include "data/db.hpp"
#include "data/save.hpp"
#include "flow/op_sentaku.hpp"
#include "flow/title.hpp"
#include "input_ui/key_get_offered.hpp"
#include "picture/g_anmaku.hpp"
#include "picture/pic_effect.hpp"
#include "tests/input_ui/choice_fixture.hpp"

namespace grotto::testing {

class TitleFixture : public ChoiceFixture {
 public:
  static inline const std::string label_hazimekara = "下のメニュータイトル_はじめから_文字";

 protected:
  TitleFixture() {
    db::BD_CSV_GET("asset/db/項目用名");
    save::g = save_g();
    save::l = save_l();
    g::anmaku_nameing.clear();
    g::anmaku_kouksen_HOZON = -1;
    pic_effect::anmaku_list.clear();
    op_sentaku::hooks = {};
    title::sub_flows_for_tests = {};
  }
  ~TitleFixture() override {
    stop();
    op_sentaku::hooks = {};
    title::sub_flows_for_tests = {};
  }

  // Ends the flow under test as a soft reset does: its waits see the cancellation.
  void stop() {
    g::tsk_con.cancel();
    for (int i = 0; i < 10 && flow.valid() && !flow.done(); ++i) frame();
    g::tsk_con = platform::CancellationSource();
  }

  // The title's main on a title of its own.
  void start_title() {
    screen = std::make_unique<title>();
    flow = screen->main();
  }

  // The picture of an offered box whose left-click result or picture is `name` (a trailing "*"
  // matches the end of the picture's name); empty when none is offered.
  static std::string offered(const std::string& name) {
    const bool suffix = !name.empty() && name.back() == '*';
    const std::string part = suffix ? name.substr(0, name.size() - 1) : name;
    for (const auto& wait : key_get_offered::running())
      for (const auto& box : wait.boxes) {
        const std::string picture = sub::GET_hensu_dic(*box, "配列NO", "");
        if (!pic::chk(picture)) continue;
        if (suffix ? picture.ends_with(part)
                   : picture == part || sub::GET_hensu_dic(*box, "左クリック", "") == part)
          return picture;
      }
    return "";
  }
  // Frames until `done` holds (true), at most `limit`.
  bool until(const std::function<bool()>& done, int limit = 600) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }
  bool until_offered(const std::string& name, int limit = 600) {
    return until([&] { return !offered(name).empty(); }, limit);
  }
  // Waits for the box, then clicks at its picture's centre.
  void click_box(const std::string& name) {
    ASSERT_TRUE(until_offered(name)) << name;
    const platform::Vec3 c = point(offered(name), 0);
    click(c.x, c.y);
  }
  static std::string id_of(const std::string& pic_name) {
    const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
    return e ? e->ID_name : "";
  }
  static std::string music_id() {
    const sound::sound_cach* s = sound::sound_cach_list.find(title::bgm_name);
    return s ? s->ID_name : "";
  }

  std::unique_ptr<title> screen;
  platform::Task<void> flow;
};

}  // namespace grotto::testing
