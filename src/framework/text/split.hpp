// Two ways to cut a text into pieces: one keeps the empty pieces, the other drops them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanchuan::GF {

// The pieces between the separators, empty ones included, so there is always at least one.
std::vector<std::string> string_split(std::string_view text, std::string_view separator);

// The runs of characters that are none of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators);

}  // namespace lanchuan::GF
