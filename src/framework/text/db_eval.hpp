// The markup by which a text quotes the game's data: "[db=10050001.主角.姓名]" stands for that
// field of the record with that hexadecimal identifier, and "[db=10050001]" for the text of that
// number.
#pragma once

#include <string>
#include <string_view>

namespace lanchuan {

// Expands every markup. One that leads to neither a text nor a number expands to the empty text.
std::string DB_EVAL(std::string_view text);

}  // namespace lanchuan
