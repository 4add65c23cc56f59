// The servers' side of the online client, on 127.0.0.1 at a port of its own, run by a thread of
// the test. One listener plays both servers: a connection that opens with "auth" is a login, any
// other is a gate. It speaks the same cryptography as the client and remembers what it heard.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace lanchuan {

class LoopbackGameServer {
 public:
  // What the login server does at a step in place of its usual answer.
  struct Say {
    std::string text;
    // Ends the connection instead of answering.
    bool close = false;
    // Says nothing at all.
    bool silent = false;
  };

  struct Handshake {
    std::string text;
    bool proven = false;
    std::string protocol;
  };

  struct Script {
    // By step: 0 answers "auth", 1 the key-exchange value, 2 the proof, 3 the token.
    std::map<int, Say> login;
    // Sent after the result.
    std::optional<std::string> after_result;
    // What the gate answers a handshake with; nothing keeps it silent.
    std::optional<std::string> gate_answer = "200 OK";
  };

  LoopbackGameServer();
  explicit LoopbackGameServer(Script script);
  ~LoopbackGameServer();

  // "127.0.0.1:port", and the login's address.
  std::string address() const;
  std::string url() const { return "ws://" + address(); }

  void set_gate_answer(std::optional<std::string> answer);
  // To the newest gate connection: encrypted, as it is, or a text.
  void push(std::string plain);
  void push_raw(std::string bytes);
  void push_text(std::string text);
  // To the newest gate connection, beneath the websocket's framing: a frame made by hand.
  void push_wire(std::string bytes);
  // Ends the newest gate connection.
  void drop_gate();

  std::vector<std::string> login_heard() const;
  // The token as it decrypted, once the proof was right.
  std::optional<std::string> token() const;
  std::vector<Handshake> handshakes() const;
  // Each gate message as it decrypted; nothing for one that did not.
  std::vector<std::optional<std::string>> gate_heard() const;
  // How many messages, of both servers, have gone out whole onto their connections.
  std::size_t written() const;

  struct Impl;

 private:
  std::shared_ptr<Impl> impl_;
  std::thread thread_;
};

}  // namespace lanchuan
