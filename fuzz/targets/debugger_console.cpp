// A line typed into the debugger's console, as the frontend hands it over: evaluated in the
// sandbox, within its budget, and the answer (or the error) described and encoded as the reply
// that goes back. Whatever the line asks for, the evaluation must end well within the fuzzer's
// time for one input, and the reply must stay within what a frame may carry.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "devtools/vesper/common/wire.hpp"
#include "devtools/vesper/debugvm/sandbox.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"

namespace {

using namespace lanchuan;
using namespace lanchuan::vesper;

// The budget is smaller than the game's, so that a runaway ends well within the fuzzer's time
// for one input even under the sanitizers; its kinds of bound are the same.
constexpr EvaluationLimits budget{.instructions = 2'000'000,
                                  .memory = 32 << 20,
                                  .time = std::chrono::milliseconds(250),
                                  .call_steps = 5e6};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FrameworkRig rig;
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  LuaState lua(budget);
  Session session({}, IOStream({}));
  Environ environ(lua.get());
  const Step step;
  Sandbox sandbox(step, session, environ);
  const Evaluation evaluation = sandbox.eval(line, 1);
  const Value reply =
      make_record({{"method", "repl"},
                   {"params", make_record({{"value", describe_evaluated(evaluation.value)},
                                           {"error", !evaluation.ok}})}});
  const std::string payload = encode_command(operation::message, reply);
  if (payload.size() > max_payload) {
    std::fprintf(stderr, "a reply of %zu bytes is more than a frame carries\n", payload.size());
    std::abort();
  }
  return 0;
}
