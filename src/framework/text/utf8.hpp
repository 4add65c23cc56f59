// Counting and cutting texts by UTF-8 characters. A character is as long as its lead byte says, or
// as what is left of the text, so malformed input is never read past its end.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lanchuan {

// Takes the first character off the text and answers it; empty at the end.
std::string_view take_character(std::string_view& text);

// True if the text holds nothing but blanks: spaces, tabs and the full-width space. A name of only
// these shows as nothing, so it counts as no name.
bool blank(std::string_view text);

namespace GF {

// The length in bytes, 1 to 6, of the sequence that this byte starts.
int char_size(unsigned char lead);

std::int64_t getStrLen(std::string_view text);

// At most `len` characters from character `start`, which is counted from 1.
std::string utf8sub(std::string_view text, std::int64_t start, std::int64_t len);

}  // namespace GF
}  // namespace lanchuan
