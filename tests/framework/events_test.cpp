/*
 * Checks how raised events are queued, matched and delivered to programs that wait for them.
 * Waiting programs note their names in a shared list, so its order is the order of delivery.
 * Raising an event only queues it, and the next frame first lets new programs reach their waits
 * and then serves the queue. The later tests cover exclusive and key events, listeners, the
 * journal, and what removal does to waits and coroutine stacks.
 */
#include <gmock/gmock.h>

#include "framework/store/data_module.hpp"
#include "support/framework_rig.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Events : testing::Test, FrameworkRig {
  // Starts a program that notes its name once the pattern has matched.
  StartRef waiter(const std::string& name, const Pattern& pattern) {
    return start(name, [this, name, pattern] {
      GF::wait1(pattern);
      woken.push_back(name);
    });
  }

  void declare(const ValueList& rows) {
    // The rows are captured by value because the loader may run after the caller's list is gone.
    GF::add_data_module({"o_event", 0x1f04, [rows] { return make_list(rows); }});
  }

  std::vector<std::string> woken;
};

Pattern ungrouped(std::string_view name, Args arguments = {}) {
  return Pattern::flat(name, arguments);
}

TEST_F(Events, ReachTheHighestPriorityFirstThenTheOldestAndOneOfEachGroup) {
  waiter("old", ungrouped("锣"));
  waiter("new", ungrouped("锣"));
  waiter("urgent", {.name = "锣", .prior = 5, .group = std::nullopt});
  waiter("group 1", {.name = "锣", .prior = 1, .group = "班"});
  waiter("group 3 old", {.name = "锣", .prior = 3, .group = "班"});
  waiter("group 3 new", {.name = "锣", .prior = 3, .group = "班"});
  frame();
  // The part from the @ on does not count in matching. Of the group only one wait is served, the
  // highest priority and then the newest, while ungrouped waits of equal priority go oldest first.
  GF::trig_event("锣@后缀");
  frame();
  EXPECT_THAT(woken, ElementsAre("urgent", "group 3 new", "old", "new"));
}

TEST_F(Events, MatchByTheirArguments) {
  const Value is_even = make_function([](Args given) { return given[0].as_integer() % 2 == 0; });
  // A nothing in the pattern matches anything, and arguments present on one side only are ignored.
  // Numbers compare by value, but 1 is not "1". A bracketed prefix is skipped, records with the
  // same name match, two empty tables do not, and a function decides for itself.
  const struct {
    ValueList pattern, raised;
    bool matches;
  } cases[] = {
      {{{}, 2}, {"any", 2.0, "more"}, true},
      {{1, 2}, {}, true},
      {{1}, {"1"}, false},
      {{"[03]剑"}, {"[04]剑"}, true},
      {{"剑"}, {"[04]刀"}, false},
      {{make_record({{"name", 7}})}, {make_record({{"name", 7}})}, true},
      {{make_list()}, {make_list()}, false},
      {{is_even}, {4}, true},
      {{is_even}, {5}, false},
  };
  for (const auto& one : cases) {
    woken.clear();
    waiter("等", ungrouped("事", one.pattern));
    GF::trig_event_with("事", one.raised);
    frame();
    EXPECT_EQ(!woken.empty(), one.matches) << "case " << &one - cases;
    // A wait that did not match would otherwise stay and answer a later case.
    GF::remove_program("等");
  }
}

TEST_F(Events, OneTickServesAllThatItsProgramsStartAndRaiseAndDropsTheUnawaited) {
  start("first", [&] {
    GF::wait1("甲");
    woken.push_back("first");
    // This event queues behind 乙, which was raised before the frame, so its waiter comes last.
    GF::trig_event("丙");
    // Started from inside the tick, this program runs before the next waiter for the same event is
    // served.
    start("started", [&] { woken.push_back("started"); });
    GF::wait1("早");
    ADD_FAILURE() << "got an event that was dropped before its wait";
  });
  waiter("second", ungrouped("甲"));
  waiter("丙", ungrouped("丙"));
  waiter("乙", ungrouped("乙"));
  // 早 is served first, while nobody waits for it, so it is gone when the first program asks for
  // it.
  for (const char* event : {"早", "甲", "乙"}) GF::trig_event(event);
  EXPECT_TRUE(GF::find_event("乙"));
  frame();
  EXPECT_THAT(woken, ElementsAre("first", "started", "second", "乙", "丙"));
  EXPECT_TRUE(GF::IsEventQueueEmpty());
}

TEST_F(Events, WaitCaseRunsHandlersAroundTheWaitAndAnswersTheCaseThatFired) {
  for (const char* handler : {"甲", "乙", "甲end", "乙end"}) {
    GF::notify().add(handler, [&, handler](Args pattern) {
      woken.push_back(handler + (":" + pattern[0][1].as_text()));
      // Raised in each handler to show that it neither ends the wait nor replaces the arguments
      // read after it.
      GF::trig_event("杂音");
      return Value();
    });
  }
  start("等", [&] {
    GF::uncase(3);
    GF::case_(1, {"甲"});
    GF::case_(2, {"乙"});
    // The second case on the same event is refused, so case 2 is the one that answers.
    EXPECT_EQ(GF::case_(3, {"乙"}), nullptr);
    EXPECT_EQ(GF::wait_case(), 2);
    EXPECT_THAT(GF::event_info(), ElementsAre(7, Value(), 9));
    EXPECT_EQ(GF::get_case_count(), 0u);
  });
  GF::trig_event("乙", 7, Value(), 9);
  frame();
  // The latest case goes first, and the end handlers run for both cases, not only for the one that
  // fired.
  EXPECT_THAT(woken, ElementsAre("乙:乙", "甲:甲", "乙end:乙", "甲end:甲"));
  EXPECT_FALSE(GF::program_alive("等"));
}

TEST_F(Events, StopKeepsAnEventFromTheRemainingWaits) {
  // The stop must come right after the wait returns, while the event is still being handed round.
  // The second program keeps waiting and needs a new event.
  start("first", [] { GF::wait1("锣"), GF::event_stop(); });
  waiter("second", ungrouped("锣"));
  GF::trig_event("锣");
  frame();
  EXPECT_THAT(woken, IsEmpty());
  GF::trig_event("锣");
  frame();
  EXPECT_THAT(woken, ElementsAre("second"));
}

TEST_F(Events, AnExclusiveWaitFreezesTheRestUntilItEndsOrIsRemoved) {
  // While a program waits for an event declared as mono, other waits get nothing. The plain event
  // is held, not dropped: it is raised once and still arrives when the exclusive wait is over.
  declare({make_record({{"name", "独"}, {"mono", true}})});
  for (const bool removed : {false, true}) {
    woken.clear();
    waiter("plain", ungrouped("常"));
    waiter("exclusive", ungrouped("独"));
    GF::trig_event("常");
    frame();
    frame();
    EXPECT_THAT(woken, IsEmpty());

    GF::trig_event("独");
    if (removed) {
      GF::remove_program("exclusive");
    } else {
      frame();
      EXPECT_THAT(std::exchange(woken, {}), ElementsAre("exclusive"));
    }
    frame();
    EXPECT_THAT(woken, ElementsAre("plain"));
  }
}

TEST_F(Events, AKeyEventShutsOutTheOtherDeclaredEventsOfItsGroup) {
  // The first two rows share the default group, so the key event shuts out only the second.
  // Another group and undeclared names are not affected.
  declare({make_record({{"name", "钥"}}), make_record({{"name", "别"}}),
           make_record({{"name", "外组"}, {"def_group", "外"}})});
  GF::set_key_event("钥");
  for (const char* event : {"钥", "别", "外组", "未声明"}) {
    waiter(event, ungrouped(event));
    GF::trig_event(event);
  }
  frame();
  EXPECT_THAT(woken, ElementsAre("钥", "外组", "未声明"));
  EXPECT_THROW(GF::set_key_event("未声明"), ScriptError);
}

TEST_F(Events, ListenersHearOnlyCoroutinesAndTheJournalOnlyWhatComesFromOutside) {
  GF::api().add("听", [&](Args given) { return woken.push_back(given[0].to_text()), Value(); });
  GF::addListener("听", "响");
  GF::act().add("动", [](Args) { return GF::trig_event("响", "action"), Value(); });

  // Raised outside any coroutine, so the listener misses it, but the journal records it, with the
  // object stored as its number.
  GF::trig_event("响", GF::misc());
  GF::trig_event("saved");
  GF::RunAction("动");
  start("程序", [&] {
    GF::trig_event("响", "program");
    GF::removeListener("听", "响");
    GF::trig_event("响", "unheard");
  });
  frame();

  EXPECT_THAT(woken, ElementsAre("action", "program"));
  EXPECT_THAT(GF::journal().mainThreadEventList,
              ElementsAre(ElementsAre("响", 0x100F0001), ElementsAre("响", "action")));
}

TEST_F(Events, CrossToAnotherProjectAsJson) {
  // Hands the outgoing text straight back as an incoming event, so the test plays both projects.
  host.call_project = [](auto, auto, std::string_view text) { GF::remote_event(text); };
  ValueList got;
  start("等", [&] { GF::wait1("信"), got = GF::event_info(); });
  GF::rpt_event("邻", "信", {1, {}, "三"});
  frame();
  EXPECT_THAT(got, ElementsAre(1, Value(), "三"));
}

TEST_F(Events, AWaitLeftByAFinishedProgramNeverResumesTheNextUserOfItsCoroutine) {
  // Registers a case and ends without waiting on it, which leaves a stale wait behind.
  const StartRef careless = start("careless", [] { GF::case_(1, {"旧"}); });
  frame();
  const StartRef next = waiter("next", ungrouped("新"));
  // The test means nothing unless the coroutine is reused. Neither the old event nor removal
  // through the old start may touch its new user.
  ASSERT_EQ(next->co, careless->co);
  GF::trig_event("旧");
  GF::remove_program(careless);
  frame();
  EXPECT_THAT(woken, IsEmpty());
  GF::trig_event("新");
  frame();
  EXPECT_THAT(woken, ElementsAre("next"));
}

TEST_F(Events, ARemovedProgramMissesTheDeliveryDueToItAndKeepsItsNameOnlyIfRemovedByStart) {
  StartRef by_start;
  // As the oldest waiter it is served first, and it removes the other two when the same event is
  // already due to them.
  start("remover", [&] {
    GF::wait1("锣");
    GF::remove_program("by name");
    GF::remove_program(by_start);
  });
  waiter("by name", ungrouped("锣"));
  by_start = waiter("by start", ungrouped("锣"));
  GF::trig_event("锣");
  frame();
  EXPECT_THAT(woken, IsEmpty());
  EXPECT_THAT(GF::get_all_programinfo(), ElementsAre("by start"));
}

TEST_F(Events, AThousandProgramsRemovedInMidWaitGiveBackTheirStacks) {
  const auto token = std::make_shared<int>();
  for (int i = 0; i < 1000; ++i) {
    start("过客", [&token, i] {
      // Three copies on each of 1000 stacks, plus the one outside, make 3001. The closure holds
      // the token by reference and adds none.
      const std::vector on_the_stack(3, token);
      i % 2 ? GF::wait1("永不") : GF::wait_time(1e9);
      ADD_FAILURE() << "resumed after its removal";
    });
  }
  frame();
  ASSERT_EQ(token.use_count(), 3001);
  // This one is removed before its first frame, so it must never begin.
  GF::start_program("过客");

  GF::remove_program("过客", Timers::remove);
  GF::trig_event("永不");
  // Goes past the 1e9 ms timers, so any that survived the removal would fire here.
  frame(2e9);
  EXPECT_EQ(token.use_count(), 1);
  EXPECT_EQ(co::count(), 0u);
  EXPECT_THAT(host.console, IsEmpty());
}

}  // namespace
}  // namespace lanchuan
