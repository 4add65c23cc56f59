// The interface pictures that several screens share. A screen's own are named beside its
// definition.
#pragma once

#include "platform/resource/resource_id.hpp"

namespace lanchuan {

struct ButtonPictures {
  ResourceId normal, hover, pressed;
};

namespace picture {

// Buttons. All but the seal are light enough for a black caption.
inline constexpr ButtonPictures button{ResourceId{0x56010051}, ResourceId{0x56010052},
                                       ResourceId{0x56010053}};
inline constexpr ButtonPictures seal_button{ResourceId{0x56010054}, ResourceId{0x56010054},
                                            ResourceId{0x56010055}};
inline constexpr ButtonPictures jump_button{ResourceId{0x56010057}, ResourceId{0x56010058},
                                            ResourceId{0x56010059}};
inline constexpr ButtonPictures place_button{ResourceId{0x5601007f}, ResourceId{0x5601007e},
                                             ResourceId{0x5601007b}};

// Hollow, since they lie over a portrait.
inline constexpr ResourceId portrait_frame{0x56010033};
inline constexpr ButtonPictures person_frame{ResourceId{0x56010036}, ResourceId{0x56010034},
                                             ResourceId{0x56010035}};

inline constexpr ResourceId dialogue_box{0x56010031};
inline constexpr ResourceId battle_dialogue_box{0x56010032};
inline constexpr ResourceId tip_box{0x56010037};

// White, to be tinted.
inline constexpr ResourceId highlight_circle{0x56010039};

}  // namespace picture
}  // namespace lanchuan
