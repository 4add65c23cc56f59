/*
 * Builds the records that carry stack entries and steps as values, under the same names as the C++
 * fields.
 */
#include "devtools/vesper/common/step.hpp"

#include "platform/value/convert.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {

Value StackEntry::to_value() const {
  return make_record({{"file", file}, {"line", line}, {"func", func}});
}

// `in_native()` has no field of its own: a reader of the record can tell it from `scope` being
// "c".
Value Step::to_value() const {
  return make_record({{"file", file},
                      {"line", line},
                      {"func", func},
                      {"scope", scope},
                      {"event", event},
                      {"name", name},
                      {"is_line", is_line},
                      {"is_call", is_call},
                      {"is_return", is_return},
                      {"is_probe", is_probe}});
}

}  // namespace lanchuan::vesper
