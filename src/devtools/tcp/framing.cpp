#include "devtools/tcp/framing.hpp"

namespace lanchuan::net {

std::optional<std::string> unpack_package(std::string_view& unread) {
  if (unread.size() < 2) return std::nullopt;
  const std::size_t length =
      static_cast<unsigned char>(unread[0]) * 256u + static_cast<unsigned char>(unread[1]);
  if (unread.size() < length + 2) return std::nullopt;
  std::string message(unread.substr(2, length));
  unread.remove_prefix(length + 2);
  return message;
}

std::optional<std::string> unpack_line(std::string_view& unread) {
  const std::size_t end = unread.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  std::string message(unread.substr(0, end));
  unread.remove_prefix(end + 1);
  return message;
}

}  // namespace lanchuan::net
