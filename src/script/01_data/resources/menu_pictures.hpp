// The pictures of the menus and panels, and the places in them that both their painter and their
// definitions must know. Places count from the picture's centre, with y upwards.
#pragma once

#include <string_view>

#include "platform/node/geometry.hpp"
#include "script/01_data/resources/pictures.hpp"

namespace lanchuan {
namespace picture {

constexpr ResourceId numbered(std::uint32_t number) { return ResourceId{0x56010000 + number}; }

inline constexpr ResourceId subtitle = numbered(0x0e), cloud_band = numbered(0x0f),
                            title_scene = numbered(0x10), creation_panel = numbered(0x11);
// Behind the portrait chooser and the shop.
inline constexpr ResourceId list_box = numbered(0x38);

inline constexpr ResourceId role_page = numbered(0x43), style_page = numbered(0x44),
                            scripture_page = numbered(0x45), item_page = numbered(0x46),
                            save_page = numbered(0x12);
inline constexpr ResourceId previous_page = numbered(0x242), next_page = numbered(0x243),
                            empty_slot = numbered(0x100d);
// For 0 to 5 layers.
constexpr ResourceId layer_badge(std::uint32_t layers) { return numbered(0x85 + layers); }

inline constexpr ResourceId mourner = numbered(0x1051);
inline constexpr ButtonPictures restart{numbered(0x1056), numbered(0x1056), numbered(0x1057)};

}  // namespace picture

namespace start_menu {

inline constexpr std::string_view words[] = {"初入江湖", "风起云涌", "群英荟萃", "封剑归隐"};
inline constexpr Size word_size{46, 128}, subtitle_size{190, 30}, cloud_size{640, 110};

constexpr ButtonPictures word_pictures(std::uint32_t index) {
  const ResourceId normal = picture::numbered(0x21 + 2 * index);
  return {normal, picture::numbered(0x22 + 2 * index), normal};
}

inline constexpr Size name_field{70, 32};
inline constexpr Point surname_at{-170, 170}, given_name_at{-60, 170};

// Two to a row.
inline constexpr std::string_view attributes[] = {"生命", "内力", "力道", "护体", "身法", "医疗",
                                                  "用毒", "解毒", "拳掌", "御剑", "暗器", "悟性"};
inline constexpr Size value_size{44, 26}, value_pitch{104, 37};
inline constexpr Point first_value_at{-58, 104};

}  // namespace start_menu

// The close mark is just inside a page's top right corner.
inline constexpr Size close_mark_size{18, 14};
constexpr Point close_mark_at(Size page) { return {page.width / 2 - 12, page.height / 2 - 10}; }

namespace role_page {

inline constexpr Size size{199, 272};
inline constexpr double name_y = 114, sect_y = 90;

// A figure that ends at `right`, in a well that starts at `left` after its caption.
struct Figure {
  std::string_view name;
  double left, right, y;
  std::string_view maximum = {};
};

// clang-format off
inline constexpr Figure figures[] = {
    {"等级",  44, 74, name_y},
    {"生命", -55, 86,   66, "生命上限"},
    {"内力", -55, 86,   44, "内力上限"},
    {"福缘", -55, -8,   20}, {"声望", 39, 86,  20},
    {"悟性", -55, -8,   -2}, {"力道", 39, 86,  -2},
    {"护体", -55, -8,  -24}, {"身法", 39, 86, -24},
    {"拳掌", -55, -8,  -46}, {"御剑", 39, 86, -46},
    {"暗器", -55, -8,  -68}, {"医疗", 39, 86, -68},
    {"用毒", -55, -8,  -90}, {"解毒", 39, 86, -90},
    {"银两", -55, 86, -114},
};
// clang-format on

}  // namespace role_page

namespace style_page {

inline constexpr Size size{219, 295}, tab_size{39, 22}, row_size{196, 36}, arrow_size{20, 36};
inline constexpr std::string_view tabs[] = {"拳", "掌", "指", "剑", "内"};
constexpr Point tab_at(int index) { return {-87.5 + tab_size.width * index, 133}; }
inline constexpr double list_top = 108, row_gap = 3.8;

}  // namespace style_page

// The scripture page too.
namespace item_page {

// The grid puts its first column 12 in from its left edge and its cells 11.3 apart and their rows
// 21, which leaves room under each for its name; the cells are centred on the page.
inline constexpr Size size{256, 316}, icon_size{36, 36}, cell_pitch{36 + 11.3, 36 + 21};
inline constexpr double grid_pad_left = 12;
inline constexpr Point first_cell_at{-1.5 * cell_pitch.width, 92};
inline constexpr double head_y = 134, foot_y = -134;

}  // namespace item_page

namespace save_page {

inline constexpr Size size{340, 268}, slot_size{300, 50};
constexpr Point slot_at(int index) { return {0, 60 - 56.0 * index}; }

}  // namespace save_page

namespace game_over {

struct Verse {
  std::string_view name, text;
  ResourceId picture;
  Point top;

  // Each character takes three bytes.
  constexpr Size size() const { return {40, 36.0 * static_cast<double>(text.size() / 3)}; }
};

inline constexpr Verse verses[] = {
    {"十年生死", "十年生死两茫茫", picture::numbered(0x1052), {258, 200}},
    {"不思量", "不思量", picture::numbered(0x1053), {208, 170}},
    {"自难忘", "自难忘", picture::numbered(0x1054), {208, 40}},
    {"千里孤坟", "千里孤坟无处话凄凉", picture::numbered(0x1055), {158, 140}},
};
inline constexpr Size mourner_size{600, 480}, restart_size{140, 42};

}  // namespace game_over
}  // namespace lanchuan
