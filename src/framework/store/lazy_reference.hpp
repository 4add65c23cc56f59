// `o_meta`, the behaviour of data rows and call specs.
//
// A field may be stored under its name prefixed with "__". Holding an identifier, it stands for
// that record of the current game and is looked up at every read. Holding a program name or a call
// spec, it stands for the result of that call, which is made once, at the first read.
#pragma once

#include "platform/value/table.hpp"

namespace lanchuan::GF {

inline constexpr std::string_view esc = "__";

// The key under which `key` is stored while it is a reference.
Value escaped(const Value& key);

const std::shared_ptr<Behaviour>& o_meta();

// Gives the behaviour to a table and to the tables inside it, each unless it has one.
void meta(const Value& value);

}  // namespace lanchuan::GF
