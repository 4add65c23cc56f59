#include "framework/store/lazy_reference.hpp"

#include <algorithm>
#include <unordered_set>

#include "framework/calls/calls.hpp"
#include "framework/runtime.hpp"
#include "framework/store/records.hpp"

namespace lanchuan::GF {
namespace {

// Call specs come from save files too. One that names itself as its own argument, or claims a vast
// count, must end in an error before it has used up the stack or the memory.
constexpr std::ptrdiff_t deepest_evaluation = 32;
constexpr std::int64_t most_arguments = 65535;

Value evaluate(const Value& reference) {
  constexpr std::string_view name = "lazy reference";
  if (std::ranges::count(call_stack().frames, name, &CallFrame::name) >= deepest_evaluation) {
    throw ScriptError("lazy references are nested too deeply");
  }
  const FrameScope frame(name, {}, std::source_location::current());
  return call_with(reference, {});
}

class LazyReference final : public Behaviour {
 public:
  Value read_missing(Table& table, const Value& key) const override {
    const Value slot = escaped(key);
    const Value reference = table.raw_get(slot);
    // The record is never kept: the table may be a static row, which outlives this game.
    if (reference.is_number()) return QueryName(reference);
    if (!reference.is_true()) return {};

    const TableRef kept_alive = table.shared_from_this();  // the program may wait
    table.raw_set(slot, {});
    Value result = evaluate(reference);
    table.raw_set(key, result);
    return result;
  }

  void write_missing(Table& table, const Value& key, Value value) const override {
    table.raw_set(key, std::move(value));
    if (!host().in_editor) table.raw_set(escaped(key), {});
  }

  std::int64_t length(Table& table) const override {
    const Value& count = table.raw_get("n");
    if (!count.is_number()) return Behaviour::length(table);
    if (count.as_integer() > most_arguments) throw ScriptError("a call spec's count is too large");
    return std::max<std::int64_t>(count.as_integer() + 1, 0);
  }
};

struct SharedLazyReference {
  std::shared_ptr<Behaviour> behaviour = std::make_shared<LazyReference>();
};

}  // namespace

Value escaped(const Value& key) {
  std::string slot(esc);
  if (key.is_text()) return std::move(slot += key.as_text());
  const auto position = key.exact_integer();
  return std::move(slot += position ? std::to_string(*position) : key.to_text());
}

const std::shared_ptr<Behaviour>& o_meta() { return state<SharedLazyReference>().behaviour; }

void meta(const Value& value) {
  if (!value.is_table()) return;
  std::vector<Table*> waiting{value.as_table().get()};
  std::unordered_set<Table*> met{waiting.front()};
  while (!waiting.empty()) {
    Table* table = waiting.back();
    waiting.pop_back();
    if (!table->behaviour()) table->set_behaviour(o_meta());
    for (const auto& [key, inner] : table->fields()) {
      if (inner.is_table() && met.insert(inner.as_table().get()).second) {
        waiting.push_back(inner.as_table().get());
      }
    }
  }
}

}  // namespace lanchuan::GF
