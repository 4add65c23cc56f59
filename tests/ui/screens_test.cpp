/*
 * Follows screens through opening, removal, saving and loading, and checks how nodes and text
 * styles are made from resource numbers. Three small screens carry a component that writes each
 * message it gets into a diary in the shared script state, and the fixture reads the same list, so
 * a test can compare the order of messages with the order of the roots on the stage.
 */
#include "ui/screens.hpp"

#include <gmock/gmock.h>

#include "framework/store/data_module.hpp"
#include "platform/effect/particles.hpp"
#include "platform/text/fonts.hpp"
#include "support/stage_rig.hpp"
#include "support/test_resources.hpp"
#include "ui/gfview.hpp"
#include "ui/node_creation.hpp"
#include "ui/presentation.hpp"
#include "ui/screen_data.hpp"
#include "ui/screen_definition.hpp"

namespace lanchuan {
namespace {

using testing::ElementsAre;

struct Diary {
  std::vector<std::string> lines;
};

struct c_diarist : ComponentClass<c_diarist> {
  static constexpr std::string_view name = "c_diarist";
  void init() override { message("init"); }
  void close() override { message("close"); }
  void message(std::string_view what) override {
    GF::state<Diary>().lines.push_back(node().name() + " " + std::string(what));
  }
};

struct Screens : testing::Test, StageRig {
  Screens() {
    load_gfview();
    for (const char* name : {"v_甲", "v_乙", "v_丙"}) {
      GF::define_screen(name, [] { return Entity({}).with<c_diarist>(); });
    }
  }

  // In the order of the stage's children, where the later is drawn over the earlier.
  std::vector<std::string> open_screens() const {
    std::vector<std::string> names;
    for (const NodeRef& root : engine.stage()->children()) names.push_back(root->name());
    return names;
  }

  std::vector<std::string>& diary = GF::state<Diary>().lines;
};

TEST_F(Screens, OpenOnceAndComeBackFreshAfterRemoval) {
  const NodeRef first = GF::addUI("v_甲");
  // The changed alpha marks this instance: after the removal, 255 shows that the screen was built
  // anew and not brought back.
  first->set_alpha(1);
  EXPECT_TRUE(GF::find_event(UI_added, {"v_甲"}));
  // Drops the event of the first opening, so that the search below could only find one raised by
  // opening the screen again.
  GF::ClearEventQueue();
  GF::addUI("v_乙");
  EXPECT_EQ(GF::addUI("v_甲"), first);
  EXPECT_FALSE(GF::find_event(UI_added, {"v_甲"}));

  GF::removeUI("v_甲");
  EXPECT_TRUE(GF::find_event(UI_removed, {"v_甲"}));
  EXPECT_EQ(GF::addUI("v_甲")->alpha(), 255);
  // The reopened screen goes to the end, above the one that had stayed open.
  EXPECT_THAT(open_screens(), ElementsAre("v_乙", "v_甲"));
  EXPECT_THAT(diary, ElementsAre("v_甲 init", "v_乙 init", "v_甲 close", "v_甲 init"));
  EXPECT_THROW(GF::addUI("v_无"), ScriptError);
}

TEST_F(Screens, SavedOnesReopenInOrderWhetherOrNotThereIsACommonScreen) {
  for (const char* name : {"v_乙", "v_丙", "v_甲"}) GF::addUI(name), GF::QueryUIData(name);
  // Hidden when the screens are saved, so it is missing after each load below.
  GF::getUI("v_丙")->set_visible(false);
  host.texts.set_recording(true);
  host.texts.set(7, "旧");
  const TableRef saved = GF::save_ui();
  // Changed after saving, so that finding the old text again proves that loading restores it.
  host.texts.set(7, "新");

  GF::load_ui(saved);
  EXPECT_THAT(open_screens(), ElementsAre("v_乙", "v_甲"));
  EXPECT_EQ(diary.back(), "v_甲 setData");
  EXPECT_EQ(host.texts.get(7), "旧");

  // Once this screen is defined, loading opens it as well, ahead of the saved ones and so beneath
  // them.
  GF::define_screen("v_common", [] { return Entity({}); });
  GF::load_ui(saved);
  EXPECT_THAT(open_screens(), ElementsAre("v_common", "v_乙", "v_甲"));
}

TEST_F(Screens, AddNodeChoosesTheKindAndTheMissingSidesByTheResource) {
  constexpr ResourceId picture{0x56010001};
  write_picture(host, picture, Size{30, 20});
  const NodeRef image = GF::AddNode(picture, {.position = {5, 6}, .size = {0, 50}});
  // A side of 0 is filled in from the picture: the width becomes 30, while the given height of 50
  // stands.
  EXPECT_EQ(image->edges(), centred({30, 50}, {5, 6}));

  const NodeRef sparks = GF::AddNode(ResourceId{0x54000001});
  EXPECT_EQ(sparks->size(), (Size{100, 100}));
  EXPECT_EQ(effect_of<Particles>(*sparks).rules().total, 100);
  // The node added last comes first among the children, so it lies beneath the earlier one.
  EXPECT_THAT(engine.stage()->children(), ElementsAre(sparks, image));
  EXPECT_THROW(GF::AddNode(ResourceId{0x49000001}), ScriptError);

  // The leading number and the animation's name stand in one string without a separator; the
  // number needs 64 bits.
  const SkeletonKey key = GF::TranslateSpineanim("0x8500000135000011walk");
  EXPECT_EQ(key.id, 0x8500000135000011u);
  EXPECT_EQ(key.animation, "walk");
}

TEST_F(Screens, AGapAmongTheTextStylesKeepsTheLaterOnesAtTheirNumbers) {
  const auto style = [](int number, Color color) {
    return make_record({{"name", 0x1F050000 + number}, {"color", color}});
  };
  // A style's number comes from its `name`, not from its place in the list: 5 stands before 1
  // here, and 3, which is not listed, reads as colour 0.
  GF::loadFontStyle(make_list({"o_fontstyle", make_list({style(5, 0x55), style(1, 0x11)})}));
  EXPECT_EQ(engine.fonts().style(1)->color, 0x11u);
  EXPECT_EQ(engine.fonts().style(3)->color, 0u);
  EXPECT_EQ(engine.fonts().style(5)->color, 0x55u);
}

}  // namespace
}  // namespace lanchuan
