// The gate connection: its handshake, the encrypted traffic both ways, reconnection in town, and
// the per-frame hook that pumps both websockets.
#include <fmt/format.h>

#include "devtools/online/client_state.hpp"
#include "framework/events/raising.hpp"
#include "framework/runtime.hpp"
#include "framework/services/online_state.hpp"
#include "platform/value/table.hpp"

namespace lanchuan {
namespace online {
namespace {

std::int64_t now() { return GF::host().clock.calendar_time(); }

void print(std::string_view line) { GF::host().print(line); }

void show_loading(bool shown) {
  if (client().hooks.显示加载中) client().hooks.显示加载中(shown);
}

void net_message(std::string_view name) {
  if (client().hooks.netMessage) client().hooks.netMessage(name);
}

void netprocess(std::string_view message) {
  if (client().hooks.netprocess) return client().hooks.netprocess(message);
  print("gfclient.netprocess,it should not being called,because game should implement it");
}

// Without a hook, text that is not an exact integer gives an empty result, not an error.
Value toint(std::string_view player_id) {
  if (client().hooks.toint) return client().hooks.toint(player_id);
  return parse_number(player_id).exact_integer();
}

// The proof that the gate asks for: who is knocking, at which attempt, keyed with the secret.
std::string handshake_package(const PendingGate& gate) {
  // The player's id is encoded, so it cannot be mistaken for a separator. Player 4096 on server 华山
  // with subid 7 at attempt 1 gives "NDA5Ng==@华山#7:1", and the encoded proof follows after another
  // colon. The keys must already be set, since they are dereferenced unchecked.
  const std::string text = fmt::format("{}@{}#{}:{}", crypto::base64_encode(gate.player_id),
                                       gate.ser_name, gate.subid, gate.index);
  return text + ":" + crypto::base64_encode(client().keys->hmac64(crypto::hash_key(text)));
}

void gate_opened() {
  Client& state = client();
  if (!state.opening_gate) return;
  // Taking the pending gate empties it, so one handshake is sent for each `conn_gate`. The
  // reconnect arguments are filled only here, so they describe the last gate that really opened.
  const PendingGate gate = *std::exchange(state.opening_gate, std::nullopt);
  GF::player_id() = toint(gate.player_id);
  state.newclient->send_text(handshake_package(gate));
  state.reconnect_args.ser_name = gate.ser_name;
  state.reconnect_args.subid = gate.subid;
  state.reconnect_args.index = gate.index;
}

void setReconnectState() {
  Client& state = client();
  if (!state.hooks.CONNECT_IN_TOWN) return;
  state.reconnect_args.reconnect = true;
  // Both times start equal: the first stays as the start of the outage, the second moves with each
  // attempt. The first attempt therefore comes a second later, not at once.
  state.net_interrupt_start = state.net_interrupt_offset = now();
  show_loading(true);
}

void gate_answered(const std::string& message) {
  Client& state = client();
  // The first message after a connection opens is the plain verdict on the handshake; those after
  // it are encrypted. `isconnect` tells the two apart, so it must be false whenever a new socket
  // is made.
  if (state.isconnect) {
    if (const auto plain = state.keys->decrypt(message)) return netprocess(*plain);
    return print(fmt::format("gate message dropped: {} bytes that do not decrypt", message.size()));
  }
  // A refusal ends a reconnection too, because `net_close` clears the reconnect arguments.
  if (message != "200 OK") return GF::net_close();
  state.isconnect = true;
  if (state.reconnect_args.reconnect) {
    net_message("reconnect");
    state.reconnect_args.reconnect = false;
    show_loading(false);
  } else {
    GF::set_serverid(state.gate_url);
    net_message("get_player_status");
  }
}

void ws_callback_new(const net::WebSocket::Event& event) {
  using Kind = net::WebSocket::Event::Kind;
  switch (event.kind) {
    case Kind::opened: return gate_opened();
    case Kind::failed:
      // As if it had never been opened: the attempt is spent, and that is all.
      print("the gate cannot be reached: " + event.data);
      // The reconnect flag is left alone: if this was an attempt to reconnect, `keep_reconnecting`
      // makes another.
      client().opening_gate.reset();
      client().newclient.reset();
      return;
    // The deadline covers only the wait for the handshake's answer. Once cleared, a quiet gate is
    // not given up on.
    case Kind::message: client().gate_deadline.reset(); return gate_answered(event.data);
    case Kind::ended:
      print(fmt::format("------------ msg is nil, in town: {}", client().hooks.CONNECT_IN_TOWN));
      return setReconnectState();
  }
}

void reconnect() {
  Client& state = client();
  state.client.reset();
  state.newclient.reset();
  // Otherwise the new gate's "200 OK" would be taken for an encrypted message and dropped.
  state.isconnect = false;
  const Value& id = GF::player_id();
  // The secret of the last login is used again, but `conn_gate` raises the index, so the proof
  // differs from the earlier one.
  conn_gate(state.reconnect_args.ser_name, state.reconnect_args.subid,
            id.is_nothing() ? std::string() : id.to_text(), "");
}

void keep_reconnecting() {
  Client& state = client();
  const std::int64_t second = now();
  // With an interruption at 100 and a close time of 10, attempts are made from 101 to 110,
  // numbered 1 to 10, and 111 gives up, since 11 is more than 10. Each attempt replaces the socket
  // of the one before.
  if (second - state.net_interrupt_start > state.net_close_time) {
    state.reconnect_args.reconnect = false;
    show_loading(false);
    if (state.hooks.warn_connection_closed) state.hooks.warn_connection_closed();
  } else if (second - state.net_interrupt_offset >= 1) {
    print(fmt::format("reconnecting... {}",
                      state.net_interrupt_offset - state.net_interrupt_start + 1));
    reconnect();
    state.net_interrupt_offset = second;
  }
}

// Keeps the heartbeat's clock; the game's protocol sends no heartbeat of its own.
void checkSendHeartBeat() {
  Client& state = client();
  if (!state.hooks.CONNECT_IN_TOWN || state.reconnect_args.reconnect) return;
  const std::int64_t second = now();
  if (state.net_heart_beat_time == 0 || static_cast<double>(second - state.net_heart_beat_time) >
                                            state.hooks.CLIENT_SERVER_HEARTBEAT_TIME) {
    state.net_heart_beat_time = second;
  }
}

// A server that takes the connection and then says nothing, or only part of its answer, would
// otherwise be waited for as long as the game runs.
bool past(const std::optional<double>& deadline) {
  // An empty deadline is never past. Game time stands still while `Game::frame` skips an unseen
  // window, so a hidden game does not use up the wait.
  return deadline && GF::host().clock.game_time() >= *deadline;
}

std::string no_answer() { return fmt::format("it did not answer within {} s", answer_wait / 1000); }

void give_up_on_the_gate() {
  // As if it could not be reached.
  print("the gate cannot be reached: " + no_answer());
  client().opening_gate.reset();
  client().newclient.reset();
  client().gate_deadline.reset();
}

bool net_update(std::optional<double> /*time*/, int /*position*/) {
  Client& state = client();
  // The flag counts as work by itself: between attempts both sockets may be gone, and the retries
  // still have to run.
  if (!state.client && !state.newclient && !state.reconnect_args.reconnect) return false;
  // A callback may drop or replace either socket, so each pointer is tested again after every
  // pump. The login comes first: its result can open the gate, which is then pumped in the same
  // frame.
  if (state.client) state.client->pump(ws_callback_old);
  if (state.client && past(state.login_deadline)) {
    refuse_login("the login server cannot be reached: " + no_answer());
  }
  if (state.newclient) state.newclient->pump(ws_callback_new);
  if (state.newclient && past(state.gate_deadline)) give_up_on_the_gate();
  if (state.reconnect_args.reconnect) keep_reconnecting();
  if (state.client || state.newclient) checkSendHeartBeat();
  return false;
}

}  // namespace

Client& client() { return GF::state<Client>(); }

double answer_deadline() { return GF::host().clock.game_time() + answer_wait; }

void conn_gate(std::string ser_name, std::string subid, std::string player_id,
               std::string_view proto) {
  Client& state = client();
  // Never set back, not even by `net_close`, so each attempt in a game has its own index, the
  // first being 1.
  ++state.index;
  state.newclient = std::make_unique<net::WebSocket>(state.gate_url, proto);
  state.gate_deadline = answer_deadline();
  // The handshake has to wait for the socket to open; `gate_opened` picks it up from here.
  state.opening_gate = PendingGate{.ser_name = std::move(ser_name),
                                   .subid = std::move(subid),
                                   .player_id = std::move(player_id),
                                   .index = state.index};
}

}  // namespace online

OnlineHooks& online_hooks() { return online::client().hooks; }

namespace GF {

void net_send(const Value& proto, const Value& msg) {
  online::Client& state = online::client();
  // The protocol is given either as its number or as a table that holds it under "id". Without a
  // number, or before the gate has accepted the handshake, the message is dropped silently.
  const std::optional<std::int64_t> id =
      proto.is_table() ? proto["id"].exact_integer() : proto.exact_integer();
  if (!id || !state.newclient || !state.isconnect) return;
  // Counted before packing, so a message that fails to pack still uses up its number.
  ++state.session;
  const TableRef header = Table::make();
  header->set("protoid", *id);
  header->set("session", state.session);
  header->set("response", 0);
  const TableRef request = Table::make();
  request->set("header", header);
  request->set("data", msg);
  const std::optional<std::string> bytes =
      state.hooks.net_msg_pack ? state.hooks.net_msg_pack(request) : std::nullopt;
  if (!bytes) return host().print("send msg failed");
  state.newclient->send_binary(state.keys->encrypt(*bytes));
}

void net_close() {
  // Ends login and gate together and forgets any reconnection. The keys, the gate's url, the
  // counters and the receiver stay until a later login replaces or continues them. The hook runs
  // last, so it finds the client already closed.
  online::Client& state = online::client();
  set_serverid();
  state.client.reset();
  state.newclient.reset();
  state.opening_gate.reset();
  state.isconnect = false;
  state.reconnect_args = {};
  state.login_deadline.reset();
  state.gate_deadline.reset();
  if (state.hooks.show_login) state.hooks.show_login();
}

void coon_timeout_close() {
  host().print("reconnect time out, back to login opration");
  net_close();
}

void noti_newsave(std::string_view /*buf*/) { trig_event("save_new", Value(), Value()); }

void req_save_delete(std::int64_t /*idx*/) {}

void on_recv(const Value& /*ev*/) {}

}  // namespace GF

void load_gfclient() { GF::update().push_back(online::net_update); }

}  // namespace lanchuan
