// Actions: short animations and effects that run beside the programs, each in a coroutine of its
// own that starts at once, or inline in the caller.
//
//   DECLARE_ACTION(闪烁, void(NodeRef, double), "node", "ms");     in the module's header
//   GF::define(闪烁, blink);                                       in its load function
//   闪烁.run(node, 300);                                           starts it beside the caller
//   闪烁.call(node, 300);                                          runs it to its end
//
// A program and an action may bear the same name, so the game declares its actions in a namespace.
#pragma once

#include "framework/calls/program.hpp"
#include "framework/events/matching.hpp"

#define DECLARE_ACTION(name, signature, ...) \
  inline constexpr ::lanchuan::Action<signature> name { #name __VA_OPT__(, ) __VA_ARGS__ }

namespace lanchuan {

struct ActionHandle {
  std::string name;
  ValueList arguments;
  CoroutineRef co;  // null once the action has ended or was removed
  Value cb;         // the completion callback: the first function among the arguments
};
using ActionRef = std::shared_ptr<ActionHandle>;

// Adds the timer and action tick to the per-frame list.
void load_gfaction();

namespace GF {

Registry& act();

// Starts the action and runs it up to its first wait. `action` is a name, or a call spec that
// brings its own arguments; nothing gives null.
ActionRef RunAction(const Value& action, Args arguments = {},
                    CallSite from = std::source_location::current());

// Runs the action in the caller's coroutine, which its waits suspend.
Value CallAction(const Value& action, Args arguments = {},
                 CallSite from = std::source_location::current());

// Stops one action. Its callback runs unless it was waiting for time.
void RemoveAction(const ActionRef& handle);
// Stops the actions of that name that wait for time. Their callbacks run.
void RemoveAction(std::string_view name);

bool FindAction(std::string_view name);
std::optional<Coroutine::Status> action_status(const ActionHandle& handle);
// The running coroutine's handle if it runs an action, else null.
ActionRef running_co_is_action();

// Runs the step when the running action ends or is removed. Elsewhere it never runs.
void at_action_end(std::function<void()> step);

// The action context's own events. Its waits run no handlers and know no declarations.
void action_trigevent(std::string_view name, Args arguments = {},
                      CallSite from = std::source_location::current());
ValueList action_evinfo();
CaseRef action_case(int id, std::string_view name, Args patterns = {},
                    CallSite from = std::source_location::current());
void action_wait1(std::string_view name, Args patterns = {},
                  CallSite from = std::source_location::current());
int action_wait_case(CallSite from = std::source_location::current());

}  // namespace GF

template <class Signature>
class Action;

template <class R, class... A>
class Action<R(A...)> : public Declaration<R, A...> {
 public:
  using Declaration<R, A...>::Declaration;

  ActionRef run(const A&... arguments, CallSite from = std::source_location::current()) const {
    return GF::RunAction(this->name(), std::span<const Value>(as_values(arguments...)), from);
  }

  R call(const A&... arguments, CallSite from = std::source_location::current()) const {
    return this->typed_result(
        GF::CallAction(this->name(), std::span<const Value>(as_values(arguments...)), from));
  }
};

namespace GF {

template <class R, class... A>
void define(const Action<R(A...)>& action, std::type_identity_t<std::function<R(A...)>> body,
            CallSite at = std::source_location::current()) {
  action.add_to(act(), std::move(body), at);
}

}  // namespace GF
}  // namespace lanchuan
