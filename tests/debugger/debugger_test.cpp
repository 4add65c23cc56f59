// The debugger attached to the real game, with a frontend on loopback that a thread of the test
// plays while the game runs on the test's own thread.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "debugger/frontend_peer.hpp"
#include "devtools/vesper/attach.hpp"
#include "devtools/vesper/hostvm/probes.hpp"
#include "devtools/vesper/rdebug/rdebug.hpp"
#include "framework/actions/timers.hpp"
#include "framework/calls/frames.hpp"
#include "script/01_data/views/heroine.hpp"
#include "support/game_driver.hpp"

namespace lanchuan::vesper {
namespace {

// The same text opens the source file, names the file in line breakpoints and is compared with the
// file a paused step reports, so it has to match the debugger's own spelling of the path.
constexpr std::string_view prologue = "src/script/04_program/p_drama/prologue.cpp";
// Taken from the compiler, so that breakpoints set on this file carry the same path that the
// frames of its functions are expected to report.
const std::string this_file = std::source_location::current().file_name();

// The line of the prologue's statement that holds these words.
int prologue_line(std::string_view words) {
  std::ifstream source(std::string(LANCHUAN_SOURCE_DIR) + "/" + std::string(prologue));
  std::string line;
  for (int number = 1; std::getline(source, line); ++number) {
    if (line.find(words) != std::string::npos) return number;
  }
  ADD_FAILURE() << "the prologue has no line with " << words;
  return 0;
}

Value line_breakpoint(std::string_view file, int line, std::string_view cond = {}) {
  const TableRef breakpoint = make_record({{"event", "line"}, {"file", file}, {"line", line}});
  // Without a condition the key is left out altogether, which makes the breakpoint unconditional.
  if (!cond.empty()) breakpoint->raw_set("cond", cond);
  return breakpoint;
}

// A frontend that reads past heartbeats and whatever else the debugger sends, keeping the console
// messages, until the message it waits for.
class DebugFrontend : public PlayedFrontend {
 public:
  // The params of the next message of that method, or nothing if none comes in time.
  Value await(std::string_view method, double seconds = 30) {
    // After one has failed, the rest would only wait as long again.
    if (failed_) return {};
    // The deadline is looked at between receives, and a receive may itself wait about 2 s, so a
    // wait can overrun by that much.
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
      const Received received = receive_command();
      // Silence comes back as an operation named "", so it is passed over here like a heartbeat
      // and the loop goes on to the deadline.
      if (received.operation != operation::message) continue;
      const Value& message = received.argument;
      // Console messages are kept before the method is compared, so one that is itself awaited is
      // recorded as well. Other messages that do not match are dropped, so a script must await
      // them in the order they arrive.
      if (message["method"] == method::consoleApi) consoles.push_back(message["params"]);
      // A message without params gives true, so that it can be told from the empty value of a wait
      // that failed.
      if (message["method"] == method)
        return message["params"].is_nothing() ? true : message["params"];
    }
    ADD_FAILURE() << "no " << method << " came";
    // Later waits on this frontend return at once, and hanging up releases a game that is still
    // held in a pause, so the test fails instead of hanging.
    failed_ = true;
    hang_up();
    return {};
  }

  // Sends the request without waiting; the caller awaits executeResumed when it needs to know that
  // the game runs again.
  void resume() { send_message(request::executeResume); }
  // The pace goes out before the resume, while the game is still held, so that it governs the very
  // next stop. Reading executeResumed here leaves executePaused as the next message for the caller
  // to await.
  void step(std::string_view type) {
    send_message(request::setPausePace, make_record({{"step_type", type}}));
    resume();
    await(method::executeResumed);
  }
  // The answer is matched by its method and not by the parrot in params, so one query must be
  // answered before the next is sent.
  Value query(std::string_view request, std::string_view answer, Value params) {
    send_message(request, params);
    return await(answer);
  }

  // Filled on the player's thread as a side effect of await(), so the test reads it after join().
  std::vector<Value> consoles;

 private:
  bool failed_ = false;
};

// The node of a description's root.
Value root(const Value& description) { return description["root"]; }

// The literal that a host copy's description holds under that key.
Value item_of(const Value& description, const Value& key) {
  // The root's arg is a key into refs, and the record found there lists its entries as nodes, each
  // with a key and a value. A key that is not listed gives an empty value.
  const Value record = description["refs"][root(description)["arg"]];
  const Value items = record["items"];
  for (std::int64_t i = 1; i <= items.as_table()->raw_length(); ++i) {
    if (items[i]["key"]["arg"] == key) return items[i]["value"]["arg"];
  }
  return {};
}

DebuggerConfig config_for(const DebugFrontend& frontend) {
  return {.iostream = frontend.address(), .session = {.id = "test", .args = {{"game", "澜川"}}}};
}

// Plays on, clicking through the words, while the frontend's part goes on.
void play_while(GameDriver& game, const std::atomic<bool>& playing) {
  // Bounded in engine time, so the loop ends even if the player's thread never clears the flag.
  const double until = game.engine().time() + 120'000;
  while (playing && game.engine().time() < until) {
    if (game.shows("v_dialogue")) {
      game.click("v_dialogue");
    } else {
      game.frame();
    }
  }
}

// From the start menu into the prologue, as a player does.
void begin_a_new_game(GameDriver& game) {
  // Surname and given name together make 叶澜, the name that the first test's breakpoint condition
  // and its look at the heroine both expect.
  game.run_until_shown("初入江湖")
      .click("初入江湖")
      .click("姓名_姓")
      .type("叶")
      .click("姓名_名")
      .type("澜")
      .click("确定属性");
}

TEST(Debugger, StopsAtAConditionOnAScenarioLineAndStepsThroughIt) {
  const int doctor = prologue_line("诊金二十两");
  const int her_answer = prologue_line("二十两？我身上");
  const int next = prologue_line("做牛做马？我这药柜");
  GameDriver game;
  DebugFrontend frontend;
  // Written by the player's thread and read by the game's loop, hence atomic. The plain values
  // below are written by the player too, but are read after join().
  std::atomic<bool> playing = true;
  Value paused_at, stacks, upvalues, locals, silver, heroine, over, into, out;
  frontend.play([&] {
    // Two breakpoints share the line before the doctor's words, the one with the false condition
    // first, and that order matters. The third has a condition that holds, so the first pause is
    // expected on the doctor's own line.
    frontend.welcome(Table::make(),
                     make_list({line_breakpoint(prologue, doctor - 1, "主角.银两 > 99999"),
                                line_breakpoint(prologue, doctor - 1),
                                line_breakpoint(prologue, doctor, "主角.姓名 == '叶澜'")}));
    paused_at = frontend.await(method::executePaused);
    upvalues = frontend.query(request::queryScope, method::stackScope,
                              make_record({{"level", 1}, {"type", "upvalues"}, {"parrot", 1}}));
    locals = frontend.query(request::queryScope, method::stackScope,
                            make_record({{"level", 1}, {"type", "locals"}, {"parrot", 2}}));
    silver = frontend.query(request::queryWatch, method::stackWatch,
                            make_record({{"code", "主角.银两"}, {"level", 1}, {"parrot", 3}}));
    heroine = frontend.query(request::queryWatch, method::stackWatch,
                             make_record({{"code", "主角"}, {"level", 1}, {"parrot", 4}}));
    // Clears the breakpoints while the game is still held, so that the pauses after this come from
    // the steps alone.
    frontend.send_message(request::setPauseBreakpoints, Table::make());
    frontend.step("over");
    over = frontend.await(method::executePaused);
    frontend.step("into");
    into = frontend.await(method::executePaused);
    frontend.step("out");
    out = frontend.await(method::executePaused);
    frontend.resume();
    frontend.await(method::executeResumed);
    // Cleared once the game has resumed, since play_while() looks at the flag between frames and a
    // paused game would not get that far.
    playing = false;
    // Whatever else the game does, nobody is left to end a pause.
    frontend.hang_up();
  });
  // The player is started before this, because its welcome() accepts the connection and answers
  // the handshake.
  attach(config_for(frontend));
  begin_a_new_game(game);
  play_while(game, playing);
  frontend.join();

  // The first breakpoint's condition failed, which kept the second on its line from pausing too.
  const Value step = paused_at["step"];
  EXPECT_EQ(step["file"], prologue);
  EXPECT_EQ(step["line"], doctor);
  EXPECT_EQ(step["event"], "line");
  EXPECT_EQ(step["func"], "剧情_序");
  EXPECT_EQ(paused_at["stacks"][1]["line"], doctor);

  EXPECT_EQ(upvalues["parrot"], 1);
  EXPECT_EQ(upvalues["type"], "upvalues");
  EXPECT_EQ(upvalues["value"]["主角"]["vmtype"], "host");
  EXPECT_EQ(root(upvalues["value"]["主角"])["tag"], "reference");
  EXPECT_TRUE(locals["value"].is_table()) << "the prologue takes no arguments";
  EXPECT_EQ(silver["parrot"], 3);
  EXPECT_FALSE(silver["error"].is_true());
  EXPECT_EQ(root(silver["value"])["arg"], 主角().银两());
  // A value that the evaluated code worked out is marked "sandbox", while the heroine herself,
  // asked for by name, is marked "host".
  EXPECT_EQ(silver["value"]["vmtype"], "sandbox");
  EXPECT_EQ(heroine["value"]["vmtype"], "host");
  EXPECT_EQ(item_of(heroine["value"], "姓名"), "叶澜");

  // Over: the next statement of the same scenario.
  EXPECT_EQ(over["step"]["line"], her_answer);
  EXPECT_EQ(over["step"]["func"], "剧情_序");
  // Into: the dialogue program that the statement calls, above the scenario.
  EXPECT_EQ(into["stacks"][1]["func"], "对话系统_显示主角对话");
  EXPECT_EQ(into["stacks"][2]["func"], "剧情_序");
  EXPECT_EQ(into["stacks"][2]["line"], her_answer);
  // Out: back in the scenario, the dialogue program left behind.
  EXPECT_NE(out["stacks"][1]["func"], "对话系统_显示主角对话");
  EXPECT_NE(out["stacks"][2]["func"], "对话系统_显示主角对话");
  // The same number is taken from both sides, so this checks that the stop is not past the next
  // statement; stopping on her answer's own line passes too.
  EXPECT_LE(out["step"]["line"].as_integer() - her_answer, next - her_answer);
  detach();
}

// The game's own code, for the tests that stop in it: two waits on lines of their own.
constexpr int first_wait = __LINE__ + 2;
void wait_twice() {
  GF::wait_time(1);
  GF::wait_time(1);
}
// The first constant counts two lines down from its own declaration to the first wait, and this
// one adds one more. Nothing may be put between that declaration and the second wait, not even a
// comment, or the breakpoints land on the wrong lines.
constexpr int second_wait = first_wait + 1;

TEST(Debugger, ForwardsPrintsAndProbesAndAnswersTheConsole) {
  GameDriver game;
  DebugFrontend frontend;
  std::atomic<bool> playing = true;
  std::vector<Value> answers;
  frontend.play([&] {
    frontend.welcome(Table::make(), Table::make());
    for (const char* code :
         {"1 + 2", "主角.银两 = 12345; return 主角.银两", "主角.银两", "io", "load('return 1')",
          "require('os')", "os.execute('true')", "console.table(options)",
          "_VESPER.print(#string.rep('a', 3))", "while true do end", "string.rep('x', 1 << 30)",
          "string.find(string.rep('a', 40), string.rep('a-', 40) .. 'b')"}) {
      // A query that fails still adds an empty value, so the answers stay in step with the list of
      // codes.
      answers.push_back(frontend.query(request::queryRepl, method::repl,
                                       make_record({{"code", code}, {"parrot", code}})));
    }
    playing = false;
    // Whatever else the game does, nobody is left to end a pause.
    frontend.hang_up();
  });
  attach(config_for(frontend));
  game.run([] {
    GF::print({"你好", 3});
    console::warn({"小心"});
    console::group_end();
    // Changes the type under which later prints are sent: 轻声 is expected as "info", where 你好 went
    // out as "log".
    debugger::setopt("pretty_print", make_record({{"type", "info"}}));
    GF::print({"轻声"});
    debugger::setopt("pretty_print", make_record({{"mute", true}}));
    GF::print({"无声"});
  });
  const std::int64_t silver = 主角().银两();
  play_while(game, playing);
  frontend.join();
  detach();

  std::vector<std::pair<std::string, Value>> consoles;
  for (const Value& console : frontend.consoles) {
    const Value values = console["value"];
    // Ending a group sends no values, so its list is checked for length before the first entry is
    // read.
    consoles.emplace_back(console["type"].as_text(),
                          values.as_table()->raw_length() ? root(values[1])["arg"] : Value());
  }
  // The first four come from the game's own calls, and the muted 无声 is missing. The last two come
  // from the evaluated code: console.table, then _VESPER.print with 3, the length of "aaa".
  const std::vector<std::pair<std::string, Value>> expected = {
      {"log", "你好"},  {"warning", "小心"}, {"endGroup", Value()},
      {"info", "轻声"}, {"table", Value()},  {"info", 3}};
  EXPECT_EQ(consoles, expected);
  const Value& first = frontend.consoles.front();
  EXPECT_EQ(root(first["value"][2])["arg"], 3);
  EXPECT_EQ(first["stacks"][1]["file"], this_file) << "the print's own line";

  // Fatal, because the checks below index the answers by their place in the list of codes.
  ASSERT_EQ(answers.size(), 12u);
  const auto answer = [&](int i) { return root(answers[i]["value"])["arg"]; };
  EXPECT_EQ(answer(0), 3);
  EXPECT_EQ(answer(1), 12345) << "the copy changes";
  EXPECT_EQ(answer(2), silver) << "the game does not";
  EXPECT_EQ(主角().银两(), silver);
  EXPECT_FALSE(answers[3]["error"].is_true());
  EXPECT_TRUE(answer(3).is_nothing()) << "io is not there";
  // Refused, or stopped before it holds the game for good or takes its memory.
  for (int refused : {4, 5, 6, 9, 10, 11}) {
    // In the order of the list these are load, require, os.execute, the endless loop, the huge
    // string and the costly pattern. Entries 7 and 8 print, and are checked through the console
    // messages.
    EXPECT_TRUE(answers[refused]["error"].is_true()) << refused;
  }
  EXPECT_EQ(answers[0]["parrot"], "1 + 2");
}

TEST(Debugger, TrapsAnErrorAndPassesOverWhatIsBlackboxed) {
  GameDriver game;
  DebugFrontend frontend;
  std::atomic<bool> playing = true;
  std::atomic<bool> trapping = false;
  Value at_wait, trapped, scope;
  frontend.play([&] {
    // The blackbox spans a single line, the first wait, while both waits have breakpoints, so the
    // first pause should come at the second wait.
    frontend.welcome(
        make_list({make_record(
            {{"file", this_file}, {"start_line", first_wait}, {"end_line", first_wait}})}),
        make_list(
            {line_breakpoint(this_file, first_wait), line_breakpoint(this_file, second_wait)}));
    at_wait = frontend.await(method::executePaused);
    // Sent during the pause, so the trapper is in force before the game goes on. The trapping
    // flag, set after the resume, then tells the game's thread that it may throw.
    frontend.send_message(request::setPauseTrapper, make_record({{"state", "all"}}));
    frontend.resume();
    frontend.await(method::executeResumed);
    trapping = true;
    trapped = frontend.await(method::executePaused);
    scope = frontend.query(request::queryScope, method::stackScope,
                           make_record({{"level", 1}, {"type", "locals"}, {"parrot", 1}}));
    frontend.resume();
    frontend.await(method::executeResumed);
    playing = false;
    // Whatever else the game does, nobody is left to end a pause.
    frontend.hang_up();
  });
  attach(config_for(frontend));
  game.run(wait_twice);
  // Runs the game until the player has set the trapper; an error thrown sooner could pass without
  // a pause.
  game.run_until([&] { return trapping.load(); });
  game.run([] {
    GF::wait_time(1);
    throw ScriptError("江湖险恶");
  });
  play_while(game, playing);
  frontend.join();
  detach();
  // Trapping pauses at the error without swallowing it: the game still reports it afterwards.
  EXPECT_THAT(game.take_errors(), testing::Contains(testing::HasSubstr("江湖险恶")));

  EXPECT_EQ(at_wait["step"]["line"], second_wait) << "the first wait is blackboxed";
  const Value step = trapped["step"];
  // The error shows up as the return of a C function named __error, with the file of the code that
  // threw, and the message is the first of its variable arguments.
  EXPECT_EQ(step["event"], "return");
  EXPECT_EQ(step["func"], "__error");
  EXPECT_EQ(step["scope"], "c");
  EXPECT_EQ(step["file"], this_file);
  const Value arguments = scope["value"]["(*vararg)"];
  EXPECT_EQ(item_of(arguments, 1), "江湖险恶");
}

TEST(Debugger, TheGameRunsOnWhenTheFrontendVanishesDuringAPause) {
  GameDriver game;
  DebugFrontend frontend;
  Value paused;
  frontend.play([&] {
    frontend.welcome(Table::make(), make_list({line_breakpoint(this_file, first_wait)}));
    paused = frontend.await(method::executePaused);
    frontend.hang_up();
  });
  Debugger& debugger = attach(config_for(frontend));
  game.run(wait_twice);
  frontend.join();
  EXPECT_EQ(paused["step"]["line"], first_wait);
  // Losing the connection puts the session back to its initial state.
  EXPECT_EQ(debugger.session().state(), Session::STATE_INIT);
  // The same waits again, with nobody left to resume them: getting through shows that the earlier
  // breakpoint no longer holds the game.
  game.run(wait_twice).run_for(100);
  detach();
}

TEST(Debugger, PausesOnStartAndAtTheGamesOwnPause) {
  GameDriver game;
  DebugFrontend frontend;
  std::atomic<bool> playing = true;
  Value on_start, at_pause, again, args;
  frontend.play([&] {
    frontend.welcome(Table::make(), Table::make());
    on_start = frontend.await(method::executePaused);
    frontend.resume();
    at_pause = frontend.await(method::executePaused);
    frontend.resume();
    again = frontend.await(method::executePaused);
    frontend.resume();
    frontend.await(method::executeResumed);
    playing = false;
    // Whatever else the game does, nobody is left to end a pause.
    frontend.hang_up();
  });
  DebuggerConfig config = config_for(frontend);
  config.pause_on_start = true;
  // The attach call must stay on the very next line, because the pause on start is expected to
  // report that line.
  const int attached_at = __LINE__ + 1;
  Debugger& debugger = attach(config);
  // The host arguments are asked for from inside a call named "start" that was given one argument,
  // which must come back as the first entry.
  rdebug::within("start", {"启动参数"}, [&] { args = debugger.get_host_args(); });
  game.run([] {
    debugger::pause();
    debugger::pause();
  });
  play_while(game, playing);
  frontend.join();
  detach();

  EXPECT_EQ(on_start["step"]["event"], "return");
  EXPECT_EQ(on_start["step"]["func"], "start");
  EXPECT_EQ(on_start["step"]["line"], attached_at);
  EXPECT_EQ(at_pause["step"]["func"], "probe");
  EXPECT_EQ(at_pause["step"]["event"], "return");
  // The two calls stand on different lines, yet the steps agree, because each reports the probe's
  // own return and not the line of its caller.
  EXPECT_EQ(again["step"]["line"], at_pause["step"]["line"]) << "each later call pauses too";
  EXPECT_EQ(root(args[1])["arg"], "启动参数");
}

TEST(Debugger, HearsNothingInsideItsOwnMachineryAndNarrowsTheMaskToItsNeeds) {
  GameDriver game;
  // Built directly and not attached, with a port that nobody listens on, so the test calls the
  // hook itself.
  Debugger debugger({.iostream = {.host = "127.0.0.1", .port = LoopbackPeer::unused_port()}});
  EXPECT_EQ(debugger.mask(), "c") << "print forwarding alone";
  debugger.session().behavior().set_pause_trapper(make_record({{"state", "all"}}));
  // With this unnamed native frame on top, the hook leaves the mask at "c" although the trapper is
  // already set. The named frame pushed below lets the next hook widen it.
  const FrameScope own(CallFrame{.kind = FrameKind::native});
  debugger.hook("line");
  EXPECT_EQ(debugger.mask(), "c");
  const FrameScope named("wait1", {}, std::source_location::current());
  debugger.hook("line");
  std::string letters = debugger.mask();
  // Sorted because the order of the letters in the mask does not matter here.
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "cr") << "the trapper hears returns";
  debugger.session().behavior().set_pause_trapper({});
  // The mask is worked out again in the hook, so it is called once more after the trapper is
  // cleared, before the mask is checked.
  debugger.hook("line");
  EXPECT_EQ(debugger.mask(), "c");

  DebuggerConfig starting;
  starting.pause_on_start = true;
  // Pausing on start needs returns from the outset, so the mask is already wide after
  // construction, without a hook.
  EXPECT_EQ(Debugger(starting).mask(), "cr");
}

}  // namespace
}  // namespace lanchuan::vesper
