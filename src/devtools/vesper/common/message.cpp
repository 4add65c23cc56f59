/*
 * Converts messages between their C++ form and the records that travel, and builds the debugger's
 * own. Each public call of `Frontend` packs its arguments into one params record and goes through
 * `send`, which emits it at once, so the listener has run by the time the call returns. None of
 * these calls returns a result: a message sent while no listener is set is simply dropped.
 */
#include "devtools/vesper/common/message.hpp"

#include "platform/value/table.hpp"

namespace lanchuan::vesper {

Value Message::to_value() const { return make_record({{"method", method}, {"params", params}}); }

// Both fields are checked before either is used: a `method` that is a number, or `params` that are
// a text, give nothing. Further fields in the record are ignored, and the method's name is not
// compared with the known requests here.
std::optional<Message> Message::from_value(const Value& record) {
  if (!record.is_table()) return std::nullopt;
  const Table& fields = *record.as_table();
  const Value& name = fields.raw_get("method");
  const Value& params = fields.raw_get("params");
  if (!name.is_text() || !(params.is_nothing() || params.is_table())) return std::nullopt;
  return Message{.method = name.as_text(), .params = params};
}

void Frontend::send(std::string_view method, Value params) const {
  emit("message", {Message{.method = std::string(method), .params = std::move(params)}.to_value()});
}

void Frontend::consoleApi(const Value& value, std::string_view type, const Value& stacks) const {
  send(method::consoleApi, make_record({{"value", value}, {"type", type}, {"stacks", stacks}}));
}

void Frontend::executePaused(const Value& stacks, const Value& step) const {
  send(method::executePaused, make_record({{"stacks", stacks}, {"step", step}}));
}

// Sends no params, so the record's `params` is nothing, which `from_value` accepts as well.
void Frontend::executeResumed() const { send(method::executeResumed); }

// `parrot` goes into the params untouched; nothing here reads it.
void Frontend::stackScope(const Value& level, const Value& type, const Value& value,
                          const Value& parrot) const {
  send(method::stackScope,
       make_record({{"level", level}, {"type", type}, {"value", value}, {"parrot", parrot}}));
}

void Frontend::stackWatch(const Value& code, const Value& value, bool error,
                          const Value& parrot) const {
  send(method::stackWatch,
       make_record({{"code", code}, {"value", value}, {"error", error}, {"parrot", parrot}}));
}

void Frontend::repl(const Value& code, const Value& value, bool error, const Value& parrot) const {
  send(method::repl,
       make_record({{"code", code}, {"value", value}, {"error", error}, {"parrot", parrot}}));
}

}  // namespace lanchuan::vesper
