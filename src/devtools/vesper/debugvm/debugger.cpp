/*
 * Takes each event of the game through the handler chain. `start` connects the session and may
 * then plant a breakpoint at the front; `hook` builds a new Environ, syncs the session, runs the
 * handlers in order and rebuilds the mask from what they need. The needs outlive the event, so a
 * handler that records nothing keeps its earlier letters.
 */
#include "devtools/vesper/debugvm/debugger.hpp"

#include "devtools/vesper/debugvm/handlers.hpp"
#include "devtools/vesper/debugvm/sandbox.hpp"
#include "devtools/vesper/debugvm/steps.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {

std::vector<Handler> builtin_handlers() {
  return {
      {.name = "vesper.debugger_api", .handle = debugger_api, .init_hook_mask = ""},
      {.name = "vesper.interact_debug", .handle = interact_debug, .init_hook_mask = ""},
      {.name = "vesper.pretty_print", .handle = pretty_print, .init_hook_mask = "c"},
      {.name = "vesper.console_api", .handle = console_api, .init_hook_mask = ""},
  };
}

Debugger::Debugger(DebuggerConfig config)
    : config_(std::move(config)),
      lua_(config_.evaluation),
      session_(config_.session, IOStream(config_.iostream)),
      handlers_(builtin_handlers()) {
  for (const Handler& handler : handlers_) {
    require_mask_dict_[handler.name] = handler.init_hook_mask;
  }
  mask_ = flat_require_mask_dict();
  // This "r" goes into the mask but not into the needs, so it lasts only until `hook` first
  // rebuilds the mask.
  if (config_.pause_on_start) mask_ = uniqchars(mask_ + "r");
}

void Debugger::start() {
  session_.start();
  if (!config_.pause_on_start) return;
  const Step here = rdaux::get_step(std::nullopt);
  session_.behavior().insert_pause_breakpoint(
      make_record(
          {{"event", "return"}, {"file", here.file}, {"line", here.line}, {"func", "start"}}),
      1);
}

void Debugger::hook(std::string_view event) {
  const std::optional<rdebug::HostFrame> frame = rdaux::get_frame(1);
  // Leaves before the sync and the rebuilding, so such an event changes neither the settings nor
  // the mask.
  if (frame && rdaux::is_c_inner_frame(*frame)) return;
  Environ environ(lua_.get());
  const Step step = environ.get_step(event);
  environ.set_mask_needs(&require_mask_dict_);
  // The frontend's messages take effect before the handlers look at the settings.
  session_.sync();
  for (const Handler& handler : handlers_) {
    environ.set_handler(handler.name);
    handler.handle(step, session_, environ);
  }
  mask_ = flat_require_mask_dict();
}

std::string Debugger::flat_require_mask_dict() const {
  std::string letters;
  // Needs of "c" and "lcr" join as "clcr", hence the pass through `uniqchars`.
  for (const auto& [name, mask] : require_mask_dict_) letters += mask;
  return uniqchars(letters);
}

Value Debugger::get_host_args() {
  Environ environ(lua_.get());
  return describe_host_values(environ.get_locals_array(0, std::nullopt));
}

}  // namespace lanchuan::vesper
