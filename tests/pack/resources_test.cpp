// Finds a missing picture, action or sound before a player does. Everything is loaded through the
// engine, which reports what it cannot load as an error, and the driver fails the test on that.
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "framework/store/records.hpp"
#include "platform/audio/audio.hpp"
#include "platform/audio/mixer_output.hpp"
#include "platform/engine.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "script/01_data/fight_models.hpp"
#include "script/01_data/resources/combat_pictures.hpp"
#include "script/01_data/resources/frame_lists.hpp"
#include "script/01_data/resources/icons.hpp"
#include "script/01_data/resources/menu_pictures.hpp"
#include "script/01_data/resources/scene_pictures.hpp"
#include "support/game_driver.hpp"
#include "ui/prefabs/pictures.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// Both ends are included: 0x56061003 to 0x56061006 gives four ids. A first above last gives none,
// and last must stay below the greatest 32-bit value, as the loop ends only once first has passed
// it.
std::vector<ResourceId> numbered(std::uint32_t first, std::uint32_t last) {
  std::vector<ResourceId> ids;
  while (first <= last) ids.push_back(ResourceId{first++});
  return ids;
}

struct Resources : testing::Test {
  // Each is of that size, and no two are the same picture.
  void expect_distinct(const std::vector<ResourceId>& ids, Size size) {
    // Keyed by a hash of the pixels, so two ids that hold the same picture collide. An id listed
    // twice collides with itself, which is why callers must pass each id once.
    std::map<std::size_t, ResourceId> by_content;
    for (const ResourceId id : ids) {
      SCOPED_TRACE(fmt::format("{:08x}", bits_of(id)));
      EXPECT_EQ(images.size_of(id), size);
      const std::optional<Bitmap> bitmap = images.load(id);
      // This leaves only the helper: the ids after a picture that fails to load go unchecked,
      // while the calling test carries on.
      ASSERT_TRUE(bitmap);
      // The view borrows the bitmap's pixels for this pass of the loop; only their hash is kept.
      const std::string_view bytes(reinterpret_cast<const char*>(bitmap->rgba.data()),
                                   bitmap->rgba.size());
      EXPECT_TRUE(by_content.emplace(std::hash<std::string_view>()(bytes), id).second);
    }
  }

  // Answers how long it lasts.
  double expect_action(ResourceId list, int number, bool loops) {
    SCOPED_TRACE(fmt::format("action {} of {:08x}", number, bits_of(list)));
    const FrameAction* action = game.engine().frame_lists().action(list, number);
    // No expectation is needed here, since the engine has reported the missing action. A length of
    // 0 lets the caller finish its sums.
    if (!action) return 0;
    EXPECT_EQ(action->loop, loops);
    for (const Frame& frame : action->frames) {
      const PixelRect sheet = images.extent_of(frame.picture).value_or(PixelRect());
      // A frame without a source rectangle shows its whole sheet. One with it may touch the
      // sheet's edge but not cross it: on a sheet 512 wide, x 384 with width 128 passes and width
      // 129 fails.
      const PixelRect part = frame.source.value_or(sheet);
      EXPECT_LE(part.x + part.width, sheet.width);
      EXPECT_LE(part.y + part.height, sheet.height);
      EXPECT_LE(std::max(sheet.width, sheet.height), 4096);
    }
    return action->duration();
  }

  // A fighter's turn ends with its move. Were that before the damage point, or within the few
  // frames by which timers run late, the blow would be lost to the next turn.
  void expect_playable(const Value& sequence, bool loops = false) {
    // A style or fighter may have no sequence for a move, and that passes.
    if (sequence.is_nothing()) return;
    // Each step holds a call's name, the delay since the step before and an argument, so time is
    // the running sum of delays. With a move at 0 that lasts 900 and damage after a delay of 500,
    // move_ends - time is 400, within the bounds below.
    double time = 0, move_ends = 0;
    for (const Value& step : sequence.as_table()->elements()) {
      time += step[2].as_number();
      if (step[1] == "战斗系统_播放人物动作")
        move_ends = time + expect_action(frame_list::fighters, step[3].as<int>(), loops);
      if (step[1] == "战斗系统_播放光影")
        expect_action(frame_list::effects, step[3].as<int>(), false);
      // A sound of 0 stands for silence and is not looked up.
      if (step[1] == "战斗系统_播放音效" && step[3] != 0)
        game.engine().audio().play(step[3].as<ResourceId>(), 1, false);
      // Damage at time 0 is exempt. Later damage is measured against the latest move begun, so
      // damage with no move before it gives a negative gap and fails.
      if (step[1] == "战斗系统_显示伤害" && time > 0) {
        EXPECT_THAT(move_ends - time, AllOf(Ge(100), Le(800)));
      }
    }
  }

  static ValueList rows_of(std::string_view table) {
    return GF::DBTable(table).as_table()->elements();
  }

  // Must be declared before images, which is bound to this driver's engine when the fixture is
  // built.
  GameDriver game;
  Images& images = game.engine().images();
};

TEST_F(Resources, EveryBackdropAndPortraitIsItsOwnPicture) {
  expect_distinct(numbered(0x56060002, 0x56060030), {600, 480});
  // Checked apart from the backdrops, as their size differs. 0x56061002 is not among them, hence
  // the last one added by hand.
  std::vector<ResourceId> battlefields = numbered(0x56061003, 0x56061006);
  battlefields.push_back(ResourceId{0x56061001});
  expect_distinct(battlefields, {600, 420});
  expect_distinct(numbered(0x56020001, 0x56020063), {83, 99});
}

TEST_F(Resources, EveryItemAndStyleHasItsIcon) {
  // A set, because rows may share an icon id. Two different ids with the same pixels still fail.
  std::set<ResourceId> icons{icon::自铸兵器, icon::自铸防具};
  for (const char* table : {"o_item", "o_kungfu"}) {
    for (const Value& row : rows_of(table)) icons.insert(row["图标"].as<ResourceId>());
  }
  expect_distinct({icons.begin(), icons.end()}, {36, 36});
}

TEST_F(Resources, EveryMoveEndsAfterItsDamagePointAndOnlyIdlesLoop) {
  for (const Value& style : rows_of("o_kungfu")) {
    SCOPED_TRACE(style["名称"]);
    expect_playable(style["动画"]);
  }
  for (const Value& model : rows_of("o_fight_model")) {
    SCOPED_TRACE(fmt::format("{:08x}", model["name"].as_integer()));
    for (const std::string_view which : names_of(战斗动作{}))
      expect_playable(model[which], which == "待机动作");
  }
  // These moves are checked by their action alone, without a damage point to time.
  for (const Move& move : {move::guard, move::escape, move::victory})
    expect_action(frame_list::fighters, move.action, false);
}

TEST_F(Resources, WhatAProgramWaitsForEndsAndWhatItLeavesRunningLoops) {
  for (const int action : {0, 1, 2, 3, 4, 5, 101, 102})
    expect_action(frame_list::scene_effects, action, false);
  for (const ResourceId list : {frame_list::title, frame_list::menu_scroll})
    expect_action(list, 0, false);
  for (const ResourceId list :
       {frame_list::wait_arrow, frame_list::encounter, frame_list::rare_encounter})
    expect_action(list, 0, true);
}

TEST_F(Resources, TheSharedInterfacePicturesLoadAndTheFramesAreHollow) {
  using namespace picture;
  using namespace prefab_picture;
  std::vector<ResourceId> ids{dialogue_box,         battle_dialogue_box, tip_box,
                              highlight_circle,     scroll_mask,         scroll_track,
                              scroll_thumb,         lit_scroll_thumb,    slider_track,
                              slider_fill,          slider_handle,       lit_slider_handle,
                              pressed_slider_handle};
  for (const ButtonPictures& looks :
       {button, seal_button, jump_button, place_button, person_frame}) {
    ids.insert(ids.end(), {looks.normal, looks.hover, looks.pressed});
  }
  for (const char character : digit_characters) ids.push_back(*digit(character));
  // The result can be dropped: a picture that cannot be loaded is reported by the engine, and that
  // fails the test.
  for (const ResourceId id : ids) images.load(id);

  for (const ResourceId frame : {portrait_frame, person_frame.normal, person_frame.hover}) {
    const Bitmap bitmap = images.load(frame).value();
    // Reads the alpha byte of one pixel, a third of the way down and halfway across, at four bytes
    // a pixel. For a picture 90 by 120 that is row 40, column 45: (40 * 90 + 45) * 4 + 3 = 14583.
    EXPECT_EQ(bitmap.rgba[(bitmap.height / 3 * bitmap.width + bitmap.width / 2) * 4 + 3], 0);
  }
}

TEST_F(Resources, EveryScreenHasItsPictures) {
  // A std::function rather than auto, since the lambda has to call itself by name for the
  // children.
  const std::function<void(const Node&)> load_all = [&](const Node& node) {
    // The upper 16 bits pick the group of the id: 0x56010012 is loaded, 0x56020001 is passed over.
    if (node.img() && bits_of(*node.img()) >> 16 == 0x5601) images.load(*node.img());
    for (const NodeRef& child : node.children()) load_all(*child);
  };
  for (const char* screen : {"v_bulletin", "v_combat", "v_dialogue", "v_game_over", "v_game_start",
                             "v_grocery", "v_info", "v_mainpanel", "v_notification", "v_scene"}) {
    load_all(*GF::load_screen(screen));
  }

  // Those that only play puts there.
  for (std::uint32_t i = 0; i < std::size(start_menu::words); ++i)
    images.load(start_menu::word_pictures(i).hover);
  images.load(picture::restart.pressed);
  for (const picture::CombatButton& button :
       {picture::view_attributes, picture::escape, picture::switch_to_items, picture::attack}) {
    images.load(button.pressed);
    if (button.disabled) images.load(*button.disabled);
  }
  for (int tab = 0; tab < 5; ++tab) images.load(picture::style_tab_pressed(tab));
  expect_distinct({sign::宅院, sign::衙门, sign::武馆, sign::酒楼, sign::医馆}, {40, 40});
  // Only the first and last badge are asked for, so the ids of layers 0 to 5 must be consecutive.
  expect_distinct(numbered(bits_of(picture::layer_badge(0)), bits_of(picture::layer_badge(5))),
                  {16, 16});
}

TEST_F(Resources, TheRealMixerPlaysEverySound) {
  // Set before the mixer is opened, so that SDL picks its dummy driver and the test needs no sound
  // device.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::unique_ptr<AudioOutput> mixer = open_mixer_output();
  ASSERT_TRUE(mixer);
  // The host holds a plain pointer and does not own the output. The previous one is kept to be put
  // back.
  AudioOutput* const recording = std::exchange(game.host().audio, mixer.get());
  Audio& audio = game.engine().audio();
  for (const ResourceId piece : {music::开始菜单, music::琴箫合奏})
    audio.play(piece, music_channel, true);
  using namespace sound;
  for (const ResourceId effect :
       {按钮, 标题, 翻页, 休息, 开战, 胜利, 落败, 获得, 离去, 惊吓, 病榻, 攻击,
        拳,   重击, 刀剑, 突刺, 扑击, 掌风, 指力, 剑气, 暗器, 棍棒, 龙吟, 运功,
        寒冰, 烈焰, 毒雾, 吸取, 疗伤, 雕鸣, 虎啸, 蛙鸣, 猿啼, 蛇嘶}) {
    audio.play(effect, 1, false);
  }
  // The mixer dies with this function, but the fixture's game outlives it and must not be left
  // pointing at it.
  game.host().audio = recording;
}

}  // namespace
}  // namespace lanchuan
