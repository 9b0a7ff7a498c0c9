#pragma once

// The settings and handle of one text-input field: made by the caller, filled further by the
// field's flow (str_input::nyuryoku) and read back with get.

#include <memory>
#include <string>

#include "picture/str_input_InputFieldCustom.hpp"

namespace grotto::str_input {

class nyuryoku_kanri_cls {
 public:
  // The field of the open picture (set by nyuryoku); it expires with the picture.
  std::weak_ptr<InputFieldCustom> inputing;
  // Non-zero: input is frozen; every frame the field gets the last accepted text back.
  int nyuryoku_itizi_teisi_flag = 0;
  // 1 whole numbers, 2 letters and digits, 3 standard filtered to ASCII letters, digits, "/" and
  // "～", 4 standard with "\" turned into "/", others standard.
  int nyuryoku_type = 0;
  int pivot = 1;  // pivot number of the field picture
  float hyouzi_x = 0, hyouzi_y = 0;
  float size_x = 0;   // below 1: automatic
  float size_y = 35;  // negative: automatic (35)
  int mozi_su = 20;   // character limit
  std::string pic_name;
  std::string ID_name;  // the field picture's instance name
  int kaigyo_OK_flag = 0;
  int ENTER_END_FLAG = 0;  // above 0: Return and KeypadEnter decide the dialog

  // The text accepted last (typed and filtered), kept by the field's flow.
  std::string saigo_mozi;
  // Set when the dialog closes: its final text, which get answers from then on, since the field
  // goes with the dialog's pictures.
  int kakutei_flag = 0;
  std::string kakutei_mozi;

  // The field's current text; after the dialog closed, its final text; empty when no field is
  // open.
  std::string get() const;
  // The text the field's text component shows (empty when no field is open).
  std::string get_now() const;
  // The open field, or nullptr once its picture is gone.
  std::shared_ptr<InputFieldCustom> field() const;
};

}  // namespace grotto::str_input
