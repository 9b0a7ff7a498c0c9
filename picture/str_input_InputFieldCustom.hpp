#pragma once

// The system's own text-input field: the platform field that puts the caret at the end of its
// text when it is activated, and again when it is clicked after it lost the focus.

#include <memory>

#include "platform/render/scene.hpp"
#include "platform/widgets/text_field.hpp"

namespace grotto::str_input {

class InputFieldCustom : public platform::TextField {
 public:
  using platform::TextField::TextField;

  // Set by ActivateInputField: the next late update moves the caret to the end.
  bool Focused = false;
  // Set when the field lost the focus: the next click moves the caret to the end.
  bool Deactivated = false;

  // Sets Focused and asks for the focus.
  void ActivateInputField();
  // The caret to the end of the text; with shift the selection is extended to it.
  void MoveTextEnd(bool shift) { move_text_end(shift); }
  // Sets Deactivated, deactivates the field, then the platform's handling.
  void OnDeselect();
  // With Deactivated set: the caret to the end (selection extended) and Deactivated cleared;
  // then the platform's handling (which asks for the focus).
  void OnPointerClick();

  // The field system's events.
  void activate() override { ActivateInputField(); }
  void late_update() override;
  void on_deselect() override { OnDeselect(); }
  void on_pointer_click() override { OnPointerClick(); }

  // The field on a node (made when missing; nullptr for a dead node).
  static InputFieldCustom* add(platform::Node node);
  // The field on a node; nullptr when it has none or it is another kind of field.
  static InputFieldCustom* get(platform::Node node);
  // The same, shared: a holder sees the field go with its node.
  static std::shared_ptr<InputFieldCustom> share(platform::Node node);
};

}  // namespace grotto::str_input
