// The two ways in which the TCP client cuts its stream of bytes into messages: a two-byte
// big-endian length before each message, or a newline after it. Each cuts one message off the
// front of the bytes not yet read, or, when the message is not whole yet, leaves them as they are.
// They cut a view, so that the bytes behind it are moved once for all the messages of a read, not
// once for each.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lanchuan::net {

std::optional<std::string> unpack_package(std::string_view& unread);
std::optional<std::string> unpack_line(std::string_view& unread);

// The framing of a connection: one of the two above.
using Unpack = std::optional<std::string> (*)(std::string_view& unread);

}  // namespace lanchuan::net
