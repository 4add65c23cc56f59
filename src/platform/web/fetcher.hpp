// Fetches one page and what it refers to, by HTTP or HTTPS and by nothing else. Its calls block, so
// it belongs on a thread of its own. The limits hold for all of its fetches together.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace lanchuan {

struct FetchLimits {
  std::chrono::milliseconds time{15'000};
  std::size_t bytes = std::size_t{8} << 20;
  int requests = 64;
};

struct Fetched {
  std::string address;  // after any redirections
  std::string body;
};

class Fetcher {
 public:
  // Once a stop is requested, a fetch ends at once. With `secure_only`, plain HTTP is refused too.
  Fetcher(std::stop_token stop, const FetchLimits& limits, bool secure_only);
  ~Fetcher();

  // Nothing on any failure: an error status, a certificate that does not verify, a limit reached.
  std::optional<Fetched> fetch(const std::string& address);

  // In the whole process: a page that is laid out lets its fetcher go once it has all it refers
  // to, so that what runs on after the game has ended holds nothing of the network's.
  static int open_now();

 private:
  struct Connections;

  std::stop_token stop_;
  std::chrono::steady_clock::time_point deadline_;
  std::size_t bytes_left_;
  int requests_left_;
  const char* protocols_;
  std::unique_ptr<Connections> connections_;
};

// The address that a reference means on the page at `base`; empty if it is malformed.
std::string resolve_address(const std::string& base, const std::string& reference);

}  // namespace lanchuan
