#include "framework/coroutine/error_trap.hpp"

#include "framework/calls/frames.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_flags.hpp"
#include "framework/store/data_module.hpp"

namespace lanchuan {
namespace {

struct Failure {
  std::string message;
  std::string traceback;
};

// The report is made by the caller, after the catch: a message box may run other code.
std::optional<Failure> failure_of(const std::function<void()>& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception& error) {
    return Failure{error.what(), GF::traceback_of(error)};
  }
}

void report(std::string_view heading, const Failure& failure) {
  GF::print({heading, failure.message});
  // The quit-save flag lives in the transient store, which a game may not have loaded yet.
  if (GF::has_data_module("o_misc")) GF::SetQuitSave(false);
  GF::SetErrorState(true);

  const bool logging = Runtime::current().is_loaded("gflog");
  if (logging) GF::errorLog({heading, failure.message});
  GF::print({failure.traceback});
  if (logging) GF::errorLog({failure.traceback});
}

}  // namespace

void co::error(const std::string& message, const std::string& traceback) {
  report("coroutine error", {message, traceback});
  GF::host().message_box("error", message + traceback);
}

void co::run_trapped(const std::function<void()>& step) {
  if (const auto failure = failure_of(step)) error(failure->message, failure->traceback);
}

void GF::run_callback(const std::function<void()>& callback) {
  if (const auto failure = failure_of(callback)) report("callback error", *failure);
}

}  // namespace lanchuan
