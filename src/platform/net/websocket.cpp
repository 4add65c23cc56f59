#include "platform/net/websocket.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <deque>
#include <optional>
#include <vector>

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/format.h>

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

// Counts the frames of what the peer sends as the bytes pass, without taking them apart: the
// frame reader above sees every byte, but tells of a ping, a pong or an empty fragment only by
// answering it, and keeps reading.
class FrameCount {
 public:
  explicit FrameCount(const WebSocketLimits& limits) : limits_(limits) {}

  void new_pump() {
    frames_ = 0;
    controls_ = 0;
  }

  // Frames that may still begin in this pump.
  std::size_t frames_left() const {
    return frames_ < limits_.frames_per_pump ? limits_.frames_per_pump - frames_ : 0;
  }

  // What is left of the frame under way: its payload, or at most the longest header if its
  // header has not all come.
  std::size_t rest_of_frame() const {
    return have_ > 0 ? max_header - have_ : static_cast<std::size_t>(payload_left_);
  }

  // Takes the bytes that have come; answers why the peer is cut off, if it is.
  std::optional<std::string> take(std::string_view bytes) {
    while (!bytes.empty()) {
      if (have_ == 0 && payload_left_ > 0) {
        const std::size_t skipped =
            static_cast<std::size_t>(std::min<std::uint64_t>(payload_left_, bytes.size()));
        payload_left_ -= skipped;
        bytes.remove_prefix(skipped);
        continue;
      }
      if (have_ == 0) ++frames_;
      header_[have_++] = static_cast<unsigned char>(bytes.front());
      bytes.remove_prefix(1);
      if (have_ < 2 || have_ < header_length()) continue;
      if (auto cut = end_of_header()) return cut;
    }
    return std::nullopt;
  }

 private:
  static constexpr std::size_t max_header = 14;

  std::size_t header_length() const {
    const unsigned length = header_[1] & 0x7f;
    return 2 + (length == 126 ? 2 : length == 127 ? 8 : 0) + ((header_[1] & 0x80) ? 4 : 0);
  }

  std::optional<std::string> end_of_header() {
    const unsigned short_length = header_[1] & 0x7f;
    std::uint64_t length = short_length;
    if (short_length >= 126) {
      length = 0;
      for (std::size_t i = 2; i < (short_length == 126 ? 4u : 10u); ++i) {
        length = length << 8 | header_[i];
      }
    }
    payload_left_ = length;
    have_ = 0;

    const bool final = (header_[0] & 0x80) != 0;
    const unsigned opcode = header_[0] & 0x0f;
    if (opcode & 0x8) {
      ++controls_;
      if (in_message_) ++controls_in_message_;
      if (controls_ > limits_.controls_per_pump) {
        return fmt::format("more than {} control frames in one pump", limits_.controls_per_pump);
      }
      if (controls_in_message_ > limits_.controls_per_message) {
        return fmt::format("more than {} control frames within one message",
                           limits_.controls_per_message);
      }
      return std::nullopt;
    }
    // A continuation goes on with the message under way; any other data frame starts one.
    if (opcode != 0) {
      in_message_ = true;
      controls_in_message_ = 0;
      small_fragments_ = 0;
    }
    // A message's last piece may be as short as it likes; the others are as long as a sender's
    // pieces are, unless it means to keep the reader busy for nothing.
    if (!final && length < limits_.small_fragment &&
        ++small_fragments_ > limits_.small_fragments_per_message) {
      return fmt::format("more than {} pieces of under {} bytes within one message",
                         limits_.small_fragments_per_message, limits_.small_fragment);
    }
    if (final) in_message_ = false;
    return std::nullopt;
  }

  const WebSocketLimits& limits_;
  std::array<unsigned char, max_header> header_{};
  std::size_t have_ = 0;
  std::uint64_t payload_left_ = 0;
  std::size_t frames_ = 0;
  std::size_t controls_ = 0;
  bool in_message_ = false;
  std::size_t controls_in_message_ = 0;
  std::size_t small_fragments_ = 0;
};

// Sits between the websocket and its TCP stream, so that everything the peer sends passes through
// it. Each pump opens a share of bytes and of frames; a read beyond it waits for the next pump.
// Before the connection is open it also bounds the handshake's answer.
class Meter {
 public:
  using executor_type = beast::tcp_stream::executor_type;

  Meter(asio::io_context& io, const WebSocketLimits& limits)
      : stream_(io), next_pump_(io), limits_(limits), count_(limits) {
    next_pump_.expires_at(asio::steady_timer::time_point::max());
  }

  executor_type get_executor() { return stream_.get_executor(); }
  beast::tcp_stream& next_layer() { return stream_; }

  // Why the peer was cut off, once it is.
  const std::optional<std::string>& cut_off() const { return cut_off_; }

  void new_pump() {
    bytes_left_ = limits_.per_pump;
    count_.new_pump();
    // The reads that waited for this pump go on.
    next_pump_.cancel();
  }

  void opened() {
    handshake_ = false;
    cut_off_ = early_verdict_;
  }

  template <class Buffers, class Handler>
  void async_write_some(const Buffers& buffers, Handler&& handler) {
    stream_.async_write_some(buffers, std::forward<Handler>(handler));
  }

  template <class Buffers, class Handler>
  void async_read_some(const Buffers& buffers, Handler&& handler) {
    using Held = std::decay_t<Handler>;
    if (cut_off_) {
      return asio::post(stream_.get_executor(),
                        [handler = Held(std::forward<Handler>(handler))]() mutable {
                          handler(make_error_code(boost::system::errc::protocol_error), 0);
                        });
    }
    const std::size_t allowed = share();
    if (allowed == 0) {
      return next_pump_.async_wait(
          [this, buffers, handler = Held(std::forward<Handler>(handler))](error_code) mutable {
            async_read_some(buffers, std::move(handler));
          });
    }
    // Into the first piece of the buffers only, which makes the bytes read easy to look at.
    const asio::mutable_buffer into = first_piece(buffers, allowed);
    stream_.async_read_some(into, [this, into, handler = Held(std::forward<Handler>(handler))](
                                      error_code error, std::size_t count) mutable {
      bytes_left_ -= std::min(bytes_left_, count);
      if (handshake_) handshake_left_ -= std::min(handshake_left_, count);
      const std::string_view seen(static_cast<const char*>(into.data()), count);
      // Whatever follows an answer that refuses is no frame; what follows one that agrees is
      // judged once the handshake is known to have gone through.
      if (!early_verdict_ && !cut_off_) {
        (handshake_ ? early_verdict_ : cut_off_) = count_.take(past_the_answer(seen));
      }
      if (handshake_ && handshake_left_ == 0 && !error) {
        cut_off_ = fmt::format("the answer to the handshake reaches {} bytes", limits_.handshake);
      }
      if (cut_off_ && !error) error = make_error_code(boost::system::errc::protocol_error);
      handler(error, count);
    });
  }

 private:
  template <class Buffers>
  static asio::mutable_buffer first_piece(const Buffers& buffers, std::size_t most) {
    for (auto piece = asio::buffer_sequence_begin(buffers);
         piece != asio::buffer_sequence_end(buffers); ++piece) {
      const asio::mutable_buffer it(*piece);
      if (it.size() > 0) return asio::buffer(it, most);
    }
    return {};
  }

  std::size_t share() const {
    std::size_t allowed = bytes_left_;
    if (handshake_) return std::min(allowed, handshake_left_);
    // Each frame takes two bytes at least, so no more frames can begin than this allows.
    const std::size_t frames_left = count_.frames_left();
    const std::size_t rest = count_.rest_of_frame();
    if (frames_left < allowed / 2 && rest < allowed) {
      allowed = std::min(allowed, rest + 2 * frames_left);
    }
    return allowed;
  }

  // The frames begin after the blank line that ends the handshake's answer, maybe within the
  // same read.
  std::string_view past_the_answer(std::string_view bytes) {
    constexpr std::string_view blank_line = "\r\n\r\n";
    while (matched_ < blank_line.size() && !bytes.empty()) {
      matched_ = bytes.front() == blank_line[matched_] ? matched_ + 1
                 : bytes.front() == '\r'               ? 1
                                                       : 0;
      bytes.remove_prefix(1);
    }
    return matched_ == blank_line.size() ? bytes : std::string_view();
  }

  beast::tcp_stream stream_;
  // Never expires: cancelling it lets the reads that wait on it go on.
  asio::steady_timer next_pump_;
  const WebSocketLimits& limits_;
  FrameCount count_;
  std::size_t bytes_left_ = 0;
  bool handshake_ = true;
  std::size_t handshake_left_ = limits_.handshake;
  std::size_t matched_ = 0;
  std::optional<std::string> early_verdict_;
  std::optional<std::string> cut_off_;
};

// The websocket's closing on an error would wait for the peer to end the connection, reading
// whatever it sends meanwhile past the meter; the connection is dropped at once instead.
template <class Handler>
void async_teardown(beast::role_type, Meter& meter, Handler&& handler) {
  error_code ignored;
  meter.next_layer().socket().close(ignored);
  asio::post(meter.get_executor(),
             beast::bind_front_handler(std::forward<Handler>(handler), error_code()));
}

}  // namespace

// Every handler runs inside `pump`, on the game's thread, so nothing here needs a lock. The
// handlers hold a plain pointer: they only ever run from `io.poll()`, and dying with `io` they are
// dropped without running.
struct WebSocket::Connection {
  enum class State { connecting, open, done };

  explicit Connection(WebSocketLimits limits) : limits(limits) {}

  // First, so that it is the last to go.
  asio::io_context io;
  // Before the socket, whose meter holds on to them.
  WebSocketLimits limits;
  tcp::resolver resolver{io};
  websocket::stream<Meter> socket{io, limits};
  beast::flat_buffer incoming;
  struct Outgoing {
    std::string data;
    bool binary;
  };
  std::deque<Outgoing> outgoing;
  std::size_t outgoing_bytes = 0;
  bool writing = false;
  State state = State::connecting;
  bool dropped = false;
  std::vector<Event> events;
  Address address;
  std::string protocol;
  bool reading = false;
  // What this pump may still read.
  std::size_t share = 0;

  Meter& meter() { return socket.next_layer(); }

  // Why the connection broke: the meter's word when it cut the peer off, else the error's.
  std::string reason(const error_code& error) {
    return meter().cut_off() ? *meter().cut_off() : error.message();
  }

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
                             if (error) return finish(Event::Kind::failed, reason(error));
                             meter().opened();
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
      if (error) return finish(Event::Kind::ended, reason(error));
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
    meter().new_pump();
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
      outgoing_bytes -= outgoing.front().data.size();
      outgoing.pop_front();
      write();
    });
  }

  void send(std::string data, bool binary) {
    if (state == State::done) return;
    // A peer that does not read would have them pile up here without end.
    if (outgoing_bytes + data.size() > limits.unsent) {
      return finish(state == State::open ? Event::Kind::ended : Event::Kind::failed,
                    fmt::format("the peer has not taken {} bytes sent to it", outgoing_bytes));
    }
    outgoing_bytes += data.size();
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
    : connection_(std::make_shared<Connection>(limits)) {
  connection_->protocol = protocol;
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
