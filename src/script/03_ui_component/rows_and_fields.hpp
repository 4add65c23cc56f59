// What the lists of options and the input fields of several screens have in common.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan {

// A row of a list is named after the position of its option, counted from 1.
std::string option_row_name(std::size_t position);
// Nothing for any other node.
std::optional<int> option_position(const Node& node);

// Cuts the field's text to that many characters.
void keep_within(Node& field, int characters);
// What she typed into the field, as it may stand in a line among markup, where "[br]" or "[03]"
// would be read as a code and vanish: an ASCII bracket becomes the full-width one.
std::string typed_text(const Node& field);

}  // namespace lanchuan
