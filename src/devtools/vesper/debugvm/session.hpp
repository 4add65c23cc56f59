// The debugger's session with its frontend: it connects, introduces itself with a handshake,
// waits for the frontend's first breakpoints and blackboxes, and from then on applies what the
// frontend sends to the behaviour and sends the debugger's own messages out.
//
// It runs in the game's thread and its waits hold the game up: the handshake and the preparation
// wait, a tenth of a second per read, until the frontend has sent its breakpoints, or has closed,
// or has let the session's `handshake_timeout` pass; then the session gives up on it, closes the
// connection and lets the game go on.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/vesper/common/behavior.hpp"
#include "devtools/vesper/common/io_stream.hpp"
#include "devtools/vesper/common/message.hpp"
#include "devtools/vesper/common/modem.hpp"
#include "platform/value/value.hpp"

namespace lanchuan::vesper {

struct SessionConfig {
  // Names the session to the frontend.
  std::string id;
  // Sent with the handshake, in the address.
  std::map<std::string, Value> args;
  // The longest, in seconds, that the handshake and the preparation may hold the game.
  double handshake_timeout = 10;
};

// Every pair as key, "=" and value, joined by "&". Nothing is escaped: the frontend reads the
// address as the debugger has always written it.
std::string urlencode(const std::map<std::string, Value>& args);
// The letters of a text, each once, in order of first appearance.
std::string uniqchars(std::string_view text);
// The non-empty pieces of a text between occurrences of the separator.
std::vector<std::string> split(std::string_view text, char separator);

class Session {
 public:
  enum State : std::int8_t {
    STATE_INIT = 0,         // not connected
    STATE_CONNECTING = 1,   // a connection was asked for
    STATE_HANDSHAKING = 2,  // connected, handshake sent, waiting for "handshaked"
    STATE_PREPARING = 3,    // "sessionPrepare" sent, waiting for "session.prepareInfo"
    STATE_READY = 4,        // breakpoints and blackboxes are in; pauses and queries are served
  };

  Session(SessionConfig config, IOStream stream);
  // The channel's and the builder's listeners hold this session.
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool is_ready() const { return state_ == STATE_READY; }
  State state() const { return state_; }

  // Only from STATE_INIT. Returns once the session is ready, or the connection has dropped, or the
  // frontend has not made it ready in time (the session is then stopped), or it did not open; in
  // that last case the session stays STATE_CONNECTING, and only restart(), or stop() and start(),
  // tries again.
  void start();
  void stop();
  // Drops the connection, if any, and connects afresh, whatever the state.
  void restart();

  // Both fail quietly while disconnected.
  Outcome heartbeat();
  Outcome message(const Value& record);
  // Reads once, waiting up to `timeout` seconds, and applies whatever has come. A frontend that
  // has begun the handshake again is then waited for, as at the start.
  Outcome sync(double timeout = 0);

  // "/session/", the id, "?" and the args.
  std::string address() const;

  const SessionConfig& config() const { return config_; }
  Modem& modem() { return modem_; }
  Behavior& behavior() { return behavior_; }
  const Frontend& frontend() const { return frontend_; }
  // Option records by name, filled by the option probe.
  std::map<std::string, Value>& storage() { return storage_; }

 private:
  void on_connect();
  void on_command(const Value& command);
  void apply(const Message& message);
  // Reads, a tenth of a second at a time, while the session handshakes or prepares, and stops it
  // once the handshake's time is over.
  void await_ready();

  SessionConfig config_;
  Modem modem_;
  Behavior behavior_;
  Frontend frontend_;
  State state_ = STATE_INIT;
  std::map<std::string, Value> storage_;
};

}  // namespace lanchuan::vesper
