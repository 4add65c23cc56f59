// Turns a click on its own node into an event with two arguments. This is how buttons talk to the
// programs. A click that bubbles up from a descendant raises nothing.
#pragma once

#include "ui/component_class.hpp"
#include "ui/node_props.hpp"

namespace lanchuan {

class c_handle_click : public ComponentClass<c_handle_click> {
 public:
  static constexpr std::string_view name = "c_handle_click";

  struct Props {
    std::optional<bool> 允许点击事件;
    OptionalText 事件名;
    Value 事件参数一, 事件参数二;
  };
  void write(const Props& props, Unset unset);

  void click(Node& tar) override;

  bool 允许点击事件 = false;
  OptionalText 事件名;
  Value 事件参数一, 事件参数二;
};

}  // namespace lanchuan
