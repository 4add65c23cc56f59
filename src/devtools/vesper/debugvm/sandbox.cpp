#include "devtools/vesper/debugvm/sandbox.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

#include <fmt/format.h>
#include <lua.hpp>

#include "devtools/vesper/debugvm/rdaux/common.hpp"
#include "devtools/vesper/debugvm/session.hpp"
#include "devtools/vesper/debugvm/steps.hpp"
#include "devtools/vesper/utils/limits.hpp"
#include "devtools/vesper/utils/mirage.hpp"
#include "devtools/vesper/utils/tabson.hpp"
#include "platform/value/table.hpp"

namespace lanchuan::vesper {
namespace {

// What one description sent to the frontend may hold: a value that evaluated code made, or an
// error it raised, can be as large as the evaluation's memory allows, and its description many
// times larger, since a text held in many places is written out in each.
constexpr tabson::Options description_bounds{.max_bytes = 1 << 20, .max_items = 10'000};

// Errors then read [string "eval"]:1:, which the frontend knows as its own input.
constexpr std::string_view chunk_name = "eval";

// What the injected functions hold: the sandbox, until it ends.
struct Handle {
  Sandbox* sandbox;
};

Sandbox& sandbox_of(lua_State* state) {
  auto* handle = static_cast<Handle*>(lua_touserdata(state, lua_upvalueindex(1)));
  if (!handle || !handle->sandbox) luaL_error(state, "the debugger's evaluation has ended");
  return *handle->sandbox;
}

std::string print_kind(Session& session) {
  const auto option = session.storage().find("pretty_print");
  if (option == session.storage().end()) return "log";
  const Value type = option->second["type"];
  return type.is_text() ? type.as_text() : "log";
}

std::string_view console_kind(std::string_view name) {
  if (name == "warn") return "warning";
  if (name == "group") return "startGroup";
  if (name == "group_collapsed") return "startGroupCollapsed";
  if (name == "group_end") return "endGroup";
  return name;
}

// The debugger's own work that evaluated code calls is not held to the evaluation's memory: a
// memory error would unwind it half-way.
int injected_print(lua_State* state) {
  limits::check(state);
  Sandbox& sandbox = sandbox_of(state);
  const limits::Uncapped uncapped(state);
  sandbox.send_console(print_kind(sandbox.session()), 1);
  return 0;
}

int console_call(lua_State* state) {
  limits::check(state);
  Sandbox& sandbox = sandbox_of(state);
  const limits::Uncapped uncapped(state);
  sandbox.send_console(lua_tostring(state, lua_upvalueindex(2)), 1);
  return 0;
}

// console.<name>: a function that sends what it is given under the kind of that name.
int console_index(lua_State* state) {
  std::size_t length = 0;
  const char* name = luaL_checklstring(state, 2, &length);
  const std::string_view kind = console_kind({name, length});
  lua_pushvalue(state, lua_upvalueindex(1));
  lua_pushlstring(state, kind.data(), kind.size());
  lua_pushcclosure(state, console_call, 2);
  return 1;
}

void set_variables(lua_State* state, const std::vector<rdaux::Variable>& variables) {
  for (const rdaux::Variable& variable : variables) {
    // A variable that holds nothing hides nothing of what comes before it.
    if (variable.value.is_nil()) continue;
    lua_pushlstring(state, variable.name.data(), variable.name.size());
    variable.value.push(state);
    lua_rawset(state, -3);
  }
}

Value marked(Value description, std::string_view vmtype) {
  if (description.is_table()) description.set("vmtype", vmtype);
  return description;
}

tabson::Allowance whole_allowance() {
  return {.bytes = *description_bounds.max_bytes, .items = *description_bounds.max_items};
}

// The values, each marked by `vmtype_of`, drawing on one allowance.
template <typename VmType>
Value describe_values(const std::vector<LuaValue>& values, VmType vmtype_of) {
  const TableRef list = make_list();
  tabson::Allowance allowance = whole_allowance();
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (allowance.items == 0) {
      const std::string note = fmt::format("…({} more values left out)", values.size() - index);
      list->append(marked(tabson::note(note, description_bounds), "sandbox"));
      break;
    }
    // Each value is an entry of the list, however small.
    --allowance.items;
    const LuaValue& value = values[index];
    list->append(marked(tabson::dump(value, description_bounds, allowance), vmtype_of(value)));
  }
  return list;
}

bool starts_name(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool continues_name(unsigned char c) { return std::isalnum(c) || c == '_' || c >= 0x80; }

// The level of a long bracket that opens at `at` ("[[", "[=[", ...), or nothing.
std::optional<std::size_t> long_bracket(std::string_view code, std::size_t at) {
  if (at >= code.size() || code[at] != '[') return std::nullopt;
  std::size_t level = 0;
  while (at + 1 + level < code.size() && code[at + 1 + level] == '=') ++level;
  if (at + 1 + level < code.size() && code[at + 1 + level] == '[') return level;
  return std::nullopt;
}

// Where the long text or comment that opens at `at` with that level ends.
std::size_t past_long_bracket(std::string_view code, std::size_t at, std::size_t level) {
  const std::string close = "]" + std::string(level, '=') + "]";
  const std::size_t end = code.find(close, at + level + 2);
  return end == std::string_view::npos ? code.size() : end + close.size();
}

std::size_t past_quoted(std::string_view code, std::size_t at) {
  const char quote = code[at];
  for (std::size_t i = at + 1; i < code.size(); ++i) {
    if (code[i] == '\\') {
      ++i;
    } else if (code[i] == quote || code[i] == '\n') {
      return i + 1;
    }
  }
  return code.size();
}

}  // namespace

std::string spelled_for_lua(std::string_view code) {
  std::string out;
  std::size_t i = 0;
  while (i < code.size()) {
    const auto c = static_cast<unsigned char>(code[i]);
    std::size_t end = i + 1;
    if (c == '-' && code.substr(i, 2) == "--") {
      const std::optional<std::size_t> level = long_bracket(code, i + 2);
      end = level ? past_long_bracket(code, i + 2, *level) : code.find('\n', i);
      if (end == std::string_view::npos) end = code.size();
    } else if (c == '"' || c == '\'') {
      end = past_quoted(code, i);
    } else if (const std::optional<std::size_t> level = long_bracket(code, i)) {
      end = past_long_bracket(code, i, *level);
    } else if (std::isdigit(c)) {
      while (end < code.size() && (continues_name(code[end]) || code[end] == '.')) ++end;
    } else if (starts_name(c)) {
      while (end < code.size() && continues_name(code[end])) ++end;
      const std::string_view name = code.substr(i, end - i);
      if (std::any_of(name.begin(), name.end(), [](char b) { return b & 0x80; })) {
        // After a field's dot the name is a key; anywhere else, a variable.
        std::size_t before = out.find_last_not_of(" \t");
        const bool field = before != std::string::npos && out[before] == '.' &&
                           (before == 0 || out[before - 1] != '.');
        if (field) {
          out.erase(out.find_last_not_of(" \t", before - 1) + 1);
        } else {
          out += "_ENV";
        }
        out += "[\"";
        out += name;
        out += "\"]";
        i = end;
        continue;
      }
    }
    out += code.substr(i, end - i);
    i = end;
  }
  return out;
}

Value describe_evaluated(const LuaValue& value) {
  return marked(tabson::dump(value, description_bounds),
                rdaux::is_host_copy(value) ? "host" : "sandbox");
}

Value describe_host(const LuaValue& value) {
  return marked(tabson::dump(value, description_bounds), "host");
}

Value describe_host_values(const std::vector<LuaValue>& values) {
  return describe_values(values, [](const LuaValue&) { return std::string_view("host"); });
}

Value describe_evaluated_values(const std::vector<LuaValue>& values) {
  return describe_values(values, [](const LuaValue& value) {
    return std::string_view(rdaux::is_host_copy(value) ? "host" : "sandbox");
  });
}

Sandbox::Sandbox(const Step& step, Session& session, Environ& environ)
    : step_(step), session_(session), environ_(environ), state_(environ.lua()) {
  auto* handle = static_cast<Handle*>(lua_newuserdatauv(state_, sizeof(Handle), 0));
  handle->sandbox = this;
  handle_ = LuaValue::pop(state_);
}

Sandbox::~Sandbox() {
  handle_.push(state_);
  static_cast<Handle*>(lua_touserdata(state_, -1))->sandbox = nullptr;
  lua_pop(state_, 1);
}

void Sandbox::push_injects() {
  if (!injects_.is_nil()) return injects_.push(state_);
  lua_createtable(state_, 0, 2);
  handle_.push(state_);
  lua_pushcclosure(state_, injected_print, 1);
  lua_setfield(state_, -2, "print");
  lua_newtable(state_);  // console
  lua_createtable(state_, 0, 1);
  handle_.push(state_);
  lua_pushcclosure(state_, console_index, 1);
  lua_setfield(state_, -2, "__index");
  lua_setmetatable(state_, -2);
  lua_setfield(state_, -2, "console");
  injects_ = LuaValue::at(state_, -1);
}

void Sandbox::push_env(int level) {
  if (const auto found = envs_.find(level); found != envs_.end()) return found->second.push(state_);
  mirage::push_whitelist(state_);
  push_injects();
  for (const char* name : {"print", "console"}) {
    lua_getfield(state_, -1, name);
    lua_setfield(state_, -3, name);
  }
  lua_pop(state_, 1);
  set_variables(state_, environ_.get_upvalues_dict(level));
  set_variables(state_, environ_.get_locals_dict(level, step_.event));
  push_injects();
  lua_setfield(state_, -2, "_VESPER");
  envs_[level] = LuaValue::at(state_, -1);
}

Evaluation Sandbox::eval(std::string_view code, int level) {
  if (code == "true" || code == "false") {
    lua_pushboolean(state_, code == "true");
    return {.ok = true, .value = LuaValue::pop(state_)};
  }
  const int top = lua_gettop(state_);
  // One budget for the compiling and the running, whichever form compiles.
  const limits::Evaluating evaluating(state_);
  const std::string statement = spelled_for_lua(code);
  if (limits::load(state_, statement, chunk_name.data(), "t") != LUA_OK) {
    // An expression is not a statement: its value is what the evaluation gives.
    LuaValue statement_error = LuaValue::pop(state_);
    const std::string expression = "return " + statement;
    if (limits::load(state_, expression, chunk_name.data(), "t") != LUA_OK) {
      lua_settop(state_, top);
      return {.ok = false, .value = std::move(statement_error)};
    }
  }
  push_env(level);
  if (!lua_setupvalue(state_, -2, 1)) lua_pop(state_, 1);
  // Within the limits: code from the frontend may loop, or ask for all the memory there is.
  const bool ok = limits::pcall(state_, 0, 1) == LUA_OK;
  Evaluation evaluation{.ok = ok, .value = LuaValue::pop(state_)};
  lua_settop(state_, top);
  return evaluation;
}

void Sandbox::send_console(std::string_view type, int first_argument) {
  std::vector<LuaValue> values;
  for (int index = first_argument; index <= lua_gettop(state_); ++index) {
    values.push_back(LuaValue::at(state_, index));
  }
  std::vector<StackEntry> stacks = environ_.get_stacks();
  stacks.erase(stacks.begin(), stacks.begin() + std::min<std::size_t>(stack_offset, stacks.size()));
  session_.frontend().consoleApi(describe_evaluated_values(values), type,
                                 rdaux::stacks_value(stacks));
}

}  // namespace lanchuan::vesper
