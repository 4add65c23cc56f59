/*
 * Puts the client's gate connection through traffic, oversized messages, silence, refusal and
 * drops, against the loopback server. A test brings the client to the wanted point of the login,
 * makes the server behave in some way, then waits for a visible effect or lets game time pass.
 * Results are read from both ends: the fixture's records and console on the client's side, the
 * server's memory of handshakes and messages on the other.
 */
#include <fmt/format.h>

#include "framework/services/online_state.hpp"
#include "online_rig.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/net/websocket.hpp"
#include "platform/value/table.hpp"
#include "support/loopback_peer.hpp"

namespace lanchuan {
namespace {

using crypto::base64_encode;

TEST_F(OnlineTest, GateTrafficIsEncryptedBothWaysOnceTheGateHasTakenTheLogin) {
  // A gate without an answer holds the client between its handshake and the gate's consent, the
  // span in which sending must do nothing.
  LoopbackGameServer server({.gate_answer = std::nullopt});
  start_login(server);
  ASSERT_TRUE(until([&] { return !server.handshakes().empty(); }));

  GF::net_send(12, "too early");
  EXPECT_TRUE(requests.empty());

  // Also marks the connection as greeted on the server, so later messages are decrypted and not
  // read as handshakes.
  server.push_text("200 OK");
  ASSERT_TRUE(until([&] { return !net_messages.empty(); }));
  const TableRef proto = Table::make();
  proto->set("id", 12);
  GF::net_send(proto, "你好");
  ASSERT_EQ(requests.size(), 1u);
  const Value request = requests[0];
  EXPECT_EQ(request["header"]["protoid"], Value(12));
  // The send made too early spent no number, so this is the first.
  EXPECT_EQ(request["header"]["session"], Value(1));
  EXPECT_EQ(request["header"]["response"], Value(0));
  EXPECT_EQ(request["data"], Value("你好"));

  // A refused request spends its number all the same.
  pack = [](const Value&) { return std::nullopt; };
  GF::net_send(13, "refused");
  EXPECT_TRUE(printed("send msg failed"));
  pack = nullptr;
  GF::net_send(14, "third");
  // Number 2 went to the refused request, so the gate hears "packed 1" and then "packed 3".
  EXPECT_EQ(requests.back()["header"]["session"], Value(3));
  ASSERT_TRUE(until([&] { return server.gate_heard().size() == 2; }));
  EXPECT_EQ(server.gate_heard(), (std::vector<std::optional<std::string>>{"packed 1", "packed 3"}));

  server.push("状态 一");
  // Stands between two good messages to show that it is dropped alone and the connection carries
  // on.
  server.push_raw("not a cipher text");
  server.push("状态 二");
  ASSERT_TRUE(until([&] { return processed.size() == 2; }));
  EXPECT_EQ(processed, (std::vector<std::string>{"状态 一", "状态 二"}));
  EXPECT_EQ(lines("gate message dropped").size(), 1u);
}

TEST_F(OnlineTest, GateAnnouncingAMessageOverTheCapIsCutOffBeforeItIsSent) {
  // Taken from the client's default limits, so the test follows them if they change.
  constexpr std::size_t cap = net::WebSocketLimits{}.message;
  LoopbackGameServer server;
  log_in(server);
  // Exactly the cap still passes the websocket and fails only at decryption, as the message below
  // shows; one byte more must not get that far.
  server.push_raw(std::string(cap, 'x'));
  ASSERT_TRUE(until([&] { return printed("gate message dropped"); }));
  EXPECT_EQ(lines("gate message dropped")[0],
            fmt::format("gate message dropped: {} bytes that do not decrypt", cap));

  // A binary frame's header with a 64-bit length, and nothing of what it announces.
  std::string header = "\x82\x7f";
  // Writes the length in eight bytes, highest first; the cast keeps the low eight bits of each
  // shift. A length of 0x1234 would give six zero bytes, then 0x12 and 0x34.
  for (int shift = 56; shift >= 0; shift -= 8) header += static_cast<char>((cap + 1) >> shift);
  server.push_wire(header);
  // No payload follows, so the cut can only come from the announced length.
  ASSERT_TRUE(until([&] { return printed("------------ msg is nil"); }));
  // Still the one from the message at the cap: the oversized one never reached decryption.
  EXPECT_EQ(lines("gate message dropped").size(), 1u);
}

TEST_F(OnlineTest, GateThatDoesNotAnswerIsGivenUpAfterFifteenSecondsAsIfUnreachable) {
  // Silence at two depths: a gate that upgrades the connection but leaves the handshake
  // unanswered, then a peer that takes the connection and never answers the upgrade.
  for (const bool takes_the_websocket : {true, false}) {
    SCOPED_TRACE(takes_the_websocket);
    // The fixture is shared by both rounds; lines left from the first would satisfy the checks of
    // the second.
    rig.host.console.clear();
    net_messages.clear();
    // It takes the connection and says nothing.
    LoopbackPeer bare;
    const std::string bare_address = "127.0.0.1:" + std::to_string(bare.port());
    // In the second round the login runs as usual up to its result, which is replaced by one that
    // names the bare peer as the gate.
    LoopbackGameServer server(
        takes_the_websocket
            ? LoopbackGameServer::Script{.gate_answer = std::nullopt}
            : LoopbackGameServer::Script{
                  .login = {{3, {"200 " + base64_encode(bare_address) + " 华山 7 NDA5Ng=="}}}});
    start_login(server);
    // Four messages make a whole login, so the gate is the next thing the client turns to.
    ASSERT_TRUE(until([&] { return server.login_heard().size() == 4; }, 0));
    if (takes_the_websocket) {
      ASSERT_TRUE(until([&] { return !server.handshakes().empty(); }, 0));
    } else {
      // The client dials the gate from its own frames, which a busy machine may leave late.
      ASSERT_TRUE(until([&] { return bare.knocked(0); }, 0));
      ASSERT_TRUE(bare.accept());
    }

    // Brackets the limit: nothing at 14.9 s, given up by 15.1 s.
    wait_game_time(14'900, 100);
    EXPECT_FALSE(printed("the gate cannot be reached"));
    wait_game_time(200, 100);
    EXPECT_EQ(
        lines("the gate cannot be reached"),
        std::vector<std::string>{"the gate cannot be reached: it did not answer within 15 s"});
    // Its answer comes too late to count.
    if (takes_the_websocket) server.push_text("200 OK");
    wait_game_time(500, 10);
    EXPECT_TRUE(net_messages.empty());
    EXPECT_FALSE(GF::get_isconnect());
    EXPECT_EQ(login_views, 0);
  }
}

TEST_F(OnlineTest, GateRefusingTheHandshakeClosesTheClient) {
  LoopbackGameServer server({.gate_answer = "403 Forbidden"});
  start_login(server);
  ASSERT_TRUE(until([&] { return login_views > 0; }));
  EXPECT_FALSE(GF::get_isconnect());
  // A refusal is not passed on as a message; the client only goes back to the login view.
  EXPECT_TRUE(net_messages.empty());
  GF::net_send(12, "after");
  EXPECT_TRUE(requests.empty());
}

TEST_F(OnlineTest, DropInTownIsMendedByAReconnectionWithTheNextIndex) {
  online_hooks().CONNECT_IN_TOWN = true;
  LoopbackGameServer server;
  log_in(server);
  server.drop_gate();
  ASSERT_TRUE(until([&] { return printed("------------ msg is nil, in town: true"); }, 0));
  EXPECT_EQ(loading, true);

  // The login gave the first message, the reconnection gives the second.
  ASSERT_TRUE(until([&] { return net_messages.size() == 2; }, 100));
  EXPECT_EQ(net_messages.back(), "reconnect");
  EXPECT_EQ(lines("reconnecting...").front(), "reconnecting... 1");
  // The login's handshake was the first; each attempt takes the next index.
  const LoopbackGameServer::Handshake again = server.handshakes().back();
  EXPECT_TRUE(again.proven);
  // One attempt gives index 2, two give 3. The count is taken from the console because a slow
  // machine may need more than one attempt.
  EXPECT_EQ(again.text, base64_encode("4096") +
                            "@华山#7:" + std::to_string(1 + lines("reconnecting...").size()));
  EXPECT_EQ(again.protocol, "");
  EXPECT_EQ(GF::服务器地址(), server.url());
  EXPECT_EQ(loading, false);

  // Once connected again, three more seconds must add no attempt.
  const std::size_t attempts = lines("reconnecting...").size();
  wait_game_time(3000);
  EXPECT_EQ(lines("reconnecting...").size(), attempts);
  GF::net_send(20, "back");
  ASSERT_TRUE(until([&] { return server.gate_heard().size() == 1; }));
  EXPECT_EQ(server.gate_heard()[0], "packed 1");
}

TEST_F(OnlineTest, SilentGateIsTriedEachSecondForTenSecondsThenTheWarningOpens) {
  online_hooks().CONNECT_IN_TOWN = true;
  LoopbackGameServer server;
  log_in(server);
  // Silenced before the drop, so that no reconnection can still be answered.
  server.set_gate_answer(std::nullopt);
  server.drop_gate();
  ASSERT_TRUE(until([&] { return printed("------------ msg is nil"); }, 0));
  const std::int64_t start = second();

  std::vector<std::int64_t> attempts;
  // Looks four times a second and notes the second in which a new attempt shows up; seen keeps an
  // attempt from being noted twice.
  for (std::size_t seen = 0; second() - start < 14;) {
    wait_game_time(250);
    for (; seen < lines("reconnecting...").size(); ++seen) attempts.push_back(second() - start);
  }
  EXPECT_EQ(attempts, (std::vector<std::int64_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // One second after the tenth attempt, and only once.
  EXPECT_EQ(warnings, std::vector<std::int64_t>{start + 11});
  EXPECT_EQ(loading, false);
  EXPECT_EQ(login_views, 0);
}

TEST_F(OnlineTest, CloseDuringReconnectionStopsTheAttempts) {
  online_hooks().CONNECT_IN_TOWN = true;
  LoopbackGameServer server;
  log_in(server);
  server.set_gate_answer(std::nullopt);
  server.drop_gate();
  // Stops in the middle of the series, with attempts still to come.
  ASSERT_TRUE(until([&] { return lines("reconnecting...").size() == 2; }, 250));

  GF::net_close();
  EXPECT_EQ(login_views, 1);
  EXPECT_FALSE(GF::get_isconnect());
  // Longer than the eleven seconds after which an unbroken series would open the warning.
  wait_game_time(12000);
  EXPECT_EQ(lines("reconnecting...").size(), 2u);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(OnlineTest, DropOutsideTownChangesNothing) {
  LoopbackGameServer server;
  // CONNECT_IN_TOWN is not set here, and the drop leads to no reconnection.
  log_in(server);
  server.drop_gate();
  ASSERT_TRUE(until([&] { return printed("------------ msg is nil, in town: false"); }, 0));
  wait_game_time(3000);
  EXPECT_FALSE(printed("reconnecting..."));
  EXPECT_FALSE(loading.has_value());
  // The client still counts as connected, so the send below is packed although no gate is there to
  // hear it.
  EXPECT_TRUE(GF::get_isconnect());
  GF::net_send(12, "into the void");
  EXPECT_EQ(requests.size(), 1u);
}

}  // namespace
}  // namespace lanchuan
