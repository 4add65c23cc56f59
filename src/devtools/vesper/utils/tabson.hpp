// Value descriptions: any value of the debugger's state as a tree of nodes with a shared table of
// the references met, which is what messages carry to the frontend.
//
//   node       {tag, arg}: "special" ("inf", "-inf", "nan"), "literal" (the value; no arg for
//              nil), "reference", "limit-depth" or "limit-count" (the identity text)
//   reference  {type, ...}: a function's `native` (and for a script function `file`, `line_begin`,
//              `line_end`), a thread's `status`, a userdata's `behaviour` node, a table's `items`
//              ({key, value} nodes, in raw order) and `behaviour` node
//   description {root, refs (identity -> reference), count, option}; the caller adds `vmtype`
//
// With a bound on bytes, the texts described beyond it are cut: the node's arg is the part that
// fits followed by a mark, and its `cut` is the text's whole length in bytes. With a bound on
// items, a table's entries beyond it are left out: its record's `cut` is how many, and a last
// item, of the key "…", says so in its value.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "devtools/vesper/utils/lua.hpp"
#include "platform/value/value.hpp"

namespace lanchuan::vesper::tabson {

struct Options {
  std::optional<int> max_depth;
  std::optional<int> max_count;
  // Bytes of text in all: literal texts, keys and function sources.
  std::optional<std::size_t> max_bytes;
  // Table entries in all.
  std::optional<std::size_t> max_items;
};

// What is left of the bounds on bytes and items, for descriptions sent together (the arguments
// of one print) that share them.
struct Allowance {
  std::size_t bytes = SIZE_MAX;
  std::size_t items = SIZE_MAX;
};

// Describes the value; without limits every reference reached is described once.
Value dump(const LuaValue& value, const Options& options = {});
// The same, drawing on the allowance in place of the options' bounds on bytes and items, and
// leaving in it what the description did not use.
Value dump(const LuaValue& value, const Options& options, Allowance& allowance);
// The description of a literal text that no value holds: a note in place of values left out.
Value note(std::string_view text, const Options& options = {});

}  // namespace lanchuan::vesper::tabson
