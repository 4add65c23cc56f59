#include "devtools/vesper/hostvm/probes.hpp"

#include "devtools/vesper/rdebug/rdebug.hpp"

namespace lanchuan::vesper {
namespace {

constexpr std::string_view no_parameters[] = {""};

// The function's own frame, then the probe within it. The frame stands at the probe's call in
// this file, so that a breakpoint set at one call of a probe function holds for all of them.
void reach(std::string_view function, std::string_view probe, Args values,
           std::span<const std::string_view> parameters, std::source_location from,
           std::source_location here = std::source_location::current()) {
  const FrameScope frame(CallFrame{.kind = FrameKind::native,
                                   .name = function,
                                   .parameters = parameters,
                                   .arguments = values,
                                   .defined_at = here,
                                   .called_from = from,
                                   .line = here});
  rdebug::probe(probe, values, here);
}

void reach(std::string_view function, std::string_view probe, Args values, CallSite from,
           std::source_location here = std::source_location::current()) {
  reach(function, probe, values, std::span(no_parameters, 0), from, here);
}

}  // namespace

namespace console {
void log(Args values, CallSite from) { reach("log", "$console.log", values, from); }
void debug(Args values, CallSite from) { reach("debug", "$console.debug", values, from); }
void info(Args values, CallSite from) { reach("info", "$console.info", values, from); }
void warn(Args values, CallSite from) { reach("warn", "$console.warning", values, from); }
void error(Args values, CallSite from) { reach("error", "$console.error", values, from); }
void trace(Args values, CallSite from) { reach("trace", "$console.trace", values, from); }
void assert_(Args values, CallSite from) { reach("assert", "$console.assert", values, from); }
void group(Args values, CallSite from) { reach("group", "$console.startGroup", values, from); }
void group_collapsed(Args values, CallSite from) {
  reach("group_collapsed", "$console.startGroupCollapsed", values, from);
}
void group_end(Args values, CallSite from) {
  reach("group_end", "$console.endGroup", values, from);
}
void clear(Args values, CallSite from) { reach("clear", "$console.clear", values, from); }
}  // namespace console

namespace debugger {
void idling(CallSite from) { reach("idling", "$debugger.idling", {}, from); }
void start(CallSite from) { reach("start", "$debugger.start", {}, from); }
void stop(CallSite from) { reach("stop", "$debugger.stop", {}, from); }
void restart(CallSite from) { reach("restart", "$debugger.restart", {}, from); }
void keepalive(CallSite from) { reach("keepalive", "$debugger.keepalive", {}, from); }

void setopt(std::string_view name, const Value& record, CallSite from) {
  static constexpr std::string_view parameters[] = {"name", "record"};
  const Value values[] = {name, record};
  reach("setopt", "$debugger.setopt", std::span<const Value>(values), parameters, from);
}

void repl(const Value& options, CallSite from) {
  static constexpr std::string_view parameters[] = {"options"};
  reach("repl", "$debugger.repl", std::span(&options, 1), parameters, from);
}

void pause(CallSite from) { reach("pause", "$debugger.pause", {}, from); }
void print_behavior(CallSite from) {
  reach("print_behavior", "$debugger.print_behavior", {}, from);
}
}  // namespace debugger

}  // namespace lanchuan::vesper
