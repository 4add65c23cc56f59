// The pictures that the toolkit's prefabs show.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan::prefab_picture {

// In the order of their pictures.
inline constexpr std::string_view digit_characters = "1234567890+-";

// Nothing for any character but a digit or a sign.
constexpr std::optional<ResourceId> digit(char character) {
  const std::size_t position = digit_characters.find(character);
  if (position == std::string_view::npos) return std::nullopt;
  return static_cast<ResourceId>(0x56070001 + position);
}

inline constexpr ResourceId scroll_mask{0x56060001};
inline constexpr ResourceId scroll_track{0x5622007f};
inline constexpr ResourceId scroll_thumb{0x56220080};
inline constexpr ResourceId lit_scroll_thumb{0x56220081};

inline constexpr ResourceId slider_track{0x5625000a};
inline constexpr ResourceId slider_fill{0x5625000b};
inline constexpr ResourceId pressed_slider_handle{0x56280017};
inline constexpr ResourceId slider_handle{0x56280018};
inline constexpr ResourceId lit_slider_handle{0x56280019};

}  // namespace lanchuan::prefab_picture
