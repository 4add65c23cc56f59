// A client for a game server over plain TCP. It connects with retries, polls its socket every
// 200 ms of game time, cuts what arrives into messages by the connection's framing, and numbers its
// requests by session so that each reply finds the callback of its request. A poll reads a bounded
// share, and a peer whose unfinished message outgrows its cap is cut off.
//
// Nothing here blocks a frame: connecting and receiving are coroutines that wait for game time.
// The game itself does not load this unit; a developer's code calls `load_network` with the
// server's protocol, which belongs to the server and not to this client.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/tcp/framing.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

class TcpSocket;

namespace net {

// A message from the server as the protocol decodes it.
struct Message {
  enum class Kind { REQUEST, RESPONSE };
  Kind kind = Kind::REQUEST;
  // For a request.
  std::string name;
  // For a reply: the session of the request that it answers.
  std::int64_t session = 0;
  Value args;
};

// What the server's protocol supplies.
struct Protocol {
  // A request by its message id, with its arguments and session.
  std::function<std::string(std::string_view id, const Value& args, std::int64_t session)> encode;
  // Nothing for bytes that are no message of the protocol.
  std::function<std::optional<Message>(std::string_view bytes)> dispatch;
  // The packet that carries an encoded request on the wire.
  std::function<std::string(std::string_view pack, std::int64_t session)> package;
  // Where the server's "cproto" requests go. May be unset.
  std::function<void(const Value& type, const Value& info)> cproto;
};

enum class State { off = 0, connecting = 1, connected = 2 };

struct Connection;
using ConnectionRef = std::shared_ptr<Connection>;
using Receiver = std::function<void(Connection& st, const std::string& message)>;
using ReplyCallback = std::function<void(const Value& args)>;

void recv(Connection& st, const std::string& m);

// One for each peer, for as long as the game runs.
struct Connection {
  std::string ip;
  std::uint16_t port = 0;
  State state = State::off;
  // Bytes received that do not yet make a whole message.
  std::string last;
  // The last request's; the first request has 1.
  std::int64_t session = 0;
  std::map<std::int64_t, ReplyCallback> cb;
  std::shared_ptr<TcpSocket> tcp;
  // Set by the user of the connection to suit the server.
  Unpack unpack = unpack_package;
  Receiver recv = net::recv;
  // What one poll reads at most; the rest waits in the socket for the next.
  std::size_t read_per_poll = std::size_t{1} << 20;
  // How many received bytes may wait for the rest of their message. A peer that sends more
  // without finishing one is cut off.
  std::size_t most_unread = std::size_t{1} << 20;
  // How many bytes sent may wait for a peer that does not take them. A send beyond them closes
  // the connection.
  std::size_t most_unsent = std::size_t{4} << 20;
};

// Where the requests and replies are written out for a developer to read, one file each.
inline constexpr std::string_view dump_folder = "log/tcp/";

void load_network(Protocol protocol);

// Starts connecting at once, with a new socket; `cb` runs once connected. A peer met before keeps
// its connection, with its sessions and callbacks. Attempts stop after 15 s.
ConnectionRef connect(const std::string& ip, std::uint16_t port, std::function<void()> cb = {});
void close(Connection& st);

// The connection that `send` uses.
void set_default(ConnectionRef st);

void send(std::string_view id, const Value& args, ReplyCallback respCB = {});
void _send(Connection& st, std::string_view id, const Value& args, ReplyCallback respCB = {});
void sendpackage(Connection& st, std::string_view pack, std::int64_t session);
void sendline(Connection& st, std::string_view line);

}  // namespace net
}  // namespace lanchuan
