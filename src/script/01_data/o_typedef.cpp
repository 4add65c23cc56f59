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
// Marks a table that no game changes.
constexpr bool shared = true;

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
      {"o_role", {
          {"姓名", "string"},
          {"头像", "image"},
          {"姓", "string"}, {"名", "string"}, {"门派", "string"}, {"称号", "string"},
          {"等级", "int"}, {"经验", "int"}, {"经验上限", "int"}, {"学点", "int"},
          {"生命", "int"}, {"生命上限", "int"}, {"内力", "int"}, {"内力上限", "int"},
          {"力道", "int"}, {"护体", "int"}, {"身法", "int"}, {"拳掌", "int"}, {"御剑", "int"},
          {"暗器", "int"}, {"医疗", "int"}, {"用毒", "int"}, {"解毒", "int"}, {"悟性", "int"},
          {"福缘", "int"}, {"声望", "int"}, {"侠义", "int"}, {"银两", "int"}, {"集气", "int"},
          {"杀孽", "int"}, {"翻页", "int"}, {"页码", "int"}, {"野球拳", "int"},
          {"洗髓经", "int"}, {"越女剑", "int"}, {"大力金刚指", "int"}, {"冰蚕毒掌", "int"},
          {"扫地僧", "int"},
          {"武器", "o_item"}, {"防具", "o_item"},
      }},
      {"o_combat_enemy", {
          {"头像", "image"},
          {"战斗模型", "o_fight_model"},
          {"生命", "int"}, {"生命上限", "int"}, {"内力", "int"}, {"内力上限", "int"},
          {"身法", "int"}, {"攻击伤害下限", "int"}, {"攻击伤害上限", "int"},
          {"绝招伤害下限", "int"}, {"绝招伤害上限", "int"}, {"绝招耗内", "int"},
          {"奖励声望", "int"}, {"奖励银两", "int"}, {"奖励经验", "int"},
          {"允许逃跑", "boolean"},
      }},
      {"o_item", {
          {"名称", "string"},
          {"图标", "image"},
          {"类型", "estr_物品类型"},
          {"编号", "int"}, {"数量", "int"}, {"装备加力道", "int"}, {"装备加护体", "int"},
          {"修炼层数", "int"},
          {"药物效果", "o_item_effect"},
          {"修炼效果", "_o_item_effect"},
          {"练出武功", "o_kungfu"},
      }},
      {"o_kungfu", {
          {"名称", "string"},
          {"图标", "image"},
          {"等级", "int"}, {"经验", "int"}, {"需集气", "int"}, {"需内力", "int"},
          {"需物品", "o_item"},
          {"动画", "_fargo_fight_model_action"},
          {"效果类型", "estr_效果类型"},
          {"效果", "_o_kungfu_power"},
          {"升级", "_o_kungfu_lvup"},
      }},
      {"o_kungfu_power", {
          {"基准值", "int"},
          {"拳掌系数", "number"}, {"御剑系数", "number"}, {"用毒系数", "number"},
          {"侠义系数", "number"}, {"太极系数", "number"},
      }},
      {"o_kungfu_lvup", {
          {"需经验", "int"}, {"加生命", "int"}, {"加内力", "int"}, {"加力道", "int"},
          {"加护体", "int"}, {"加身法", "int"}, {"加拳掌", "int"}, {"加御剑", "int"},
          {"加暗器", "int"}, {"加医疗", "int"}, {"加用毒", "int"}, {"加解毒", "int"},
          {"经络受损", "percent"},
      }},
      {"o_fight_model", {
          {"待机动作", "_fargo_fight_model_action"}, {"攻击动作", "_fargo_fight_model_action"},
          {"绝招动作", "_fargo_fight_model_action"}, {"失败动作", "_fargo_fight_model_action"},
          {"绝招使用率", "number"},
          {"绝招类型", "estr_绝招类型"},
      }, shared},
      {"o_flag", {
          {"名称", "string"},
          {"值", "int"},
      }},
      {"o_common_actionlist", {
          {"动画", "_o_common_tap"},
      }, shared},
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
