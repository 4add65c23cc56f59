// Message records, the argument of the "message" operation in both directions: a method's name
// and its params, a record or a list, or none. `Frontend` builds the debugger's own messages and
// passes each to its "message" listener, which sends it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "devtools/vesper/common/emitter.hpp"
#include "platform/value/value.hpp"

namespace lanchuan::vesper {

// From the debugger to the frontend.
namespace method {
inline constexpr std::string_view sessionPrepare = "sessionPrepare";
inline constexpr std::string_view consoleApi = "consoleApi";
inline constexpr std::string_view executePaused = "executePaused";
inline constexpr std::string_view executeResumed = "executeResumed";
inline constexpr std::string_view stackScope = "stackScope";
inline constexpr std::string_view stackWatch = "stackWatch";
inline constexpr std::string_view repl = "repl";
}  // namespace method

// From the frontend to the debugger.
namespace request {
inline constexpr std::string_view prepareInfo = "session.prepareInfo";
inline constexpr std::string_view setSkipSituation = "behavior.setSkipSituation";
inline constexpr std::string_view setSkipBlackBoxes = "behavior.setSkipBlackBoxes";
inline constexpr std::string_view setPauseBreakpoints = "behavior.setPauseBreakpoints";
inline constexpr std::string_view setPauseTrapper = "behavior.setPauseTrapper";
inline constexpr std::string_view setPausePace = "behavior.setPausePace";
inline constexpr std::string_view executeResume = "behavior.executeResume";
inline constexpr std::string_view queryScope = "behavior.queryScope";
inline constexpr std::string_view queryWatch = "behavior.queryWatch";
inline constexpr std::string_view queryRepl = "behavior.queryRepl";
}  // namespace request

struct Message {
  std::string method;
  // A table, or nothing when the message has no params.
  Value params;

  Value to_value() const;
  // Nothing unless the value is a record with a text `method` and, if any, params that are a
  // table: a message of any other shape is not one that anybody can act on.
  static std::optional<Message> from_value(const Value& record);
};

class Frontend : public Emitter {
 public:
  // `value` lists value descriptions; `stacks` lists stack entries.
  void consoleApi(const Value& value, std::string_view type, const Value& stacks) const;
  void executePaused(const Value& stacks, const Value& step) const;
  void executeResumed() const;
  // `value` maps each variable's name to its description.
  void stackScope(const Value& level, const Value& type, const Value& value,
                  const Value& parrot) const;
  // When `error` is set, `value` describes the error's text.
  void stackWatch(const Value& code, const Value& value, bool error, const Value& parrot) const;
  void repl(const Value& code, const Value& value, bool error, const Value& parrot) const;

 private:
  void send(std::string_view method, Value params = {}) const;
};

}  // namespace lanchuan::vesper
