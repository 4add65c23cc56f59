// What the login and the gate connection share: one client for each game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "devtools/online/online_client.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/net/websocket.hpp"

namespace lanchuan::online {

// What the client needs to knock at the gate again, as it stood at the last handshake.
struct ReconnectArgs {
  bool reconnect = false;
  std::string ser_name;
  std::string subid;
  std::int64_t index = 0;
};

// A gate connection whose handshake waits for the socket to open.
struct PendingGate {
  std::string ser_name;
  std::string subid;
  std::string player_id;
  std::int64_t index = 0;
};

// How long the client waits for a server's answer: a connection to open, the login server's next
// message, the gate's answer to its handshake. Game time, in milliseconds, as the TCP client's.
inline constexpr double answer_wait = 15000;

struct Client {
  OnlineHooks hooks;

  std::unique_ptr<net::WebSocket> client;
  std::unique_ptr<net::WebSocket> newclient;
  std::optional<PendingGate> opening_gate;
  bool isconnect = false;
  std::string gate_url;
  std::optional<crypto::SessionKeys> keys;
  std::int64_t session = 0;
  std::int64_t index = 0;
  ReconnectArgs reconnect_args;
  std::int64_t net_interrupt_start = 0;
  std::int64_t net_interrupt_offset = 0;
  std::int64_t net_close_time = 10;
  std::int64_t net_heart_beat_time = 0;
  GF::LoginReceiver receiver;
  // When the login server's answer, or the gate's, is given up on; none while none is awaited.
  std::optional<double> login_deadline;
  std::optional<double> gate_deadline;
};

Client& client();

// Game time at which an answer awaited from now is given up on.
double answer_deadline();

// The login's answer of the per-frame hook, for each event of the login websocket.
void ws_callback_old(const net::WebSocket::Event& event);
// Opens the gate named by the login's result.
void conn_gate(std::string ser_name, std::string subid, std::string player_id,
               std::string_view proto);
// A login that failed: the player sees the hint and the client closes.
void refuse_login(std::string_view why);

}  // namespace lanchuan::online
