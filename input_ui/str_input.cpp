/*
 * Opens a text field as a picture and corrects its content frame by frame, and wraps such a field
 * in a dialog of frames, labels and click areas. The dialog starts the field's flow beside its own
 * key loop and shares the settings record with it: the flow writes the accepted text there, and
 * the dialog takes it from there when it closes. Deleting the field's picture is what ends the
 * flow, so no stop signal passes between the two.
 */
#include "input_ui/str_input.hpp"

#include <algorithm>
#include <vector>

#include "core/str.hpp"
#include "core/sub.hpp"
#include "core/uni_col.hpp"
#include "core/wait.hpp"
#include "input_ui/str_input_links.hpp"
#include "picture/dorrow.hpp"
#include "picture/pic.hpp"
#include "picture/pic_get.hpp"
#include "picture/picture.hpp"

namespace grotto::str_input {

namespace {

// Types 3 and 4 get the standard field, because their limits are applied to the text afterwards,
// in filtered.
platform::ContentType content_type(int nyuryoku_type) {
  switch (nyuryoku_type) {
    case 1:
      return platform::ContentType::integer_number;
    case 2:
      return platform::ContentType::alphanumeric;
    default:
      return platform::ContentType::standard;
  }
}

// What the field keeps of a changed text: the type's filter, then without the characters the
// game reserves (line breaks kept only in a multi-line field).
std::string filtered(const nyuryoku_kanri_cls& k, std::string text) {
  if (k.nyuryoku_type == 3) text = str::tikan_re(text, "[^A-Za-z0-9/～]", "");
  if (k.nyuryoku_type == 4) str::tikan_true(text, "\\", "/");
  return str::err_mozi(text, k.kaigyo_OK_flag == 1 ? 1 : 0, 0);
}

// The record's final text when the dialog closes: the field's text as the field's flow would
// accept it (a key typed in the closing frame may not have been filtered yet).
void keep_final_text(nyuryoku_kanri_cls& k) {
  // The last accepted text stays the answer when the field is already gone or input is frozen.
  std::string text = k.saigo_mozi;
  if (auto f = k.field()) {
    if (k.nyuryoku_itizi_teisi_flag == 0 && f->text() != k.saigo_mozi)
      text = filtered(k, f->text());
  }
  k.kakutei_mozi = text;
  k.kakutei_flag = 1;
}

pic_get get;

}  // namespace

platform::Vec2 zidou_waku_size(nyuryoku_kanri_cls& k) {
  float x = k.size_x;
  if (x < 1) {
    // With mozi_su 20 the width is 20.5 x 22 = 451, or 231 for types 1 and 2. A mozi_su of 0 or
    // less gives the same widths.
    float per = k.nyuryoku_type == 1 || k.nyuryoku_type == 2 ? 10.5f : 20.5f;
    x = per * static_cast<float>(k.mozi_su <= 0 ? 22 : k.mozi_su + 2);
  }
  // The height is written back but the width is only returned. A height of 0 is kept, as only a
  // negative one means automatic.
  if (k.size_y < 0) k.size_y = 35;
  return {x, k.size_y};
}

platform::Task<void> nyuryoku(std::string pic_name, std::string syoki_mozi, int layer_no,
                              std::shared_ptr<nyuryoku_kanri_cls> k) {
  // A record can be used again: with the closed state reset, get() asks the new field instead of
  // giving the earlier result.
  k->kakutei_flag = 0;
  k->kakutei_mozi.clear();
  platform::Vec2 size = zidou_waku_size(*k);
  // Zero is passed on as it stands; only a negative count becomes 20.
  int mozi_su = k->mozi_su < 0 ? 20 : k->mozi_su;
  picture::print_nyuryoku(pic_name, layer_no, mozi_su, size, k->kaigyo_OK_flag);
  pic::pivot(pic_name, k->pivot);
  links::pic::idou(pic_name, k->hyouzi_x, k->hyouzi_y, 0, 0, 0);

  const picture::pic_cach* e = picture::pic_cach_list.find(pic_name);
  std::shared_ptr<InputFieldCustom> field =
      e ? InputFieldCustom::share(e->pic_obj_childe) : nullptr;
  if (!field) co_return;
  k->pic_name = pic_name;
  k->ID_name = e->ID_name;
  k->inputing = field;

  field->content_type = content_type(k->nyuryoku_type);
  field->set_text(syoki_mozi);
  field->ActivateInputField();
  field->character_limit = mozi_su;
  // Read back from the field rather than copied from syoki_mozi, so that a change made by the
  // field itself does not look like typing in the first frame.
  k->saigo_mozi = field->text();
  field.reset();  // the field goes with its picture; the record's handle sees that

  while (true) {
    co_await wait::f();
    // The ID is checked along with the name, so that a later picture opened under the same name is
    // not taken for this one.
    if (!links::pic::chk(k->pic_name, k->ID_name)) break;
    auto f = k->field();
    if (!f) break;
    if (k->nyuryoku_itizi_teisi_flag != 0) {
      f->set_text(k->saigo_mozi);
      continue;
    }
    if (f->text() == k->saigo_mozi) continue;
    f->set_text(filtered(*k, f->text()));
    // Holds what the field really took, so the comparison in the next frame finds no difference
    // until something is typed.
    k->saigo_mozi = f->text();
  }
}

platform::Task<void> nyuryoku_kani(std::string B, std::string syoki_mozi, int L,
                                   std::shared_ptr<nyuryoku_kanri_cls> k, std::string titile_mozi) {
  namespace lk = links;
  std::vector<std::string> names;
  // Records a picture name for deletion and hands it back. A picture created without going through
  // here would stay on screen after close.
  auto add = [&](const std::string& name) {
    names.push_back(name);
    return name;
  };
  auto frame = [&](const std::string& name, int layer, int pivot, platform::Vec2 at,
                   platform::Vec2 size) {
    lk::waku::waku_print(add(name), layer, 1);
    pic::pivot(name, pivot);
    lk::pic::idou(name, at.x, at.y, 0, 0, 0);
    lk::pic::size(name, size.x, size.y, 0, 0);
  };

  platform::Vec2 size = zidou_waku_size(*k);
  // The computed size is stored, so nyuryoku arrives at the same one when it calls zidou_waku_size
  // again. An automatic width is thereby fixed in the record.
  k->size_x = size.x;
  k->size_y = size.y;
  k->kakutei_flag = 0;
  // Until here the record's position means the middle of the dialog. It is copied now because the
  // field's own position replaces it further down.
  platform::Vec2 centre{k->hyouzi_x, k->hyouzi_y};

  std::string back = B + "はいけい" + "hai";
  // A field of 451 x 35 gets a frame of 491 x 115; a field narrower than 200 gets a frame 240
  // wide.
  frame(back, L, 0, centre, {std::max(size.x, 200.0f) + 40, size.y + 80});
  platform::Vec3 T = get.zahyou(back, 5, 0, 0, 0, 0);
  platform::Vec3 U = get.zahyou(back, 7, 0, 0, 0, 0);

  if (!titile_mozi.empty()) {
    std::string title = B + "＿たいとる" + "_文字";
    lk::waku::text_print(add(title), titile_mozi, L + 5, 0, 0);
    pic::pivot(title, 7);
    lk::pic::idou(title, T.x, T.y + 21.25f, 0, 0, 0);
    platform::Vec3 c = get.zahyou(title, 0, 0, 0, 0, 0);
    platform::Vec2 ts = get.size(title, 0, 1);
    // Made after the title text, because the frame takes its place and size from the measured
    // text, with 30 units added each way. Its layer keeps it below the text.
    frame(title + "_waku", L + 2, 0, {c.x, c.y}, {ts.x + 30, ts.y + 30});
  }

  // From here the record describes the field for nyuryoku. A caller that reuses the record for
  // another dialog must set the position again.
  k->pivot = 5;
  k->hyouzi_x = T.x;
  k->hyouzi_y = T.y - 20;
  std::string field_name = add(B + "入力");
  // Not awaited: this flow lasts as long as the field's picture, and the dialog has to go on to
  // its buttons and keys.
  uni_col::main(nyuryoku(field_name, syoki_mozi, L + 3, k));

  sub::click_box_table boxes;
  // Builds one button from three pictures: a frame on L + 2, a label on L + 5 and a click area on
  // L + 6 with the frame's measured size. The result string must match one that the key loop
  // compares with.
  auto button = [&](int no, const std::string& label_title, const std::string& prefix, int pivot,
                    platform::Vec2 at, const std::string& result) {
    std::string waku = prefix + "_文字_waku";
    frame(waku, L + 2, pivot, at, {100, 40});
    platform::Vec3 c = get.zahyou(waku, 0, 0, 0, 0, 0);
    std::string label = add(prefix + "_文字");
    lk::waku::text_print(label, lk::mz::text(label_title), L + 5, 1, 0);
    pic::pivot(label, 0);
    lk::pic::idou(label, c.x, c.y, 0, 0, 0);
    // A label wider than its button is narrowed to fit inside the frame's border.
    lk::pic::size(label, get.mozi_tyousei_size(label, 100 - 20, -1, 1).x, 100, 0, 0);
    lk::dorrow::dorrow_set area;
    area.pivot = 0;
    area.x = c.x;
    area.y = c.y;
    platform::Vec2 ws = get.size(waku, 0, 1);
    area.size_x = ws.x;
    area.size_y = ws.y;
    std::string click = add(prefix + "_クリック");
    lk::dorrow::pic_box(click, area, L + 6, 0);
    auto box = std::make_shared<sub::str_dic>();
    (*box)["配列NO"] = click;
    (*box)["優先順位"] = "0";
    (*box)["左クリック"] = result;
    (*box)["右クリック"] = "";
    (*box)["マウス重ね"] = "";
    (*box)["ID"] = "";
    boxes[no] = box;
  };
  button(0, "汎用_決定", B + "＿決定", 3, {U.x - 10, U.y + 20}, "決定終了");
  button(1, "汎用_キャンセル", B + "＿キャンセル", 4, {U.x + 10, U.y + 20}, "キャンセル終了");

  sub::click_box_table table;
  sub::dic_click_oya_copy(table, boxes);
  lk::key_get wait = lk::key_get::key(0);
  // The text has to be taken before the pictures are deleted, since the field goes with them.
  auto close = [&] {
    keep_final_text(*k);
    for (const std::string& name : names) pic::del(name);
  };
  while (true) {
    // The keys are set up anew on each pass, so a change of ENTER_END_FLAG counts from the next
    // wait.
    wait.get_key_type(0);
    wait.add("Escape", "キャンセル終了");
    wait.add("F1", "決定終了");
    wait.add("End", "決定終了");
    if (k->ENTER_END_FLAG > 0) {
      wait.add("Return", "決定終了");
      wait.add("KeypadEnter", "決定終了");
    }
    co_await wait.get(table);
    wait.mausu_gasane_out_list = {};
    if (wait.key_kekka == "決定終了") {
      close();
      co_return;
    }
    if (wait.key_kekka == "キャンセル終了") {
      // Field and accepted text both go back to the start, so keep_final_text finds them equal and
      // stores the text without filtering it.
      if (auto f = k->field()) {
        f->set_text(syoki_mozi);
        k->saigo_mozi = f->text();
      }
      close();
      co_return;
    }
  }
}

}  // namespace grotto::str_input
