/*
 * Runs blocking downloads through libcurl, one at a time, over a multi handle that keeps
 * connections open for the next. Each fetch checks what is left of the shared time and requests,
 * sets up a request, lets complete drive it and returns the body that receive has gathered. The
 * multi handle is used instead of a plain blocking call because its wait can be woken when a stop
 * is requested.
 */
#include "platform/web/fetcher.hpp"

#include <atomic>

#include <curl/curl.h>

namespace lanchuan {
namespace {

// The function is part of the type, so the pointer stores no deleter, and a null pointer is let go
// without a call.
template <class T, auto destroy>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(destroy), destroy>>;

struct Download {
  std::string body;
  // Refers to the fetcher's own count, so what a failed download took in stays spent.
  std::size_t& bytes_left;
};

// It counts what has been unpacked, so a small compressed answer cannot outgrow the limit.
std::size_t receive(char* bytes, std::size_t, std::size_t count, void* target) {
  auto& [body, bytes_left] = *static_cast<Download*>(target);
  // Taking fewer bytes than were offered makes curl fail the transfer. With 100 bytes left, a
  // block of 300 is refused whole and the 100 remain for a later fetch.
  if (count > bytes_left) return 0;
  bytes_left -= count;
  body.append(bytes, count);
  return count;
}

// Whether the one transfer that has been added ran to a good end.
bool complete(CURLM* transfers, const std::stop_token& stop) {
  // The stop comes from another thread, and curl_multi_wakeup may be called from any. A wake-up
  // that arrives just before the poll still ends it, so the stop does not wait out the second.
  const std::stop_callback wake(stop, [transfers] { curl_multi_wakeup(transfers); });
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(transfers, &running) == CURLM_OK && running) {
    if (curl_multi_poll(transfers, nullptr, 0, 1000, nullptr) != CURLM_OK) break;
  }
  int queued = 0;
  const CURLMsg* end = curl_multi_info_read(transfers, &queued);
  return end && end->msg == CURLMSG_DONE && end->data.result == CURLE_OK;
}

// Outlives the game, as the threads that count on it may.
constinit std::atomic<int> open_fetchers{0};

}  // namespace

// They stay open from one fetch to the next.
struct Fetcher::Connections {
  Connections() {
    ++open_fetchers;
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) transfers.reset(curl_multi_init());
  }
  ~Connections() {
    // Closed by hand, because members are destroyed only after this body, when curl's global state
    // would already be gone.
    transfers.reset();
    curl_global_cleanup();
    --open_fetchers;
  }

  Owned<CURLM, curl_multi_cleanup> transfers;
};

Fetcher::Fetcher(std::stop_token stop, const FetchLimits& limits, bool secure_only)
    : stop_(std::move(stop)),
      deadline_(std::chrono::steady_clock::now() + limits.time),
      bytes_left_(limits.bytes),
      requests_left_(limits.requests),
      protocols_(secure_only ? "https" : "http,https"),
      connections_(std::make_unique<Connections>()) {}

// Defined here, where Connections is complete, as the unique_ptr needs that to delete it.
Fetcher::~Fetcher() = default;

int Fetcher::open_now() { return open_fetchers; }

std::optional<Fetched> Fetcher::fetch(const std::string& address) {
  using namespace std::chrono;
  const long time_left = duration_cast<milliseconds>(deadline_ - steady_clock::now()).count();
  CURLM* const transfers = connections_->transfers.get();
  // The time must be above zero, since curl takes a timeout of 0 as no timeout at all. Less than a
  // millisecond left is cut to 0 and ends here too.
  if (!transfers || stop_.stop_requested() || time_left <= 0 || requests_left_ <= 0) return {};
  --requests_left_;

  Download download{.bytes_left = bytes_left_};
  const Owned<CURL, curl_easy_cleanup> request(curl_easy_init());
  const auto set = [&](CURLoption option, auto value) {
    return curl_easy_setopt(request.get(), option, value) == CURLE_OK;
  };
  // An option that curl refuses ends the chain and the fetch, so no request goes out with part of
  // its settings. Numbers are passed as long because curl reads them from a variadic call as that.
  const bool ready = request && set(CURLOPT_URL, address.c_str()) &&
                     set(CURLOPT_PROTOCOLS_STR, protocols_) &&
                     set(CURLOPT_REDIR_PROTOCOLS_STR, protocols_) &&
                     set(CURLOPT_SSL_VERIFYPEER, 1L) && set(CURLOPT_SSL_VERIFYHOST, 2L) &&
                     set(CURLOPT_FOLLOWLOCATION, 1L) && set(CURLOPT_MAXREDIRS, 5L) &&
                     set(CURLOPT_FAILONERROR, 1L) && set(CURLOPT_ACCEPT_ENCODING, "") &&
                     set(CURLOPT_TIMEOUT_MS, time_left) && set(CURLOPT_NOSIGNAL, 1L) &&
                     // A proxy would take this address for its own.
                     set(CURLOPT_NOPROXY, "127.0.0.1") &&
                     // Or giving up would wait for a name server that does not answer.
                     set(CURLOPT_QUICK_EXIT, 1L) && set(CURLOPT_WRITEFUNCTION, receive) &&
                     set(CURLOPT_WRITEDATA, &download);
  if (!ready || curl_multi_add_handle(transfers, request.get()) != CURLM_OK) return {};
  const bool arrived = complete(transfers, stop_);
  // The request has to leave before it is freed, and before the next fetch, as complete expects to
  // find a single transfer.
  curl_multi_remove_handle(transfers, request.get());
  if (!arrived) return {};

  const char* reached = nullptr;
  // The text belongs to the request, so it is copied into the result before the request is freed.
  curl_easy_getinfo(request.get(), CURLINFO_EFFECTIVE_URL, &reached);
  return Fetched{reached ? reached : address, std::move(download.body)};
}

std::string resolve_address(const std::string& base, const std::string& reference) {
  const Owned<CURLU, curl_url_cleanup> url(curl_url());
  for (const std::string* step : {&base, &reference}) {
    // Setting a URL on a handle that already has one resolves it against that one: with a base
    // path of "/a/b.html", "c.png" gives "/a/c.png". The base therefore comes first and must be
    // absolute.
    if (curl_url_set(url.get(), CURLUPART_URL, step->c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK) {
      return "";
    }
  }
  char* text = nullptr;
  curl_url_get(url.get(), CURLUPART_URL, &text, 0);
  const Owned<char, curl_free> owned(text);
  return text ? text : "";
}

}  // namespace lanchuan
