// A game saved in any place that shows the status bar, and loaded from the title in another run,
// comes back to that place, and she can leave it. The places are found from the scenarios'
// sources, so that a new one with the status bar must be added here.
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "script/01_data/events.hpp"
#include "script/01_data/flag_ids.hpp"
#include "script/01_data/save_slots.hpp"
#include "script/04_program/p_common/screens.hpp"
#include "script/04_program/p_drama.hpp"
#include "script/04_program/p_drama/form.hpp"
#include "script/04_program/p_scene.hpp"
#include "story/reading.hpp"

namespace lanchuan {
namespace {

bool waits_in_a_place(const StoryRig& game) {
  return game.shows("v_scene") && !GF::get_case(event::场景_场景交互).empty();
}

// Reads on until the place waits for her, and fails if it never does.
void read_until_the_place_waits(StoryRig& game) {
  for (int turn = 0; turn < 20 && !waits_in_a_place(game); ++turn) {
    play_on(game);
    if (asks_to_choose(game)) throw PlayError("a choice is put to her before the place waits");
  }
  if (!waits_in_a_place(game)) throw PlayError("the place never waits for her");
}

// Some places put a choice to her under the status bar, and she may save while it waits.
void read_until_a_choice(StoryRig& game) {
  play_on(game);
  if (!asks_to_choose(game)) throw PlayError("no choice is put to her");
}

void click_leave(StoryRig& game) { game.click("离开"); }

std::function<void(StoryRig&)> at_stage(FlagId flag, int stage) {
  return [=](StoryRig&) { set_flag(flag, stage); };
}

struct SavedPlace {
  const Program<void()>& place;
  // The story so far, for her to find the place as it is when she saves there.
  std::function<void(StoryRig&)> before = [](StoryRig&) {};
  // From entering, or loading, to the moment of saving.
  std::function<void(StoryRig&)> reach = read_until_the_place_waits;
  // The way out, from there.
  std::function<void(StoryRig&)> leave = click_leave;
  // The status bar shows only beneath her lines and choices, whose box covers its buttons: there
  // is no moment to save in.
  bool covered = false;
};

const std::vector<SavedPlace>& saved_places() {
  static const std::vector<SavedPlace> places{
      {.place = 剧情_主角门派},
      {.place = 剧情_华山论剑},
      {.place = 剧情_模板},
      {.place = 剧情_衡阳},
      {.place = 剧情_衡阳刘府},
      {.place = 剧情_衡阳武馆},
      {.place = 剧情_衡阳医馆},
      {.place = 剧情_衡阳客栈},
      {.place = 剧情_衡阳客栈二楼, .leave = [](StoryRig& game) { game.click("下楼"); }},
      {.place = 剧情_襄阳},
      {.place = 剧情_越女剑阿青,
       .before = [](StoryRig&) { set(属性::越女剑, 1); },
       .reach = read_until_a_choice,
       .covered = true},
      {.place = 剧情_襄阳绿竹巷},
      {.place = 剧情_襄阳衙门},
      {.place = 剧情_襄阳妓院},
      {.place = 剧情_少林寺},
      {.place = 剧情_少林寺_拜师},
      {.place = 剧情_少林寺_日常, .before = [](StoryRig&) { 主角().set_门派("少林派"); }},
      {.place = 剧情_武当派_拜师},
      {.place = 剧情_武当派_日常, .before = at_stage(flag::武当派, 1)},
      {.place = 剧情_武当派_远征, .before = at_stage(flag::武当派, 2)},
      {.place = 剧情_武当派_掌门, .before = at_stage(flag::武当派, 5)},
      {.place = 剧情_华山派_拜师},
      {.place = 剧情_华山派_日常, .before = [](StoryRig&) { 主角().set_门派("华山派"); }},
      {.place = 剧情_华山派_无人},
      {.place = 剧情_华山派_考验},
      {.place = 剧情_华山派_终},
      // The hub as she left it on the day that she put an end to the cult.
      {.place = 剧情_黑木崖, .before = at_stage(flag::黑木崖, 6)},
      {.place = 剧情_明教_密道},
      {.place = 剧情_明教},
      {.place = 剧情_嵩山派},
      {.place = 剧情_福威镖局},
      {.place = 剧情_无量山洞, .reach = read_until_a_choice, .covered = true},
      {.place = 剧情_剑冢, .before = at_stage(flag::剑冢, 1)},
      {.place = 剧情_百花谷},
      {.place = 剧情_渡口},
      // Saved on arriving, before the banquet: only its host can open the way off the island.
      {.place = 剧情_侠客岛,
       .before =
           [](StoryRig&) {
             set_flag(flag::侠客岛, 1);
             set(属性::侠义, 60);
           },
       .leave =
           [](StoryRig& game) {
             talk_to(game, "侠客岛主");
             game.click("离开");
             read_through(game).pick(1);
           }},
      {.place = 剧情_铸剑谷},
      {.place = 剧情_破庙},
      // There is no door: she leaves by beating 阿紫.
      {.place = 剧情_破庙_炼毒,
       .leave =
           [](StoryRig& game) {
             game.fix_battle(战斗_破庙_阿紫, 战斗结果::胜利);
             game.click("阿紫");
             game.pick(2);
           }},
      {.place = 剧情_聚贤庄, .before = at_stage(flag::乔峰, 2)},
      {.place = 剧情_长白山},
      {.place = 剧情_昆仑仙境},
      // Only once she has crushed the sect does its gate show the status bar.
      {.place = 剧情_青城派, .before = at_stage(flag::林平之, 4)},
      {.place = 剧情_家},
  };
  return places;
}

// The slot's file after she saved in the place, or nothing.
std::optional<std::string> saved_in(const SavedPlace& row) {
  StoryRig game;
  row.before(game);
  game.enter(row.place);
  row.reach(game);
  if (game.arrived_at() != row.place.name()) {
    ADD_FAILURE() << "she is in " << game.arrived_at();
    return std::nullopt;
  }
  if (!game.shows("主界面")) {
    ADD_FAILURE() << "the status bar is not shown";
    return std::nullopt;
  }
  if (row.covered) {
    EXPECT_THROW(game.click("主界面/存档"), PlayError) << "the save button can be clicked";
    return std::nullopt;
  }
  game.click("主界面/存档").click("存档界面/存档一").click("存档界面/取消");
  game.check_no_errors();
  return game.host().files.read(slot_path(1));
}

TEST(SavedPlaces, EachLoadsFromTheTitleIntoThePlaceAndSheCanLeaveIt) {
  for (const SavedPlace& row : saved_places()) {
    SCOPED_TRACE(row.place.name());
    try {
      const std::optional<std::string> bytes = saved_in(row);
      if (!bytes) continue;

      StoryRig game;
      ASSERT_TRUE(game.host().files.write(slot_path(1), *bytes));
      game.run([] { 通用_显示开始菜单(); });
      game.run_until_shown("风起云涌").run_for(1500).click("风起云涌").click("存档界面/存档一");
      row.reach(game);
      EXPECT_EQ(game.arrived_at(), row.place.name());
      row.leave(game);
      read_through(game);
      game.run_until([&] { return game.arrived_at() != row.place.name(); });
      game.check_no_errors();
    } catch (const PlayError& error) {
      ADD_FAILURE() << error.what();
    }
  }
}

std::string read_whole(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SavedPlaces, TakeInEveryScenarioThatShowsTheStatusBar) {
  // The helpers that lay a place out are not places themselves.
  static const std::regex shows_the_bar(
      R"(StatusBar::shown|场景系统_显示主界面\(true\)|open_the_hall_of_wudang\()");
  static const std::regex definition(R"(GF::define\((剧情_[^,\s]+)\s*,)");
  std::set<std::string> listed;
  for (const SavedPlace& row : saved_places()) listed.insert(std::string(row.place.name()));

  int files = 0;
  const auto drama = std::filesystem::path(LANCHUAN_SCRIPT_SOURCES) / "04_program/p_drama";
  for (const auto& entry : std::filesystem::directory_iterator(drama)) {
    if (entry.path().extension() != ".cpp" || entry.path().stem() == "form") continue;
    const std::string source = read_whole(entry.path());
    if (!std::regex_search(source, shows_the_bar)) continue;
    ++files;
    bool taken_in = false;
    for (std::sregex_iterator found(source.begin(), source.end(), definition), end; found != end;
         ++found) {
      taken_in = taken_in || listed.contains((*found)[1]);
    }
    EXPECT_TRUE(taken_in) << entry.path().filename() << " defines no scenario of the list";
  }
  EXPECT_GT(files, 30);
}

}  // namespace
}  // namespace lanchuan
