/*
 * Runs the two unpackers over one table of byte strings and checks both the message each returns
 * and what it leaves in the view it was given.
 */
#include <gtest/gtest.h>

#include "devtools/tcp/framing.hpp"

namespace lanchuan::net {
namespace {

using namespace std::string_literals;

TEST(TcpFraming, CutsOneWholeMessageOffTheFrontAndWaitsForTheRest) {
  struct Case {
    Unpack unpack;
    std::string unread;
    std::optional<std::string> message;
    std::string left;
  };
  for (const Case& c : {
           // The two length bytes have the high one first: "\0\3" takes abc and leaves de, while
           // "\1\0" asks for 256 bytes.
           Case{unpack_package, "\0\3abcde"s, "abc", "de"},
           {unpack_package, "\0"s, std::nullopt, "\0"s},
           {unpack_package, "\0\5ab"s, std::nullopt, "\0\5ab"s},
           {unpack_package, "\0\0x"s, "", "x"},
           {unpack_package, "\1\0"s + std::string(256, 'q') + "!", std::string(256, 'q'), "!"},
           {unpack_line, "a\nb", "a", "b"},
           {unpack_line, "ab", std::nullopt, "ab"},
           {unpack_line, "\n\n", "", "\n"},
       }) {
    std::string_view unread = c.unread;
    EXPECT_EQ(c.unpack(unread), c.message) << c.unread;
    EXPECT_EQ(unread, c.left) << c.unread;
  }
}

}  // namespace
}  // namespace lanchuan::net
