// What the game's own code may call to reach an attached debugger. Without one, each call does
// nothing but pass through a frame.
//
//   vesper::console::log({"silver", 主角().银两()});    shown on the frontend's console
//   vesper::debugger::pause();                            stops here, as at a breakpoint
//   vesper::debugger::idling(); vesper::debugger::repl();  once a frame: keep the frontend's
//                                                        messages flowing and answer its console
#pragma once

#include "framework/calls/frames.hpp"
#include "platform/value/value.hpp"

namespace lanchuan::vesper {

namespace console {
void log(Args values, CallSite from = std::source_location::current());
void debug(Args values, CallSite from = std::source_location::current());
void info(Args values, CallSite from = std::source_location::current());
void warn(Args values, CallSite from = std::source_location::current());
void error(Args values, CallSite from = std::source_location::current());
void trace(Args values, CallSite from = std::source_location::current());
// `assert` is the standard library's macro.
void assert_(Args values, CallSite from = std::source_location::current());
void group(Args values, CallSite from = std::source_location::current());
void group_collapsed(Args values, CallSite from = std::source_location::current());
void group_end(Args values = {}, CallSite from = std::source_location::current());
void clear(Args values = {}, CallSite from = std::source_location::current());
}  // namespace console

namespace debugger {
// Sends a heartbeat and takes in what the frontend has sent.
void idling(CallSite from = std::source_location::current());
void start(CallSite from = std::source_location::current());
void stop(CallSite from = std::source_location::current());
void restart(CallSite from = std::source_location::current());
void keepalive(CallSite from = std::source_location::current());
// Copies the record's fields into the option of that name; "pretty_print" takes `type`, the
// console kind of forwarded print calls, and `mute`.
void setopt(std::string_view name, const Value& record,
            CallSite from = std::source_location::current());
// Answers the console input that has come in. With `debug_print` set in the options, each input
// is also printed on the game's console.
void repl(const Value& options = {}, CallSite from = std::source_location::current());
// Pauses when this call returns, and at each later call, until the frontend next sets the
// breakpoints.
void pause(CallSite from = std::source_location::current());
// Prints the frontend's settings on the game's console.
void print_behavior(CallSite from = std::source_location::current());
}  // namespace debugger

}  // namespace lanchuan::vesper
