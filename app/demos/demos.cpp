/*
 * Keeps the demos in one list, which register_all fills through add and which find and all read.
 * The list starts empty, so registration has to run before a demo is looked up by name. Entries
 * are handed out by pointer or reference into the list itself, so a later add can change or
 * invalidate them. Apart from the list, no_more_input turns the input_spent hook into the stop
 * test that hold_last_screen polls once a frame.
 */
#include "app/demos/demos.hpp"

#include <algorithm>

#include "core/wait.hpp"

namespace grotto::demos {

namespace {
// The static is built on the first call, so add works however early it runs, even during another
// file's static initialisation.
std::vector<Demo>& registry() {
  static std::vector<Demo> demos;
  return demos;
}
}  // namespace

// Keeps names unique. A known name is overwritten in its own slot, so its position in all() stays;
// a new name goes to the end.
void add(Demo demo) {
  auto& list = registry();
  auto it =
      std::find_if(list.begin(), list.end(), [&](const Demo& d) { return d.name == demo.name; });
  // The search, which reads demo.name, is over by now, so demo can be moved from in either branch.
  if (it != list.end())
    *it = std::move(demo);
  else
    list.push_back(std::move(demo));
}

// The match is exact and case-sensitive. The pointer aims into the vector, so an add that makes it
// grow leaves the pointer dangling.
const Demo* find(std::string_view name) {
  for (const Demo& d : registry())
    if (d.name == name) return &d;
  return nullptr;
}

const std::vector<Demo>& all() {
  return registry();
}

// The first test guards the call, because calling an empty std::function throws; with no hook set
// the answer is false.
bool no_more_input() {
  return input_spent && input_spent();
}

// The test comes before the wait, so when input is already spent this returns without waiting a
// frame.
platform::Task<void> hold_last_screen() {
  while (!no_more_input()) co_await wait::f();
}

// Stores the flows without starting them; a demo begins only when its flow is called. The order
// here is the order of all(), and a second call replaces each entry in place instead of doubling
// the list.
void register_all() {
  add({"render", "sprites, frames, fills, masks, text with outline, a camera view", render_demo});
  add({"picture_core", "pictures on layers, the blank, an image, sheet cells, a bar, an input box",
       picture_core_demo});
  add({"input", "overlapping click boxes, hover, the wheel, a repeating key, right click ends",
       input_demo});
  add({"text_input", "the text-input dialog: a filtered field with caret, decide and cancel",
       text_input_demo});
  add({"picture_motion",
       "moves on a line and a curve, scale, card turn, tint, fade, mirror, delayed deletion",
       picture_motion_demo});
  add({"widgets", "volume gauge, switch, colour picker, time bar, telop over a curtain, hover help",
       widgets_demo});
  add({"picture_layout",
       "frames, labels, click boxes, gauges, a group, a masked name plate, radial fills, layers",
       picture_layout_demo});
  add({"anime",
       "click effects clipped to box buttons, idle cursors, a looping and a delayed effect",
       anime_demo});
  add({"effects",
       "curtains, speed lines, a flash, a count-up, special text printed by characters, digits",
       effects_demo});
  add({"camera",
       "a masked view framing moving boxes, a copy, after-images, a shake, the cancel button",
       camera_demo});
  add({"chara", "a composite character: blinking, swaying, swinging, smiling, one attack motion",
       chara_demo});
  add({"choice", "paged list, 2 x 2 grid, yes/no over the veil, pointer menu, template menu",
       choice_demo});
  add({"text", "message window, backlog, warning pop-up, title frame, standalone message",
       text_demo});
  add({"andoro", "the phone build's tap notice before the title, then the title", andoro_demo});
  add({"gallery", "the illustration gallery: thumbnails, locked ones dark, the picture viewer",
       gallery_demo});
  add({"system_menu", "a message whose right click opens the system menu; a load plays the slot",
       system_menu_demo});
  add({"scenario_options", "the scenario option screen, base set live, then the scenario set",
       scenario_options_demo});
  add({"list_save", "the list save screen in save mode, then in load mode", list_save_demo});
  add({"title_menu", "the older title menu: continue, start, options, quit", title_menu_demo});
  add({"qr", "a character written as a QR file, shown, written again, the folder read back",
       qr_demo});
  add({"qr_camera", "the QR scan screen over the --camera-frames camera, the text in view logged",
       qr_camera_demo});
  add({"card_list", "the card list: seven pages of cards, met ones face up, a panel, the full view",
       card_list_demo});
  add({"sort_menu", "the sort-key picker: four keys, an initial selection, the result logged",
       sort_menu_demo});
  add({"hinagata", "the template list: three framed entries, a hover cursor, decide, close",
       hinagata_demo});
  add({"file_chooser", "the file chooser over a demo tree: folders first, pages, sorts, path row",
       file_chooser_demo});
  add({"credits", "the staff credits roll: staff, two cast pages with moving characters, thanks",
       credits_demo});
  add({"battle_test", "the title's battle test: two pairings or the tutorial pair, set up, played",
       battle_test_demo});
  add({"battle_status", "the battle's status screen: side 0's skills, side 1's statuses on two pages",
       battle_status_demo});
  add({"anime_test", "the battle's animation test: an attack raised and swung, two snapshots",
       anime_test_demo});
  add({"hub", "the cave hub on a demo record: faces, gauges, confirm, pass, maid, side menu",
       hub_demo});
  add({"tyuto", "the tutorial pages of \"02カード\": buttons, keys and flicks, END", tyuto_demo});
}

}  // namespace grotto::demos
