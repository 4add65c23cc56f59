/*
 * Tests what is loaded from resource files and played from it: pictures, frame lists, sounds,
 * skeletons and trails. The fixture writes a sheet and a frame list into the test host, and a
 * listener on the stage collects the ids of actions that end. Tests then start actions, move time
 * on with frame() and compare the ids, the frame shown and the lines on the console.
 */
#include <gmock/gmock.h>

#include "framework/actions/skeleton_callbacks.hpp"
#include "platform/audio/audio.hpp"
#include "platform/effect/skeleton.hpp"
#include "platform/effect/trail.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/resource/frame_lists.hpp"
#include "platform/resource/images.hpp"
#include "platform/resource/resource_files.hpp"
#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"
#include "ui/component_class.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ResourceId sheet{0x56040001}, fighters{0x33000001};

// Rates are frames per second: action 2 has three frames at 12 and lasts 250 ms. The text is
// compared with the writer's output, so its spacing and order matter.
constexpr std::string_view fighters_text = R"(action 1 rate 10 loop name prepare
  frame 56040001
  frame 56040001 source 0 0 8 4
action 2 rate 12 name thrust
  frame 56040001 source 0 0 8 4
  frame 56040001 source 8 0 8 4 event hit
  frame 56040001 source 20 10 20 10 offset -4 12.5
)";

struct c_end_listener : ComponentClass<c_end_listener> {
  static constexpr std::string_view name = "c_end_listener";
  void onFrameEnd(Node&, int id) override { ends.push_back(id); }
  std::vector<int> ends;
};

struct Resources : testing::Test, StageRig {
  Resources() {
    write_picture(host, sheet, Size{20, 10});
    // The files are written before a test can ask for them. The listener hangs on the stage, yet
    // hears the ends of actions on the sprite.
    write_resource(host, fighters, fighters_text);
    engine.stage()->attach(listener);
  }

  auto lines_naming(std::string_view word) const {
    return std::ranges::count_if(host.console, [&](const std::string& line) {
      return line.find(word) != std::string::npos;
    });
  }

  std::shared_ptr<c_end_listener> listener = std::make_shared<c_end_listener>();
  NodeRef sprite = add(NodeKind::image, {-50, 50, -50, 50});
};

TEST_F(Resources, APictureKeepsItsPixelsAndMeasuresHalfOfThem) {
  const ResourceId id{0x56020051};
  // The second pixel is fully clear but has a colour, which must survive writing and reading.
  const Bitmap bitmap{1, 3, {1, 2, 3, 4, 50, 60, 70, 0, 255, 0, 0, 255}};
  write_picture(host, id, bitmap);
  EXPECT_EQ(engine.images().size_of(id), (Size{0.5, 1.5}));
  EXPECT_EQ(engine.images().load(id), bitmap);

  engine.images().add(plain_image);
  EXPECT_EQ(engine.images().load(plain_image), solid_bitmap(2, 2));
  EXPECT_THAT(host.console, IsEmpty());
}

TEST_F(Resources, WhatIsMissingOrBrokenIsLoggedOnce) {
  write_resource(host, ResourceId{0x56000002}, "no picture, though long enough for a header");
  // Cuts the valid sheet short, so that its header promises more than the file holds.
  std::filesystem::resize_file(resource_file(engine, sheet), 40);
  write_resource(host, ResourceId{0x33000002}, "action one");
  // Each picture is asked for four times over the two rounds and must still leave a single line.
  for (int round = 0; round < 2; ++round) {
    for (const std::uint32_t id : {0x56000002, 0x56000003, 0x56040001, 0x5f000000}) {
      EXPECT_FALSE(engine.images().load(ResourceId{id}));
      EXPECT_FALSE(engine.images().size_of(ResourceId{id}));
    }
    EXPECT_FALSE(engine.frame_lists().duration(ResourceId{0x33000002}, 1));
    engine.audio().play(ResourceId{0x49000001}, 1, false);
  }
  for (const char* id : {"56000002", "56000003", "56040001", "5f000000", "33000002", "49000001"}) {
    EXPECT_EQ(lines_naming(id), 1) << id;
  }
}

// Notes, empty lines and carriage returns are read but not written back. The refused texts include
// a frame before any action, an action without frames or rate, a rate that is no number, half an
// offset, a source of no width and a number used twice.
TEST(FrameListText, IsWrittenAsItIsReadAndRefusesNonsense) {
  EXPECT_EQ(write_frame_list(parse_frame_list("# note\r\n\n" + std::string(fighters_text))),
            fighters_text);
  for (const char* text :
       {"frame 1", "action 1 rate 5", "action 1\nframe 1", "action 1 rate nan\nframe 1",
        "action 1 rate 5\nframe 1 offset 3", "action 1 rate 5\nframe 1 source 0 0 0 4",
        "action 1 rate 5\nframe 1\naction 1 rate 5\nframe 1"}) {
    EXPECT_THROW(parse_frame_list(text), ScriptError) << text;
  }
}

TEST_F(Resources, AnActionEndsOnceOnTimeAndHoldsItsLastFrame) {
  sprite->set_img(fighters);
  sprite->set_autosize(Autosize::both);
  sprite->set_visible(false);
  EXPECT_EQ(engine.frame_lists().duration(fighters, 2), 250);
  // Fifteen frames of 1000 / 60 make up the 250 ms, so the action must not end after the
  // fourteenth. Fifty rounds would bring out an end that comes a frame early or late through
  // rounding. The sprite is hidden, but still plays.
  for (std::size_t round = 0; round < 50; ++round) {
    sprite->play_frames(2);
    for (int step = 0; step < 14; ++step) frame(1000.0 / 60);
    ASSERT_EQ(listener->ends.size(), round);
    frame(1000.0 / 60);
    ASSERT_EQ(listener->ends.size(), round + 1);
  }
  frame(1000);
  EXPECT_EQ(listener->ends, std::vector(50, 2));
  // The last frame is 20 by 10 pixels, so 10 by 5 units, and its offset moves it to -4 and 12.5.
  EXPECT_EQ(frame_box(*sprite, *sprite->frame_player()->frame()), (Edges{-4, 6, 12.5, 17.5}));
}

TEST_F(Resources, OfLoopingReplacedAndMissingActionsOnlyTheMissingEnd) {
  sprite->set_img(fighters);
  frame();
  EXPECT_THAT(host.console, IsEmpty());
  sprite->play_frames(2);
  sprite->play_frames(1);
  // The loop takes 200 ms, and 1110 is 110 into it, which is the second frame, 8 by 4 pixels. A
  // further short step stays on that frame and must not count as a change.
  frame(1110);
  EXPECT_EQ(sprite->frame_player()->frame_size(), (Size{4, 2}));
  const auto revision = engine.revision();
  frame();
  EXPECT_EQ(engine.revision(), revision);

  sprite->play_frames(7);
  // No time has to pass for a missing action to end. Both a missing number and a missing list
  // report an end, so that nobody waits for them forever.
  frame(0);
  sprite->set_img(ResourceId{0x33000009});
  frame();
  sprite->play_frames(8);
  frame(0);
  frame();
  EXPECT_THAT(listener->ends, ElementsAre(7, 8));
  // One line for the missing action of the first list and one for the missing list.
  EXPECT_EQ(lines_naming("0x3300000"), 2);
}

TEST_F(Resources, ASkeletonStartsEachBoundActionOnce) {
  static constexpr Action<void(Value)> note{"note", "animation"};
  ValueList noted;
  GF::define(note, [&](Value animation) { noted.push_back(animation); });
  engine.frame_lists().set_default_animation("prepare");
  const NodeRef figure = add(NodeKind::skeleton, {});
  effect_of<Skeleton>(*figure).set_data(fighters);
  // A frame is drawn as two triangles of three corners. The clone must have its own from the
  // default animation.
  EXPECT_EQ(figure->clone()->effect()->triangles().vertices.size(), 6);

  GF::RegAnimCB(*figure, "0x12345678hit", "thrust", "note");
  GF::RegAnimCB(*figure, "never", "0x12345678thrust", "note");
  GF::RegAnimCB(*figure, "other", "prepare", "note");
  // The sprite is a plain image, so nothing is played and the count is 0.
  EXPECT_EQ(GF::PlayAnim(*sprite, "thrust", false), 0);
  // The second round plays the animation again, but the notes stay at two, since a bound action is
  // used up by its first run.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(GF::PlayAnim(*figure, "thrust", false), 1);
    frame(1000);
    EXPECT_EQ(noted, (ValueList{Value(), "thrust"}));
  }
}

TEST_F(Resources, ATrailStaysBehindItsNodeAndThenGoes) {
  const NodeRef trail = add(NodeKind::trail, {0, 2, 0, 10});
  effect_of<Trail>(*trail).set_times({.life = 100, .fade = 100});
  frame();
  // The node's centre starts at 1, so this moves it by 30, and the oldest point lies at 1 - 30 =
  // -29 as seen from the node. Half of the fade leaves 127.5 of 255.
  trail->set_x(31);
  frame(50);
  const EffectVertex oldest = trail->effect()->triangles().vertices.at(0);
  EXPECT_EQ(oldest.position, (Point{-29, 0}));
  EXPECT_EQ(oldest.alpha, 127.5);
  frame(50);
  EXPECT_THAT(trail->effect()->triangles().vertices, IsEmpty());
}

}  // namespace
}  // namespace lanchuan
