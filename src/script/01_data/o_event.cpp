// The declared events. None sets a default group or is exclusive, so each behaves as one without a
// row.
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/events.hpp"

namespace lanchuan {
namespace {

// Turns a table of event names and typed arguments into rows. Each event becomes a record holding
// its name and a nested list, in which to_row() describes every argument by its id and its type.
// The types are written as text, in the same notation as the schemas in o_typedef.cpp, such as
// "int" or "enum_战斗结果".
struct Argument {
  std::string_view id, type;
};

struct DeclaredEvent {
  std::string_view name;
  // Stays empty when the initialiser gives only a name, as for 战斗开始; `arg` is then built from no
  // elements.
  std::vector<Argument> arguments;
};

TableRef to_row(const DeclaredEvent& event) {
  const auto describe = [](const Argument& one) {
    return make_record({{"id", one.id}, {"type", one.type}});
  };
  // Arguments keep the order of their declaration, so 点击城市事件 lists 城市 before 事件信息.
  return make_record({{"name", event.name}, {"arg", make_rows(event.arguments, describe)}});
}

}  // namespace

TableRef build_o_event() {
  const DeclaredEvent events[] = {
      {event::存档_操作结束, {{"结果", "string"}}},
      {event::通用_UI交互, {{"UI名称", "string"}}},
      {event::场景_场景交互, {{"场景元素名称", "string"}}},
      {event::战斗系统_任意点击继续},
      {"战斗_逃跑"},
      {event::战斗系统_显示战斗结果完毕},
      {event::战斗_对手伤害结算},
      {event::切换剧本},
      {"调整属性结束"},
      {event::战斗_我方伤害结算},
      {event::战斗_操作面板_查看属性},
      {event::战斗_操作面板_逃跑},
      {event::战斗_操作面板_选择武功, {{"序号", "int"}}},
      {event::战斗_操作面板_切换武功类型, {{"类型", "string"}}},
      {event::战斗开始},
      {event::战斗_我方行动完毕},
      {event::战斗_对手行动完毕},
      {event::战斗_我方集气完成, {{"集气", "int"}}},
      {event::战斗_对手集气完成},
      {event::战斗结束, {{"战斗结果", "enum_战斗结果"}}},
      {"进入地图事件", {{"地图", "o_citymap_system_map"}}},
      {"离开地图事件", {{"地图", "o_citymap_system_map"}}},
      {"点击城市事件",
       {{"城市", "o_citymap_system_city"}, {"事件信息", "o_citymap_system_eventinfo"}}},
      {"选择结束", {{"选择条目", "int"}}},
      {"作弊指令", {{"指令", "string"}}},
      {"对话结束", {{"文字", "string"}}},
  };
  return make_rows(events, to_row);
}

}  // namespace lanchuan
