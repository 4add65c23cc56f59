/*
 * Accepts connections on a thread of its own and serves them one after another: it reads the
 * request, records its path and sends the answer held for it. The answers never change, so they
 * need no lock; the recorded paths are shared with the test and are guarded by the mutex. The
 * destructor stops the thread before it touches what the thread used.
 */
#include "support/loopback_server.hpp"

#include <cstdlib>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lanchuan {

LoopbackServer::LoopbackServer(Answers answers)
    : LoopbackServer(std::map<std::string, Answer>(answers)) {}

LoopbackServer::LoopbackServer(std::map<std::string, Answer> answers)
    : answers_(std::move(answers)), listener_(::socket(AF_INET, SOCK_STREAM, 0)) {
  // A proxy that this machine may have cannot reach it.
  ::setenv("no_proxy", "127.0.0.1", 1);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* const any = reinterpret_cast<sockaddr*>(&address);
  socklen_t length = sizeof address;
  // No port is set, so the system picks one, and getsockname reads it back for host_.
  if (::bind(listener_, any, length) || ::listen(listener_, 8) ||
      ::getsockname(listener_, any, &length)) {
    throw std::runtime_error("cannot listen on loopback");
  }
  host_ = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  // Started last, when everything that serve() uses is in place.
  thread_ = std::thread([this] {
    // Ends when accept fails, which the destructor brings about by shutting the listener down.
    for (int connection; (connection = ::accept(listener_, nullptr, nullptr)) >= 0;) {
      serve(connection);
    }
  });
}

LoopbackServer::~LoopbackServer() {
  ::shutdown(listener_, SHUT_RDWR);
  // After the join nobody else uses the listener or unanswered_, so both can be closed without a
  // lock.
  thread_.join();
  ::close(listener_);
  for (const int connection : unanswered_) ::close(connection);
}

std::vector<std::string> LoopbackServer::requests() const {
  const std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::serve(int connection) {
  // A request is small enough to arrive in one piece.
  char request[4096] = "";
  ::recv(connection, request, sizeof request - 1, 0);
  std::string method, path;
  // From "GET /a HTTP/1.1" this takes "GET" and "/a".
  std::istringstream(request) >> method >> path;
  {
    const std::lock_guard lock(mutex_);
    // Recorded before the reply goes out, so a client that has its answer finds its path in
    // requests(), even for a 404.
    requests_.push_back(path);
  }
  const Answer answer = answers_.contains(path) ? answers_.at(path) : Answer{"", "404 Not Found"};
  // Left open for the destructor to close, so the client goes on waiting.
  if (answer.never) return unanswered_.push_back(connection);
  // The status is followed by a line break, so "302 Found\r\nLocation: /b" adds a header.
  const std::string reply =
      fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", answer.status,
                  answer.body.size(), answer.body);
  ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  ::close(connection);
}

}  // namespace lanchuan
