// The bytes that a debugger's frontend sends, as the session reads them off its connection: cut
// into frames, decoded, and applied one message after another, from the handshake on. The
// queries that the messages leave (console input and watches, and the breakpoints' conditions)
// are then answered from a small script state, as the debugger answers them at a pause.
//
// The frontend is played on loopback by a thread that sends the bytes and hangs up. The first
// byte only chooses: when it is even, a frontend's ordinary handshake goes before the rest, so
// that most inputs reach a session that is ready.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <thread>

#include "devtools/vesper/common/message.hpp"
#include "devtools/vesper/common/shunts.hpp"
#include "devtools/vesper/common/wire.hpp"
#include "devtools/vesper/debugvm/sandbox.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"
#include "support/loopback_peer.hpp"

namespace {

using namespace lanchuan;
using namespace lanchuan::vesper;

constexpr EvaluationLimits budget{.instructions = 1'000'000,
                                  .memory = 16 << 20,
                                  .time = std::chrono::milliseconds(100),
                                  .call_steps = 2e6};
// Queries answered for one input; each has the budget above.
constexpr int most_queries = 6;

std::string frame(std::string_view operation, const Value& argument = {}) {
  return dump(encode_command(operation, argument));
}

std::string handshake() {
  return frame(operation::handshaked) +
         frame(operation::message,
               make_record({{"method", request::prepareInfo},
                            {"params", make_record({{"blackboxes", make_list({})},
                                                    {"breakpoints", make_list({})}})}}));
}

std::string text_of(const Value& value) { return value.is_text() ? value.as_text() : ""; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FrameworkRig rig;
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (size > 0) bytes = (data[0] % 2 == 0 ? handshake() : std::string()) + bytes.substr(1);

  // The frontend says all it has to say and then only reads, until the session is done with it:
  // hanging up with the session's bytes unread would reset the connection, and lose the input.
  LoopbackPeer frontend;
  std::atomic<bool> done = false;
  std::thread player([&] {
    if (!frontend.accept()) return;
    frontend.send(bytes);
    frontend.end_sending();
    while (!done) frontend.receive(1 << 16, 0.01);
    frontend.hang_up();
  });
  Session session({.id = "fuzz", .handshake_timeout = 0.5},
                  IOStream({.host = "127.0.0.1", .port = frontend.port(), .write_timeout = 0.5}));
  session.start();
  for (int reads = 0; reads < 64 && session.state() != Session::STATE_INIT; ++reads) {
    session.sync(0.01);
  }

  LuaState lua(budget);
  Environ environ(lua.get());
  const Step step;
  Sandbox sandbox(step, session, environ);
  int queries = 0;
  Behavior& behavior = session.behavior();
  for (const ValueList* queue : {&behavior.repl_queue, &behavior.watch_queue}) {
    for (const Value& query : *queue) {
      if (queries++ >= most_queries) break;
      const Evaluation evaluation = sandbox.eval(text_of(query["code"]), 1);
      session.frontend().repl(query["code"], describe_evaluated(evaluation.value), !evaluation.ok,
                              query["parrot"]);
    }
  }
  for (const Breakpoint& breakpoint : behavior.pause_breakpoints) {
    if (!breakpoint.cond || queries++ >= most_queries) continue;
    describe_evaluated(sandbox.eval(*breakpoint.cond, 1).value);
  }
  done = true;
  player.join();
  return 0;
}
