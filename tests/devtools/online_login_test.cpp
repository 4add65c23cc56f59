/*
 * Logs the online client in against scripted servers on the loopback interface and checks both
 * ends: what the server heard, and what the client printed, showed and asked of its host. A script
 * can replace the server's answer at a numbered step; GF::net_open starts the login, and frames
 * then run until a hook or a console line marks the outcome. The fixture keeps its records between
 * the cases of a loop, so the loops reset login_views before the next login starts. Where a test
 * expects that nothing more happens, it runs further frames before it looks.
 */
#include <algorithm>

#include "framework/services/online_state.hpp"
#include "online_rig.hpp"
#include "platform/crypto/crypto.hpp"
#include "support/loopback_peer.hpp"

namespace lanchuan {
namespace {

using Say = LoopbackGameServer::Say;
using crypto::base64_encode;

TEST_F(OnlineTest, LoginProvesTheSecretSendsTheTokenAndOpensTheGateItNames) {
  // What follows the result is no longer the login's business.
  LoopbackGameServer server({.after_result = "408"});
  // By name, so that the lookup is taken too; the gate is named by its number.
  const std::string by_name =
      "ws://localhost" + server.address().substr(server.address().find(':'));
  GF::net_open(by_name, "pvk-protocol", arguments);
  ASSERT_TRUE(until([&] { return !net_messages.empty(); }));

  EXPECT_EQ(server.login_heard().front(), "auth");
  // The three parts are encoded one by one, so the signs between them stay unambiguous: neither @
  // nor a colon occurs in base64.
  EXPECT_EQ(server.token(), base64_encode("qq") + "@" + base64_encode("侠客-01") + ":" +
                                base64_encode("s3cr3t-token"));
  ASSERT_EQ(server.handshakes().size(), 1u);
  const LoopbackGameServer::Handshake gate = server.handshakes()[0];
  EXPECT_TRUE(gate.proven);
  EXPECT_EQ(gate.text, base64_encode("4096") + "@华山#7:1");
  EXPECT_EQ(gate.protocol, "pvk-protocol");

  // The login was dialled as localhost, yet the address kept is the one the result named for the
  // gate.
  EXPECT_EQ(GF::服务器地址(), server.url());
  EXPECT_EQ(GF::player_id(), Value(4096));
  EXPECT_EQ(net_messages, std::vector<std::string>{"get_player_status"});
  // Fifty frames of 10 ms give the late 408 time to arrive. Taken for a login answer, it would
  // print the timeout line and bring the login view back.
  wait_game_time(500, 10);
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(login_views, 0);
  EXPECT_FALSE(printed("server wait request timeout"));
  for (const std::string& line : rig.host.console) {
    EXPECT_EQ(line.find("s3cr3t"), std::string::npos) << line;
  }
}

TEST_F(OnlineTest, RefusedOrUnreachableLoginShowsTheHintAndCloses) {
  // One way for a login to fail. An empty url stands for the scripted server's own address, and
  // console is text that the single failure line must contain.
  struct Case {
    std::string why;
    LoopbackGameServer::Script script;
    std::string url;
    std::string console;
  };
  const std::string address = base64_encode("127.0.0.1:1");
  // A gate that would take the connection, so that only the client's refusal keeps it away.
  const LoopbackGameServer gate;
  // Builds a result that carries the success code but names the given text as its gate. The text
  // is encoded first, so a blank or line feed in it reaches the client inside one field instead of
  // splitting the answer.
  const auto naming = [&](std::string_view where) {
    return LoopbackGameServer::Script{
        .login = {{3, Say{"200 " + base64_encode(where) + " 华山 7 NDA5Ng=="}}}};
  };
  for (const Case& c : {
           // Only the first entry names Case; the braced ones after it take their type from it. In
           // the case that would steer the console, the escape byte, the two-byte control
           // character and the line break must go while the printable rest stays, which leaves
           // 维护[2J31mlogin ok after the code and a tab.
           Case{"406", {.login = {{3, Say{"406 bad"}}}}, "", "请输入正确的账号密码来登录游戏"},
           {"another code", {.login = {{3, Say{"503 服务器维护"}}}}, "", "服务器维护"},
           {"a reason that would steer the console",
            {.login = {{3, Say{"503 维护\x1b[2J\xc2\x9b"
                               "31m\r\nlogin ok\x7f"}}}},
            "",
            "503\t维护[2J31mlogin ok"},
           {"a code that would", {.login = {{3, Say{"5\n3 维护"}}}}, "", "53\t维护"},
           {"a header line in the gate's address",
            naming(gate.address() + "/x HTTP/1.1\r\nX-Injected: yes\r\nY:"), "",
            "200\tthe gate's address"},
           {"a blank in the gate's address", naming(gate.address() + "/a b"), "", "200"},
           {"a line feed in the gate's host", naming("127.0.0.1\n" + gate.address()), "", "200"},
           {"too few fields", {.login = {{3, Say{"200 " + address + " 华山"}}}}, "", "200"},
           {"bad base64", {.login = {{3, Say{"200 !!!! 华山 7 NDA5Ng=="}}}}, "", "200"},
           {"bad challenge", {.login = {{0, Say{"%%%"}}}}, "", "the challenge"},
           {"nothing listens", {}, "ws://127.0.0.1:1", "the login server cannot be reached"},
           {"not a websocket address", {}, "http://127.0.0.1:1", "the login server cannot"},
       }) {
    SCOPED_TRACE(c.why);
    hints.clear();
    login_views = 0;
    rig.host.console.clear();
    LoopbackGameServer server(c.script);
    GF::net_open(c.url.empty() ? server.url() : c.url, "pvk-protocol", arguments);
    ASSERT_TRUE(until([&] { return login_views > 0; }));
    EXPECT_EQ(hints, std::vector<std::string>{"登录失败，请稍后再试"});
    EXPECT_EQ(login_views, 1);
    ASSERT_EQ(lines("login faild!").size(), 1u);
    // The bytes of this line are tested as unsigned char below, because those of the Chinese text
    // could be negative as plain char and would then pass for control characters.
    const std::string line = lines("login faild!")[0];
    EXPECT_NE(line.find(c.console), std::string::npos) << testing::PrintToString(line);
    // The tabs are the client's own, between the code and the reason.
    EXPECT_FALSE(std::ranges::any_of(line, [](unsigned char b) { return b < ' ' && b != '\t'; }))
        << testing::PrintToString(line);
    EXPECT_TRUE(server.handshakes().empty());
    EXPECT_TRUE(gate.handshakes().empty());
    EXPECT_FALSE(GF::get_isconnect());
  }
}

TEST_F(OnlineTest, LoginServerThatStopsAnsweringIsGivenUpAfterFifteenSeconds) {
  // One point at which the other side falls silent. An empty login script selects the plain
  // listener, which sends at most the text in says; otherwise the scripted server is dialled.
  struct Case {
    std::string why;
    // Whatever the listener that is not a login server says, once it has taken the connection.
    std::optional<std::string> says;
    LoopbackGameServer::Script script;
  };
  for (const Case& c : {
           Case{"never answers the handshake", std::nullopt, {}},
           {"answers part of the handshake",
            "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\n",
            {}},
           {"sends no challenge", std::nullopt, {.login = {{0, Say{.silent = true}}}}},
           {"stops after the challenge", std::nullopt, {.login = {{1, Say{.silent = true}}}}},
           {"ends the connection after the challenge",
            std::nullopt,
            {.login = {{1, Say{.close = true}}}}},
       }) {
    SCOPED_TRACE(c.why);
    hints.clear();
    login_views = 0;
    rig.host.console.clear();
    const bool speaks_websocket = !c.script.login.empty();
    LoopbackPeer listener;
    LoopbackGameServer server(c.script);
    GF::net_open(
        speaks_websocket ? server.url() : "ws://127.0.0.1:" + std::to_string(listener.port()),
        "pvk-protocol", arguments);
    if (c.says) {
      // The client dials from its own frames, which a busy machine may leave late.
      ASSERT_TRUE(until([&] { return listener.knocked(0); }, 0));
      ASSERT_TRUE(listener.accept());
      ASSERT_TRUE(listener.send(*c.says));
    }
    if (speaks_websocket) {
      // Without game time passing meanwhile.
      const std::size_t heard = c.script.login.begin()->first + 1;
      ASSERT_TRUE(until([&] { return server.login_heard().size() == heard; }, 0));
    }
    // Counted from the last answer, or from the start.
    wait_game_time(14'900, 100);
    // 149 frames of 100 ms make 14.9 s, just short of the limit; the two frames that follow make
    // 15.1 s and pass it.
    EXPECT_TRUE(hints.empty());
    EXPECT_EQ(login_views, 0);

    wait_game_time(200, 100);
    EXPECT_EQ(hints, std::vector<std::string>{"登录失败，请稍后再试"});
    EXPECT_EQ(login_views, 1);
    // The case that ends the connection gives this same line: there, too, the client waits out the
    // limit instead of failing at once.
    EXPECT_EQ(lines("login faild!"),
              std::vector<std::string>{"login faild!\tthe login server cannot be reached: it did "
                                       "not answer within 15 s"});
    EXPECT_FALSE(GF::get_isconnect());
  }
}

// A 408 has an outcome of its own: a console line and the login view, but not the hint that a
// refusal brings. Step 0 answers the very first message, step 2 a later one.
TEST_F(OnlineTest, ServerGivingUpClosesTheClientAtAnyStepWithoutAHint) {
  for (const int step : {0, 2}) {
    SCOPED_TRACE(step);
    login_views = 0;
    LoopbackGameServer server({.login = {{step, Say{"408"}}}});
    start_login(server);
    ASSERT_TRUE(until([&] { return login_views > 0; }));
    EXPECT_TRUE(printed("server wait request timeout"));
    EXPECT_TRUE(hints.empty());
    // A client that was still logging in would use these frames to send its next message and raise
    // the count checked below.
    wait_game_time(300, 10);
    // Nothing more was sent after the answer that drew the "408".
    EXPECT_EQ(server.login_heard().size(), static_cast<std::size_t>(step + 1));
  }
}

// The end of the connection alone does not fail the login. Within this half second it only prints
// one line; the hint and the login view belong to the fifteen-second limit tested above.
TEST_F(OnlineTest, LoginWhoseConnectionEndsStaysWhereItWas) {
  LoopbackGameServer server({.login = {{1, Say{.close = true}}}});
  start_login(server);
  ASSERT_TRUE(until([&] { return printed("server close fd"); }));
  wait_game_time(500, 10);
  EXPECT_EQ(lines("server close fd").size(), 1u);
  EXPECT_EQ(login_views, 0);
  EXPECT_TRUE(hints.empty());
  EXPECT_EQ(server.login_heard().size(), 2u);
}

TEST_F(OnlineTest, SecondLoginReplacesTheFirst) {
  LoopbackGameServer stalled({.login = {{0, Say{.silent = true}}}});
  LoopbackGameServer server;
  start_login(stalled);
  // Once the first message has been heard, the stalled login is truly under way, so the second
  // call has something to replace.
  ASSERT_TRUE(until([&] { return !stalled.login_heard().empty(); }));
  log_in(server);
  EXPECT_EQ(GF::服务器地址(), server.url());
  EXPECT_TRUE(stalled.handshakes().empty());
}

}  // namespace
}  // namespace lanchuan
