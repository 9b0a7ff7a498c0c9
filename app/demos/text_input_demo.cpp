// The text-input dialog: a field for names of letters, digits, "/" and "～" (other characters are
// dropped as they are typed); Return or the decide button keeps the text, Escape or the cancel
// button brings the last kept text back. Each closed dialog logs its text and opens again with it.
// Below it a multi-line memo field wraps its long lines at its width; a click puts the caret on
// the wrapped line clicked, and the arrows follow the lines as shown.
#include <memory>
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "core/uni_col.hpp"
#include "input_ui/str_input.hpp"
#include "platform/render/scene.hpp"
#include "platform/render/text.hpp"

namespace grotto::demos {

namespace {

using platform::Node;
using platform::Scene;

constexpr const char* labels_name = "text_input labels";
constexpr const char* dialog_name = "文字入力デモ";
constexpr const char* memo_name = "文字入力デモ_メモ";
constexpr const char* memo_text =
    "長い行は欄の幅で折り返します　クリックした所にカーソルが入り　上下の矢印は折り返した行を"
    "たどります";  // "、" and "。" are characters the game reserves: the field drops them

Node label(Scene& sc, Node canvas, const std::string& text, float y, int size) {
  Node n = sc.create("label", canvas);
  sc.set_local_position(n, {640, y, 0});
  sc.set_rect_size(n, {1200, 40});
  auto* t = sc.add<platform::UiText>(n);
  t->text = text;
  t->font_size = size;
  t->alignment = platform::TextAnchor::middle_center;
  return n;
}

}  // namespace

platform::Task<void> text_input_demo() {
  d::debag_flag = 1;  // the results go to the debug log
  Scene& sc = platform::scene();
  // A soft reset starts the demo again: drop what an earlier run left.
  sc.destroy(sc.find_root(labels_name));
  Node canvas = sc.create(labels_name);
  sc.set_local_position(canvas, {0, 0, -10});
  sc.add<platform::Canvas>(canvas);
  label(sc, canvas, "英字・数字・「/」「～」だけが残ります（「-」や空白は消えます）", 620, 24);
  label(sc, canvas, "Return・F1・End・決定: 決定　　Escape・キャンセル: 元に戻す", 580, 20);
  label(sc, canvas, "メモ（複数行）", 322, 20);
  Node result = label(sc, canvas, "", 160, 28);

  // The memo: three lines of 560, its top centre under the dialog; made before the dialog, whose
  // field then takes the focus.
  auto memo = std::make_shared<str_input::nyuryoku_kanri_cls>();
  memo->kaigyo_OK_flag = 1;
  memo->mozi_su = 200;
  memo->size_x = 560;
  memo->size_y = 3 * platform::text_line_height(20) + 14;  // the text rect is 13 less
  memo->pivot = 5;
  memo->hyouzi_x = 640;
  memo->hyouzi_y = 305;
  uni_col::main(str_input::nyuryoku(memo_name, memo_text, 100, memo));

  std::string text = "grotto";
  while (true) {
    auto k = std::make_shared<str_input::nyuryoku_kanri_cls>();
    k->nyuryoku_type = 3;
    k->ENTER_END_FLAG = 1;
    k->mozi_su = 16;
    k->hyouzi_x = 640;
    k->hyouzi_y = 400;
    co_await str_input::nyuryoku_kani(dialog_name, text, 100, k, "名前を入力");
    text = k->get();
    d::b("入力結果「" + text + "」");
    if (auto* t = sc.get<platform::UiText>(result)) t->text = "入力結果：" + text;
  }
}

}  // namespace grotto::demos
