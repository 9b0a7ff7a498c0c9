// The text-input dialog: a field for names of letters, digits, "/" and "～" (other characters are
// dropped as they are typed); Return or the decide button keeps the text, Escape or the cancel
// button brings the last kept text back. Each closed dialog logs its text and opens again with it.
#include <memory>
#include <string>

#include "app/demos/demos.hpp"
#include "core/d.hpp"
#include "input_ui/str_input.hpp"
#include "platform/render/scene.hpp"

namespace grotto::demos {

namespace {

using platform::Node;
using platform::Scene;

constexpr const char* labels_name = "text_input labels";
constexpr const char* dialog_name = "文字入力デモ";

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
  Node result = label(sc, canvas, "", 200, 28);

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
