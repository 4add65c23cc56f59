/*
 * Fills the heroine's names into texts and turns numbers into text, passing an absent text through
 * as absent.
 */
#include "script/04_program/p_common/texts.hpp"

#include "script/01_data/views/game_record.hpp"

namespace lanchuan {
namespace {

void replace_all(std::string& text, std::string_view code, const std::string& name) {
  // The search goes on behind the inserted name, so a name that contains the code cannot keep the
  // loop running for ever.
  for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + name.size())) {
    text.replace(at, code.size(), name);
  }
}

std::optional<std::string> with_her_names(std::optional<std::string> text) {
  if (!text) return text;
  // The closing bracket keeps this from matching the front of "[姓名]".
  replace_all(*text, "[姓]", 主角().姓());
  replace_all(*text, "[名]", 主角().名());
  replace_all(*text, "[姓名]", 主角().姓名());
  return text;
}

}  // namespace

void load_texts() {
  GF::define(通用_处理转意字符, with_her_names);
  GF::define(通用_数字转文本,
             [](const Value& number) { return number.is_nothing() ? "" : number.to_text(); });
}

}  // namespace lanchuan
