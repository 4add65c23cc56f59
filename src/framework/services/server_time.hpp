// The server's clock, kept as an offset from ours, and durations in words. All in whole seconds.
#pragma once

#include <cstdint>
#include <string>

namespace lanchuan::GF {

void setSvTime(std::int64_t server_time);
std::int64_t getSvTime();

// Hours and minutes above an hour, minutes and seconds above a minute, else seconds.
std::string timeStr(std::int64_t seconds);

}  // namespace lanchuan::GF
