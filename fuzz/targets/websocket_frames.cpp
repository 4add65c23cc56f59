// Bytes as a gate server sends them once it has taken the websocket's handshake: frames of any
// kind, whole or cut short, read by the client's websocket, metered, and handed to the online
// client as it handles the gate's answers and messages. The server is a listener on loopback in
// this process, stepped between the game's frames.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket.hpp>

#include "devtools/online/client_state.hpp"
#include "support/framework_rig.hpp"

namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

// Frames run in a game whose online client is loaded and whose login has been done: the secret is
// a fixed one, so that the seeds' encrypted messages decrypt.
struct Game {
  Game() {
    lanchuan::GF::require("gfclient", lanchuan::load_gfclient);
    lanchuan::OnlineHooks& hooks = lanchuan::online_hooks();
    hooks.netprocess = [this](std::string_view message) { processed += message.size(); };
    hooks.netMessage = [](std::string_view) {};
    hooks.show_login = [] {};
  }

  lanchuan::FrameworkRig rig;
  std::size_t processed = 0;
};

// Takes one connection at a time, agrees to the websocket, says the bytes beneath its framing and
// ends what it sends.
class Gate {
 public:
  std::string url() const {
    return "ws://127.0.0.1:" + std::to_string(acceptor_.local_endpoint().port());
  }

  void serve(std::string bytes) {
    bytes_ = std::move(bytes);
    done_ = false;
    socket_.reset();
    acceptor_.async_accept([this](error_code error, tcp::socket socket) {
      if (error) return finish();
      socket_.emplace(std::move(socket));
      socket_->async_accept([this](error_code error) {
        if (error) return finish();
        asio::async_write(socket_->next_layer(), asio::buffer(bytes_),
                          [this](error_code, std::size_t) {
                            error_code ignored;
                            socket_->next_layer().shutdown(tcp::socket::shutdown_send, ignored);
                            finish();
                          });
      });
    });
  }

  void step() {
    io_.restart();
    io_.poll();
  }

  bool done() const { return done_; }

  void close() {
    error_code ignored;
    if (socket_) socket_->next_layer().close(ignored);
    socket_.reset();
  }

 private:
  void finish() { done_ = true; }

  asio::io_context io_;
  tcp::acceptor acceptor_{io_, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  std::optional<websocket::stream<tcp::socket>> socket_;
  std::string bytes_;
  bool done_ = false;
};

Game* game;
Gate* gate;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  game = new Game;
  gate = new Gate;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace lanchuan;
  online::Client& client = online::client();
  client.keys.emplace("a secret that the seeds were made with");
  client.gate_url = gate->url();
  gate->serve(std::string(reinterpret_cast<const char*>(data), size));
  online::conn_gate("华山", "7", "4096", "");

  // Until the gate has said all and the client has heard its end, has closed, or has given up.
  const auto over = [&] {
    for (const std::string& line : game->rig.host.console) {
      if (line.starts_with("------------ msg is nil")) return true;
    }
    return !client.newclient;
  };
  for (int frames = 0; frames < 1000 && !(gate->done() && over()); ++frames) {
    game->rig.frame(10);
    gate->step();
  }
  if (!gate->done() || !over()) {
    std::fprintf(stderr, "the gate's bytes were not all heard within a thousand frames\n");
    std::abort();
  }
  GF::net_close();
  gate->close();
  gate->step();
  game->rig.host.console.clear();
  return 0;
}
