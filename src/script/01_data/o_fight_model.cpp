/*
 * Turns each fight model row into a record under its model id, converting the four action
 * sequences to lists and passing the rate and type of the 绝招 on unchanged.
 */
#include "framework/store/data_module.hpp"
#include "script/01_data/data_modules.hpp"
#include "script/01_data/fight_models.hpp"

namespace lanchuan {

TableRef build_o_fight_model() {
  return make_rows(fight_model_rows, [](const FightModelRow& model) {
    return make_record({
        {"name", model.id},
        {"待机动作", model.待机动作.to_list()},
        {"攻击动作", model.攻击动作.to_list()},
        {"绝招动作", model.绝招动作.to_list()},
        {"失败动作", model.失败动作.to_list()},
        {"绝招使用率", model.绝招使用率},
        {"绝招类型", model.绝招类型},
    });
  });
}

}  // namespace lanchuan
