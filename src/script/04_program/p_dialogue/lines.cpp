/*
 * Builds spoken lines and choices from a handler that shows the screen and an event that ends the
 * wait. The lines of both speakers pass through 对话系统_显示对话, which shows one page at a time, and
 * both kinds of choice through ask. Names are filled in before the text is cut, so that the rows
 * are measured with the real names.
 */
#include "script/01_data/views/game_record.hpp"
#include "script/04_program/p_common/arithmetic.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_common/waiting.hpp"
#include "script/04_program/p_dialogue.hpp"

namespace lanchuan {
namespace {

// A row holds 21 Chinese characters or 42 single-byte ones.
constexpr int rows_a_page = 3, characters_a_row = 21;

// A text that is present comes back present, so the result can be dereferenced.
std::string named(const std::string& text) { return *通用_处理转意字符(text); }

void show_pages(const std::string& speaker, ResourceId portrait, const std::string& text,
                左右 side) {
  // An empty text has no pages, so nothing is shown and nothing waited for.
  for (const std::string& page : 对话系统_文本分段(text, rows_a_page, characters_a_row)) {
    对话系统_显示对话ui(speaker, portrait, page, side);
    通用_等待事件(event::对话系统_显示对话_结束);
  }
}

void heroine_says(const std::string& text) {
  对话系统_显示对话(主角().姓名(), 主角().头像(), named(text), 左右::左);
}

void other_says(const std::string& speaker, ResourceId portrait, const std::string& text) {
  对话系统_显示对话(named(speaker), portrait, named(text), 左右::右);
}

void other_says_one_of(const std::string& speaker, ResourceId portrait, const TextList& texts) {
  // The list needs at least one text. With three, the draw is 1 to 3 and the index 0 to 2. The
  // names are filled in by the program called here.
  对话系统_显示NPC对话(speaker, portrait, texts[random_between(1, std::ssize(texts)) - 1]);
}

int ask(const std::string& speaker, ResourceId portrait, const std::optional<std::string>& question,
        TextList options, 左右 side) {
  // The options are a copy of the caller's. Empty ones stay in the list, since the answer is a
  // position in it.
  for (std::string& option : options) option = named(option);
  // The question may be absent, which named() could not take.
  对话系统_显示选项(speaker, portrait, 通用_处理转意字符(question), options, side);
  return 通用_等待事件(event::对话系统_显示选项_结束).as<int>();
}

int heroine_asks(const std::optional<std::string>& question, const TextList& options) {
  return ask(主角().姓名(), 主角().头像(), question, options, 左右::左);
}

int other_asks(const std::string& speaker, ResourceId portrait,
               const std::optional<std::string>& question, const TextList& options) {
  return ask(named(speaker), portrait, question, options, 左右::右);
}

}  // namespace

void load_lines() {
  GF::define(对话系统_显示对话, show_pages);
  GF::define(对话系统_显示主角对话, heroine_says);
  GF::define(对话系统_显示NPC对话, other_says);
  GF::define(对话系统_显示NPC随机对话, other_says_one_of);
  GF::define(对话系统_显示主角选项, heroine_asks);
  GF::define(对话系统_显示NPC选项, other_asks);
}

}  // namespace lanchuan
