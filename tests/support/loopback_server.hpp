// A web server on 127.0.0.1 that gives fixed answers, for as long as it lives.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace lanchuan {

class LoopbackServer {
 public:
  struct Answer {
    std::string body;
    // With any further header lines.
    std::string status = "200 OK";
    // The connection is kept open, and nothing is sent.
    bool never = false;
  };

  using Answers = std::initializer_list<std::pair<const std::string, Answer>>;

  // By path. Any other path is not found.
  explicit LoopbackServer(Answers answers);
  explicit LoopbackServer(std::map<std::string, Answer> answers);
  ~LoopbackServer();

  // As "127.0.0.1:port".
  const std::string& host() const { return host_; }
  // The paths asked for so far.
  std::vector<std::string> requests() const;

 private:
  void serve(int connection);

  const std::map<std::string, Answer> answers_;
  int listener_;
  std::string host_;
  std::vector<int> unanswered_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

}  // namespace lanchuan
