/*
 * Edits one line as decoded code points, so the caret and each deletion count characters and not
 * bytes. Text comes in as UTF-8, loses its control characters and goes out as UTF-8 again. The
 * composition stays apart from the text and joins it only in the copy that shown() builds.
 */
#include "platform/text/line_editor.hpp"

#include <algorithm>

#include "platform/text/markup.hpp"

namespace lanchuan {
namespace {

std::u32string printable(std::string_view text) {
  std::u32string codes = decode_utf8(text);
  std::erase_if(codes, is_control);
  return codes;
}

}  // namespace

std::string LineEditor::text() const { return encode_utf8(text_); }

void LineEditor::replace(std::string_view text) {
  // Has to be read before text_ is overwritten, since the old end is lost after that.
  const bool at_end = caret_ == text_.size();
  text_ = printable(text);
  move_caret(at_end ? text_.size() : caret_);
}

void LineEditor::insert(std::string_view text) {
  compose({}, 0);
  const std::u32string codes = printable(text);
  text_.insert(caret_, codes);
  caret_ += codes.size();
}

void LineEditor::apply(Edit edit) {
  if (!composition_.empty()) return;
  switch (edit) {
    case Edit::backspace:
      if (caret_ > 0) text_.erase(--caret_, 1);
      break;
    // With the caret at the end this removes nothing, as a string accepts its own size as a
    // position.
    case Edit::erase: text_.erase(caret_, 1); break;
    case Edit::left:
      if (caret_ > 0) --caret_;
      break;
    case Edit::right: move_caret(caret_ + 1); break;
    case Edit::home: move_caret(0); break;
    case Edit::end: move_caret(text_.size()); break;
  }
}

// Every caret stays within the text, which insert and shown() rely on: a string throws for a
// position past its end.
void LineEditor::move_caret(std::size_t index) { caret_ = std::min(index, text_.size()); }

void LineEditor::compose(std::string_view text, std::size_t cursor) {
  composition_ = printable(text);
  composition_cursor_ = std::min(cursor, composition_.size());
}

std::u32string LineEditor::shown() const {
  return std::u32string(text_).insert(caret_, composition_);
}

}  // namespace lanchuan
