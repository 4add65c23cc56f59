// The paints of the whole game: ink and light colour on rice paper. Mix these before adding one.
#pragma once

#include <cstdint>

namespace lanchuan::pack {

struct Rgb {
  double r = 0, g = 0, b = 0;
};

// From 0xRRGGBB.
constexpr Rgb rgb(std::uint32_t hex) {
  return {(hex >> 16 & 0xFF) / 255.0, (hex >> 8 & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

constexpr Rgb mix(Rgb a, Rgb b, double share) {
  return {a.r + (b.r - a.r) * share, a.g + (b.g - a.g) * share, a.b + (b.b - a.b) * share};
}

namespace paint {

inline constexpr Rgb paper = rgb(0xF1E8D3);
inline constexpr Rgb silk = rgb(0xE3D0A6);
inline constexpr Rgb white = rgb(0xFCF9F0);

inline constexpr Rgb ink = rgb(0x1C1A1B);
inline constexpr Rgb grey_ink = rgb(0x555A5E);

inline constexpr Rgb ochre = rgb(0xB98550);
inline constexpr Rgb umber = rgb(0x6B4630);
inline constexpr Rgb gamboge = rgb(0xE0B04A);
inline constexpr Rgb gold = rgb(0xC9A35A);
inline constexpr Rgb indigo = rgb(0x365672);
inline constexpr Rgb azurite = rgb(0x4C86A8);
inline constexpr Rgb malachite = rgb(0x5C9A80);
inline constexpr Rgb sap_green = rgb(0x6F8A4A);
inline constexpr Rgb cinnabar = rgb(0xBE3B2A);
inline constexpr Rgb rouge = rgb(0xC8647A);
inline constexpr Rgb lacquer = rgb(0x4A1F1A);
inline constexpr Rgb skin = rgb(0xF0D2B2);

}  // namespace paint

// A paint thinned with the paper's colour, and one deepened with ink.
constexpr Rgb pale(Rgb color, double share) { return mix(color, paint::paper, share); }
constexpr Rgb deep(Rgb color, double share) { return mix(color, paint::ink, share); }

}  // namespace lanchuan::pack
