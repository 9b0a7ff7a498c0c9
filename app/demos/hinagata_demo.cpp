// The template list screen's demo: its three sample entries framed on one row (the long one
// squeezed into its frame); hovering an entry moves the cursor frame there, a click writes the
// decision to the debug log ("くりっく！:" + text + "  ID:" + id), a right click closes the list.
// Its scripted input is app/demos/hinagata.txt.
#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/wait.hpp"
#include "flow/hinagata.hpp"
#include "picture/pic.hpp"
#include "picture/picture.hpp"

namespace grotto::demos {

namespace {

constexpr const char* caption = "hinagata_caption";

void show(const std::string& text) {
  picture::text_print(caption, text, 5);
  pic::idou(caption, 640, 680, 0, 0, 0);
  d::b("ひな形：" + text);
}

}  // namespace

platform::Task<void> hinagata_demo() {
  show("重ねるとカーソル、クリックで決定（ログ）、右クリックで閉じる");
  {
    hinagata screen;
    co_await screen.main();
  }
  show("閉じました");
  co_await hold_last_screen();
}

}  // namespace grotto::demos
