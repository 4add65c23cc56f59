/*
 * Builds four small tables and registers them with the framework as data modules. The schema rows
 * describe the fields of the others, and the ids in the header tie rows together across tables.
 */
#include "support/sample_tables.hpp"

#include "framework/store/data_module.hpp"

namespace lanchuan::sample {
namespace {

TableRef game_rows() {
  // Called once for each side, so the two fighters are separate records that refer to the same
  // sword.
  const auto fighter = [] { return make_record({{"生命", 30}, refer("武器", sword)}); };
  return make_list(
      {make_record({{"name", game}, {"回合", 1}, {"主角", fighter()}, {"对手", fighter()}})});
}

TableRef item_rows() {
  // Listed against the order of the ids, so the two orders can be told apart.
  return make_list({make_record({{"name", herb}, {"名称", "草药"}}),
                    make_record({{"name", sword}, {"名称", "铁剑"}, {"数量", 0}})});
}

TableRef model_rows() { return make_list({make_record({{"name", model}})}); }

TableRef schema_rows() {
  // Only the first field asks for a copy.
  const TableRef fields = make_list(
      {make_record({{"name", "主角"}, {"needcopy", true}}), make_record({{"name", "对手"}})});
  return make_list({make_record({{"name", "o_base"}, {"define", fields}}),
                    make_record({{"name", "o_fight_model"}, {"static", true}})});
}

}  // namespace

void add_tables() {
  // The number is the upper half of the ids of its rows: 0x1003 goes with 0x10030001.
  GF::add_data_module({.name = "o_fight_model", .number = 0x1003, .build = model_rows});
  GF::add_data_module({.name = "o_base", .number = 0x1005, .build = game_rows});
  GF::add_data_module({.name = "o_item", .number = 0x1006, .build = item_rows});
  GF::add_data_module({.name = "o_typedef", .number = 0x1f01, .build = schema_rows});
}

}  // namespace lanchuan::sample
