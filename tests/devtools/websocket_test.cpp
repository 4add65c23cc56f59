/*
 * Puts the client socket before peers on the loopback address that send too much, send too little,
 * or stop reading, and checks which events it reports. Most of the tests use SilentServer, whose
 * bytes go out as they stand; there the client's pump and the server's step take turns in one
 * thread, so neither may block the other. The others use LoopbackGameServer, and pump_until keeps
 * the events of each pump apart so that a pump's share can be measured. Waiting loops end at a
 * wall-clock limit, so that a lost event makes a test fail and not hang.
 */
#include "platform/net/websocket.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>
#include <gmock/gmock.h>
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
// test's thread, a step at a time between the client's pumps. Unless it takes the handshake, its
// bytes are its answer to it.
class SilentServer {
 public:
  // The accept is only queued here and nothing runs before step(). Its handler holds this, so the
  // server must stay where it was built until it is destroyed.
  explicit SilentServer(std::string wire, bool takes_the_handshake = true)
      : wire_(std::move(wire)) {
    acceptor_.async_accept([this, takes_the_handshake](error_code error, tcp::socket socket) {
      if (error) return;
      socket_.emplace(std::move(socket));
      if (!takes_the_handshake) {
        // Nothing of the client's request is read first. The buffer refers to wire_ without
        // copying it, which is why the bytes are a member and not a local.
        return asio::async_write(socket_->next_layer(), asio::buffer(wire_), [](auto...) {});
      }
      socket_->async_accept([this](error_code error) {
        // Writing to the layer under the stream keeps Beast from framing the bytes again, so a
        // test can send a header without its payload or a flood of pings.
        if (!error) asio::async_write(socket_->next_layer(), asio::buffer(wire_), [](auto...) {});
      });
    });
  }

  std::string url() const {
    // The acceptor is bound to port 0, so the system picks a free port, which has to be asked for
    // here.
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

  void step() {
    // Once the last write is done the context has no work left and stops. Without the restart a
    // later poll would then return at once.
    io_.restart();
    io_.poll();
  }

 private:
  // Declared first and so destroyed last: the acceptor and the socket must not outlive their
  // context.
  asio::io_context io_;
  tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::optional<boost::beast::websocket::stream<tcp::socket>> socket_;
  std::string wire_;
};

// A binary frame's header, from the server, for a message of that length.
std::string frame_header(std::uint16_t length) {
  // 0x7e is 126, which says that the length follows in two bytes, high byte first: 1000 becomes 03
  // e8. The mask bit above it stays clear, as a server sends its frames unmasked.
  return {'\x82', '\x7e', static_cast<char>(length >> 8), static_cast<char>(length & 0xff)};
}

// A frame from the server: its first byte (the final bit and the opcode) and its payload.
std::string frame(unsigned char first, std::string_view payload) {
  std::string bytes{static_cast<char>(first)};
  // A length below 126 fits into the second byte itself. Longer ones take the two-byte form, so a
  // payload must stay under 65536 bytes or its length would be cut by the cast.
  if (payload.size() < 126) {
    bytes += static_cast<char>(payload.size());
  } else {
    // Dropping the first byte of the header, which says binary, lets the caller's own first byte
    // stand in its place.
    bytes += frame_header(static_cast<std::uint16_t>(payload.size())).substr(1);
  }
  return bytes + std::string(payload);
}

std::string repeated(std::string_view bytes, std::size_t times) {
  std::string all;
  for (std::size_t i = 0; i < times; ++i) all += bytes;
  return all;
}

// The top bit marks the last frame of a message. So 0x01 opens a text message that goes on, 0x00
// carries it further and 0x80 ends it.
constexpr unsigned char text = 0x81, binary = 0x82, first_piece = 0x01, piece = 0x00,
                        last_piece = 0x80, ping = 0x89, pong = 0x8a;

// Pumps until the condition holds, hearing every event; false if it has not held within some
// real seconds. Each pump's events come as one list.
bool pump_until(WebSocket& socket, const std::function<bool()>& condition,
                std::vector<std::vector<WebSocket::Event>>& pumps) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < give_up) {
    // A list is added even for a pump that brings nothing, so in the condition pumps.back() is the
    // pump just made. The reference holds until the next emplace_back, which comes after its last
    // use.
    std::vector<WebSocket::Event>& heard = pumps.emplace_back();
    socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(WebSocket, TakesNoMoreThanItsShareInOnePumpAndTheRestInTheNext) {
  LoopbackGameServer server;
  // With 4000 bytes a pump, the 32 messages of 1000 bytes need at least eight pumps.
  WebSocket socket(server.url(), "", {.message = 1000, .per_pump = 4000});
  // Whatever opens with another text than "auth" is a gate to the server, which then takes
  // pushes.
  socket.send_text("knock");
  std::vector<std::vector<WebSocket::Event>> pumps;
  ASSERT_TRUE(pump_until(
      socket, [&] { return !server.handshakes().empty(); }, pumps));

  constexpr std::size_t count = 32;
  // The letter tells a message's place in the row, so a swap of neighbours would show below; after
  // z it begins again with a.
  for (std::size_t i = 0; i < count; ++i) server.push_raw(std::string(1000, 'a' + i % 26));
  // Every message lies in the client's socket before it is pumped again.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (server.written() < count && std::chrono::steady_clock::now() < give_up) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(server.written(), count);

  // Drops the lists from the handshake, so that the largest pump is sought among the pushes alone.
  pumps.clear();
  std::vector<std::string> messages;
  ASSERT_TRUE(pump_until(
      socket,
      [&] {
        // The condition runs once after each pump, so reading just the last list counts each
        // message once.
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
  // Exactly 4000, not merely at most: as everything was written beforehand, a full pump must take
  // four messages and leave the fifth.
  EXPECT_EQ(most, 4000u);
}

TEST(WebSocket, CutsOffAPeerThatAnnouncesAMessageOverTheCapWithoutWaitingForIt) {
  struct Case {
    std::string wire;
    Kind last;
  };
  // The cap is 1000. A message of just that length arrives, while for 1001 the header comes alone:
  // a client that waited for the payload would hear nothing until the time ran out.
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
    // The whole list is compared, so an event beyond these two, such as a message before the end,
    // fails the test too.
    EXPECT_EQ(heard, (std::vector<Kind>{Kind::opened, c.last}));
  }
}

TEST(WebSocket, CutsOffAPeerThatFloodsControlFramesOrEmptyPiecesAndKeepsOneThatDoesNot) {
  struct Case {
    std::string why;
    std::string wire;
    // What the client hears after it opened: the message, or why it cut the peer off.
    Kind last;
    std::string data;
  };
  const std::string kilobyte(1000, 'k');
  // One opening piece, eight more with a ping before each, and an empty last one make 9 * 1000 =
  // 9000 bytes. The eight pings and the single empty piece must stay within what is allowed, while
  // 17 pings in one message, in the case further down, are too many.
  std::string in_pieces = frame(first_piece, kilobyte);
  for (int i = 0; i < 8; ++i) in_pieces += frame(ping, "") + frame(piece, kilobyte);
  in_pieces += frame(last_piece, "");
  for (const Case& c : {
           Case{"pings", repeated(frame(ping, ""), 300), Kind::ended, "control frames in one pump"},
           {"pongs", repeated(frame(pong, "x"), 300), Kind::ended, "control frames in one pump"},
           {"empty pieces", frame(first_piece, "a") + repeated(frame(piece, ""), 300), Kind::ended,
            "pieces of under 128 bytes"},
           {"one-byte pieces", frame(first_piece, "a") + repeated(frame(piece, "b"), 300),
            Kind::ended, "pieces of under 128 bytes"},
           {"pings within one message",
            frame(first_piece, kilobyte) + repeated(frame(ping, "") + frame(piece, kilobyte), 17),
            Kind::ended, "control frames within one message"},
           {"a few pings, then a message", repeated(frame(ping, ""), 3) + frame(text, "你好"),
            Kind::message, "你好"},
           {"a message in pieces with pings between", in_pieces, Kind::message,
            repeated(kilobyte, 9)},
           {"empty messages", repeated(frame(binary, ""), 300) + frame(binary, "end"),
            Kind::message, "end"},
       }) {
    SCOPED_TRACE(c.why);
    SilentServer server(c.wire);
    WebSocket socket(server.url(), "");
    std::vector<WebSocket::Event> heard;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // For a message the text must match as well, since 300 empty messages come before "end" and
    // the first of them would otherwise finish the wait.
    const auto done = [&] {
      return !heard.empty() && heard.back().kind == c.last &&
             (c.last != Kind::message || heard.back().data == c.data);
    };
    while (!done() && std::chrono::steady_clock::now() < give_up) {
      socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
      server.step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(done()) << heard.size() << " events";
    EXPECT_EQ(heard.front().kind, Kind::opened);
    if (c.last == Kind::ended) {
      // Only a part of the reason is looked for, so its other words and numbers are left open.
      EXPECT_NE(heard.back().data.find(c.data), std::string::npos) << heard.back().data;
    } else {
      // And it goes on standing.
      for (int i = 0; i < 20; ++i) {
        // A late cut would put an ended event at the back of the list, which the check after the
        // loop would find.
        socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
        server.step();
      }
      EXPECT_EQ(heard.back().kind, Kind::message);
    }
  }
}

TEST(WebSocket, LeavesTheFramesBeyondAPumpsShareForTheNext) {
  SilentServer server(repeated(frame(binary, "m"), 3000));
  // At 500 frames a pump, 3000 one-byte messages take six pumps or more.
  WebSocket socket(server.url(), "", {.frames_per_pump = 500});
  std::size_t messages = 0;
  std::size_t most = 0;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (messages < 3000 && std::chrono::steady_clock::now() < give_up) {
    std::size_t in_this_pump = 0;
    socket.pump([&](const WebSocket::Event& event) {
      // A failed ASSERT inside the lambda leaves just the lambda. The loop goes on until the
      // messages are complete or the time is up.
      ASSERT_NE(event.kind, Kind::ended) << event.data;
      if (event.kind == Kind::message) ++in_this_pump;
    });
    messages += in_this_pump;
    most = std::max(most, in_this_pump);
    server.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(messages, 3000u);
  // At most, not exactly, because a pump may come before 500 frames have arrived.
  EXPECT_LE(most, 500u);
}

TEST(WebSocket, GivesUpAHandshakeWhoseAnswerRunsLongWithoutWaitingForItsEnd) {
  // The answer promises 8,000,000 bytes but stops after 20,000 of them. That is past the 16384 at
  // which the client gives up, and far short of an end it could wait for.
  SilentServer server(
      "HTTP/1.1 400 Bad Request\r\nContent-Length: 8000000\r\n\r\n" + std::string(20000, 'x'),
      false);
  WebSocket socket(server.url(), "");
  std::vector<WebSocket::Event> heard;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (heard.empty() && std::chrono::steady_clock::now() < give_up) {
    socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
    server.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // The failure stands alone: no opened event comes before it.
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].kind, Kind::failed);
  EXPECT_EQ(heard[0].data, "the answer to the handshake reaches 16384 bytes");
}

TEST(WebSocket, DropsAPeerThatDoesNotTakeWhatItIsSent) {
  // It never reads.
  SilentServer server("");
  // Two chunks of 60,000 bytes already exceed the 100,000 allowed unsent, but the system's socket
  // buffers take some first. Hence the loop below offers up to 2000 chunks, 120 million bytes, to
  // fill them.
  WebSocket socket(server.url(), "", {.unsent = 100'000});
  std::vector<WebSocket::Event> heard;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (heard.empty() && std::chrono::steady_clock::now() < give_up) {
    socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
    server.step();
  }
  ASSERT_EQ(heard.size(), 1u);
  // Sending starts only once the socket is open, so what ends it later is the unsent data and not
  // the handshake.
  ASSERT_EQ(heard[0].kind, Kind::opened);
  const std::string chunk(60'000, 'c');
  for (int sent = 0; sent < 2000 && (heard.empty() || heard.back().kind != Kind::ended); ++sent) {
    socket.send_binary(chunk);
    socket.pump([&](const WebSocket::Event& event) { heard.push_back(event); });
    server.step();
  }
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back().kind, Kind::ended);
  EXPECT_THAT(heard.back().data, testing::StartsWith("the peer has not taken"));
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
    // PrintToString escapes the line breaks, which keeps the trace readable.
    SCOPED_TRACE(testing::PrintToString(c.url + " " + c.protocol));
    WebSocket socket(c.url, c.protocol);
    std::vector<std::vector<WebSocket::Event>> pumps;
    ASSERT_TRUE(pump_until(
        socket, [&] { return !pumps.back().empty(); }, pumps));
    // The refusal arrives as the first event of a pump; the constructor does not throw.
    EXPECT_EQ(pumps.back().front().kind, Kind::failed);
  }
}

}  // namespace
}  // namespace lanchuan::net
