#include "picture/str_input_InputFieldCustom.hpp"

#include <map>
#include <utility>

namespace grotto::str_input {

namespace {

using Key = std::pair<std::uint32_t, std::uint32_t>;

std::map<Key, InputFieldCustom>& fields() {
  static std::map<Key, InputFieldCustom> table;
  return table;
}

}  // namespace

void InputFieldCustom::set_text(std::string text) {
  text_ = std::move(text);
  if (auto* t = platform::scene().get<platform::UiText>(textComponent)) t->text = text_;
}

InputFieldCustom* InputFieldCustom::add(platform::Node node) {
  platform::Scene& sc = platform::scene();
  if (!sc.alive(node)) return nullptr;
  // Fields of destroyed nodes go when a new one is added.
  std::erase_if(fields(), [&](const auto& item) {
    return !sc.alive(platform::Node{item.first.first, item.first.second});
  });
  return &fields()[{node.slot, node.generation}];
}

InputFieldCustom* InputFieldCustom::get(platform::Node node) {
  if (!platform::scene().alive(node)) return nullptr;
  auto it = fields().find({node.slot, node.generation});
  return it == fields().end() ? nullptr : &it->second;
}

}  // namespace grotto::str_input
