/*
 * Tests the TCP client against a peer on the loopback interface: connecting, cutting the byte
 * stream into messages, limits in both directions, request sessions and closing. The fixture loads
 * a small protocol of words in place of a real one, and connected_to yields a connection whose
 * messages are recorded with their game time. Connection attempts and polls come every 200 ms of
 * game time, so a run of 200 ms takes in one poll. Tests change a limit or a callback on the
 * connection before the peer sends.
 */
#include <algorithm>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "devtools/tcp/client.hpp"
#include "platform/value/table.hpp"
#include "support/framework_rig.hpp"
#include "support/loopback_peer.hpp"

namespace lanchuan::net {
namespace {

using namespace std::string_literals;
using ::testing::HasSubstr;

// Puts the length in front as two bytes, the high one first: a body of 300 bytes gets 1 and 44.
// Two bytes hold at most 65535, so longer bodies cannot be framed.
std::string framed(std::string_view body) {
  return std::string{static_cast<char>(body.size() >> 8), static_cast<char>(body.size() & 0xff)} +
         std::string(body);
}

// A protocol of words: a request goes out as "<session> <id> <text>", a reply comes in as
// "R <session> <text>" and a request from the server as "Q <name> <type> <info>".
struct WordProtocol {
  std::vector<std::pair<std::string, std::string>> cproto;

  // The cproto function keeps a pointer to this object, which must therefore outlive the loaded
  // protocol's use of it.
  Protocol protocol() {
    return {
        .encode =
            [](std::string_view id, const Value& args, std::int64_t session) {
              return fmt::format("{} {} {}", session, id, args["text"].to_text());
            },
        .dispatch = [](std::string_view bytes) -> std::optional<Message> {
          // Words are split at blanks, so each text may be one word only; words that are absent
          // stay empty.
          std::istringstream words{std::string(bytes)};
          std::string kind, first, second, third;
          words >> kind >> first >> second >> third;
          // The session must be a number here, since std::stoll throws on other text.
          if (kind == "R") {
            return Message{.kind = Message::Kind::RESPONSE,
                           .session = std::stoll(first),
                           .args = make_record({{"text", second}})};
          }
          if (kind == "Q") {
            return Message{.name = first, .args = make_record({{"type", second}, {"info", third}})};
          }
          // An empty result marks the bytes as undecodable, and the client then drops the message
          // with a line on the console.
          return std::nullopt;
        },
        .package = [](std::string_view pack, std::int64_t) { return framed(pack); },
        .cproto = [this](
                      const Value& type,
                      const Value& info) { cproto.emplace_back(type.to_text(), info.to_text()); },
    };
  }
};

class TcpClient : public ::testing::Test {
 protected:
  TcpClient() { load_network(words.protocol()); }

  // In frames of 10 ms.
  void run_for(double milliseconds) {
    for (double passed = 0; passed < milliseconds; passed += 10) rig.frame(10);
  }

  // A connection that the peer has taken, with its messages kept.
  ConnectionRef connected_to(LoopbackPeer& peer, Unpack unpack = unpack_package) {
    ConnectionRef st = connect("127.0.0.1", peer.port());
    // At most 100 frames, one second of game time, which leaves room for several attempts.
    for (int frames = 0; st->state != State::connected && frames < 100; ++frames) rig.frame(10);
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_EQ(st->state, State::connected);
    EXPECT_TRUE(peer.accept());
    st->unpack = unpack;
    // Takes the place of the usual handling, so messages are kept as raw text and not decoded.
    // Tests of replies put net::recv back.
    st->recv = [this](Connection&, const std::string& message) {
      delivered.emplace_back(message, rig.host.clock.game_time());
    };
    return st;
  }

  std::vector<std::string> messages() const {
    std::vector<std::string> texts;
    for (const auto& [text, time] : delivered) texts.push_back(text);
    return texts;
  }

  // Counts lines equal to the whole text, not those that merely begin with it.
  long printed(std::string_view line) const { return std::ranges::count(rig.host.console, line); }

  FrameworkRig rig;
  WordProtocol words;
  // With the game time of its delivery.
  std::vector<std::pair<std::string, double>> delivered;
};

TEST_F(TcpClient, ConnectsAtTheAttemptAfterThePeerBeginsToListen) {
  // Nothing listens on this port until the peer is made below, so the attempts before that cannot
  // succeed.
  const std::uint16_t port = LoopbackPeer::unused_port();
  std::vector<std::string> told;
  const ConnectionRef st = connect("127.0.0.1", port, [&] { told.push_back("first"); });
  EXPECT_EQ(st->state, State::connecting);
  // Connecting again starts over on a new socket, and the first attempts stop.
  EXPECT_EQ(st.get(), connect("127.0.0.1", port, [&] { told.push_back("second"); }).get());

  LoopbackPeer peer(port);
  // The peer listens now, but the client notices only at its next attempt: still connecting at 190
  // ms, connected at 200 ms.
  run_for(190);
  EXPECT_EQ(st->state, State::connecting);
  run_for(10);
  EXPECT_EQ(st->state, State::connected);
  // Two further intervals, in which a leftover loop of the first connect would call its callback
  // or print a second line.
  run_for(400);
  EXPECT_EQ(told, std::vector<std::string>{"second"});
  EXPECT_EQ(printed("connected!!!"), 1);
}

TEST_F(TcpClient, GivesUpConnectingAfterFifteenSeconds) {
  const ConnectionRef st = connect("127.0.0.1", LoopbackPeer::unused_port());
  // The last check before the limit, at 14.79 s; the 210 ms that follow bring the time to exactly
  // 15 s.
  run_for(14790);
  EXPECT_EQ(st->state, State::connecting);
  EXPECT_EQ(printed("connect failed !!!!"), 0);

  run_for(210);
  EXPECT_EQ(st->state, State::off);
  EXPECT_EQ(printed("connect failed !!!!"), 1);
  run_for(1000);
  EXPECT_EQ(printed("connect failed !!!!"), 1);
  EXPECT_TRUE(sleeping_coroutines().empty()) << "the connect loop has ended";
}

TEST_F(TcpClient, WaitsForTheRestOfAMessageAndDeliversJoinedOnesInOnePoll) {
  struct Case {
    Unpack unpack;
    std::string first_read;
    std::vector<std::string> first_messages;
    std::string left;
    std::string second_read;
    std::vector<std::string> all_messages;
  };
  for (const Case& c : {
           // The s suffix matters, as a plain literal would end at its zero byte. The first read
           // announces five bytes and brings two, so all four bytes stay in last; the second
           // completes abcde and brings xy whole.
           Case{unpack_package, "\0\5ab"s, {}, "\0\5ab"s, "cde\0\2xy"s, {"abcde", "xy"}},
           {unpack_line, "one\ntw", {"one"}, "tw", "o\nthree\n", {"one", "two", "three"}},
       }) {
    SCOPED_TRACE(c.second_read);
    delivered.clear();
    LoopbackPeer peer;
    const ConnectionRef st = connected_to(peer, c.unpack);

    peer.send(c.first_read);
    run_for(200);
    EXPECT_EQ(messages(), c.first_messages);
    EXPECT_EQ(st->last, c.left);

    peer.send(c.second_read);
    run_for(200);
    EXPECT_EQ(messages(), c.all_messages);
    EXPECT_EQ(st->last, "");
    ASSERT_EQ(delivered.size(), c.all_messages.size());
    // The second read ends at least two messages in either case, so the last two must carry the
    // same game time.
    EXPECT_EQ(delivered[delivered.size() - 2].second, delivered.back().second) << "in one poll";
  }
}

TEST_F(TcpClient, ReadsNoMoreThanItsShareInOnePollAndTheRestInTheNext) {
  LoopbackPeer peer;
  const ConnectionRef st = connected_to(peer);
  st->read_per_poll = 4096;
  std::string sent;
  std::vector<std::string> bodies;
  // Each message is 102 bytes with its header. Letters change from one to the next, so a lost or
  // swapped message shows in the comparison.
  for (int i = 0; i < 100; ++i) sent += framed(bodies.emplace_back(100, 'a' + i % 26));
  ASSERT_TRUE(peer.send(sent));

  std::vector<std::size_t> per_poll;
  // The limit of ten rounds ends the loop if messages stop coming.
  while (delivered.size() < bodies.size() && per_poll.size() < 10) {
    const std::size_t before = delivered.size();
    run_for(200);
    per_poll.push_back((delivered.size() - before) * 102);
  }
  EXPECT_EQ(messages(), bodies);
  // 4096 bytes hold 40 messages and 16 bytes over. With those, the second poll has 4112 bytes,
  // again 40 messages, and 32 over; the last 2008 bytes complete the remaining 20.
  EXPECT_EQ(per_poll, (std::vector<std::size_t>{40 * 102, 40 * 102, 20 * 102}));
  EXPECT_EQ(st->state, State::connected);
}

TEST_F(TcpClient, CutsOffAPeerWhoseUnfinishedMessagePassesTheCap) {
  struct Case {
    Unpack unpack;
    std::string sent;
    State state;
  };
  for (const Case& c : {
           // The cap itself is still allowed and one byte more is not. The third case has a
           // finished line in front of its 1001 bytes, and in the last the two header bytes count:
           // 2 and 999 make 1001, while the header announces 65535.
           Case{unpack_line, std::string(1000, 'x'), State::connected},
           {unpack_line, std::string(1001, 'x'), State::off},
           {unpack_line, "done\n" + std::string(1001, 'x'), State::off},
           {unpack_package, "\xff\xff"s + std::string(999, 'x'), State::off},
       }) {
    SCOPED_TRACE(c.sent.size());
    rig.host.console.clear();
    delivered.clear();
    LoopbackPeer peer;
    const ConnectionRef st = connected_to(peer, c.unpack);
    st->most_unread = 1000;
    ASSERT_TRUE(peer.send(c.sent));
    run_for(200);
    EXPECT_EQ(st->state, c.state);
    if (c.state == State::off) {
      EXPECT_TRUE(peer.closed());
      EXPECT_EQ(st->last, "");
      EXPECT_EQ(rig.host.console.back(),
                "the peer sent more than 1000 bytes without ending a message; cut off");
    } else {
      EXPECT_EQ(st->last.size(), 1000u);
    }
  }
}

TEST_F(TcpClient, NumbersRequestsAndForgetsEachCallbackOnceItsReplyCame) {
  LoopbackPeer peer;
  const ConnectionRef st = connected_to(peer);
  st->recv = net::recv;
  // The plain send below names no connection and goes out on this one.
  set_default(st);

  std::vector<std::string> replies;
  send("login", make_record({{"text", "hello"}}),
       [&](const Value& args) { replies.push_back(args["text"].to_text()); });
  send("ping", make_record({{"text", "again"}}));
  // 15 and 14 are the framed sizes: 13 and 12 characters with two bytes of length each. The second
  // request takes number 2 although it has no callback.
  EXPECT_EQ(peer.receive(15 + 14), framed("1 login hello") + framed("2 ping again"));
  EXPECT_EQ(st->cb.size(), 1u) << "a request without a callback stores none";

  // Five messages in one go: a reply, a second reply to a session already answered, a request for
  // the cproto function, a request with no effect here, and one that does not decode.
  peer.send(framed("R 1 welcome") + framed("R 1 twice") + framed("Q cproto chat hi") +
            framed("Q other x y") + framed("garbled"));
  run_for(200);
  EXPECT_EQ(replies, std::vector<std::string>{"welcome"});
  EXPECT_TRUE(st->cb.empty());
  EXPECT_EQ(words.cproto, (std::vector<std::pair<std::string, std::string>>{{"chat", "hi"}}));
  // One line for each of the five, including those that are then dropped.
  EXPECT_EQ(printed("on_data"), 5);
  EXPECT_EQ(printed("a message that does not decode is dropped"), 1);

  const WritableArea& files = rig.host.files;
  EXPECT_THAT(files.read("log/tcp/1_req_login.log").value_or(""), HasSubstr("text = hello,"));
  EXPECT_THAT(files.read("log/tcp/1_rev.log").value_or(""), HasSubstr("text = twice,"))
      << "the reply dropped, too";
}

TEST_F(TcpClient, ClosesTheConnectionOnceThePeerLeavesTooMuchUntaken) {
  // It takes the connection and never reads.
  LoopbackPeer peer;
  const ConnectionRef st = connected_to(peer);
  st->most_unsent = 100'000;
  const std::string line(60'000, 'x');
  // The count bounds the loop at about 120 MB if the connection should never close.
  int sent = 0;
  // The system's buffers take some megabytes before anything waits with the client.
  for (; st->state == State::connected && sent < 2000; ++sent) sendline(*st, line);
  EXPECT_EQ(st->state, State::off);
  EXPECT_LT(sent, 2000);
  // The last figure is the size of the refused piece: 60,000 characters and the line feed that
  // sendline adds.
  EXPECT_THAT(rig.host.console.back(),
              testing::MatchesRegex("send error\tthe peer has not taken [0-9]+ bytes; the "
                                    "connection is dropped\t[0-9]+\t60001"));
  // What the system had taken still comes, and then the end.
  EXPECT_GT(peer.receive(std::size_t{1} << 25, 0.5).size(), 0u);
  EXPECT_TRUE(peer.closed());
  run_for(400);
  EXPECT_TRUE(sleeping_coroutines().empty()) << "the receive loop has ended";
}

TEST_F(TcpClient, PeerHangingUpTurnsTheConnectionOffAfterWhatItLastSent) {
  LoopbackPeer peer;
  const ConnectionRef st = connected_to(peer);
  // The lone zero byte is half a length header, so it can never become a message once the peer is
  // gone.
  peer.send(framed("farewell") + "\0"s);
  peer.hang_up();
  run_for(200);

  EXPECT_EQ(messages(), std::vector<std::string>{"farewell"});
  EXPECT_EQ(st->state, State::off);
  EXPECT_EQ(st->last, "") << "a part message dies with its connection";
  EXPECT_TRUE(sleeping_coroutines().empty()) << "the receive loop has ended";

  _send(*st, "ping", make_record({{"text", "anyone"}}), [](const Value&) {});
  // 15 is again the framed size, here of "1 ping anyone", which was not sent.
  EXPECT_EQ(rig.host.console.back(), "send error\tSocket is not connected\t0\t15");
  // The callback was stored although the send failed, and without a reply it stays.
  EXPECT_EQ(st->cb.size(), 1u);
}

}  // namespace
}  // namespace lanchuan::net
