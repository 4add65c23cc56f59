// What the places of 衡阳 share.
#pragma once

#include <string_view>

namespace lanchuan {

// The hall's master and the doctor turn a short purse away in the same words.
inline constexpr std::string_view come_back_with_silver =
    "囊中羞涩可办不成事，等凑够了银子再来吧。";

}  // namespace lanchuan
