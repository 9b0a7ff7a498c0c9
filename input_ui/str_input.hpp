#pragma once

// Typed text entry: one input field as a named picture whose typing is filtered every frame
// (nyuryoku), and a small dialog around such a field with a title and decide and cancel buttons
// (nyuryoku_kani). The caller makes the settings record and reads the text back from it.
//
// Layer: input_ui/ (grotto_input_ui), the home of str_input. Its other pieces:
// input_ui/str_input_nyuryoku_kanri_cls.hpp (the settings record), input_ui/str_input_links.hpp
// (the services the dialog reaches), picture/str_input_InputFieldCustom.hpp (the system's field,
// which the picture layer's input box carries).

#include <memory>
#include <string>

#include "input_ui/str_input_nyuryoku_kanri_cls.hpp"
#include "platform/render/math.hpp"
#include "platform/runtime/task.hpp"

namespace grotto::str_input {

// Opens the input field picture `pic_name` on `layer_no` and filters what is typed, frame after
// frame, until the picture is deleted.
platform::Task<void> nyuryoku(std::string pic_name, std::string syoki_mozi, int layer_no,
                              std::shared_ptr<nyuryoku_kanri_cls> kanri_cls);
// Runs the dialog (pictures from pic_name_kihon on layers from layer_no_kihon) until it is
// decided (its button, F1, End; Return and KeypadEnter with ENTER_END_FLAG) or cancelled (its
// button, Escape: the initial text comes back). The text is then read with kanri_cls->get().
platform::Task<void> nyuryoku_kani(std::string pic_name_kihon, std::string syoki_mozi,
                                   int layer_no_kihon,
                                   std::shared_ptr<nyuryoku_kanri_cls> kanri_cls,
                                   std::string titile_mozi);
// The field's size: size_x, or (10.5 for types 1 and 2, else 20.5) x (mozi_su + 2, or 22 when
// mozi_su is 0 or less) when size_x is below 1; size_y, or 35 (also written back) when negative.
platform::Vec2 zidou_waku_size(nyuryoku_kanri_cls& kanri_cls);

}  // namespace grotto::str_input
