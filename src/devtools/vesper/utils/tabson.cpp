#include "devtools/vesper/utils/tabson.hpp"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <lua.hpp>

#include "devtools/vesper/utils/limits.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper::tabson {
namespace {

Value make_node(std::string_view tag, Value arg = {}) {
  TableRef node = make_record({{"tag", tag}});
  if (!arg.is_nothing()) node->raw_set("arg", std::move(arg));
  return node;
}

Value number_node(lua_State* state, int index) {
  if (lua_isinteger(state, index)) {
    return make_node("literal", static_cast<std::int64_t>(lua_tointeger(state, index)));
  }
  const double number = lua_tonumber(state, index);
  if (std::isnan(number)) return make_node("special", "nan");
  if (std::isinf(number)) return make_node("special", number > 0 ? "inf" : "-inf");
  return make_node("literal", number);
}

Value description(Value root, TableRef refs, std::int64_t count, const Options& options) {
  TableRef option = Table::make();
  if (options.max_depth) option->raw_set("max_depth", *options.max_depth);
  if (options.max_count) option->raw_set("max_count", *options.max_count);
  if (options.max_bytes)
    option->raw_set("max_bytes", static_cast<std::int64_t>(*options.max_bytes));
  if (options.max_items)
    option->raw_set("max_items", static_cast<std::int64_t>(*options.max_items));
  return make_record({{"root", std::move(root)},
                      {"refs", std::move(refs)},
                      {"count", count},
                      {"option", std::move(option)}});
}

// lua_status and the call info tell a coroutine's state, as the coroutine library would.
std::string_view status_of(lua_State* state, lua_State* thread) {
  if (thread == state) return "running";
  switch (lua_status(thread)) {
    case LUA_YIELD: return "suspended";
    case LUA_OK: {
      lua_Debug frame;
      if (lua_getstack(thread, 0, &frame)) return "normal";
      return lua_gettop(thread) == 0 ? "dead" : "suspended";
    }
    default: return "dead";
  }
}

// The walk keeps its own list of what is still to describe instead of recursing, so that a
// structure nested as deep as evaluated code cares to build costs neither the C++ stack nor the
// script state's; the order in which references are met stays that of a depth-first walk.
class Describer {
 public:
  Describer(lua_State* state, const Options& options, const Allowance& allowance)
      : state_(state),
        options_(options),
        bytes_left_(allowance.bytes),
        items_left_(allowance.items) {}

  Allowance left() const { return {.bytes = bytes_left_, .items = items_left_}; }

  Value describe(const LuaValue& value) {
    value.push(state_);
    Value root = node_of(-1, 0);
    lua_pop(state_, 1);
    while (!pending_.empty()) {
      Filling& filling = pending_.back();
      if (filling.next == filling.children.size()) {
        pending_.pop_back();
        continue;
      }
      // Describing the child may add a filling and move this one.
      Child child = std::move(filling.children[filling.next++]);
      const int depth = filling.depth;
      child.value.push(state_);
      child.into->raw_set(child.field, node_of(-1, depth));
      lua_pop(state_, 1);
    }
    return description(std::move(root), refs_, count_, options_);
  }

 private:
  // A node still to be put into a record that has been made.
  struct Child {
    TableRef into;
    std::string_view field;
    LuaValue value;
  };
  struct Filling {
    std::vector<Child> children;
    std::size_t next = 0;
    int depth = 0;  // of the children
  };

  Value node_of(int index, int depth) {
    switch (lua_type(state_, index)) {
      case LUA_TNONE:
      case LUA_TNIL: return make_node("literal");
      case LUA_TBOOLEAN:
        return make_node("literal", static_cast<bool>(lua_toboolean(state_, index)));
      case LUA_TNUMBER: return number_node(state_, index);
      case LUA_TSTRING: {
        std::size_t length = 0;
        const char* text = lua_tolstring(state_, index, &length);
        const std::string_view whole(text, length);
        std::string kept = within_bytes(whole);
        if (kept.size() == whole.size()) return make_node("literal", std::move(kept));
        Value node = make_node("literal", std::move(kept));
        node.as_table()->raw_set("cut", static_cast<std::int64_t>(length));
        return node;
      }
      default: break;
    }
    std::string identity = identity_of(state_, index);
    if (refs_->holds(identity)) return make_node("reference", identity);
    if (options_.max_depth && depth >= *options_.max_depth) {
      return make_node("limit-depth", identity);
    }
    if (options_.max_count && count_ >= *options_.max_count) {
      return make_node("limit-count", identity);
    }
    TableRef record = make_record({{"type", luaL_typename(state_, index)}});
    refs_->raw_set(identity, record);
    ++count_;
    fill(index, record, depth + 1);
    return make_node("reference", std::move(identity));
  }

  // Writes what the record holds at once, and lists the nodes that it is still to get.
  void fill(int index, const TableRef& record, int depth) {
    index = lua_absindex(state_, index);
    Filling filling{.depth = depth};
    switch (lua_type(state_, index)) {
      case LUA_TFUNCTION: {
        lua_Debug info;
        lua_pushvalue(state_, index);
        lua_getinfo(state_, ">S", &info);
        const bool native = lua_iscfunction(state_, index);
        record->raw_set("native", native);
        if (!native) {
          record->raw_set("file", within_bytes(info.source));
          record->raw_set("line_begin", info.linedefined);
          record->raw_set("line_end", info.lastlinedefined);
        }
        break;
      }
      case LUA_TTHREAD:
        record->raw_set("status", status_of(state_, lua_tothread(state_, index)));
        break;
      case LUA_TTABLE: {
        TableRef items = Table::make();
        record->raw_set("items", items);
        std::int64_t position = 0;
        std::int64_t left_out = 0;
        lua_pushnil(state_);
        while (lua_next(state_, index)) {
          if (items_left_ == 0) {
            lua_pop(state_, 1);
            ++left_out;
            continue;
          }
          --items_left_;
          TableRef item = Table::make();
          items->raw_set(++position, item);
          LuaValue value = LuaValue::pop(state_);
          filling.children.push_back(
              {.into = item, .field = "key", .value = LuaValue::at(state_, -1)});
          filling.children.push_back({.into = item, .field = "value", .value = std::move(value)});
        }
        if (left_out > 0) {
          record->raw_set("cut", left_out);
          items->raw_set(
              ++position,
              make_record({{"key", make_node("literal", "…")},
                           {"value", make_node("literal", fmt::format("({} more entries left out)",
                                                                      left_out))}}));
        }
        break;
      }
      default: break;
    }
    // Tables and userdata; another kind's metatable is shared by every value of the kind. The
    // metatable is the one that evaluated code gave, not the copy in force.
    const int type = lua_type(state_, index);
    if ((type == LUA_TTABLE || type == LUA_TUSERDATA) && limits::push_metatable(state_, index)) {
      filling.children.push_back(
          {.into = record, .field = "behaviour", .value = LuaValue::pop(state_)});
    }
    if (!filling.children.empty()) pending_.push_back(std::move(filling));
  }

  // As much of the text as the bytes left allow, cut at the start of a character, with a mark
  // when it is cut.
  std::string within_bytes(std::string_view text) {
    if (text.size() <= bytes_left_) {
      bytes_left_ -= text.size();
      return std::string(text);
    }
    std::size_t kept = bytes_left_;
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) --kept;
    bytes_left_ = 0;
    return fmt::format("{}…(cut, {} bytes in all)", text.substr(0, kept), text.size());
  }

  lua_State* state_;
  const Options& options_;
  std::size_t bytes_left_;
  std::size_t items_left_;
  TableRef refs_ = Table::make();
  std::int64_t count_ = 0;
  std::vector<Filling> pending_;
};

}  // namespace

Value dump(const LuaValue& value, const Options& options) {
  Allowance allowance{.bytes = options.max_bytes.value_or(SIZE_MAX),
                      .items = options.max_items.value_or(SIZE_MAX)};
  return dump(value, options, allowance);
}

Value dump(const LuaValue& value, const Options& options, Allowance& allowance) {
  // A default handle belongs to no state and holds nil.
  if (!value.state()) return description(make_node("literal"), Table::make(), 0, options);
  Describer describer(value.state(), options, allowance);
  Value described = describer.describe(value);
  allowance = describer.left();
  return described;
}

Value note(std::string_view text, const Options& options) {
  return description(make_node("literal", text), Table::make(), 0, options);
}

}  // namespace lanchuan::vesper::tabson
