#include "devtools/vesper/debugvm/session.hpp"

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

Outcome Session::sync(double timeout) { return modem_.recv(timeout); }

void Session::wait_while(State waiting) {
  // A failed read disconnects the channel, which ends the wait by leaving the state.
  while (state_ == waiting) modem_.recv(wait_step);
}

void Session::on_connect() {
  state_ = STATE_HANDSHAKING;
  modem_.send(operation::handshake, address());
  wait_while(STATE_HANDSHAKING);
}

void Session::on_command(const Value& command) {
  const Table& list = *command.as_table();
  const std::string& name = list.raw_get(1).as_text();
  if (name == operation::handshaked) {
    // This runs inside the handshake's wait, which therefore ends when this one does.
    state_ = STATE_PREPARING;
    message(Message{.method = std::string(method::sessionPrepare)}.to_value());
    wait_while(STATE_PREPARING);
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
    if (!params.is_table()) return;
    std::optional<ValueList> blackboxes = records(params["blackboxes"]);
    std::optional<ValueList> breakpoints = records(params["breakpoints"]);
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
