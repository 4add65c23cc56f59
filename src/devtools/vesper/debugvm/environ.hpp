// What the handlers of one event share: the frames' variables, read and copied at most once per
// level, and the record of which events each handler needs to hear of.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/vesper/common/step.hpp"
#include "devtools/vesper/debugvm/rdaux/common.hpp"

namespace lanchuan::vesper {

// Handler name -> the hook-mask letters it needs.
using MaskNeeds = std::map<std::string, std::string, std::less<>>;

class Environ {
 public:
  explicit Environ(lua_State* state) : state_(state) {}

  lua_State* lua() const { return state_; }

  const std::vector<LuaValue>& get_locals_array(int level, std::optional<std::string_view> event);
  const std::vector<rdaux::Variable>& get_locals_dict(int level,
                                                      std::optional<std::string_view> event);
  // Read afresh at each call.
  std::vector<rdaux::Variable> get_upvalues_dict(int level) const;

  Step get_step(std::optional<std::string_view> event) const;
  std::optional<StackEntry> get_stack(int level) const;
  std::vector<StackEntry> get_stacks() const;

  void set_mask_needs(MaskNeeds* needs) { needs_ = needs; }
  void set_handler(std::string name) { handler_ = std::move(name); }
  // Records the letters as the current handler's need.
  void require_mask(std::string_view letters);

 private:
  static std::string key(int level, std::optional<std::string_view> event);

  lua_State* state_;
  std::map<std::string, std::vector<LuaValue>> arrays_;
  std::map<std::string, std::vector<rdaux::Variable>> dicts_;
  std::string handler_;
  MaskNeeds* needs_ = nullptr;
};

}  // namespace lanchuan::vesper
