#pragma once

// Stand-in: the system's own text-input field component, until the platform text field lands.
// It holds the text and shows it in its text component; typing comes with the real field.

#include <string>

#include "platform/render/scene.hpp"

namespace grotto::str_input {

class InputFieldCustom {
 public:
  enum class LineType { SingleLine, MultiLineSubmit, MultiLineNewline };

  platform::Node textComponent;  // the node whose UiText shows the text
  LineType lineType = LineType::SingleLine;

  const std::string& text() const { return text_; }
  // Stores the text and shows it in the text component.
  void set_text(std::string text);

  // The field on a node (added when missing); nullptr when the node is gone.
  static InputFieldCustom* add(platform::Node node);
  // The field on a node; nullptr when it has none.
  static InputFieldCustom* get(platform::Node node);

 private:
  std::string text_;
};

}  // namespace grotto::str_input
