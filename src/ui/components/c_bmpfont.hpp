// Shows a number as one child for each digit and sign. In `v_bmpfont` other components line them
// up.
#pragma once

#include "ui/component_class.hpp"
#include "ui/node_props.hpp"

namespace lanchuan {

class c_bmpfont : public ComponentClass<c_bmpfont> {
 public:
  static constexpr std::string_view name = "c_bmpfont";

  struct Props {
    OptionalText text;
  };
  void write(const Props& props, Unset unset);

  const std::optional<std::string>& text() const { return text_; }
  // Replaces all the node's children. A text that is not a number leaves none.
  void set_text(OptionalText text);

  // Nothing for any character but a digit or a sign.
  static std::optional<ResourceId> num2image(char character);

 private:
  std::optional<std::string> text_;
};

}  // namespace lanchuan
