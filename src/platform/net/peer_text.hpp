// Texts that a peer sent, on their way to the console or into a request of our own. A control
// character in them could end a console line early, steer the terminal, or start a header line of
// the peer's choosing.
#pragma once

#include <string>
#include <string_view>

namespace lanchuan::net {

// The text without its control characters: those below the blank, DEL, and the C1 range written
// as UTF-8.
std::string printable(std::string_view text);

// Whether the text holds no control character and no blank, either of which would end a request
// line or a header line where the peer chose.
bool fits_a_request_line(std::string_view text);

}  // namespace lanchuan::net
