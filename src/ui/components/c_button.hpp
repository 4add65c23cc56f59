// The component of the prefab `v_button`, as the game has it and as the common tree has it. They
// differ only in how they follow the pointer; see button.hpp for the rest.
#pragma once

#include <functional>

#include "ui/components/button.hpp"

namespace lanchuan {

class c_button : public ComponentClass<c_button, Button> {
 public:
  // Gives every button of the running game something to do on a click.
  using Click = std::function<void(c_button& button, Node& tar)>;
  static void set_click(Click operation);

  void click(Node& tar) override;
  void rollOver(Node& tar) override;
  void mouseUp(Node& tar) override;
};

namespace common {

// Looks pressed when the pointer enters with its button held.
class c_button : public ComponentClass<c_button, Button> {
 public:
  void init() override;
  void update() override;
  void rollOver(Node& tar) override;
  void rollOut(Node& tar) override;
  void mouseDown(Node& tar) override;
  void mouseUp(Node& tar) override;

  // 1 at a press, plus the roll-overs and less the roll-outs since. A release toggles only at 1:
  // when the press began here and the pointer is still here, or back.
  int down = 1;
};

}  // namespace common
}  // namespace lanchuan
