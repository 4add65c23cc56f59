#include "platform/net/websocket.hpp"

#include <algorithm>
#include <charconv>
#include <deque>
#include <optional>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/net/peer_text.hpp"

namespace lanchuan::net {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

struct Address {
  std::string host;
  std::string port;
  std::string target;
};

std::optional<Address> parse(std::string_view url) {
  constexpr std::string_view scheme = "ws://";
  // The host and the path go into the request as they are.
  if (!url.starts_with(scheme) || !fits_a_request_line(url)) return std::nullopt;
  url.remove_prefix(scheme.size());
  Address address{.target = "/"};
  if (const std::size_t slash = url.find('/'); slash != std::string_view::npos) {
    address.target = url.substr(slash);
    url = url.substr(0, slash);
  }
  std::string_view port = "80";
  if (const std::size_t colon = url.rfind(':'); colon != std::string_view::npos) {
    port = url.substr(colon + 1);
    url = url.substr(0, colon);
  }
  unsigned number = 0;
  const auto [end, error] = std::from_chars(port.data(), port.data() + port.size(), number);
  if (url.empty() || error != std::errc() || end != port.data() + port.size() || number == 0 ||
      number > 65535) {
    return std::nullopt;
  }
  address.host = url;
  address.port = port;
  return address;
}

}  // namespace

// Every handler runs inside `pump`, on the game's thread, so nothing here needs a lock. The
// handlers hold a plain pointer: they only ever run from `io.poll()`, and dying with `io` they are
// dropped without running.
struct WebSocket::Connection {
  enum class State { connecting, open, done };

  // First, so that it is the last to go.
  asio::io_context io;
  tcp::resolver resolver{io};
  websocket::stream<beast::tcp_stream> socket{io};
  beast::flat_buffer incoming;
  struct Outgoing {
    std::string data;
    bool binary;
  };
  std::deque<Outgoing> outgoing;
  bool writing = false;
  State state = State::connecting;
  bool dropped = false;
  std::vector<Event> events;
  Address address;
  std::string protocol;
  WebSocketLimits limits;
  bool reading = false;
  // What this pump may still read.
  std::size_t share = 0;

  void start(std::string_view url) {
    const std::optional<Address> parsed = parse(url);
    if (!parsed) return finish(Event::Kind::failed, "not a ws://host:port address");
    if (std::ranges::any_of(protocol, [](unsigned char c) { return c < 0x20 || c == 0x7f; })) {
      return finish(Event::Kind::failed, "the sub-protocol holds a control character");
    }
    address = *parsed;
    // Checked against the length that a frame announces, before any of it is read.
    socket.read_message_max(limits.message);
    // A numeric address needs no lookup, and so no lookup thread that a drop would wait for.
    error_code not_numeric;
    const asio::ip::address numeric = asio::ip::make_address(address.host, not_numeric);
    if (!not_numeric) {
      const auto port = static_cast<std::uint16_t>(std::stoi(address.port));
      return beast::get_lowest_layer(socket).async_connect(
          tcp::endpoint(numeric, port), [this](error_code error) { connected(error); });
    }
    resolver.async_resolve(address.host, address.port,
                           [this](error_code error, const tcp::resolver::results_type& found) {
                             if (error) return finish(Event::Kind::failed, error.message());
                             connect(found);
                           });
  }

  void connect(const tcp::resolver::results_type& found) {
    beast::get_lowest_layer(socket).async_connect(
        found, [this](error_code error, const tcp::endpoint&) { connected(error); });
  }

  void connected(error_code error) {
    if (error) return finish(Event::Kind::failed, error.message());
    if (!protocol.empty()) {
      socket.set_option(websocket::stream_base::decorator(
          [protocol = protocol](websocket::request_type& request) {
            request.set(beast::http::field::sec_websocket_protocol, protocol);
          }));
    }
    socket.async_handshake(address.host + ":" + address.port, address.target,
                           [this](error_code error) {
                             if (error) return finish(Event::Kind::failed, error.message());
                             state = State::open;
                             events.push_back({.kind = Event::Kind::opened});
                             read();
                             write();
                           });
  }

  // Reads the next message, unless this pump has had its share; the next pump goes on.
  void read() {
    if (reading || state != State::open || share == 0) return;
    reading = true;
    socket.async_read(incoming, [this](error_code error, std::size_t) {
      reading = false;
      if (error) return finish(Event::Kind::ended, error.message());
      share -= std::min(share, incoming.size());
      events.push_back({.kind = Event::Kind::message,
                        .data = beast::buffers_to_string(incoming.data()),
                        .binary = socket.got_binary()});
      incoming.consume(incoming.size());
      read();
    });
  }

  void poll() {
    share = limits.per_pump;
    read();
    io.restart();
    io.poll();
    // A message announced too long, or a peer's close, leaves the stream closing: it would go on
    // to wait for the peer to end the connection, which a peer that means harm never does.
    if (state == State::open && !socket.is_open()) {
      finish(Event::Kind::ended, "the connection is closing");
    }
  }

  void write() {
    if (writing || state != State::open || outgoing.empty()) return;
    writing = true;
    socket.binary(outgoing.front().binary);
    socket.async_write(asio::buffer(outgoing.front().data), [this](error_code error, std::size_t) {
      writing = false;
      if (error) return finish(Event::Kind::ended, error.message());
      outgoing.pop_front();
      write();
    });
  }

  void send(std::string data, bool binary) {
    if (state == State::done) return;
    outgoing.push_back({.data = std::move(data), .binary = binary});
    write();
  }

  void finish(Event::Kind kind, std::string reason) {
    if (state == State::done) return;
    state = State::done;
    events.push_back({.kind = kind, .data = std::move(reason)});
    close();
  }

  void close() {
    error_code ignored;
    resolver.cancel();
    beast::get_lowest_layer(socket).socket().close(ignored);
  }
};

WebSocket::WebSocket(std::string_view url, std::string_view protocol, WebSocketLimits limits)
    : connection_(std::make_shared<Connection>()) {
  connection_->protocol = protocol;
  connection_->limits = limits;
  connection_->start(url);
}

WebSocket::~WebSocket() {
  connection_->dropped = true;
  connection_->state = Connection::State::done;
  connection_->close();
}

void WebSocket::send_text(std::string text) { connection_->send(std::move(text), false); }
void WebSocket::send_binary(std::string bytes) { connection_->send(std::move(bytes), true); }

void WebSocket::pump(const std::function<void(const Event&)>& deliver) {
  const std::shared_ptr<Connection> connection = connection_;
  connection->poll();
  const std::vector<Event> events = std::exchange(connection->events, {});
  for (const Event& event : events) {
    if (connection->dropped) return;
    deliver(event);
  }
}

}  // namespace lanchuan::net
