/*
 * Loads the tables and programs, then gives the screen programs handlers that only add a note to
 * shown_, in the order of the calls.
 */
#include "rules/rules_rig.hpp"

#include "script/01_data/data_modules.hpp"
#include "script/04_program/p_notification.hpp"
#include "script/04_program/p_scene.hpp"
#include "script/modules.hpp"

namespace lanchuan {

RulesRig::RulesRig() {
  load_gf();
  load_data_modules();
  load_programs();

  // The handlers keep a pointer to this rig, so it must stay in place while they can be called.
  GF::define_handler(场景系统_更新主界面,
                     [this](const Heroine&) { shown_.push_back("status bar"); });
  GF::define_handler(通用_显示秘籍界面, [this] { shown_.push_back("scriptures"); });
  GF::define_handler(通用_显示物品界面,
                     [this](物品页 page) { shown_.push_back("page " + Value(page).to_text()); });
  GF::define_handler(通知系统_显示飘字,
                     [this](std::string text, auto, auto, auto, std::optional<double> delay) {
                       // A missing delay compares as less than 0, so such text is noted without
                       // the suffix.
                       shown_.push_back(delay > 0 ? text + ", later" : text);
                     });
}

void give_her(std::initializer_list<std::pair<属性, int>> attributes) {
  for (const auto& [attribute, value] : attributes) 主角().set(attribute, value);
}

}  // namespace lanchuan
