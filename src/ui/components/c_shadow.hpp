// Gives its node a drop shadow. A property that is not set leaves that side of the shadow alone.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class c_shadow : public ComponentClass<c_shadow> {
 public:
  static constexpr std::string_view name = "c_shadow";

  struct Props {
    std::optional<double> 阴影偏移X, 阴影偏移Y;
    std::optional<double> 阴影透明度;
    std::optional<Color> 阴影风格;
  };
  void write(const Props& props, Unset unset);
  const Props& props() const { return props_; }

  void set_阴影偏移X(std::optional<double> offset);
  void set_阴影偏移Y(std::optional<double> offset);
  void set_阴影透明度(std::optional<double> alpha);
  void set_阴影风格(std::optional<Color> color);

  void init() override { write(props_, Unset::write); }

 private:
  Props props_;
};

}  // namespace lanchuan
