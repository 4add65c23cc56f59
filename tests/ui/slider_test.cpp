/*
 * Checks how a slider's value shapes its fill and places its handle, for both c_slider and the
 * stricter common variant. open() wraps the prefab in a screen with the wanted component and
 * props, and keeps the bar and fill nodes for the checks. The last test loads the prefab's own
 * screen instead, and so leaves the fill unset.
 */
#include <gmock/gmock.h>

#include "support/gestures.hpp"
#include "support/stage_rig.hpp"
#include "ui/components/c_slider.hpp"
#include "ui/gfview.hpp"
#include "ui/prefabs/v_slider.hpp"

namespace lanchuan {
namespace {

struct Sliders : testing::Test, StageRig {
  Sliders() { load_gfview(); }

  template <class Variant>
  Variant& open(const typename Variant::Props& props) {
    // Props are copied into the lambda, so the definition does not depend on the caller's object.
    // The reference returned below is good while the bar keeps its component.
    GF::define_screen("bar", [=] { return v_slider().with<Variant>(props); });
    bar = GF::load_screen("bar");
    engine.stage()->add_child(bar);
    fill = bar->child("Fill");
    return *bar->component<Variant>();
  }

  NodeRef bar, fill;
};

TEST_F(Sliders, TheFillFollowsTheValueEvenBeyondTheTrack) {
  c_slider& slider = open<c_slider>({});
  EXPECT_FALSE(fill->visible());
  EXPECT_EQ(fill->img(), ResourceId{0x5625000b});
  for (const double percent : {50, 100, 130}) {
    slider.set_Percent(percent);
    EXPECT_TRUE(fill->visible());
    // The track is 418 wide, so 50 percent ends at 209 - 9 = 200 and 130 percent at 534.4, past
    // the full 409.
    EXPECT_DOUBLE_EQ(fill->rect().right, 4.18 * percent - 9);
  }
  slider.set_Fill({});
  EXPECT_FALSE(fill->img());
}

TEST_F(Sliders, TheCommonVariantClampsAndCanEraseFromTheLeft) {
  auto& slider = open<common::c_slider>({.Percent = 130});
  EXPECT_EQ(slider.Percent(), 100);
  EXPECT_EQ(fill->rect().right, 409);

  slider.Direction = Slider::FillDirection::right_to_left;
  slider.set_isErase(true);
  slider.set_Percent(50);
  // Mirrors the half fill: its right end would be 200 from the left, so its left end is 418 - 200
  // = 218.
  EXPECT_EQ(fill->rect(), (Edges{218, 409, 2, 20}));
  EXPECT_TRUE(fill->looks().cropped);
  EXPECT_EQ(bar->child("Handle")->x(), -209 - bar->child("Handle")->width() / 2);

  slider.set_Percent(-5);
  EXPECT_EQ(slider.Percent(), 0);
  EXPECT_FALSE(fill->visible());
}

TEST_F(Sliders, TheHandleCannotBeDragged) {
  bar = GF::load_screen("v_slider");
  engine.stage()->add_child(bar);
  const Edges handle = bar->child("Handle")->bounds();
  Gestures(engine, [this] { frame(); }).drag("Handle", {-200, 0});
  EXPECT_EQ(bar->child("Handle")->bounds().left, handle.left);
  EXPECT_EQ(bar->component<c_slider>()->Percent(), 0);
}

}  // namespace
}  // namespace lanchuan
