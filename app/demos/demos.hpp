#pragma once

// The demo registry: one small demo flow per subsystem, chosen with `grotto --demo NAME`. The
// chosen flow runs in place of the title flow, after the start-up chain.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/task.hpp"

namespace grotto::demos {

struct Demo {
  std::string name;
  std::string summary;  // one line for --help
  std::function<platform::Task<void>()> flow;
};

// Registers a demo; a later registration of the same name replaces the earlier one.
void add(Demo demo);
// The demo of that name, or nullptr.
const Demo* find(std::string_view name);
const std::vector<Demo>& all();

// Registers every demo of this build (each subsystem adds its line in demos.cpp).
void register_all();

// Whether nobody can give the demo input any more, so that its end ends the run: a headless run
// without --frames whose scripted input, if any, is spent. app/main.cpp sets it; unset, never.
inline std::function<bool()> input_spent;
bool no_more_input();
// The end of a demo that shows its last screen: windowed (or while input can still come) a frame
// at a time for ever; once no input can come it returns, and the run quits with status 0.
platform::Task<void> hold_last_screen();

// The drawing layer: sprites, frames, fills, masks, Japanese text with outline and a camera view
// shown in a raw image.
platform::Task<void> render_demo();

// The picture layer: sprites on layers, the blank for a missing file, an image, a sprite sheet's
// cells, a bar and an input box, with pivot points and sizes in the debug log.
platform::Task<void> picture_core_demo();

// The input core: three overlapping click boxes (hover, clicks by priority), the wheel, a held
// key that repeats, a right click that ends it; each result shown and logged as "結果" + result.
platform::Task<void> input_demo();

// The text-input dialog over a filtered field: typing with a caret, decide and cancel.
platform::Task<void> text_input_demo();

// The timed changes: moves facing their travel, scale, card turning, tint, fade, mirror, a
// delayed deletion and a newer move taking over an older one.
platform::Task<void> picture_motion_demo();

// The gauges and captions: the music volume gauge, a switch, the colour picker, a time bar, a
// two-page telop over a curtain and hover help.
platform::Task<void> widgets_demo();

// The animation engine: box buttons answering clicks with a clipped effect, a blinking cursor, a
// bobbing bracket, a looping effect and a delayed one.
platform::Task<void> anime_demo();

// The screen effects and special text: a curtain in and out, speed lines that become a curtain
// and leave, a blue flash, a count-up, a card text with icons printed character by character and
// digit strings with outlines.
platform::Task<void> effects_demo();

// The placement and drawing primitives: frames of every type, labels of both sizes with outline
// and shadow, click boxes in the test colour, gauges, a group re-applied at its moved parent, a
// masked name plate, the five radial fills, a re-layered and a re-pivoted picture.
platform::Task<void> picture_layout_demo();

// The composite characters: a character that blinks, sways and swings its arms, smiles and stops
// smiling, and plays an attack motion.
platform::Task<void> chara_demo();

// The choice lists: a paged list with title, description, arrows, counter and a disabled item;
// a 2 x 2 grid; a yes/no question over the veil; the pointer menu; the template menu.
platform::Task<void> choice_demo();

// Cameras and captures: a masked view framing moving boxes, a copy of a group, after-images, a
// shake, the cancel button and a 50 % screen photo at frame 90 into the data folder.
platform::Task<void> camera_demo();

// The text windows: the message window with name plates and voices, the backlog, a warning
// pop-up, a title frame and the standalone message window.
platform::Task<void> text_demo();

// The notice of the phone build before the title: two tap icons with their line glide together,
// stay, and the curtain falls; then the title.
platform::Task<void> andoro_demo();

// The illustration gallery over the data folder's global record and its picture viewer, opened
// again after it closes.
platform::Task<void> gallery_demo();

// The message window's system menu over a background; a loaded slot is played, then the message
// comes back.
platform::Task<void> system_menu_demo();

// The scenario option screen over a background with music: opened with the base set live, then
// with the scenario set live, again and again; the keys and the music's volume logged.
platform::Task<void> scenario_options_demo();

// The list save and load screen: save mode over a scene text, then load mode, the loaded slot's
// text logged, again and again.
platform::Task<void> list_save_demo();

// The older title menu; its quit ends the run.
platform::Task<void> title_menu_demo();

// The QR exchange: the demo record written as a character QR file, shown with its values, written
// again (a second default name), the folder listed and every file read back into the log.
platform::Task<void> qr_demo();

// The QR camera screen over the camera of --camera-frames: the frames behind a cross-hair, the
// text in view logged, the close button.
platform::Task<void> qr_camera_demo();
// The template list screen: its three samples framed on one row, the cursor frame following the
// pointer, a decision written to the debug log, a right click closing it.
platform::Task<void> hinagata_demo();
platform::Task<void> sort_menu_demo();
platform::Task<void> card_list_demo();

// The template file chooser over a demo tree it lays in "play_data/": folders first, pages of
// ten, sorts by name and by time both ways, a folder opened and left by the path row.
platform::Task<void> file_chooser_demo();

// The staff credits roll to its end, then the curtain it leaves taken down and a closing line.
platform::Task<void> credits_demo();

// The title's battle test over and over: the choice of pairings, the set-up written to the debug
// log by the battle.
platform::Task<void> battle_test_demo();

// The battle's status screen over a staged battle of 魔族 and 剣士: side 0's folder skills, then
// side 1's status conditions on two pages.
platform::Task<void> battle_status_demo();

// The battle's animation test: 魔族's attack motion raised and swung between key waits, with the
// two snapshots of the character in the data folder.
platform::Task<void> anime_test_demo();

// The cave hub over and over on a demo record (main cave, turn 2, gauges 37 and 99, the maid's
// remarks unlocked with one unheard); each outcome to the debug log.
platform::Task<void> hub_demo();
// The tutorial pages of "02カード" over and over, a closing line between the showings.
platform::Task<void> tyuto_demo();

}  // namespace grotto::demos
