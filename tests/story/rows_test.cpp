// The dialogue box cuts a line into rows of 21 at whatever character falls there, so a line that
// puts a closing mark at that place shows a row that opens on "，" or "……", or a row of nothing
// but a mark. The lines are read from the story's own sources, so a new line is checked as soon as
// it is written, and each is cut as the box cuts it, for heroines of several lengths of name.
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "script/04_program/p_dialogue.hpp"
#include "story/story_rig.hpp"

namespace lanchuan {
namespace {

struct Line {
  std::string text;
  std::string where;  // file:line
};

// What may not open a row: a mark that closes or follows what comes before it.
constexpr std::u32string_view closing_marks = U"，。、；：？！）》〉」』】”’…,.;:?!)]";

std::u32string to_u32(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) code = code << 6 | (text[i + k] & 0x3F);
    out += code;
    i += length;
  }
  return out;
}

std::string repeated(std::string_view text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

// The calls whose texts never reach the dialogue box: notices, captions and floats have boxes of
// their own, a choice is drawn on one row squeezed to fit, and the rest compare or name. A text
// handed to any other call, such as a place's own helper that says it, is read as a line, so that
// a new helper is checked without being listed here.
const std::set<std::string, std::less<>> not_spoken = {"notice",
                                                       "confirm",
                                                       "choose",
                                                       "ask",
                                                       "float_text",
                                                       "add_person",
                                                       "add_figure",
                                                       "add_hidden_spot",
                                                       "add_jump",
                                                       "show_commands",
                                                       "remove",
                                                       "play_preset",
                                                       "start_preset",
                                                       "caption",
                                                       "通知系统_显示系统提示",
                                                       "通知系统_显示系统提示并等待确定",
                                                       "通知系统_显示系统提示并等待选择",
                                                       "通知系统_显示全屏字幕",
                                                       "通知系统_显示飘字",
                                                       "通知系统_显示输入框并等待",
                                                       "对话系统_显示主角选项",
                                                       "对话系统_显示NPC选项",
                                                       "if",
                                                       "while",
                                                       "switch",
                                                       "for"};

// A reader of C++ that knows just enough to find the string literals, join those that stand side
// by side, and tell in what call each stands. A line of the story is one said by someone, or one
// kept in a constant or a table to be said later; what goes to a notice, a choice or a comparison
// is left out, and so is a line put together while the game runs, which this cannot see whole.
class LiteralReader {
 public:
  LiteralReader(std::string source, std::string file)
      : s_(std::move(source)), file_(std::move(file)) {}

  std::vector<Line> lines() {
    std::vector<Line> found;
    while (i_ < s_.size()) {
      const char c = s_[i_];
      if (s_.compare(i_, 2, "//") == 0) {
        i_ = s_.find('\n', i_);
        if (i_ == std::string::npos) break;
      } else if (s_.compare(i_, 2, "/*") == 0) {
        i_ = s_.find("*/", i_) + 2;
      } else if (c == '"') {
        const int line = line_at(i_);
        const bool after_plus = last_token_ == '+';
        std::string text = joined_literal();
        const bool before_plus = next_significant() == '+';
        if (is_line_context() && !after_plus && !before_plus &&
            text.find("[br]") == std::string::npos) {
          found.push_back({std::move(text), file_ + ":" + std::to_string(line)});
        }
        last_token_ = '"';
        continue;
      } else if (c == '\'' && (i_ == 0 || !std::isalnum(static_cast<unsigned char>(s_[i_ - 1])))) {
        i_ = s_.find('\'', i_ + (s_[i_ + 1] == '\\' ? 3 : 2));
      } else if (c == '(' || c == '{' || c == '[') {
        frames_.push_back(c == '(' ? previous_name() : std::string(1, c));
      } else if (c == ')' || c == '}' || c == ']') {
        if (!frames_.empty()) frames_.pop_back();
      } else if (c == '#') {
        i_ = s_.find('\n', i_);
        if (i_ == std::string::npos) break;
      }
      if (!std::isspace(static_cast<unsigned char>(c))) last_token_ = c;
      ++i_;
    }
    return found;
  }

 private:
  int line_at(std::size_t at) const { return 1 + std::count(s_.begin(), s_.begin() + at, '\n'); }

  // The literal that starts here and any that follow it with only blanks and comments between.
  std::string joined_literal() {
    std::string text;
    while (i_ < s_.size() && s_[i_] == '"') {
      for (++i_; i_ < s_.size() && s_[i_] != '"'; ++i_) {
        if (s_[i_] == '\\') ++i_;
        text += s_[i_];
      }
      ++i_;
      skip_blanks();
    }
    return text;
  }

  void skip_blanks() {
    for (;;) {
      while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
      if (s_.compare(i_, 2, "//") == 0) {
        i_ = s_.find('\n', i_);
      } else {
        return;
      }
    }
  }

  char next_significant() const { return i_ < s_.size() ? s_[i_] : '\0'; }

  std::string previous_name() const {
    std::size_t end = i_;
    while (end > 0 && std::isspace(static_cast<unsigned char>(s_[end - 1]))) --end;
    std::size_t begin = end;
    while (begin > 0 &&
           (std::isalnum(static_cast<unsigned char>(s_[begin - 1])) || s_[begin - 1] == '_' ||
            static_cast<unsigned char>(s_[begin - 1]) >= 0x80)) {
      --begin;
    }
    return s_.substr(begin, end - begin);
  }

  // The innermost call decides; a brace or a conversion to a text passes the question outwards.
  bool is_line_context() const {
    for (auto frame = frames_.rbegin(); frame != frames_.rend(); ++frame) {
      if (*frame == "{" || *frame == "string" || *frame == "string_view") continue;
      if (*frame == "[") return false;
      return !not_spoken.contains(*frame);
    }
    return true;
  }

  std::string s_, file_;
  std::size_t i_ = 0;
  std::vector<std::string> frames_;
  char last_token_ = '\0';
};

std::vector<Line> story_lines() {
  std::vector<Line> lines;
  const std::filesystem::path folder =
      std::filesystem::path(LANCHUAN_SCRIPT_SOURCES) / "04_program";
  for (const char* const part : {"p_drama", "p_drama_combat"}) {
    for (const auto& entry : std::filesystem::directory_iterator(folder / part)) {
      if (entry.path().filename() == "tour.cpp") continue;  // its own box, below
      const std::string name = std::string(part) + "/" + entry.path().filename().string();
      for (Line& line : LiteralReader(read_file(entry.path()), name).lines()) {
        lines.push_back(std::move(line));
      }
    }
  }
  return lines;
}

std::string replaced(std::string text, std::string_view code, std::string_view name) {
  for (auto at = text.find(code); at != std::string::npos; at = text.find(code, at + name.size())) {
    text.replace(at, code.size(), name);
  }
  return text;
}

// Each row of each page as the box shows it, without the codes of colour that take no room.
std::vector<std::u32string> rows_of(const std::string& text) {
  std::vector<std::u32string> rows;
  for (const std::string& page : 对话系统_文本分段(text, 3, 21)) {
    std::string_view rest = page;
    for (;;) {
      const auto end = rest.find("[br]");
      std::u32string row = to_u32(rest.substr(0, end));
      while (row.size() >= 4 && row[0] == U'[' && row[3] == U']') row.erase(0, 4);
      rows.push_back(std::move(row));
      if (end == std::string_view::npos) break;
      rest.remove_prefix(end + 4);
    }
  }
  return rows;
}

// A surname and a given name, as a heroine may choose them.
constexpr std::pair<std::string_view, std::string_view> names[] = {
    {"林", "青"}, {"林", "青儿"}, {"欧阳", "青"}, {"欧阳", "青儿"}};

std::vector<std::string> slips_in(const std::string& line) {
  std::vector<std::string> slips;
  for (const auto& [surname, given] : names) {
    const std::string full = std::string(surname) + std::string(given);
    const std::string text =
        replaced(replaced(replaced(line, "[姓名]", full), "[姓]", surname), "[名]", given);
    const std::vector<std::u32string> rows = rows_of(text);
    for (std::size_t row = 1; row < rows.size(); ++row) {
      if (!rows[row].empty() && closing_marks.find(rows[row][0]) != std::u32string_view::npos) {
        slips.push_back(full + ": row " + std::to_string(row + 1) + " opens on a mark");
      }
    }
  }
  return slips;
}

TEST(Rows, NoRowOfTheStoryOpensOnAMark) {
  const StoryRig game;
  const std::vector<Line> lines = story_lines();
  // Spoken lines alone run to well over a thousand.
  ASSERT_GT(lines.size(), 1000u);
  int slipping = 0;
  for (const Line& line : lines) {
    const std::vector<std::string> slips = slips_in(line.text);
    if (slips.empty()) continue;
    ++slipping;
    ADD_FAILURE() << line.where << " " << line.text << "\n  " << slips.front();
  }
  EXPECT_EQ(slipping, 0);
}

// The reader itself: what it takes for a line and what it leaves.
TEST(Rows, TheReaderTakesWhatIsSaidAndLeavesWhatIsNot) {
  const std::string source = R"(
    void f() {
      say(cast::A, "一" "二");  // joined
      she_says(flag ? "三" : std::string("四"));
      notice("五");
      if (clicked == "六") choose("七", {"八", "九"});
      take_the_room("十五");
      const std::string later = "十";
      she_says(name + "十一");
      one_of(cast::B, {"十三", "十四"});
      int x = 1'000; char c = '"';
    }
    constexpr Row rows[] = {{.line = "十二"}};
  )";
  std::vector<std::string> texts;
  for (const Line& line : LiteralReader(source, "x").lines()) texts.push_back(line.text);
  EXPECT_THAT(texts,
              testing::ElementsAre("一二", "三", "四", "十五", "十", "十三", "十四", "十二"));
}

TEST(Rows, ARowThatOpensOnAMarkIsFoundForTheNamesThatPutItThere) {
  StoryRig game;
  const std::string twenty = repeated("剑", 20);
  EXPECT_THAT(slips_in(twenty + "气。"), testing::SizeIs(4));
  EXPECT_THAT(slips_in(twenty + "，" + "气"), testing::IsEmpty());
  // Only a name of four pushes the mark over.
  EXPECT_THAT(slips_in("[姓名]" + repeated("剑", 17) + "！"),
              testing::ElementsAre("欧阳青儿: row 2 opens on a mark"));
  EXPECT_THAT(slips_in(repeated("剑", 21) + "[03]……"), testing::SizeIs(4));
}

}  // namespace
}  // namespace lanchuan
