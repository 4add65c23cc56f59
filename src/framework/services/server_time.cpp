/*
 * Derives the server's time from the local clock plus a stored offset, which is 0 until setSvTime
 * is called.
 */
#include "framework/services/server_time.hpp"

#include "framework/runtime.hpp"

namespace lanchuan::GF {
namespace {

struct ServerClock {
  std::int64_t offset = 0;
};

std::string in_words(std::int64_t amount, std::int64_t unit_text) {
  return host().texts.filled(unit_text, std::to_string(amount));
}

}  // namespace

void setSvTime(std::int64_t server_time) {
  state<ServerClock>().offset = server_time - host().clock.calendar_time();
}

std::int64_t getSvTime() { return host().clock.calendar_time() + state<ServerClock>().offset; }

std::string timeStr(std::int64_t seconds) {
  // Exactly 3600 falls through to 60 minutes and 0 seconds, while 3661 gives 1 hour and 1 minute,
  // dropping the odd second.
  if (seconds > 3600) {
    return in_words(seconds / 3600, Texts::hours) + in_words(seconds % 3600 / 60, Texts::minutes);
  }
  if (seconds > 60) {
    return in_words(seconds / 60, Texts::minutes) + in_words(seconds % 60, Texts::seconds);
  }
  return in_words(seconds, Texts::seconds);
}

}  // namespace lanchuan::GF
