#include "input_ui/str_input_nyuryoku_kanri_cls.hpp"

namespace grotto::str_input {

std::shared_ptr<InputFieldCustom> nyuryoku_kanri_cls::field() const {
  auto f = inputing.lock();
  // The field object outlives its box until the fields notice; a gone box means no field.
  return f && platform::scene().alive(f->box()) ? f : nullptr;
}

std::string nyuryoku_kanri_cls::get() const {
  if (kakutei_flag != 0) return kakutei_mozi;
  auto f = field();
  return f ? f->text() : std::string();
}

std::string nyuryoku_kanri_cls::get_now() const {
  auto f = field();
  if (!f) return {};
  const auto* t = platform::scene().get<platform::UiText>(f->text_component);
  return t ? t->text : std::string();
}

}  // namespace grotto::str_input
