// The pictures of the battle screen, and the places on it that both their painter and the screen's
// definition must know. Places count from the screen's centre, with y upwards; sizes are as seen.
//
// The prologue's guided tour rings the controls with a circle of fixed places and sizes, so each
// control is made to fit inside the ring that is drawn around it.
#pragma once

#include <optional>

#include "platform/node/geometry.hpp"
#include "script/01_data/resources/pictures.hpp"

namespace lanchuan {
namespace picture {

constexpr ResourceId combat(std::uint32_t number) { return ResourceId{0x56011000 + number}; }

// The plate of a status panel, painted for the opponent's side: the portrait's window on the left,
// the trough of the bars on the right. The heroine's is the same picture mirrored.
inline constexpr ResourceId status_plate = combat(0x35);
inline constexpr ResourceId bars_holder = combat(0x36);
// The life bar is the pale `bar_fill` of the scene, tinted. The inner force has its own.
inline constexpr ResourceId force_bar = combat(0x38);
inline constexpr ResourceId gauge_frame = combat(0x39);
inline constexpr ResourceId art_banner = combat(0x3a);
inline constexpr ResourceId control_panel = combat(0x3b);
inline constexpr ResourceId charge_fill = combat(0x3c);

struct CombatButton {
  ResourceId normal, pressed;
  std::optional<ResourceId> disabled;
};
inline constexpr CombatButton view_attributes{combat(0x31), combat(0x32)};
inline constexpr CombatButton escape{combat(0x33), combat(0x34), combat(0x50)};
inline constexpr CombatButton switch_to_items{combat(0x2f), combat(0x30)};
inline constexpr CombatButton attack{combat(0x2d), combat(0x2e), combat(0x2c)};

// 拳, 掌, 指, 剑, 内: each tab's normal picture, and after it the pressed one.
constexpr ResourceId style_tab(int index) {
  return combat(0x03 + 2 * static_cast<std::uint32_t>(index));
}
constexpr ResourceId style_tab_pressed(int index) {
  return ResourceId{bits_of(style_tab(index)) + 1};
}

}  // namespace picture

namespace combat_layout {

inline constexpr Size screen{600, 480};
// The battlefield fills the screen from its top; a dark band is left beneath it.
inline constexpr Edges battlefield{-300, 300, -180, 240};

// The opponent's status panel, at the top left. The heroine's is its mirror image.
inline constexpr Point plate_at{-124, 192};
inline constexpr Size plate_size{224, 62};
// Within the plate, from its centre.
inline constexpr Point portrait_at{-85, 0};
inline constexpr Size portrait_size{44, 52};
inline constexpr Point bars_at{23, 0};
// The bars holder is painted at this size and shown smaller, so that the full bars of 176 fit in
// the tour's ring.
inline constexpr Size bars_holder_size{190, 46};
inline constexpr double bars_scale = 0.68;
inline constexpr double bar_length = 176, bar_height = 12;
// Within the holder, from its centre: the life bar above, the inner force below.
inline constexpr double life_bar_y = 8, force_bar_y = -8;

// The opponent's gauge, under its panel, squeezed to fit its ring.
inline constexpr Point enemy_gauge_at{-101, 155};
inline constexpr double enemy_gauge_length = 163, enemy_gauge_height = 4;
inline constexpr Size gauge_frame_size{165, 10};
inline constexpr double enemy_gauge_scale = 0.8;

// The banner that names the heroine's art, above the middle of the battlefield.
inline constexpr Point banner_at{0, 108};
inline constexpr Size banner_size{200, 40};

// The control panel, in the lower left corner.
inline constexpr Size panel_size{392, 148};
// A control's place on the screen, and the panel's picture has a well under each.
inline constexpr Size round_button{40, 40};
inline constexpr Point view_attributes_at{-214, -122};
inline constexpr Point escape_at{-268, -187};
inline constexpr Point switch_at{-31, -159};
inline constexpr Point attack_at{34, -207};
inline constexpr Size tab_size{22, 26};
inline constexpr double tab_spacing = 1;
inline constexpr Point tabs_at{-117, -164};
inline constexpr Size slot_size{36, 36};
inline constexpr double slot_spacing = 7;
inline constexpr Point slots_at{-122.5, -204};
inline constexpr Size page_button{20, 36};
inline constexpr Point previous_page_at{72, -166}, next_page_at{72, -208};
// The heroine's gauge runs 0 to 259 wide, and is shown at this share of that.
inline constexpr Point charge_at{-122, -232};
inline constexpr double charge_length = 259, charge_height = 11, charge_scale = 0.49;
// Three lines about the art under the pointer, along the panel's top.
inline constexpr Edges tooltip{-190, 88, -138, -95};

}  // namespace combat_layout
}  // namespace lanchuan
