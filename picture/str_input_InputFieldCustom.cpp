/*
 * Moves the caret by two one-shot flags: activation sets one that the next late update uses up,
 * and loss of focus sets one that the next click uses up.
 */
#include "picture/str_input_InputFieldCustom.hpp"

namespace grotto::str_input {

void InputFieldCustom::ActivateInputField() {
  Focused = true;
  // The qualified call reaches the platform's version; a plain activate() would come back here
  // through the override.
  platform::TextField::activate();
}

void InputFieldCustom::late_update() {
  // The platform's update runs first, so the caret move comes after it.
  platform::TextField::late_update();
  if (!Focused) return;
  MoveTextEnd(true);
  Focused = false;
}

void InputFieldCustom::OnDeselect() {
  Deactivated = true;
  deactivate();
  platform::TextField::on_deselect();
}

void InputFieldCustom::OnPointerClick() {
  if (Deactivated) {
    MoveTextEnd(true);
    Deactivated = false;
  }
  platform::TextField::on_pointer_click();
}

InputFieldCustom* InputFieldCustom::add(platform::Node node) {
  if (InputFieldCustom* f = get(node)) return f;
  return platform::text_fields().add<InputFieldCustom>(node);
}

InputFieldCustom* InputFieldCustom::get(platform::Node node) {
  return dynamic_cast<InputFieldCustom*>(platform::text_fields().find(node));
}

std::shared_ptr<InputFieldCustom> InputFieldCustom::share(platform::Node node) {
  return std::dynamic_pointer_cast<InputFieldCustom>(platform::text_fields().share(node));
}

}  // namespace grotto::str_input
