// Programs and handlers by name: the registries, `GF::call`, and call specs.
// Game code declares and calls them through the typed declarations of program.hpp.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "framework/calls/frames.hpp"
#include "platform/value/convert.hpp"

namespace lanchuan {

// A registered program, handler or action.
struct Routine {
  FrameKind kind = FrameKind::program;
  std::string name;
  std::vector<std::string_view> parameters;
  std::source_location defined_at;
  std::function<Value(Args)> body;

  // Runs the body inside a frame.
  Value run(Args arguments, std::source_location called_from) const;
};
using RoutineRef = std::shared_ptr<const Routine>;

struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};
template <class T>
using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

class Registry {
 public:
  explicit Registry(FrameKind kind) : kind_(kind) {}

  // Replaces a routine of the same name. The parameters' texts must outlive the game.
  void add(std::string_view name, std::function<Value(Args)> body,
           std::vector<std::string_view> parameters = {},
           CallSite defined_at = std::source_location::current());
  // Null if there is none.
  RoutineRef find(std::string_view name) const;
  const ByName<RoutineRef>& all() const { return routines_; }

 private:
  FrameKind kind_;
  ByName<RoutineRef> routines_;
};

// A first argument that also notes where the call stands, for functions whose further arguments
// leave no room for a defaulted last one.
template <class T>
struct At {
  template <std::convertible_to<T> From>
  At(const From& given, CallSite from = std::source_location::current())
      : value(given), where(from) {}
  T value;
  CallSite where;
};

template <class... A>
std::array<Value, sizeof...(A)> as_values(const A&... arguments) {
  return {Value(arguments)...};
}

// A call spec: the name, then the arguments, with their count in the field `n`.
TableRef make_fargo(std::string_view name, Args arguments = {});

// The name and the stored arguments of a call spec, its lazy references resolved. The spec itself
// is left as it is.
ValueList resolve_fargo(const Table& spec);

namespace GF {

Registry& api();
Registry& notify();

// Runs the program of that name and then, always, its handler; answers the program's result.
// `callee` is a name, a function or a call spec.
Value call_with(const Value& callee, Args arguments,
                CallSite from = std::source_location::current());
Value call_named(std::string_view name, Args arguments, CallSite from);
template <class... A>
Value call(At<Value> callee, const A&... arguments) {
  return call_with(callee.value, std::span<const Value>(as_values(arguments...)), callee.where);
}

// Runs only the handler of that name, if there is one.
Value noti_call(std::string_view name, Args arguments = {},
                CallSite from = std::source_location::current());

// While it names a file, every handler call made in the program tick is traced there.
std::optional<std::string>& noti_file();

// The name and parameters of the spec's program, for an editor; empty if there is no such program.
std::string getFuncTips(const Value& spec);

}  // namespace GF
}  // namespace lanchuan
