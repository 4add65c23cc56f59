// The schemas: for each record type, its fields in order.
//
//   int, number, string, boolean   as they say
//   percent                        a fraction: 0.2 is 20 %
//   color                          0xBBGGRR
//   audio, image                   a resource identifier
//   o_<type>                       a nested record, or a lazy reference where the type is a table
//   fargo_<kind>                   a call spec
//   enum_<list>, estr_<list>       a member of an enumeration: its position from 0, or its text
//   _<type>                        a list of that type
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"

namespace lanchuan {
namespace {

// Marks a field of which each game gets, and saves, a copy of its own.
constexpr bool needcopy = true;

struct Field {
  std::string_view name;
  std::string_view type;
  bool copied = false;
};

struct Schema {
  std::string_view name;
  std::vector<Field> fields;
  // The table's rows serve as its records: shared by every game, and never saved.
  bool is_static = false;
};

std::vector<Schema> schemas() {
  // clang-format off
  return {
      {"o_common_tap", {
          {"动画", "fargo_common_action"},
          {"延迟时间", "number"},
          {"并行播放", "boolean"},
      }},
      {"o_common_action", {
          {"name", "int"},
      }},
      {"o_common_change_attribute", {
          {"name", "int"},
      }},
      {"o_base", {
          {"主角", "o_role", needcopy},
          {"属性上限", "o_role"},
          {"升级需经验", "_int"},
          {"对手", "o_combat_enemy"},
          {"当前剧本", "fargo_drama", needcopy},
          {"下个剧本", "fargo_drama", needcopy},
          {"允许剧本事件", "boolean"},
          {"当前选择武功类型", "string"},
      }},
      {"o_item_effect", {
          {"加生命%", "percent"},
          {"加内力%", "percent"},
          {"加生命上限%", "percent"},
          {"加内力上限%", "percent"},
          {"加生命上限", "int"},
          {"加内力上限", "int"},
          {"加力道", "int"},
          {"加护体", "int"},
          {"加身法", "int"},
          {"加拳掌", "int"},
          {"加御剑", "int"},
          {"加暗器", "int"},
          {"加医疗", "int"},
          {"加解毒", "int"},
          {"改变内力性质", "int"},
          {"其他", "_fargo_common_change_attribute"},
      }},
  };
  // clang-format on
}

// A mark is true or absent, never false.
Value mark(bool set) { return set ? Value(true) : Value(); }

TableRef to_descriptor(const Field& field) {
  return make_record(
      {{"name", field.name}, {"type", field.type}, {"needcopy", mark(field.copied)}});
}

TableRef to_row(const Schema& schema) {
  return make_record({{"name", schema.name},
                      {"define", make_rows(schema.fields, to_descriptor)},
                      {"static", mark(schema.is_static)}});
}

}  // namespace

TableRef build_o_typedef() { return make_rows(schemas(), to_row); }

}  // namespace lanchuan
