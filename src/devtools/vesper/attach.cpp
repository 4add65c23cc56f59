#include "devtools/vesper/attach.hpp"

#include <fmt/format.h>

#include "devtools/vesper/hostvm/probes.hpp"
#include "devtools/vesper/rdebug/rdebug.hpp"
#include "framework/runtime.hpp"

namespace lanchuan::vesper {
namespace {

struct Attachment {
  std::unique_ptr<Debugger> debugger;
  bool polling = false;
};

Attachment& attachment() { return GF::state<Attachment>(); }

}  // namespace

Debugger& attach(DebuggerConfig config, Args host_args, CallSite from) {
  detach();
  Attachment& state = attachment();
  state.debugger = std::make_unique<Debugger>(std::move(config));
  Debugger& debugger = *state.debugger;
  rdebug::within(
      "start", host_args,
      [&] {
        // The hook comes in here, so that the first event it hears is the return of this call.
        rdebug::set_hook([&debugger](std::string_view event) {
          // The hook runs inside the game's frames, some of them ending: nothing may escape it.
          try {
            debugger.hook(event);
          } catch (const std::exception& error) {
            GF::host().print(fmt::format("the debugger failed at {}: {}", event, error.what()));
          }
          rdebug::set_mask(debugger.mask());
        });
        rdebug::set_mask(debugger.mask());
        debugger.start();
      },
      from);

  if (!std::exchange(state.polling, true)) {
    GF::update().push_back([](std::optional<double>, int) {
      if (attached()) {
        debugger::idling();
        debugger::repl();
      }
      return false;
    });
    Runtime::current().at_shutdown(detach);
  }
  return debugger;
}

void detach() {
  Attachment& state = attachment();
  if (!state.debugger) return;
  rdebug::set_hook({});
  state.debugger->session().stop();
  state.debugger.reset();
}

Debugger* attached() { return attachment().debugger.get(); }

}  // namespace lanchuan::vesper
