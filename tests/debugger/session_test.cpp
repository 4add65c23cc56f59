#include "devtools/vesper/debugvm/session.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "debugger/frontend_peer.hpp"
#include "devtools/vesper/common/wire.hpp"
#include "platform/value/msgpack.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

using Frontend = PlayedFrontend;

Value blackbox(std::string_view file) {
  return make_record({{"file", file}, {"start_line", 0}, {"end_line", 0}});
}
Value breakpoint(int line) {
  return make_record({{"event", "line"}, {"file", "@main.lua"}, {"line", line}});
}

// A session made ready by a frontend that sent one blackbox and one breakpoint.
struct Ready {
  Frontend frontend;
  Session session{{.id = "s1", .args = {{"k", "v"}}}, IOStream(frontend.address())};
  std::string address;

  Ready() {
    frontend.play([this] {
      address = frontend.welcome(make_list({blackbox("a")}), make_list({breakpoint(3)}));
    });
    session.start();
    frontend.join();
  }
};

TEST(Session, TheAddressJoinsTheArgsUnescaped) {
  const std::pair<std::map<std::string, Value>, std::string> cases[] = {
      {{}, "/session/id?"},
      {{{"k", "v"}}, "/session/id?k=v"},
      {{{"a", 1}, {"b", "x y"}}, "/session/id?a=1&b=x y"},
  };
  for (const auto& [args, address] : cases) {
    EXPECT_EQ(Session({.id = "id", .args = args}, IOStream({})).address(), address);
  }
}

TEST(Session, HandshakesPreparesAndIsReady) {
  Ready ready;
  EXPECT_EQ(ready.address, "/session/s1?k=v");
  EXPECT_TRUE(ready.session.is_ready());
  const Behavior& behavior = ready.session.behavior();
  ASSERT_EQ(behavior.skip_blackboxes.size(), 1u);
  EXPECT_EQ(behavior.skip_blackboxes[0].file, "a");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 1u);
  EXPECT_EQ(behavior.pause_breakpoints[0].line, 3);

  // Again while ready: both lists are replaced, and the session stays ready.
  ready.frontend.send_message(
      request::prepareInfo, make_record({{"blackboxes", make_list({blackbox("b"), blackbox("c")})},
                                         {"breakpoints", Table::make()}}));
  ASSERT_TRUE(ready.session.sync(0.05));
  EXPECT_TRUE(ready.session.is_ready());
  ASSERT_EQ(behavior.skip_blackboxes.size(), 2u);
  EXPECT_EQ(behavior.skip_blackboxes[1].file, "c");
  EXPECT_TRUE(behavior.pause_breakpoints.empty());

  // The session's own operations and the builder's messages reach the frontend.
  ASSERT_TRUE(ready.session.heartbeat());
  EXPECT_EQ(ready.frontend.receive_command().operation, operation::heartbeat);
  ready.session.frontend().executeResumed();
  const Received resumed = ready.frontend.receive_command();
  EXPECT_EQ(resumed.operation, operation::message);
  EXPECT_EQ(resumed.argument["method"], method::executeResumed);
}

TEST(Session, AppliesTheFrontendsSettingsAndQueries) {
  Ready ready;
  Behavior& behavior = ready.session.behavior();
  behavior.pausing_stacks = make_list({make_record({{"level", 1}})});
  const Frontend& frontend = ready.frontend;
  frontend.send_message(request::setSkipSituation, make_record({{"state", "always"}}));
  frontend.send_message(request::setPauseTrapper, make_record({{"state", "all"}}));
  frontend.send_message(request::setPausePace, make_record({{"step_type", "over"}}));
  frontend.send_message(request::setSkipBlackBoxes, make_list({blackbox("x")}));
  frontend.send_message(request::setPauseBreakpoints, make_list({breakpoint(7), breakpoint(8)}));
  frontend.send_message(request::queryScope, make_record({{"level", 1}, {"parrot", 1}}));
  frontend.send_message(request::queryScope, make_record({{"level", 2}, {"parrot", 2}}));
  frontend.send_message(request::queryWatch, make_record({{"code", "a"}, {"parrot", 3}}));
  frontend.send_message(request::queryRepl, make_record({{"code", "b"}, {"parrot", 4}}));
  frontend.send_message(request::executeResume, make_record({{"anything", true}}));
  ASSERT_TRUE(ready.session.sync(0.05));

  EXPECT_EQ(behavior.skip_situation->state, "always");
  EXPECT_EQ(behavior.pause_trapper->state, "all");
  EXPECT_EQ(behavior.pause_pace->step_type, "over");
  ASSERT_EQ(behavior.skip_blackboxes.size(), 1u);
  EXPECT_EQ(behavior.skip_blackboxes[0].file, "x");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 2u);
  EXPECT_EQ(behavior.pause_breakpoints[1].line, 8);
  ASSERT_EQ(behavior.scope_queue.size(), 2u);
  EXPECT_EQ(behavior.scope_queue[1]["parrot"], 2);
  ASSERT_EQ(behavior.watch_queue.size(), 1u);
  EXPECT_EQ(behavior.watch_queue[0]["code"], "a");
  ASSERT_EQ(behavior.repl_queue.size(), 1u);
  EXPECT_EQ(behavior.repl_queue[0]["parrot"], 4);
  EXPECT_FALSE(behavior.is_pausing());

  // Absent params clear the three single settings.
  frontend.send_message(request::setSkipSituation);
  frontend.send_message(request::setPauseTrapper);
  frontend.send_message(request::setPausePace);
  ASSERT_TRUE(ready.session.sync(0.05));
  EXPECT_FALSE(behavior.skip_situation);
  EXPECT_FALSE(behavior.pause_trapper);
  EXPECT_FALSE(behavior.pause_pace);
}

TEST(Session, IgnoresUnknownMethodsAndMessagesOfTheWrongShape) {
  Ready ready;
  const Frontend& frontend = ready.frontend;
  frontend.send_message("behavior.unheardOf", make_record({{"x", 1}}));
  frontend.send_command(operation::message, "not a record");
  frontend.send_command(operation::message, make_record({{"method", 5}}));
  frontend.send_command(operation::heartbeat);
  frontend.send_message(request::prepareInfo,
                        make_record({{"blackboxes", "a"}, {"breakpoints", make_list({})}}));
  frontend.send_message(request::setSkipBlackBoxes);
  frontend.send_message(request::setSkipBlackBoxes, make_record({{"file", "a"}}));
  frontend.send_message(request::setPauseBreakpoints, make_list({breakpoint(1), 2}));
  frontend.send_message(request::queryScope);
  frontend.send_message(request::queryWatch);
  frontend.send_message(request::queryRepl);
  ASSERT_TRUE(ready.session.sync(0.05));

  EXPECT_TRUE(ready.session.is_ready());
  const Behavior& behavior = ready.session.behavior();
  ASSERT_EQ(behavior.skip_blackboxes.size(), 1u);
  EXPECT_EQ(behavior.skip_blackboxes[0].file, "a");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 1u);
  EXPECT_EQ(behavior.pause_breakpoints[0].line, 3);
  EXPECT_TRUE(behavior.scope_queue.empty());
  EXPECT_TRUE(behavior.watch_queue.empty());
  EXPECT_TRUE(behavior.repl_queue.empty());
  EXPECT_FALSE(behavior.skip_situation);
}

// Settings apply in any state: this one comes before the handshake is even answered. The
// frontend then closes while the session prepares, which ends the wait and leaves the session
// unconnected.
TEST(Session, AppliesSettingsBeforeTheHandshakeAndDropsWithTheFrontend) {
  Frontend frontend;
  Session session({.id = "s2"}, IOStream(frontend.address()));
  std::string address;
  bool prepared = false;
  frontend.play([&] {
    if (!frontend.accept()) return;
    frontend.send_message(request::setPausePace, make_record({{"step_type", "into"}}));
    address = frontend.receive_command().argument.to_text();
    // Answered and prepared for, the setting has surely been read before the frontend closes.
    frontend.send_command(operation::handshaked);
    prepared = frontend.receive_command().argument["method"] == method::sessionPrepare;
    frontend.hang_up();
  });
  session.start();
  frontend.join();
  EXPECT_EQ(address, "/session/s2?");
  EXPECT_TRUE(prepared);
  ASSERT_TRUE(session.behavior().pause_pace);
  EXPECT_EQ(session.behavior().pause_pace->step_type, "into");
  EXPECT_EQ(session.state(), Session::STATE_INIT);
  EXPECT_FALSE(session.modem().connected());
}

// Whatever the frontend sends in one write is looked at, however the reads have cut it: here a
// setting, the answer to the handshake and the breakpoints, after which the frontend says no more.
TEST(Session, IsReadyWhenTheFrontendAnswersEverythingAtOnce) {
  Frontend frontend;
  Session session({.id = "s4"}, IOStream(frontend.address()));
  frontend.play([&] {
    if (!frontend.accept() || frontend.receive_command().operation != operation::handshake) return;
    const auto frame = [](std::string_view operation, const Value& argument) {
      return dump(encode_command(operation, argument));
    };
    const auto message = [](std::string_view method, const Value& params) {
      return make_record({{"method", method}, {"params", params}});
    };
    frontend.send(frame(operation::message,
                        message(request::setPausePace, make_record({{"step_type", "over"}}))) +
                  frame(operation::handshaked, {}) +
                  frame(operation::message,
                        message(request::prepareInfo,
                                make_record({{"blackboxes", Table::make()},
                                             {"breakpoints", make_list({breakpoint(4)})}}))));
  });
  session.start();
  frontend.join();
  EXPECT_TRUE(session.is_ready());
  ASSERT_EQ(session.behavior().pause_breakpoints.size(), 1u);
  EXPECT_EQ(session.behavior().pause_breakpoints[0].line, 4);
  EXPECT_TRUE(session.behavior().pause_pace);
  EXPECT_EQ(frontend.receive_command().argument["method"], method::sessionPrepare);
}

// Each "handshaked" is answered with a fresh "sessionPrepare", in one loop however many come.
TEST(Session, AFrontendThatHandshakesOverAndOverIsAnsweredEachTime) {
  constexpr int rounds = 3000;
  Frontend frontend;
  Session session({.id = "s5"}, IOStream(frontend.address()));
  int prepares = 0;
  frontend.play([&] {
    if (!frontend.accept() || frontend.receive_command().operation != operation::handshake) return;
    for (int round = 0; round < rounds; ++round) {
      frontend.send_command(operation::handshaked);
      if (frontend.receive_command().argument["method"] != method::sessionPrepare) return;
      ++prepares;
    }
    frontend.send_message(request::prepareInfo,
                          make_record({{"breakpoints", make_list({breakpoint(5)})}}));
  });
  session.start();
  frontend.join();
  EXPECT_EQ(prepares, rounds);
  EXPECT_TRUE(session.is_ready());
}

// A list that "session.prepareInfo" leaves out is an empty list; the other still replaces the old.
TEST(Session, APrepareInfoWithoutAListEmptiesThatList) {
  struct Case {
    Value params;
    std::size_t blackboxes, breakpoints;
  };
  const Case cases[] = {
      {make_record({{"blackboxes", make_list({blackbox("a")})}}), 1, 0},
      {make_record({{"breakpoints", make_list({breakpoint(3), breakpoint(4)})}}), 0, 2},
      {Value(), 0, 0},
  };
  for (const Case& c : cases) {
    Frontend frontend;
    Session session({.id = "s6"}, IOStream(frontend.address()));
    Behavior& behavior = session.behavior();
    behavior.set_skip_blackboxes({blackbox("old")});
    behavior.set_pause_breakpoints({breakpoint(1)});
    frontend.play([&] { frontend.welcome_with(c.params); });
    session.start();
    frontend.join();
    EXPECT_TRUE(session.is_ready()) << c.params;
    EXPECT_EQ(behavior.skip_blackboxes.size(), c.blackboxes) << c.params;
    EXPECT_EQ(behavior.pause_breakpoints.size(), c.breakpoints) << c.params;
  }
}

// A frontend that keeps the connection but never makes the session ready is given up on after
// the session's time for the handshake, and the game goes on without it.
TEST(Session, GivesUpOnAFrontendThatNeverGetsItReady) {
  const std::function<void(Frontend&)> frontends[] = {
      [](Frontend&) {},
      [](Frontend& f) { f.send_command(operation::handshaked); },
      [](Frontend& f) {
        f.send_command(operation::handshaked);
        f.send_message(request::prepareInfo, make_record({{"breakpoints", "every line"}}));
      },
      [](Frontend& f) {
        // Handshakes again at every "sessionPrepare", until the session leaves.
        do f.send_command(operation::handshaked);
        while (f.receive_command().operation == operation::message);
      },
  };
  for (std::size_t index = 0; index < std::size(frontends); ++index) {
    Frontend frontend;
    Session session({.id = "s7", .handshake_timeout = 0.2}, IOStream(frontend.address()));
    frontend.play([&] {
      if (frontend.accept() && frontend.receive_command().operation == operation::handshake) {
        frontends[index](frontend);
      }
    });
    session.start();
    frontend.join();
    EXPECT_EQ(session.state(), Session::STATE_INIT) << index;
    EXPECT_TRUE(frontend.left()) << index;
  }
}

TEST(Session, StopsAndRestarts) {
  Ready ready;
  ready.frontend.play([&] {
    // The old connection is closed before the new one handshakes.
    if (!ready.frontend.closed()) return;
    ready.address = ready.frontend.welcome(Table::make(), make_list({breakpoint(9)}));
  });
  ready.session.restart();
  ready.frontend.join();
  EXPECT_EQ(ready.address, "/session/s1?k=v");
  EXPECT_TRUE(ready.session.is_ready());
  ASSERT_EQ(ready.session.behavior().pause_breakpoints.size(), 1u);
  EXPECT_EQ(ready.session.behavior().pause_breakpoints[0].line, 9);
  EXPECT_TRUE(ready.session.behavior().skip_blackboxes.empty());

  ready.session.stop();
  EXPECT_EQ(ready.session.state(), Session::STATE_INIT);
  EXPECT_TRUE(ready.frontend.closed());
  EXPECT_FALSE(ready.session.heartbeat());
  // Already stopped: nothing happens.
  ready.session.stop();
  EXPECT_EQ(ready.session.state(), Session::STATE_INIT);
}

TEST(Session, AConnectionThatDoesNotOpenWaitsForARestart) {
  // A port that nobody listens on any more.
  const std::uint16_t port = Frontend().address().port;
  Session session({.id = "s3"}, IOStream({.host = "127.0.0.1", .port = port}));
  session.start();
  EXPECT_EQ(session.state(), Session::STATE_CONNECTING);

  Frontend frontend(port);
  session.start();
  EXPECT_EQ(session.state(), Session::STATE_CONNECTING);
  EXPECT_FALSE(frontend.knocked(0.1));

  std::string address;
  frontend.play([&] { address = frontend.welcome(Table::make(), Table::make()); });
  session.restart();
  frontend.join();
  EXPECT_EQ(address, "/session/s3?");
  EXPECT_TRUE(session.is_ready());
}

}  // namespace
}  // namespace lanchuan::vesper
