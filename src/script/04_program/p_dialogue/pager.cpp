/*
 * Cuts a text into pages in one pass from front to back. The loop in cut_into_pages takes one
 * separator, break, style code or character at a time and hands it to Pager, which keeps track of
 * the row's width and the page's rows.
 */
#include <algorithm>

#include "script/04_program/p_dialogue.hpp"

namespace lanchuan {
namespace {

constexpr std::string_view line_break = "[br]";

// Only what the screen takes for a code counts as one. Any other bracket, such as one that the
// player has typed into a name, is a plain character here as it is there.
bool starts_with_style_code(std::string_view text) {
  const auto is_digit = [](char byte) { return byte >= '0' && byte <= '9'; };
  return text.size() >= 4 && text[0] == '[' && is_digit(text[1]) && is_digit(text[2]) &&
         text[3] == ']';
}

// True for bytes that can begin a UTF-8 character, false for continuation bytes and for values
// that UTF-8 does not use.
bool starts_a_character(unsigned char byte) {
  return byte < 0x80 || (byte >= 0xC2 && byte <= 0xF4);
}

// Needs a text that is not empty. Counts the first byte and the continuation bytes behind it: 3
// for "衡".
std::size_t character_length(std::string_view text) {
  return std::find_if(text.begin() + 1, text.end(),
                      [](char byte) { return (byte & 0xC0) != 0x80; }) -
         text.begin();
}

class Pager {
 public:
  Pager(int rows, double row_width) : rows_(rows), row_width_(row_width) {}

  void add(std::string_view piece, double width) {
    // A piece that just fills the row stays on it. A style code has no width, so it never starts a
    // new row.
    if (used_ + width > row_width_) break_row();
    used_ += width;
    page_ += piece;
  }

  void break_row() {
    used_ = 0;
    // With three rows to a page, the first two breaks write "[br]" and the third closes the page.
    if (++full_rows_ < rows_) {
      page_ += line_break;
    } else {
      pages_.push_back(std::exchange(page_, ""));
      full_rows_ = 0;
    }
  }

  TextList finish() {
    // A text that ended just as a page closed leaves no empty page behind.
    if (!page_.empty()) pages_.push_back(std::move(page_));
    return std::move(pages_);
  }

 private:
  int rows_;
  double row_width_;
  TextList pages_;
  std::string page_;
  int full_rows_ = 0;
  double used_ = 0;
};

TextList cut_into_pages(const std::string& text, int rows, double row_width,
                        const std::optional<std::string>& separator) {
  Pager pager(rows, row_width);
  for (std::string_view rest = text; !rest.empty();) {
    // Holds for "[br]" and for a style code, both four bytes long. The other branches set their
    // own length.
    std::size_t length = line_break.size();
    // An empty separator would match everywhere with length 0, and the loop would never end.
    if (separator && !separator->empty() && rest.starts_with(*separator)) {
      length = separator->size();
      pager.break_row();
    } else if (rest.starts_with(line_break)) {
      pager.break_row();
    } else if (starts_with_style_code(rest)) {
      pager.add(rest.substr(0, length), 0);
    } else {
      length = character_length(rest);
      // Stray bytes that begin no character are dropped, but still skipped below.
      if (starts_a_character(rest.front())) pager.add(rest.substr(0, length), length > 1 ? 1 : 0.5);
    }
    rest.remove_prefix(length);
  }
  return pager.finish();
}

}  // namespace

void load_pager() { GF::define(对话系统_文本分段, cut_into_pages); }

}  // namespace lanchuan
