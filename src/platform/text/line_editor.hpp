// The one line of an editable field: its characters, its caret, and what an input method is still
// composing at the caret.
#pragma once

#include <string>
#include <string_view>

namespace lanchuan {

enum class Edit { backspace, erase, left, right, home, end };

class LineEditor {
 public:
  std::string text() const;
  // The caret keeps its place as far as the new text reaches; from the end it goes to the new end.
  void replace(std::string_view text);

  // Ends the composition. Control characters are dropped.
  void insert(std::string_view text);
  // The keys belong to the input method while it composes, and do nothing here.
  void apply(Edit edit);
  void move_caret(std::size_t index);
  // `cursor` counts characters of the composition.
  void compose(std::string_view text, std::size_t cursor);

  // The text with the composition in it, which starts at `caret`, and the caret's place in that.
  std::u32string shown() const;
  std::size_t shown_caret() const { return caret_ + composition_cursor_; }
  std::size_t caret() const { return caret_; }
  std::size_t composition_length() const { return composition_.size(); }

 private:
  std::u32string text_, composition_;
  std::size_t caret_ = 0, composition_cursor_ = 0;
};

}  // namespace lanchuan
