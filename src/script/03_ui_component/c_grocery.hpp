// The shop's component. It reports the row that was clicked, or 0 for leaving, and decides nothing.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_grocery : public ComponentClass<c_grocery> {
 public:
  static constexpr std::string_view name = "c_grocery";

  void init() override;
  void click(Node& tar) override;
  void rollOver(Node& tar) override { light(tar, true); }
  void rollOut(Node& tar) override { light(tar, false); }

  NodeRef 背景, 列表, 列表content, 离开, 银两, 选项模板;

 private:
  void light(Node& tar, bool lit) const;
};

}  // namespace lanchuan
