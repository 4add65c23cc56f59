// Bytes as the TCP client's peer sends them before it hangs up: read by the client's receive loop,
// cut into messages by the framing that the first byte chooses (a length before each message, or
// a newline after it), and handed to the client's receiver, which finds each reply's callback.
// The peer is a listener on loopback in this process.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devtools/tcp/client.hpp"
#include "support/framework_rig.hpp"
#include "support/loopback_peer.hpp"

namespace {

using namespace lanchuan;

// A protocol whose messages are their first byte: 'R' and a session is a reply to that request,
// 'Q' a request of the server's own; anything else is no message of it.
net::Protocol protocol() {
  return {
      .encode = [](std::string_view id, const Value&, std::int64_t) { return std::string(id); },
      .dispatch = [](std::string_view bytes) -> std::optional<net::Message> {
        if (bytes.size() >= 2 && bytes[0] == 'R') {
          return net::Message{.kind = net::Message::Kind::RESPONSE,
                              .session = static_cast<unsigned char>(bytes[1]) % 8,
                              .args = Value(std::string(bytes.substr(2)))};
        }
        if (!bytes.empty() && bytes[0] == 'Q') {
          return net::Message{.name = "cproto", .args = Value(std::string(bytes.substr(1)))};
        }
        return std::nullopt;
      },
      .package = [](std::string_view pack, std::int64_t) { return std::string(pack); },
      .cproto = [](const Value&, const Value&) {},
  };
}

struct Game {
  Game() { net::load_network(protocol()); }

  FrameworkRig rig;
  LoopbackPeer peer;
  std::size_t replies = 0;
};

Game* game;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game = new Game;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const net::ConnectionRef st = net::connect("127.0.0.1", game->peer.port());
  for (int frames = 0; st->state == net::State::connecting && frames < 100; ++frames) {
    game->rig.frame(10);
  }
  if (st->state != net::State::connected || !game->peer.accept()) {
    std::fprintf(stderr, "the loopback peer could not be reached\n");
    std::abort();
  }
  st->unpack = data[0] % 2 ? net::unpack_line : net::unpack_package;
  // Requests waiting for their replies, as a developer's code would have sent them.
  for (int i = 0; i < 3; ++i) {
    net::_send(*st, "ask", Value(), [](const Value&) { ++game->replies; });
  }
  game->peer.receive(9, 0.1);

  game->peer.send(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
  game->peer.hang_up();
  for (int polls = 0; st->state == net::State::connected && polls < 20; ++polls) {
    game->rig.frame(200);
  }
  if (st->state != net::State::off) {
    std::fprintf(stderr, "the client did not hear the peer hang up\n");
    std::abort();
  }
  st->cb.clear();
  st->session = 0;
  game->rig.host.console.clear();
  return 0;
}
