/*
 * Keeps listener records in the order they were added and finds them by their `co` field, so one
 * coroutine may own several.
 */
#include "framework/services/listener_list.hpp"

#include <algorithm>

namespace lanchuan {

void msg_pool::new_listener(const TableRef& record, const CoroutineRef& co, const Value& cond) {
  record->set("co", co);
  record->set("cond", cond);
  listener.push_back(record);
}

void msg_pool::start_listen(const CoroutineRef& co, const Value& mark) {
  if (!mark.is_true()) return;
  for (const TableRef& record : listener) {
    if (record->get("co") == co) record->set("mono", mark);
  }
}

std::optional<std::int64_t> msg_pool::remove_listener(const CoroutineRef& co) {
  const auto is_its_own = [&](const TableRef& record) { return record->get("co") == co; };
  const auto first = std::ranges::find_if(listener, is_its_own);
  if (first == listener.end()) return std::nullopt;
  // Counted before the erase, which invalidates `first`. With listeners A, B, A, B, removing B
  // answers 1 and leaves both A's.
  const std::int64_t before = first - listener.begin();
  std::erase_if(listener, is_its_own);
  return before;
}

}  // namespace lanchuan
