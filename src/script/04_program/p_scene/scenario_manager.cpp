/*
 * Runs the story as a loop that takes one scenario at a time from the game record. A scenario
 * names its successor and returns, so calls do not pile up however long the story gets.
 */
#include "framework/gf.hpp"
#include "script/01_data/events.hpp"
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_scene.hpp"

namespace lanchuan {
namespace {

void run_scenarios() {
  游戏数据().set_当前剧本(nullptr);
  游戏数据().set_下个剧本(nullptr);
  for (;;) {
    // Fetched for each pass, since a new game or a load replaces it.
    const GameRecord game = 游戏数据();
    const TableRef next = game.下个剧本();
    if (!next) {
      GF::wait1(event::切换剧本);
      continue;
    }
    game.set_当前剧本(next);
    // Cleared before the call, since the scenario names its successor while it runs and a later
    // clearing would erase it.
    game.set_下个剧本(nullptr);
    GF::call(next);
    game.set_当前剧本(nullptr);
    game.set_允许剧本事件(true);
  }
}

void restart() {
  GF::remove_program(场景系统_管理剧本, Timers::remove);
  GF::start_program(场景系统_管理剧本);
}

void hand_over(const Scenario& next) {
  // Stored before the event, so the woken loop finds it. If a scenario is still running, the loop
  // finds it on its next pass without waiting.
  游戏数据().set_下个剧本(next.spec());
  GF::trig_event(event::切换剧本);
}

}  // namespace

void load_scenario_manager() {
  GF::define(场景系统_初始化剧本, restart);
  GF::define(场景系统_管理剧本, run_scenarios);
  GF::define(场景系统_切换剧本, hand_over);
  GF::define(场景系统_检查能否触发事件, [] { return 游戏数据().允许剧本事件(); });
}

}  // namespace lanchuan
