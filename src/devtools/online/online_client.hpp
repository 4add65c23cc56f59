// The client of an online game server, reached over websockets.
//
// A login server first checks the player on a websocket of its own: the two sides agree on a
// secret by a key exchange, the client proves it holds the secret and sends its login token under
// it, and the server answers with the gate to use. On the gate every message, both ways, is
// encrypted under the same secret. When the gate drops while the player is in town, the client
// tries it again once a second for ten seconds. The widths and modes of the cryptography are
// those of platform/crypto/crypto.hpp.
//
// The game of this project does not play online, so nothing of it calls the client. A game that
// does hands in what belongs to it through `online_hooks()`: what it sends and how it reads what
// it gets, the hint and the views it shows, and whether the player is in town. A hook that is not
// set does nothing, except as noted below.
//
// The client reports on the console only, and neither the secret nor the token ever reaches it;
// what a server says reaches it without control characters.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/value/value.hpp"

namespace lanchuan {

struct OnlineHooks {
  // Takes the plain bytes of each gate message. Unset, a warning is printed in its place.
  std::function<void(std::string_view message)> netprocess;
  // Turns a request record into the bytes to send, or into nothing to refuse it. Unset, every
  // request is refused.
  std::function<std::optional<std::string>(const Value& request)> net_msg_pack;
  // Sends a message of the game's own protocol: "get_player_status" once the gate has taken a
  // login, "reconnect" once it has taken the player back.
  std::function<void(std::string_view name)> netMessage;
  // The player id of the login reply as the integer the framework keeps. Unset, the decimal
  // number that the text spells.
  std::function<Value(std::string_view player_id)> toint;
  // Shows the player a hint (the game's program `添加提示`).
  std::function<void(std::string_view text)> 添加提示;
  // Opens the login view `v_login`.
  std::function<void()> show_login;
  // Opens the warning view `v_cave_warn` and calls `setConnectClose` on its `c_cave_warn`, which
  // decides what follows a reconnection that has run out.
  std::function<void()> warn_connection_closed;
  // Tells `c_common` of `v_common` `显示加载中`, if that view is on the stage.
  std::function<void(bool shown)> 显示加载中;

  // The game's settings: whether the player is in town, where a dropped gate is tried again, and
  // the heartbeat's interval in seconds.
  bool CONNECT_IN_TOWN = false;
  double CLIENT_SERVER_HEARTBEAT_TIME = 0;
};

// The current game's hooks.
OnlineHooks& online_hooks();

struct LoginArguments {
  std::string login_type;
  std::string open_id;
  std::string access_token;
};

namespace GF {

// Starts a login at the login server's "ws://host:port", asking for the sub-protocol `proto`.
// Returns at once; the exchange goes on in the per-frame hook. A login that is refused, whose
// server cannot be reached, or whose result names a gate with a blank or a control character in
// its address, shows the player "登录失败，请稍后再试" and closes the client.
void net_open(std::string_view url, std::string_view proto, LoginArguments ac_info);

// What hears each message of the login websocket; nothing when the connection has ended.
using LoginReceiver = std::function<void(const std::optional<std::string>& message)>;
void set_recevie(LoginReceiver receiver);

// Sends a request of the game's protocol `proto` (its id, or a record whose `id` holds it) over
// the gate, once the gate has taken the login; before that it is dropped.
void net_send(const Value& proto, const Value& msg);

// Forgets both websockets and the server address, stops reconnecting and shows the login view.
// The player id, the session and handshake counters and the secret are kept.
void net_close();
// The same, for a game that gives up on reconnection itself.
void coon_timeout_close();

// The server's notice of a new save. Its content is not read: `save_new` is raised with neither
// the save's id nor its seed.
void noti_newsave(std::string_view buf);
// Asking the server to delete a save, and hearing its other events: the server's protocol has no
// message for either, so both are empty and leave everything as it was.
void req_save_delete(std::int64_t idx);
void on_recv(const Value& ev);

}  // namespace GF

// Appends the client's hook to the per-frame list. It does nothing while no login has begun.
void load_gfclient();

}  // namespace lanchuan
