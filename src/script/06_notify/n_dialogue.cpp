/*
 * Fills the one dialogue screen with either a page of speech or a question and its numbered
 * options, the box turned towards the speaker's side. Two of the three handlers set up the speaker
 * through `open_for`; the plain column does it itself. The nodes are reused from call to call, so
 * a scale or height that one handler leaves stays until another sets it. Option rows are clones of
 * a template, rebuilt at every showing.
 */
#include <algorithm>

#include <fmt/core.h>

#include "platform/text/node_text.hpp"
#include "script/03_ui_component/c_dialogue.hpp"
#include "script/03_ui_component/rows_and_fields.hpp"
#include "script/04_program/p_dialogue.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

using Question = std::optional<std::string>;

// What 21 characters take on the screen.
constexpr double row_width = 441;
constexpr double option_pitch = 25;

double facing(左右 side) { return side == 左右::左 ? 1 : -1; }

// The box is mirrored for a speaker on the right, and the texts move over.
c_dialogue& open_for(const std::string& speaker, ResourceId portrait, 左右 side) {
  c_dialogue& dialogue = dialogue_screen();
  dialogue.背景->set_scaleX(facing(side));
  dialogue.姓名->set_x(-130 * facing(side));
  dialogue.对白->set_x(side == 左右::左 ? -185 : -275);
  dialogue.姓名->set_text(speaker);
  dialogue.头像->set_img(portrait);
  dialogue.等待->set_visible(false);
  dialogue.obj()->set_visible(true);
  return dialogue;
}

// Narrows a long text until it fits the row. The divisor is at least 882, so the scale never
// exceeds one half: a text 600 wide gets 441 / 882 = 0.5, one 1260 wide gets 441 / 1260 = 0.35.
void squeeze_into_row(Node& text) {
  text.set_scaleX(row_width / std::max(text.typesetting().width_on_one_line(), 2 * row_width));
}

// Shows it at once, or hides its line; answers whether there is one.
bool put_question(const c_dialogue& dialogue, const Question& question) {
  const bool asked = question && !question->empty();
  dialogue.对白->set_visible(asked);
  dialogue.对白->set_text(question.value_or(""));
  dialogue.对白->typesetting().set_dlgword(0);
  return asked;
}

// `position` names the row and `number` is what the player reads; they differ once an empty option
// has been skipped.
NodeRef add_option(const c_dialogue& dialogue, Node& list, std::size_t position, std::size_t number,
                   const std::string& option) {
  const NodeRef row = dialogue.选项模板->clone();
  row->set_name(option_row_name(position));
  row->child("文本")->set_text(fmt::format("{}.{}", number, option));
  row->set_visible(true);
  list.add_child(row);
  return row;
}

void show_page(const std::string& speaker, ResourceId portrait, const std::string& page,
               左右 side) {
  const c_dialogue& dialogue = open_for(speaker, portrait, side);
  dialogue.对白->set_text(page);
  // The option handlers leave other scales on this node, so a page must set its own.
  dialogue.对白->set_scaleX(0.5);
  dialogue.对白->set_visible(true);
  dialogue.选项组->set_visible(false);
}

void show_options(const std::string& speaker, ResourceId portrait, const Question& question,
                  const TextList& options, 左右 side) {
  const c_dialogue& dialogue = open_for(speaker, portrait, side);
  const bool asked = put_question(dialogue, question);
  squeeze_into_row(*dialogue.对白);

  Node& group = *dialogue.选项组;
  // Mirrored back, so that the rows read as usual.
  group.set_scaleX(facing(side));
  group.set_y(asked ? 0 : 20);
  // Without a question the rows get a height of 75, with one only 50.
  group.set_height((asked ? 2 : 3) * option_pitch);
  group.set_visible(true);

  Node& list = *dialogue.选项组content;
  list.remove_all_children();
  std::size_t shown = 0;
  for (std::size_t i = 0; i < options.size(); ++i) {
    // Empty options get no row but still count for the names: `a`, an empty one and `c` become
    // rows 1 and 3, which read `1.a` and `2.c`.
    if (!options[i].empty())
      squeeze_into_row(*add_option(dialogue, list, i + 1, ++shown, options[i])->child("文本"));
  }
  list.set_height(option_pitch * static_cast<double>(shown));
  list.set_y(0);
}

void show_options_in_plain_column(const std::string& speaker, ResourceId portrait,
                                  const Question& question, const TextList& options, 左右 side) {
  const c_dialogue& dialogue = dialogue_screen();
  for (const NodeRef& part : {dialogue.背景, dialogue.姓名, dialogue.对白, dialogue.选项组})
    part->set_scaleX(facing(side));
  dialogue.姓名->set_text(speaker);
  dialogue.头像->set_img(portrait);

  Node& group = *dialogue.选项组;
  const bool crowded = options.size() > 3;
  // From four options on the question gives way, and `put_question` hides its line.
  const bool asked = put_question(dialogue, crowded ? std::nullopt : question);
  group.set_y(crowded ? 30 : asked ? 8 : 25);
  LayoutRules rules = group.layout();
  rules.spacing = options.size() >= 3 ? -2 : 2;
  group.set_layout(rules);

  group.remove_all_children();
  // Nothing is skipped here, so a row's name and its printed number use the same count.
  for (std::size_t i = 0; i < options.size(); ++i)
    add_option(dialogue, group, i + 1, i + 1, options[i]);
  group.set_visible(true);
  dialogue.obj()->set_visible(true);
}

}  // namespace

void load_n_dialogue() {
  GF::define_handler(对话系统_显示对话ui, show_page);
  GF::define_handler(对话系统_显示选项, show_options);
  GF::define_handler(对话系统_显示选项_待删除, show_options_in_plain_column);
}

}  // namespace lanchuan
