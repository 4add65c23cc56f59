// The story from a state that a test sets up: a heroine with her names, the start menu gone, and
// any place entered as the scenario manager would enter it. Battles and random draws can be fixed
// in advance, and places that are not under test stand in as empty rooms.
//
//   StoryRig game;
//   game.fix_battle(战斗_衡阳武馆_馆主, 战斗结果::胜利);
//   game.enter(剧情_衡阳武馆).click("武馆馆主").click("…").read_on();
//   EXPECT_EQ(game.arrived_at(), "剧情_衡阳");
#pragma once

#include <deque>
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "framework/gf.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama_combat.hpp"
#include "support/game_driver.hpp"

namespace lanchuan {

class StoryRig : public GameDriver {
 public:
  explicit StoryRig(const GameSetup& setup = {});
  // Fails the test for each portrait that was seen under the status bar's tags or the dialogue box.
  ~StoryRig();

  // Hands over to the place and plays until the scene shows, or something else asks for a click.
  StoryRig& enter(const Program<void()>& place);
  // Clicks through lines, notices and captions until none is left or a choice is put to her.
  StoryRig& read_on();
  // Waits for the choice and takes the option at that position, counted from 1.
  StoryRig& pick(int option);
  // The places that stand in as empty rooms: whoever arrives in one waits there for ever.
  void stand_in(std::initializer_list<std::string_view> places);

  // The battle ends at once with that result, and nothing of it shows.
  void fix_battle(std::string_view fight, 战斗结果 result);
  template <class Signature>
  void fix_battle(const Program<Signature>& fight, 战斗结果 result) {
    fix_battle(fight.name(), result);
  }
  // The next draws of 运算_随机数 answer these, in order; each must lie within what was asked.
  void fix_draws(std::initializer_list<std::int64_t> draws);

  // The scenario that runs now, or the last one that ran.
  std::string arrived_at() const;
  // How often each battle was fought, and with what argument the last time.
  std::map<std::string, int> fought;
  std::map<std::string, Value> fought_with;

 private:
  // Looks at every portrait on the scene whenever she is about to read or click.
  void look_at_the_stage();

  std::deque<std::int64_t> draws_;
  std::set<std::string> hidden_portraits_;
  // Whoever waits in an empty room still sees the last place, which has been looked at there.
  std::set<std::string, std::less<>> stand_ins_;
};

}  // namespace lanchuan
