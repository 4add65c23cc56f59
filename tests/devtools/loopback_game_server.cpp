/*
 * Plays the login server and the gate for the client, on one listener and one thread. A connection
 * is upgraded to a websocket, and its first message settles which server it meets. The login walks
 * through challenge, key exchange, proof and token, and leaves the session keys in the shared
 * state, where gate connections use them to check the handshake and decrypt what follows. Tests
 * send by posting work to the server's thread, and read what was heard as copies taken under the
 * lock.
 */
#include "loopback_game_server.hpp"

#include <deque>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include "platform/crypto/crypto.hpp"

namespace lanchuan {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using error_code = boost::system::error_code;

}  // namespace

// Everything below runs on the server's thread, except what takes the lock.
struct LoopbackGameServer::Impl {
  class Session;

  // Declared before the acceptor, which is built on it and must be destroyed first.
  asio::io_context io;
  // Port 0 lets the system pick a free one. The acceptor listens from construction on, so the
  // address is known before the thread starts.
  tcp::acceptor acceptor{io, tcp::endpoint(asio::ip::address_v4::loopback(), 0)};
  // Weak, so that a finished connection is not kept alive; a push then finds nothing and does
  // nothing. Used on the server's thread only, hence outside the lock.
  std::weak_ptr<Session> newest_gate;

  // Guards the members from script down to written.
  mutable std::mutex mutex;
  Script script;
  // Set by the key exchange of a login and replaced by that of a later one; gate connections use
  // the latest.
  std::optional<crypto::SessionKeys> keys;
  std::vector<std::string> login_heard;
  std::optional<std::string> token;
  std::vector<Handshake> handshakes;
  std::vector<std::optional<std::string>> gate_heard;
  std::size_t written = 0;

  void accept();
};

// Pending operations hold a shared pointer to the session, so it lives while a read or write is
// under way and goes when the last handler lets go.
class LoopbackGameServer::Impl::Session : public std::enable_shared_from_this<Session> {
 public:
  Session(Impl& server, tcp::socket socket) : server_(server), socket_(std::move(socket)) {}

  void start() {
    // The upgrade request is read apart from the websocket's accept, so that the subprotocol it
    // asks for can be seen first.
    http::async_read(socket_.next_layer(), buffer_, request_,
                     [self = shared_from_this()](error_code error, std::size_t) {
                       if (!error) self->accept();
                     });
  }

  void send(std::string data, bool binary) {
    // Queued, because a websocket stream allows one write at a time.
    outgoing_.push_back({std::move(data), binary});
    write();
  }

  // A text pushed before the gate answered its handshake answers it.
  void greet() { greeted_ = true; }

  // Beneath the websocket's framing, straight onto the connection.
  void send_wire(std::string bytes) {
    // The bytes must outlive the asynchronous write, so the handler shares them. This path does
    // not wait for messages still in outgoing_.
    auto held = std::make_shared<std::string>(std::move(bytes));
    asio::async_write(beast::get_lowest_layer(socket_), asio::buffer(*held),
                      [self = shared_from_this(), held](error_code, std::size_t) {});
  }

  // Cuts the connection without the websocket's closing handshake, so the client sees a drop. The
  // pending read fails and lets go of the session.
  void close() {
    error_code ignored;
    beast::get_lowest_layer(socket_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(socket_).socket().close(ignored);
  }

 private:
  void accept() {
    protocol_ = std::string(request_[http::field::sec_websocket_protocol]);
    // Repeats the subprotocol the client asked for, or sets none if it asked for none. It must be
    // in place before async_accept, which sends the answer.
    socket_.set_option(
        websocket::stream_base::decorator([protocol = protocol_](websocket::response_type& answer) {
          if (!protocol.empty()) answer.set(http::field::sec_websocket_protocol, protocol);
        }));
    socket_.async_accept(request_, [self = shared_from_this()](error_code error) {
      if (!error) self->read();
    });
  }

  void read() {
    socket_.async_read(buffer_, [self = shared_from_this()](error_code error, std::size_t) {
      if (error) return;
      const std::string message = beast::buffers_to_string(self->buffer_.data());
      // Without this the next message would be appended to this one.
      self->buffer_.consume(self->buffer_.size());
      self->hear(message);
      self->read();
    });
  }

  void write() {
    // Does nothing while a write is under way; that write's handler calls back here for the next
    // message.
    if (writing_ || outgoing_.empty()) return;
    writing_ = true;
    // The text or binary mode belongs to the stream, so it is set anew for the message about to
    // go.
    socket_.binary(outgoing_.front().second);
    // The message stays at the front until written, as the buffer only points at it. Adding to the
    // back of a deque leaves references to its elements valid.
    socket_.async_write(asio::buffer(outgoing_.front().first),
                        [self = shared_from_this()](error_code error, std::size_t) {
                          self->writing_ = false;
                          // A message that failed to go out is not counted as written.
                          if (error) return;
                          self->outgoing_.pop_front();
                          {
                            const std::lock_guard lock(self->server_.mutex);
                            ++self->server_.written;
                          }
                          self->write();
                        });
  }

  void hear(const std::string& message) {
    // Decided once, by the first message: "auth" makes a login, while "NDA5Ng==@华山#7:1:..." makes
    // a gate and the target of later pushes.
    if (role_ == Role::unknown) {
      role_ = message == "auth" ? Role::login : Role::gate;
      if (role_ == Role::gate) server_.newest_gate = weak_from_this();
    }
    if (role_ == Role::login) return hear_login(message);
    if (!greeted_) return hear_handshake(message);
    const std::lock_guard lock(server_.mutex);
    // Needs the keys of an earlier login. A proven handshake implies them; after greet, the test
    // must have let the login get that far.
    server_.gate_heard.push_back(server_.keys->decrypt(message));
  }

  void hear_login(const std::string& message) {
    // Held through send below. That does not lock twice, because the write's handler, which takes
    // the same lock, is never run from inside async_write.
    const std::lock_guard lock(server_.mutex);
    server_.login_heard.push_back(message);
    // Counts messages, not successes. A fifth one is recorded and gets no answer.
    const int step = login_step_++;
    std::string answer;
    switch (step) {
      case 0:
        // Kept raw; only the wire carries base64, and the proof in step 2 is computed over the raw
        // form.
        challenge_ = crypto::random_key().substr(0, 16);
        answer = crypto::base64_encode(challenge_);
        break;
      case 1: {
        const std::string key = crypto::random_key();
        if (const auto secret =
                crypto::shared_secret(crypto::base64_decode(message).value_or(""), key)) {
          server_.keys.emplace(*secret);
        }
        // The client gets this side's exchange value and can derive the same secret from it; the
        // key itself stays here.
        answer = crypto::base64_encode(crypto::key_exchange_value(key));
        break;
      }
      case 2:
        proven_ = message == crypto::base64_encode(server_.keys->hmac64(challenge_));
        // The client does not read this answer.
        answer = "继续";
        break;
      case 3:
        // The token is kept only after a right proof, though the answer below is the same either
        // way.
        if (proven_)
          server_.token = server_.keys->decrypt(crypto::base64_decode(message).value_or(""));
        // Reads "200 <address> 华山 7 NDA5Ng==", the last part being "4096" in base64. The address
        // is this listener's own, so the client comes back to it as a gate connection.
        answer = "200 " + crypto::base64_encode(local_address()) + " 华山 7 " +
                 crypto::base64_encode("4096");
        break;
      default: return;
    }
    // Looked up after the step has done its work, so keys, proof and token are set even when the
    // answer is replaced. Close goes before silent, and silent before text.
    if (const auto instead = server_.script.login.find(step);
        instead != server_.script.login.end()) {
      if (instead->second.close) return close();
      if (instead->second.silent) return;
      answer = instead->second.text;
    }
    send(answer, false);
    // Also follows a replaced text, but not a step that closed or kept silent.
    if (step == 3 && server_.script.after_result) send(*server_.script.after_result, false);
  }

  void hear_handshake(const std::string& message) {
    const std::lock_guard lock(server_.mutex);
    // The last colon parts text from proof, as the text has a colon of its own:
    // "NDA5Ng==@华山#7:2:proof" splits into "NDA5Ng==@华山#7:2" and "proof". Without a colon the whole
    // message is the text, and it counts as unproven.
    const std::size_t colon = message.rfind(':');
    Handshake handshake{.text = message.substr(0, colon), .protocol = protocol_};
    handshake.proven =
        colon != std::string::npos && server_.keys &&
        message.substr(colon + 1) ==
            crypto::base64_encode(server_.keys->hmac64(crypto::hash_key(handshake.text)));
    // Recorded before the return below, so a test sees unproven and unanswered handshakes too.
    server_.handshakes.push_back(handshake);
    if (!handshake.proven || !server_.script.gate_answer) return;
    greeted_ = true;
    send(*server_.script.gate_answer, false);
  }

  std::string local_address() const {
    const tcp::endpoint here = server_.acceptor.local_endpoint();
    return here.address().to_string() + ":" + std::to_string(here.port());
  }

  enum class Role { unknown, login, gate };

  Impl& server_;
  websocket::stream<beast::tcp_stream> socket_;
  beast::flat_buffer buffer_;
  http::request<http::empty_body> request_;
  std::string protocol_;
  std::deque<std::pair<std::string, bool>> outgoing_;
  bool writing_ = false;
  Role role_ = Role::unknown;
  std::string challenge_;
  bool proven_ = false;
  bool greeted_ = false;
  int login_step_ = 0;
};

void LoopbackGameServer::Impl::accept() {
  // Accepts again after each connection, since the login and the gate arrive separately. An error
  // ends the accepting.
  acceptor.async_accept([this](error_code error, tcp::socket socket) {
    if (error) return;
    std::make_shared<Session>(*this, std::move(socket))->start();
    accept();
  });
}

LoopbackGameServer::LoopbackGameServer() : LoopbackGameServer(Script{}) {}

LoopbackGameServer::LoopbackGameServer(Script script) : impl_(std::make_shared<Impl>()) {
  impl_->script = std::move(script);
  // Started before the thread, so that run finds pending work and does not return at once. Script
  // is set before that too, and needs no lock yet.
  impl_->accept();
  thread_ = std::thread([impl = impl_] { impl->io.run(); });
}

LoopbackGameServer::~LoopbackGameServer() {
  // Makes run return without waiting for open connections; otherwise the join would wait on the
  // pending accept.
  impl_->io.stop();
  thread_.join();
}

std::string LoopbackGameServer::address() const {
  return "127.0.0.1:" + std::to_string(impl_->acceptor.local_endpoint().port());
}

void LoopbackGameServer::set_gate_answer(std::optional<std::string> answer) {
  // Affects handshakes still to come; a gate already greeted stays so.
  const std::lock_guard lock(impl_->mutex);
  impl_->script.gate_answer = std::move(answer);
}

void LoopbackGameServer::push(std::string plain) {
  // The posted work shares the state and runs on the server's thread in the order of the calls.
  // Encrypting needs the keys of a login.
  asio::post(impl_->io, [impl = impl_, plain = std::move(plain)] {
    const std::lock_guard lock(impl->mutex);
    if (const auto gate = impl->newest_gate.lock()) gate->send(impl->keys->encrypt(plain), true);
  });
}

void LoopbackGameServer::push_raw(std::string bytes) {
  asio::post(impl_->io, [impl = impl_, bytes = std::move(bytes)] {
    if (const auto gate = impl->newest_gate.lock()) gate->send(bytes, true);
  });
}

void LoopbackGameServer::push_text(std::string text) {
  asio::post(impl_->io, [impl = impl_, text = std::move(text)] {
    if (const auto gate = impl->newest_gate.lock()) {
      gate->greet();
      gate->send(text, false);
    }
  });
}

void LoopbackGameServer::push_wire(std::string bytes) {
  asio::post(impl_->io, [impl = impl_, bytes = std::move(bytes)] {
    if (const auto gate = impl->newest_gate.lock()) gate->send_wire(bytes);
  });
}

void LoopbackGameServer::drop_gate() {
  asio::post(impl_->io, [impl = impl_] {
    if (const auto gate = impl->newest_gate.lock()) gate->close();
  });
}

std::vector<std::string> LoopbackGameServer::login_heard() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->login_heard;
}

std::optional<std::string> LoopbackGameServer::token() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->token;
}

std::vector<LoopbackGameServer::Handshake> LoopbackGameServer::handshakes() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->handshakes;
}

std::size_t LoopbackGameServer::written() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->written;
}

std::vector<std::optional<std::string>> LoopbackGameServer::gate_heard() const {
  const std::lock_guard lock(impl_->mutex);
  return impl_->gate_heard;
}

}  // namespace lanchuan
