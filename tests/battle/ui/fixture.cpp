/*
 * Plays a battle turn from a test, one frame at a time. The constructor resets the static input
 * and sound state and gives both sides folders and steps; start() then creates the turn and runs
 * it until it waits for input. Clicks usually name a result: box_of finds its picture among the
 * running waits, centre gives the point, and click_at sends press and release through frame(). The
 * destructor cancels what still waits before it releases the turn.
 */
#include "tests/battle/ui/fixture.hpp"

#include "battle/rules/battele_print_bunki.hpp"
#include "battle/view/battele_sousa_step_card.hpp"
#include "core/g.hpp"
#include "input_ui/key_get_groval.hpp"
#include "input_ui/key_get_offered.hpp"
#include "input_ui/key_get_st.hpp"
#include "input_ui/key_pad.hpp"
#include "platform/audio/audio.hpp"
#include "sound/sound.hpp"

namespace grotto::testing {

// The key rings, their indexes and the sound list are static and outlive a test, so they are
// emptied before key_pad and key_get_st start. set_up() precedes folders() and steps(), which
// write to the characters and draw through pt.
TurnFixture::TurnFixture() {
  platform::audio().open(platform::AudioOutput::loopback);
  sound::sound_cach_list.clear();
  key_get_st::key_fle_list = key_get_st::empty_ring();
  key_get_st::key_fle_index = 0;
  key_pad::nyuryoku_log = std::vector<key_pad::pad_naiyou>(key_pad::roop_list);
  key_pad::now_iti = 0;
  key_get_groval::key_type_string.clear();
  key_get_groval::move_key.clear();
  key_get_groval::key_set();
  key_pad::start();
  key_get_st::start();
  battele_sousa::stutas_print_for_tests = nullptr;
  set_up();
  folders(0, {{{1, 0}, {1, 0}}, {{1, 0}}});
  folders(1, {{{1, 0}}, {{1, 0}}});
  steps(2);
}

// The frame after the cancels lets waiting tasks run to their end while the turn still exists;
// only then is it released.
TurnFixture::~TurnFixture() {
  g::tsk_con.cancel();
  // The card help waits on its own source.
  if (g::sub_con_dic.contains("カードヘルプCON")) g::sub_con_cancel("カードヘルプCON");
  frame();
  turn.reset();
  battele_sousa::stutas_print_for_tests = nullptr;
  // The phone flag and the speed are static too, so a test that changed them would otherwise pass
  // them on to the next.
  d::andoro_flag = 0;
  sub::kasoku = 1;
  // The sound objects are destroyed while their records still exist; clearing the list first would
  // lose the way to them.
  for (auto& [name, rec] : sound::sound_cach_list) rec.sound_obj.destroy();
  sound::sound_cach_list.clear();
  platform::audio().close();
}

// Replaces all folders of one side. card_iti restarts at 0 in each folder and every card gets the
// same id, so {{1, 0}, {0, 0}} makes card 0 with one copy and card 1 with none.
void TurnFixture::folders(int zinei, const std::vector<folder_spec>& specs,
                          const std::string& card_name) {
  cls::battele::chara& c = chara(zinei);
  c.folder.clear();
  const int id = db::db_name_iti("カード", card_name, 0);
  for (const folder_spec& spec : specs) {
    cls::battele::chara::foloder_data f;
    f.card_data_list.emplace();
    int i = 0;
    for (auto [maisu, brk] : spec) {
      cls::battele::chara::foloder_data::card_data card;
      card.card_OOMOTO_DB_id = id;
      card.card_iti = i++;
      card.card_maisu = maisu;
      card.card_break_flag = brk;
      f.card_data_list->push_back(card);
    }
    c.folder.push_back(std::move(f));
  }
}

// Empties all steps of both sides. Missing corrections become 0 and surplus ones are dropped: with
// two steps, {5} gives {5, 0} and {1, 2, 3} gives {1, 2}.
void TurnFixture::steps(int step_su, const std::vector<int>& hosei0,
                        const std::vector<int>& hosei1) {
  bt->step_su = step_su;
  for (int zinei : {0, 1}) {
    cls::battele::chara& c = chara(zinei);
    c.step_card.assign(static_cast<std::size_t>(step_su), {});
    const std::vector<int>& h = zinei == 0 ? hosei0 : hosei1;
    c.step_kihon_hosei.assign(static_cast<std::size_t>(step_su), 0);
    for (std::size_t i = 0; i < h.size() && i < c.step_kihon_hosei.size(); ++i) {
      c.step_kihon_hosei[i] = h[i];
    }
  }
  pt->step_card_print(chara(0), 1, 0, 0);
  pt->step_card_print(chara(1), 1, 1, 0);
}

void TurnFixture::start() {
  turn = std::make_shared<battele_sousa>();
  turn->bt = bt.get();
  task = turn->main();
  // Stops at the first running wait, at the task's end or after 60 frames, and reports no failure
  // itself.
  for (int i = 0; i < 60 && key_get_offered::running().empty() && !task.done(); ++i) frame();
  frame();
}

// Looks before each frame, so a result already offered costs none, and once more after the last
// frame.
bool TurnFixture::wait_for_result(const std::string& result, int limit) {
  for (int i = 0; i < limit; ++i) {
    if (offers(result)) return true;
    frame();
  }
  return offers(result);
}

// The input is set between begin_frame() and step(), so the step of this same frame sees it.
void TurnFixture::frame(const std::function<void(platform::InputState&)>& set) {
  rt.input.begin_frame();
  if (set) set(rt.input);
  rt.step();
  if (after_frame) after_frame();
}

void TurnFixture::frames(int n) {
  for (int i = 0; i < n; ++i) frame();
}

void TurnFixture::click_at(platform::Vec2 at, const char* button) {
  const float lift = d::andoro_flag > 0 ? 0.0f : 5.0f;  // the desktop build reads y 5 lower
  frame([&](platform::InputState& in) {
    // Points are given for a 1280 x 720 screen and scaled to the real one: on 640 x 360 the
    // desktop click at (640, 360) goes to (320, 182.5).
    in.set_pointer(at.x * static_cast<float>(in.screen_width()) / 1280,
                   (at.y + lift) * static_cast<float>(in.screen_height()) / 720);
    in.press(button);
  });
  // The release gets its own frame, so one whole step runs with the button down.
  frame([&](platform::InputState& in) { in.release(button); });
}

void TurnFixture::click(const std::string& pic_name, const char* button) {
  click_at(centre(pic_name), button);
}

void TurnFixture::hover(const std::string& pic_name) {
  const platform::Vec2 at = centre(pic_name);
  const float lift = d::andoro_flag > 0 ? 0.0f : 5.0f;
  frame([&](platform::InputState& in) {
    in.set_pointer(at.x * static_cast<float>(in.screen_width()) / 1280,
                   (at.y + lift) * static_cast<float>(in.screen_height()) / 720);
  });
}

void TurnFixture::click_result(const std::string& result, const char* button) {
  click(box_of(result), button);
}

// Only left-click results are searched, even if click_result presses another button. The first
// match wins and none gives an empty name, so wait for the result first. Without a * the whole
// text must match: position 1 does not find position 10.
std::string TurnFixture::box_of(const std::string& result) {
  const bool prefix = !result.empty() && result.back() == '*';
  const std::string head = prefix ? result.substr(0, result.size() - 1) : result;
  for (const auto& wait : key_get_offered::running()) {
    for (const auto& box : wait.boxes) {
      const std::string r = sub::GET_hensu_dic(*box, "左クリック", "");
      if (prefix ? r.rfind(head, 0) == 0 : r == head) return sub::GET_hensu_dic(*box, "配列NO", "");
    }
  }
  return "";
}

platform::Vec2 TurnFixture::centre(const std::string& pic_name) {
  const platform::Vec3 p = pic::get.zahyou(pic_name, 0, 0, 0, 0, 1);
  return {p.x, p.y};
}

// Places the first matching card of a folder of side 0. It ends only when that folder is offered
// again, so calls can follow each other.
void TurnFixture::place(int f) {
  const std::string folder = "フォルダ選択＿陣営0＿フォルダ位置" + std::to_string(f);
  const std::string card = "決定＿陣営0＿フォルダ位置" + std::to_string(f) + "*";
  click_result(folder);
  ASSERT_TRUE(wait_for_result(card));
  frames(10);
  click_result(card);
  frames(3);
  click_result("カード確定");
  frames(3);
  // The warning comes up only if the folder already fills another step; OK moves it here.
  if (offers("OK決定")) {
    click_result("OK決定");
    frames(3);
  }
  for (int i = 0; i < 300 && choosing(); ++i) frame();
  ASSERT_FALSE(choosing());
  ASSERT_TRUE(wait_for_result(folder));
}

// Commands stored per turn come first, then those still held by pt_bunki.
std::vector<std::string> TurnFixture::presentation_log() const {
  std::vector<std::string> out;
  for (const auto& [trun, commands] : bt->battele_ensyutu_log) {
    out.insert(out.end(), commands.begin(), commands.end());
  }
  out.insert(out.end(), bt->pt_bunki->ensyutu_log.begin(), bt->pt_bunki->ensyutu_log.end());
  return out;
}

// Also drops the 5 added to y in click_at and hover.
void TurnFixture::phone(bool on) { d::andoro_flag = on ? 1 : 0; }

// A channel without a record gives an empty path, not a failure.
std::string TurnFixture::se_on(const std::string& channel) {
  const sound::sound_cach* s = sound::sound_cach_list.find(channel);
  return s ? s->file_path : "";
}

}  // namespace grotto::testing
