#include "devtools/vesper/debugvm/session.hpp"

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "debugger/frontend_peer.hpp"
#include "devtools/vesper/common/wire.hpp"
#include "platform/value/msgpack.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

// One operation as the frontend received it.
struct Received {
  std::string operation;
  Value argument;
};

// A frontend on 127.0.0.1 that the test plays. While the session waits inside start() or
// restart(), the frontend's side runs on a thread of its own (`play`); otherwise on the test's.
class Frontend : public FrontendPeer {
 public:
  using FrontendPeer::FrontendPeer;
  ~Frontend() {
    if (player_.joinable()) player_.join();
  }

  void send_command(std::string_view operation, const Value& argument = {}) const {
    send(dump(encode_command(operation, argument)));
  }
  void send_message(std::string_view method, const Value& params = {}) const {
    send_command(operation::message, make_record({{"method", method}, {"params", params}}));
  }
  // The next operation, or one named "" when the session has closed or sent nothing for 2 s.
  Received receive_command() const {
    const std::optional<Value> command = decode_command(receive_frame(2));
    if (!command) return {};
    return {.operation = (*command)[1].as_text(), .argument = (*command)[2]};
  }

  // Runs the frontend's side on a thread until the next join().
  void play(std::function<void()> script) { player_ = std::thread(std::move(script)); }
  void join() { player_.join(); }

  // Answers a handshake as a frontend does, and hands back the address that came with it.
  std::string welcome(const Value& blackboxes, const Value& breakpoints) {
    if (!accept()) return "nobody came";
    const Received handshake = receive_command();
    if (handshake.operation != operation::handshake) return "no handshake";
    send_command(operation::handshaked);
    const Received prepare = receive_command();
    if (prepare.operation != operation::message ||
        prepare.argument["method"] != method::sessionPrepare ||
        !prepare.argument["params"].is_nothing()) {
      return "no sessionPrepare";
    }
    send_message(request::prepareInfo,
                 make_record({{"blackboxes", blackboxes}, {"breakpoints", breakpoints}}));
    return handshake.argument.as_text();
  }

 private:
  std::thread player_;
};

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
  EXPECT_EQ(behavior.skip_blackboxes[0]["file"], "a");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 1u);
  EXPECT_EQ(behavior.pause_breakpoints[0]["line"], 3);

  // Again while ready: both lists are replaced, and the session stays ready.
  ready.frontend.send_message(
      request::prepareInfo, make_record({{"blackboxes", make_list({blackbox("b"), blackbox("c")})},
                                         {"breakpoints", Table::make()}}));
  ASSERT_TRUE(ready.session.sync(0.05));
  EXPECT_TRUE(ready.session.is_ready());
  ASSERT_EQ(behavior.skip_blackboxes.size(), 2u);
  EXPECT_EQ(behavior.skip_blackboxes[1]["file"], "c");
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

  EXPECT_EQ(behavior.skip_situation["state"], "always");
  EXPECT_EQ(behavior.pause_trapper["state"], "all");
  EXPECT_EQ(behavior.pause_pace["step_type"], "over");
  ASSERT_EQ(behavior.skip_blackboxes.size(), 1u);
  EXPECT_EQ(behavior.skip_blackboxes[0]["file"], "x");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 2u);
  EXPECT_EQ(behavior.pause_breakpoints[1]["line"], 8);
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
  EXPECT_TRUE(behavior.skip_situation.is_nothing());
  EXPECT_TRUE(behavior.pause_trapper.is_nothing());
  EXPECT_TRUE(behavior.pause_pace.is_nothing());
}

TEST(Session, IgnoresUnknownMethodsAndMessagesOfTheWrongShape) {
  Ready ready;
  const Frontend& frontend = ready.frontend;
  frontend.send_message("behavior.unheardOf", make_record({{"x", 1}}));
  frontend.send_command(operation::message, "not a record");
  frontend.send_command(operation::message, make_record({{"method", 5}}));
  frontend.send_command(operation::heartbeat);
  frontend.send_message(request::prepareInfo, make_record({{"blackboxes", make_list({})}}));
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
  EXPECT_EQ(behavior.skip_blackboxes[0]["file"], "a");
  ASSERT_EQ(behavior.pause_breakpoints.size(), 1u);
  EXPECT_EQ(behavior.pause_breakpoints[0]["line"], 3);
  EXPECT_TRUE(behavior.scope_queue.empty());
  EXPECT_TRUE(behavior.watch_queue.empty());
  EXPECT_TRUE(behavior.repl_queue.empty());
  EXPECT_TRUE(behavior.skip_situation.is_nothing());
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
  EXPECT_EQ(session.behavior().pause_pace["step_type"], "into");
  EXPECT_EQ(session.state(), Session::STATE_INIT);
  EXPECT_FALSE(session.modem().connected());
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
  EXPECT_EQ(ready.session.behavior().pause_breakpoints[0]["line"], 9);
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
