/*
 * Turns the text form of sprite actions into a map and back, and works out which frame a moment
 * falls on. The parser cuts the text into lines, wraps each in a `Words` that hands out its words
 * in order, and lets the first word decide between opening an action and adding a frame to the one
 * opened last. The first fault ends the parse with a ScriptError, so no partial list comes out.
 * The timing methods rely on what the parser enforces: a positive rate and at least one frame.
 */
#include "platform/resource/frame_list.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "platform/value/script_error.hpp"

namespace lanchuan {
namespace {

// Game time is a sum of fractions, so a moment that falls just short of a frame's end counts as it.
constexpr double negligible_time = 1e-3;
constexpr double highest_rate = 1000;

// The words of one line, taken from the front.
class Words {
 public:
  Words(std::string_view line, int number) : rest_(line), line_number_(number) {}

  // Empty at the end of the line.
  std::string_view next() {
    // With the carriage return among the blanks, lines that end in CR LF parse like the others.
    constexpr std::string_view blanks = " \t\r";
    // If only blanks are left, the search gives npos; clamped to the size, it empties the rest
    // instead of cutting past its end.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
    rest_.remove_prefix(word.size());
    return word;
  }

  std::string_view word() {
    const std::string_view found = next();
    if (found.empty()) fail("it ends too soon");
    return found;
  }

  template <class Number>
  Number number(auto... base) {
    const std::string_view digits = word();
    Number result{};
    const char* const end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, result, base...);
    // The whole word must be used up: `12x` fails, and so does `0x10` in base 16, where reading
    // stops at the x. `from_chars` takes `inf` and `nan` for a double, hence the last test.
    if (error != std::errc() || stop != end || !std::isfinite(result)) reject(digits);
    return result;
  }

  [[noreturn]] void reject(std::string_view word) const {
    fail(fmt::format("'{}' does not belong here", word));
  }
  [[noreturn]] void fail(std::string_view fault) const {
    throw ScriptError(fmt::format("line {}: {}", line_number_, fault));
  }

 private:
  std::string_view rest_;
  int line_number_;
};

FrameAction parse_action(Words& words) {
  // Zero replaces the default of 10, so that an action without a rate fails the check after the
  // loop.
  FrameAction action{.rate = 0};
  for (auto word = words.next(); !word.empty(); word = words.next()) {
    if (word == "rate") {
      action.rate = words.number<double>();
    } else if (word == "loop") {
      action.loop = true;
    } else if (word == "name") {
      action.name = words.word();
    } else {
      words.reject(word);
    }
  }
  if (action.rate <= 0 || action.rate > highest_rate) words.fail("the action has no usable rate");
  return action;
}

PixelRect parse_source(Words& words) {
  // Braces guarantee that the four reads run from left to right; arguments in parentheses could be
  // read in any order.
  const PixelRect source{words.number<int>(), words.number<int>(), words.number<int>(),
                         words.number<int>()};
  if (source.x < 0 || source.y < 0 || source.width <= 0 || source.height <= 0) {
    words.fail("the source is no part of a picture");
  }
  return source;
}

Frame parse_frame(Words& words) {
  Frame frame{.picture = ResourceId{words.number<std::uint32_t>(16)}};
  for (auto word = words.next(); !word.empty(); word = words.next()) {
    if (word == "source") {
      frame.source = parse_source(words);
    } else if (word == "offset") {
      frame.offset = {words.number<double>(), words.number<double>()};
    } else if (word == "event") {
      frame.event = words.word();
    } else {
      words.reject(word);
    }
  }
  return frame;
}

// Leaves out the parts that the parser would leave at their defaults.
std::string frame_line(const Frame& frame) {
  std::string line = fmt::format("  frame {:08x}", bits_of(frame.picture));
  if (const auto& part = frame.source) {
    line += fmt::format(" source {} {} {} {}", part->x, part->y, part->width, part->height);
  }
  if (frame.offset != Point()) line += fmt::format(" offset {} {}", frame.offset.x, frame.offset.y);
  if (!frame.event.empty()) line += " event " + frame.event;
  return line + '\n';
}

}  // namespace

double FrameAction::duration() const { return static_cast<double>(frames.size()) * 1000 / rate; }

std::size_t FrameAction::frames_passed(double milliseconds) const {
  // At rate 8 a frame lasts 125 ms: 124.9995 ms becomes 125.0005 and gives 1, not 0. Negative
  // times are raised to 0, as converting a negative double to an unsigned type is undefined.
  return static_cast<std::size_t>(std::max(0.0, milliseconds + negligible_time) * rate / 1000);
}

const Frame& FrameAction::frame_at(std::size_t index, bool looping) const {
  // Needs at least one frame. With three frames, index 4 gives frame 1 when looping and frame 2
  // when not.
  return frames[looping ? index % frames.size() : std::min(index, frames.size() - 1)];
}

const FrameAction* find_named(const FrameList& list, std::string_view name) {
  for (const auto& [number, action] : list) {
    // An empty name would otherwise match the first nameless action. Among equal names the lowest
    // action number wins.
    if (!name.empty() && action.name == name) return &action;
  }
  return nullptr;
}

FrameList parse_frame_list(std::string_view text) {
  FrameList list;
  FrameAction* current = nullptr;
  for (int line_number = 1; !text.empty(); ++line_number) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // Skips the line break too; a last line without one has none to skip, hence the clamp.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    Words words(line, line_number);
    const std::string_view keyword = words.next();
    if (keyword == "action") {
      const auto [entry, is_new] = list.try_emplace(words.number<int>());
      if (!is_new) words.fail("the action's number is taken");
      // Map entries stay in place as others are added, so `current` stays valid until the next
      // action replaces it.
      current = &(entry->second = parse_action(words));
    } else if (keyword == "frame" && current) {
      current->frames.push_back(parse_frame(words));
    } else if (!keyword.empty() && !keyword.starts_with('#')) {
      // A frame ahead of the first action ends up here as well.
      words.reject(keyword);
    }
  }
  // Frames follow their action's line, so this can be checked only once the text is used up.
  for (const auto& [number, action] : list) {
    if (action.frames.empty()) throw ScriptError(fmt::format("action {} has no frames", number));
  }
  return list;
}

std::string write_frame_list(const FrameList& list) {
  std::string text;
  for (const auto& [number, action] : list) {
    text += fmt::format("action {} rate {}", number, action.rate);
    if (action.loop) text += " loop";
    if (!action.name.empty()) text += " name " + action.name;
    text += '\n';
    for (const Frame& frame : action.frames) text += frame_line(frame);
  }
  return text;
}

}  // namespace lanchuan
