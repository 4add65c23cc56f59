#include "devtools/tcp/client.hpp"

#include <fmt/core.h>

#include "framework/actions/timers.hpp"
#include "framework/calls/frames.hpp"
#include "framework/coroutine/coroutine.hpp"
#include "framework/log/log.hpp"
#include "framework/runtime.hpp"
#include "framework/save/save_paths.hpp"
#include "platform/net/tcp_socket.hpp"
#include "platform/value/script_error.hpp"

namespace lanchuan::net {
namespace {

constexpr double SOCKET_TICK_TIME = 200;
constexpr double SOCKET_CONNECT_FAIL_TIMEOUT = 15000;

struct Network {
  Protocol protocol;
  std::map<std::string, ConnectionRef> connections;
  ConnectionRef default_connection;
  CoroutinePool co_pool;
};

Network& network() { return GF::state<Network>(); }

void dump(const Value& args, const std::string& name) { GF::logMsg(args, name, "", dump_folder); }

// Runs at once, up to its first wait.
void start_loop(std::function<void()> loop) {
  const CoroutineRef co =
      co::create([loop = std::move(loop)](Args) { loop(); }, {}, network().co_pool);
  co->resume();
}

// A loop belongs to the socket that it was started for: once the connection has another, or has
// been closed, the loop has nothing left to do.
bool still_on(const Connection& st, const std::shared_ptr<TcpSocket>& socket, State state) {
  return st.tcp == socket && st.state == state;
}

// Hands every whole message on, in the order received. The messages are cut from a view of the
// unread bytes, and the bytes left are moved to the front once, at the end.
void deliver(const ConnectionRef& st, const std::shared_ptr<TcpSocket>& socket) {
  std::size_t cut = 0;
  while (still_on(*st, socket, State::connected) && cut <= st->last.size()) {
    std::string_view unread = std::string_view(st->last).substr(cut);
    std::optional<std::string> message = st->unpack(unread);
    if (!message) break;
    cut = st->last.size() - unread.size();
    st->recv(*st, *message);
  }
  if (still_on(*st, socket, State::connected)) st->last.erase(0, cut);
}

void receive_loop(const ConnectionRef& st, const std::shared_ptr<TcpSocket>& socket) {
  while (still_on(*st, socket, State::connected)) {
    GF::wait_time(SOCKET_TICK_TIME);
    if (!still_on(*st, socket, State::connected)) break;
    // A share a poll, so that a peer that keeps sending cannot hold up the frame.
    const TcpSocket::Received received = socket->receive(st->read_per_poll);
    if (received.bytes.empty() && received.status.empty()) continue;
    // What came just before the peer left still counts.
    st->last += received.bytes;
    deliver(st, socket);
    if (!still_on(*st, socket, State::connected)) break;
    if (received.status == "closed" || received.status == "Socket is not connected") {
      close(*st);
    } else if (st->last.size() > st->most_unread) {
      GF::print({fmt::format("the peer sent more than {} bytes without ending a message; cut off",
                             st->most_unread)});
      close(*st);
    }
  }
}

void established(const ConnectionRef& st, const std::shared_ptr<TcpSocket>& socket) {
  GF::print({"connected!!!"});
  st->state = State::connected;
  start_loop([st, socket] { receive_loop(st, socket); });
}

void connect_loop(const ConnectionRef& st, const std::shared_ptr<TcpSocket>& socket,
                  const std::function<void()>& cb) {
  double waited = 0;
  while (still_on(*st, socket, State::connecting)) {
    const TcpSocket::Attempt attempt = socket->connect(st->ip, st->port);
    if (attempt.connected || attempt.status == "already connected") {
      established(st, socket);
      if (cb) cb();
      return;
    }
    waited += SOCKET_TICK_TIME;
    if (waited >= SOCKET_CONNECT_FAIL_TIMEOUT) {
      close(*st);
      GF::print({"connect failed !!!!"});
      return;
    }
    GF::wait_time(SOCKET_TICK_TIME);
  }
}

// A failed send is told on the console and otherwise let be; the caller decides whether to try
// again, and the request keeps its callback meanwhile. A socket that dropped its connection over
// it takes the connection with it at once.
void send_bytes(Connection& st, const std::string& bytes) {
  const TcpSocket::Sent sent = st.tcp ? st.tcp->send(bytes, st.most_unsent)
                                      : TcpSocket::Sent{.error = "Socket is not connected"};
  if (sent.error.empty()) return;
  GF::print({"send error", sent.error, static_cast<std::int64_t>(sent.count),
             static_cast<std::int64_t>(bytes.size())});
  if (st.state == State::connected && st.tcp && !st.tcp->is_connected()) close(st);
}

}  // namespace

void load_network(Protocol protocol) {
  GF::MakeDirIfNotExist(GF::host().files.path("log"));
  GF::MakeDirIfNotExist(GF::host().files.path(dump_folder));
  network().protocol = std::move(protocol);
}

ConnectionRef connect(const std::string& ip, std::uint16_t port, std::function<void()> cb) {
  ConnectionRef& st = network().connections[fmt::format("{}:{}", ip, port)];
  if (!st) st = std::make_shared<Connection>(Connection{.ip = ip, .port = port});
  // Bytes left from the old stream would be read as the start of the new one.
  if (st->tcp) close(*st);

  const auto socket = std::make_shared<TcpSocket>();
  st->tcp = socket;
  st->state = State::connecting;
  start_loop([st, socket, cb = std::move(cb)] { connect_loop(st, socket, cb); });
  return st;
}

void close(Connection& st) {
  st.last.clear();
  if (st.tcp) st.tcp->close();
  st.state = State::off;
}

void set_default(ConnectionRef st) { network().default_connection = std::move(st); }

void send(std::string_view id, const Value& args, ReplyCallback respCB) {
  const ConnectionRef& st = network().default_connection;
  if (!st) throw ScriptError("there is no default connection to send on");
  _send(*st, id, args, std::move(respCB));
}

void _send(Connection& st, std::string_view id, const Value& args, ReplyCallback respCB) {
  const Protocol& protocol = network().protocol;
  if (!protocol.encode) throw ScriptError("the network has no protocol to encode requests with");
  const std::int64_t session = ++st.session;
  if (respCB) st.cb[session] = std::move(respCB);
  dump(args, fmt::format("{}_req_{}", session, id));
  sendpackage(st, protocol.encode(id, args, session), session);
}

void sendpackage(Connection& st, std::string_view pack, std::int64_t session) {
  const Protocol& protocol = network().protocol;
  if (!protocol.package) throw ScriptError("the network has no packet framing to send with");
  send_bytes(st, protocol.package(pack, session));
}

void sendline(Connection& st, std::string_view line) { send_bytes(st, std::string(line) + "\n"); }

void recv(Connection& st, const std::string& m) {
  GF::print({"on_data"});
  const Protocol& protocol = network().protocol;
  const std::optional<Message> message = protocol.dispatch ? protocol.dispatch(m) : std::nullopt;
  if (!message) return GF::print({"a message that does not decode is dropped"});

  if (message->kind == Message::Kind::REQUEST) {
    if (message->name == "cproto" && protocol.cproto && message->args.is_table()) {
      protocol.cproto(message->args["type"], message->args["info"]);
    }
    return;
  }
  const auto stored = st.cb.find(message->session);
  ReplyCallback callback;
  if (stored != st.cb.end()) {
    callback = std::move(stored->second);
    st.cb.erase(stored);
  }
  dump(message->args, fmt::format("{}_rev", message->session));
  if (callback) callback(message->args);
}

}  // namespace lanchuan::net
