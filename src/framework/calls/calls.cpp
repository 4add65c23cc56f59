/*
 * Finds routines by name and runs them inside call frames. A callee given as text runs its program
 * and then its handler, while a call spec is first resolved to a list whose head becomes the
 * callee in turn. Both registries and the trace file's name belong to the game's state.
 */
#include "framework/calls/calls.hpp"

#include <fmt/format.h>

#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/store/lazy_reference.hpp"
#include "framework/store/scratch_tables.hpp"

namespace lanchuan {
namespace {

struct Calls {
  Registry api{FrameKind::program};
  Registry notify{FrameKind::handler};
  std::optional<std::string> noti_file;
};

Value call_spec(const Table& spec, Args extra, CallSite from) {
  ValueList call = resolve_fargo(spec);
  if (call.empty()) return {};
  // Extra arguments go before the stored ones, and only if the first of them is true: a spec of f,
  // 10, 20 called with 1, 2 runs f(1, 2, 10, 20).
  if (extra[0].is_true()) {
    const Args inserted = extra.up_to_first_nothing();
    call.insert(call.begin() + 1, inserted.begin(), inserted.end());
  }
  return GF::call_with(call.front(), Args(call).from(1), from);
}

void warn_of_absent(std::string_view name) {
  GF::host().print(fmt::format("Warning: Cannot find call func {}!!!", name));
}

void trace_handler(const std::string& file, std::string_view name, Args arguments, CallSite from) {
  GF::FileLog(file, name, arguments);
  GF::FileLog(file, GF::traceback(from), {});
  GF::FileLog(file, "-------------------------", {});
}

}  // namespace

Value Routine::run(Args arguments, std::source_location called_from) const {
  // The frame stands outside the try block, so it is still on the stack when the catch clause
  // records the traceback.
  FrameScope frame({kind, name, parameters, arguments, defined_at, called_from, defined_at});
  try {
    return body(arguments);
  } catch (const std::exception& error) {
    frame.note_failure(error);
    throw;
  }
}

void Registry::add(std::string_view name, std::function<Value(Args)> body,
                   std::vector<std::string_view> parameters, CallSite defined_at) {
  // A new object replaces the old one, so a routine that is redefined while it runs keeps its body
  // through the caller's reference.
  routines_[std::string(name)] = std::make_shared<Routine>(
      Routine{kind_, std::string(name), std::move(parameters), defined_at, std::move(body)});
}

RoutineRef Registry::find(std::string_view name) const {
  const auto found = routines_.find(name);
  return found == routines_.end() ? nullptr : found->second;
}

TableRef make_fargo(std::string_view name, Args arguments) {
  TableRef spec = make_record({{"n", arguments.size()}, {1, name}});
  for (std::size_t i = 0; i < arguments.size(); ++i) spec->raw_set(i + 2, arguments[i]);
  return spec;
}

ValueList resolve_fargo(const Table& spec) {
  // Reading a reference to a program replaces it by its result, so a copy is read.
  const TableRef copy = GF::NewTab();
  for (const auto& [key, value] : spec.fields()) copy->raw_set(key, value);
  // Set only after the raw copying, so that lazy references are resolved when elements() reads
  // them.
  copy->set_behaviour(GF::o_meta());
  ValueList call = copy->elements();
  GF::ReleaseTab(copy);
  return call;
}

namespace GF {

Registry& api() { return state<Calls>().api; }
Registry& notify() { return state<Calls>().notify; }
std::optional<std::string>& noti_file() { return state<Calls>().noti_file; }

// A function is called directly, with no frame or handler added here; nothing as callee gives
// nothing, without a warning.
Value call_with(const Value& callee, Args arguments, CallSite from) {
  if (callee.is_text()) return call_named(callee.as_text(), arguments, from);
  if (callee.is_table()) return call_spec(*callee.as_table(), arguments, from);
  if (callee.is_function()) return callee(arguments);
  if (!callee.is_nothing()) warn_of_absent(callee.to_text());
  return {};
}

Value call_named(std::string_view name, Args arguments, CallSite from) {
  Value result;
  // A name that has only a handler gives no warning and returns nothing, since the handler's own
  // result is dropped.
  if (const RoutineRef program = api().find(name)) {
    result = program->run(arguments, from);
  } else if (!notify().find(name)) {
    warn_of_absent(name);
  }
  // Reached only if the program returns: an error it throws skips the handler.
  noti_call(name, arguments, from);
  return result;
}

Value noti_call(std::string_view name, Args arguments, CallSite from) {
  const Calls& calls = state<Calls>();
  // Tracing comes before the lookup, so calls that find no handler are traced too.
  if (calls.noti_file && isP()) trace_handler(*calls.noti_file, name, arguments, from);
  const RoutineRef handler = calls.notify.find(name);
  return handler ? handler->run(arguments, from) : Value();
}

std::string getFuncTips(const Value& spec) {
  const Value name = spec[1];
  const RoutineRef program = name.is_text() ? api().find(name.as_text()) : nullptr;
  if (!program) return "";
  return fmt::format("{}({})", program->name, fmt::join(program->parameters, ", "));
}

}  // namespace GF
}  // namespace lanchuan
