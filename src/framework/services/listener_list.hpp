// `msg_pool`: a list of listener records, each naming the coroutine that listens (`co`), its
// condition (`cond`) and a mark (`mono`). It stands apart from the event contexts.
#pragma once

#include <optional>
#include <vector>

#include "framework/coroutine/coroutine.hpp"
#include "platform/value/table.hpp"

namespace lanchuan {

struct msg_pool {
  std::vector<TableRef> listener;
  TableRef event = Table::make();

  void new_listener(const TableRef& record, const CoroutineRef& co, const Value& cond);

  // Puts the mark, if one is given, on every listener of the coroutine.
  void start_listen(const CoroutineRef& co, const Value& mark);

  // Removes the coroutine's listeners and answers how many others stood before the first of them;
  // nothing if it had none.
  std::optional<std::int64_t> remove_listener(const CoroutineRef& co);
};

}  // namespace lanchuan
