#include "platform/net/websocket.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>
#include <gtest/gtest.h>

#include "loopback_game_server.hpp"

namespace lanchuan::net {
namespace {

using Kind = WebSocket::Event::Kind;
namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// A websocket server that takes one connection, says its bytes beneath the framing, and then
// neither reads nor closes: a peer that will never answer the client's close. It runs in the
// test's thread, a step at a time between the client's pumps.
class SilentServer {
 public:
  explicit SilentServer(std::string wire) : wire_(std::move(wire)) {
    acceptor_.async_accept([this](error_code error, tcp::socket socket) {
      if (error) return;
      socket_.emplace(std::move(socket));
      socket_->async_accept([this](error_code error) {
        if (!error) asio::async_write(socket_->next_layer(), asio::buffer(wire_), [](auto...) {});
      });
    });
  }

  std::string url() const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

  void step() {
    io_.restart();
    io_.poll();
  }

 private:
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::optional<boost::beast::websocket::stream<tcp::socket>> socket_;
  std::string wire_;
};

// A binary frame's header, from the server, for a message of that length.
std::string frame_header(std::uint16_t length) {
  return {'\x82', '\x7e', static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
}

// Pumps until the condition holds, hearing every event; false if it has not held within some
// real seconds. Each pump's events come as one list.
bool pump_until(WebSocket& socket, const std::function<bool()>& condition,
                std::vector<std::vector<WebSocket::Event>>& pumps) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < give_up) {
    std::vector<WebSocket::Event>& heard = pumps.emplace_back();
    socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(WebSocket, TakesNoMoreThanItsShareInOnePumpAndTheRestInTheNext) {
  LoopbackGameServer server;
  WebSocket socket(server.url(), "", {.message = 1000, .per_pump = 4000});
  // Whatever opens with another text than "auth" is a gate to the server, which then takes
  // pushes.
  socket.send_text("knock");
  std::vector<std::vector<WebSocket::Event>> pumps;
  ASSERT_TRUE(pump_until(
      socket, [&] { return !server.handshakes().empty(); }, pumps));

  constexpr std::size_t count = 32;
  for (std::size_t i = 0; i < count; ++i) server.push_raw(std::string(1000, 'a' + i % 26));
  // Every message lies in the client's socket before it is pumped again.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.written() < count && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(server.written(), count);

  pumps.clear();
  std::vector<std::string> messages;
  ASSERT_TRUE(pump_until(
      socket,
      [&] {
        for (const WebSocket::Event& event : pumps.back()) {
          if (event.kind == Kind::message) messages.push_back(event.data);
        }
        return messages.size() == count;
      },
      pumps));
  for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(messages[i], std::string(1000, 'a' + i % 26));
  std::size_t most = 0;
  for (const auto& pump : pumps) {
    std::size_t bytes = 0;
    for (const WebSocket::Event& event : pump) bytes += event.data.size();
    most = std::max(most, bytes);
  }
  EXPECT_EQ(most, 4000u);
}

TEST(WebSocket, CutsOffAPeerThatAnnouncesAMessageOverTheCapWithoutWaitingForIt) {
  struct Case {
    std::string wire;
    Kind last;
  };
  for (const Case& c : {
           Case{frame_header(1000) + std::string(1000, 'x'), Kind::message},
           {frame_header(1001), Kind::ended},
       }) {
    SCOPED_TRACE(c.wire.size());
    SilentServer server(c.wire);
    WebSocket socket(server.url(), "", {.message = 1000});
    std::vector<Kind> heard;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::ranges::count(heard, c.last) == 0 && std::chrono::steady_clock::now() < give_up) {
      socket.pump([&](const WebSocket::Event& event) { heard.push_back(event.kind); });
      server.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::opened, c.last}));
  }
}

TEST(WebSocket, RefusesAnAddressOrSubProtocolThatWouldChangeTheRequest) {
  LoopbackGameServer server;
  struct Case {
    std::string url;
    std::string protocol;
  };
  for (const Case& c : {
           Case{server.url() + "/x HTTP/1.1\r\nX-Injected: yes\r\nY:", ""},
           {server.url() + "/a b", ""},
           {"ws://127.0.0.1\n:" + server.address().substr(10), ""},
           {server.url(), "pvk-protocol\r\nX-Injected: yes"},
           {server.url(), "pvk\x7f"},
       }) {
    SCOPED_TRACE(testing::PrintToString(c.url + " " + c.protocol));
    WebSocket socket(c.url, c.protocol);
    std::vector<std::vector<WebSocket::Event>> pumps;
    ASSERT_TRUE(pump_until(
        socket, [&] { return !pumps.back().empty(); }, pumps));
    EXPECT_EQ(pumps.back().front().kind, Kind::failed);
  }
}

}  // namespace
}  // namespace lanchuan::net
