/*
 * Keeps released tables on a stack and hands out the last one first, so a table is made only when
 * the stack is empty.
 */
#include "framework/store/scratch_tables.hpp"

#include "framework/runtime.hpp"

namespace lanchuan::GF {
namespace {

struct ScratchPool {
  std::vector<TableRef> released;
};

}  // namespace

TableRef NewTab() {
  auto& released = state<ScratchPool>().released;
  if (released.empty()) return Table::make();
  TableRef table = std::move(released.back());
  released.pop_back();
  // Cleared here and not on release, so a released table holds on to its contents until it is
  // reused.
  table->clear();
  return table;
}

void ReleaseTab(TableRef table) {
  if (table) state<ScratchPool>().released.push_back(std::move(table));
}

}  // namespace lanchuan::GF
