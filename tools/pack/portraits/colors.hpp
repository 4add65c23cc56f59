// The complexions, hair and dyes that the tables of sitters choose from.
#pragma once

#include "kit/palette.hpp"

namespace lanchuan::pack::portraits {

// A complexion reaches past the skin itself: features.cpp mixes it into the eye whites and the
// lips, so a changed tone shifts those too.
inline constexpr Rgb fair = rgb(0xFAE1CB), warm = rgb(0xF1D0AE), tanned = rgb(0xDDAE82),
                     swarthy = rgb(0xC4926A), ruddy = rgb(0xE8B090), sallow = rgb(0xE6C8A2),
                     pallid = rgb(0xE0DCCE), red_faced = rgb(0xDA9072), powdered = rgb(0xFCEFE6);

// In fine_line.cpp a green channel above 0.45 makes hair count as light, which changes its strand
// ink and sheen.
inline constexpr Rgb black = rgb(0x201D22), brown = rgb(0x3C2A22), iron = rgb(0x55534F),
                     grey = rgb(0xA5A39D), snow = rgb(0xEEEBE2);

// The names set from paint:: follow the shared palette; the rgb values are fixed here.
inline constexpr Rgb red = paint::cinnabar, wine = rgb(0x7E2630), pink = rgb(0xE5A0A4),
                     apricot = rgb(0xE6B468), saffron = rgb(0xD4922E), gold = paint::gold,
                     ochre = paint::ochre, umber = paint::umber, hemp = rgb(0xBBA784),
                     green = paint::malachite, willow = rgb(0xAECB9E), pine = rgb(0x35594A),
                     sky = rgb(0x9DBDCE), blue = paint::azurite, navy = paint::indigo,
                     purple = rgb(0x6C4880), lilac = rgb(0xB7A0CA), ash = rgb(0x8F9496),
                     slate = paint::grey_ink, soot = rgb(0x302E34), ivory = rgb(0xF3EEE0);

}  // namespace lanchuan::pack::portraits
