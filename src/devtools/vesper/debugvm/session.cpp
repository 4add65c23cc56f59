#include "devtools/vesper/debugvm/session.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

#include "devtools/vesper/common/wire.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

constexpr double wait_step = 0.1;

// The records of a list, or nothing unless the value is a list that holds records alone: a
// message that carries anything else is not applied, and the settings stay as they were.
std::optional<ValueList> records(const Value& list) {
  if (!list.is_table()) return std::nullopt;
  const Table& table = *list.as_table();
  if (table.raw_length() != static_cast<std::int64_t>(table.fields().size())) return std::nullopt;
  ValueList found;
  for (std::int64_t index = 1; index <= table.raw_length(); ++index) {
    const Value& record = table.raw_get(index);
    if (!record.is_table()) return std::nullopt;
    found.push_back(record);
  }
  return found;
}

}  // namespace

std::string urlencode(const std::map<std::string, Value>& args) {
  std::string query;
  for (const auto& [key, value] : args) {
    if (!query.empty()) query += '&';
    query += key;
    query += '=';
    query += value.to_text();
  }
  return query;
}

std::string uniqchars(std::string_view text) {
  std::string letters;
  for (const char c : text) {
    if (letters.find(c) == std::string::npos) letters += c;
  }
  return letters;
}

std::vector<std::string> split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

Session::Session(SessionConfig config, IOStream stream)
    : config_(std::move(config)), modem_(std::move(stream)) {
  modem_.on("connect", [this](Args) { on_connect(); });
  modem_.on("disconnect", [this](Args) { state_ = STATE_INIT; });
  modem_.on("command", [this](Args values) { on_command(values[0]); });
  frontend_.on("message", [this](Args values) { message(values[0]); });
}

std::string Session::address() const {
  return "/session/" + config_.id + "?" + urlencode(config_.args);
}

void Session::start() {
  if (state_ != STATE_INIT) return;
  state_ = STATE_CONNECTING;
  modem_.connect();
}

void Session::stop() {
  if (state_ == STATE_INIT) return;
  state_ = STATE_INIT;
  modem_.disconnect();
}

void Session::restart() {
  modem_.disconnect();
  modem_.connect();
}

Outcome Session::heartbeat() { return modem_.send(operation::heartbeat); }

Outcome Session::message(const Value& record) { return modem_.send(operation::message, record); }

Outcome Session::sync(double timeout) {
  Outcome read = modem_.recv(timeout);
  // Waited for here, where no command is being applied, so that the waits never nest.
  if (state_ == STATE_HANDSHAKING || state_ == STATE_PREPARING) await_ready();
  return read;
}

void Session::await_ready() {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline =
      Clock::now() + std::chrono::duration_cast<Clock::duration>(
                         std::chrono::duration<double>(std::max(config_.handshake_timeout, 0.0)));
  // A "handshaked" only moves the state on; this one loop waits, however many of them come. A
  // failed read disconnects the channel, which ends the wait by leaving the states.
  while (state_ == STATE_HANDSHAKING || state_ == STATE_PREPARING) {
    const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
    if (left <= 0) return stop();
    modem_.recv(std::min(wait_step, left));
  }
}

void Session::on_connect() {
  state_ = STATE_HANDSHAKING;
  modem_.send(operation::handshake, address());
  await_ready();
}

void Session::on_command(const Value& command) {
  const Table& list = *command.as_table();
  const std::string& name = list.raw_get(1).as_text();
  if (name == operation::handshaked) {
    // The wait for the breakpoints is the handshake's own, or the one that follows the read that
    // brought this in.
    state_ = STATE_PREPARING;
    message(Message{.method = std::string(method::sessionPrepare)}.to_value());
  } else if (name == operation::message) {
    if (const std::optional<Message> message = Message::from_value(list.raw_get(2))) {
      apply(*message);
    }
  }
}

void Session::apply(const Message& message) {
  const std::string& name = message.method;
  const Value& params = message.params;
  if (name == request::prepareInfo) {
    // A list that is left out is an empty one: the frontend has none of that kind.
    const auto list = [&](std::string_view key) -> std::optional<ValueList> {
      const Value value = params.is_table() ? params[key] : Value();
      return value.is_nothing() ? std::optional(ValueList{}) : records(value);
    };
    std::optional<ValueList> blackboxes = list("blackboxes");
    std::optional<ValueList> breakpoints = list("breakpoints");
    if (!blackboxes || !breakpoints) return;
    behavior_.set_skip_blackboxes(*blackboxes);
    behavior_.set_pause_breakpoints(*breakpoints);
    state_ = STATE_READY;
  } else if (name == request::setSkipSituation) {
    behavior_.set_skip_situation(params);
  } else if (name == request::setSkipBlackBoxes) {
    if (std::optional<ValueList> blackboxes = records(params)) {
      behavior_.set_skip_blackboxes(*blackboxes);
    }
  } else if (name == request::setPauseBreakpoints) {
    if (std::optional<ValueList> breakpoints = records(params)) {
      behavior_.set_pause_breakpoints(*breakpoints);
    }
  } else if (name == request::setPauseTrapper) {
    behavior_.set_pause_trapper(params);
  } else if (name == request::setPausePace) {
    behavior_.set_pause_pace(params);
  } else if (name == request::executeResume) {
    behavior_.execute_resume();
  } else if (name == request::queryScope) {
    if (params.is_table()) behavior_.query_scope(params);
  } else if (name == request::queryWatch) {
    if (params.is_table()) behavior_.query_watch(params);
  } else if (name == request::queryRepl) {
    if (params.is_table()) behavior_.query_repl(params);
  }
}

}  // namespace lanchuan::vesper
