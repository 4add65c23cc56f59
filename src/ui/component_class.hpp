// The base of every component class.
//
//   class c_shadow : public ComponentClass<c_shadow> {
//    public:
//     static constexpr std::string_view name = "c_shadow";
//     // What a screen definition may set, in the order in which it is written.
//     struct Props { std::optional<double> 阴影偏移X, 阴影偏移Y; };
//     void write(const Props& props, Unset unset);
//     void set_阴影偏移X(std::optional<double> offset);
//   };
//
// A component is configured only through its setters, and a setter acts at every write, even of
// the same value. A copy of a node copies its components member by member and runs no `init`, so a
// component that is meant to be copied finds its node's children when it needs them.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

// What `write` does about a property that is not set: a new component's setters run for those too,
// while an override of a prefab's component leaves them as they are.
enum class Unset { write, skip };

// `Base` is for classes that share their code.
template <class Self, class Base = Component>
class ComponentClass : public Base {
 public:
  std::string_view type_name() const final { return Self::name; }
  ComponentRef clone() const final {
    return std::make_shared<Self>(static_cast<const Self&>(*this));
  }
};

}  // namespace lanchuan
