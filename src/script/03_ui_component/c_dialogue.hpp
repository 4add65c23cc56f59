// The dialogue screen's component. A click completes the page that is being typed, ends one that
// is complete, or picks an option.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_dialogue : public ComponentClass<c_dialogue> {
 public:
  static constexpr std::string_view name = "c_dialogue";

  void init() override;
  void update() override;
  void click(Node& tar) override;
  void rollOver(Node& tar) override { highlight(tar, 128); }
  void rollOut(Node& tar) override { highlight(tar, 0); }

  NodeRef 背景, 姓名, 对白, 头像, 选项组, 选项模板, 选项组content, 等待;

 private:
  void highlight(Node& row, double alpha) const;
};

// Opens the screen if need be.
c_dialogue& dialogue_screen();

}  // namespace lanchuan
