#include "support/target.hpp"

#include <algorithm>
#include <ranges>

#include <fmt/format.h>

#include "platform/input/input.hpp"
#include "platform/text/markup.hpp"

namespace lanchuan {
namespace {

// Markup only comes between characters, so a text that reads as the words holds their first and
// last characters as written: a quick test before the text is read.
bool could_read(const Node& node, std::string_view words) {
  if (words.empty()) return true;
  const std::string& text = node.text();
  const auto character_at = [&](std::size_t start) {
    std::size_t end = start + 1;
    while (end < words.size() && (static_cast<unsigned char>(words[end]) & 0xC0) == 0x80) ++end;
    return words.substr(start, end - start);
  };
  std::size_t last = words.size() - 1;
  while (last > 0 && (static_cast<unsigned char>(words[last]) & 0xC0) == 0x80) --last;
  return text.find(character_at(0)) != std::string::npos &&
         text.find(character_at(last)) != std::string::npos;
}

// Names and texts may hold a slash themselves, so the words are first tried whole: the nodes of
// that name, then the texts that read so, then the nodes named by the words' first step with the
// rest looked for inside them; the last drawn of each first. One walk finds all three, since a
// player looks for something every few steps; the shown alone need no walk of hidden screens.
std::vector<NodeRef> nodes_meant(Node& root, std::string_view words, bool shown_only) {
  const std::size_t slash = words.find('/');
  const std::string_view first_step =
      slash == std::string_view::npos ? std::string_view() : words.substr(0, slash);
  std::vector<NodeRef> named, reading, heads;
  const auto look = [&](const auto& self, const Node& node) -> void {
    for (const NodeRef& child : node.children()) {
      if (shown_only && !child->visible()) continue;
      if (child->name() == words) named.push_back(child);
      if (child->kind() == NodeKind::text && could_read(*child, words) &&
          plain_text(*child) == words) {
        reading.push_back(child);
      }
      if (!first_step.empty() && child->name() == first_step) heads.push_back(child);
      self(self, *child);
    }
  };
  if (shown_only && !root.is_shown()) return {};
  look(look, root);

  std::vector<NodeRef> found;
  std::ranges::copy(named | std::views::reverse, std::back_inserter(found));
  std::ranges::copy(reading | std::views::reverse, std::back_inserter(found));
  for (const NodeRef& head : heads | std::views::reverse) {
    std::ranges::copy(nodes_meant(*head, words.substr(slash + 1), shown_only),
                      std::back_inserter(found));
  }
  return found;
}

// `across` and `up` are shares of its box.
Point point_of(const Node& node, double across, double up) {
  return node.to_stage()({node.width() * across, node.height() * up});
}

template <class Test>
std::optional<Point> point_where_hit(const Node& node, Test accepts) {
  constexpr double centre_outwards[] = {0.5, 0.3, 0.7, 0.1, 0.9, 0.02, 0.98};
  for (const double up : centre_outwards) {
    for (const double across : centre_outwards) {
      const Point point = point_of(node, across, up);
      const NodeRef hit = node.engine().input().hit_test(point);
      if (hit && accepts(*hit)) return point;
    }
  }
  return std::nullopt;
}

std::optional<Point> free_point_of(const Node& node) {
  const Node* receiver = &node;
  while (receiver && !receiver->mouseEnabled()) receiver = receiver->parent();
  const auto own = point_where_hit(node, [&](const Node& hit) { return &hit == receiver; });
  return own ? own : point_where_hit(node, [&](const Node& hit) { return hit.is_inside(node); });
}

std::string why_not_shown(const Node& node) {
  const Node* hidden = &node;
  while (hidden && hidden->visible()) hidden = hidden->parent();
  if (!hidden) return fmt::format("'{}' is not on the stage", path_of(node));
  if (hidden == &node) return fmt::format("'{}' is hidden", path_of(node));
  return fmt::format("'{}' is hidden with '{}'", path_of(node), path_of(*hidden));
}

}  // namespace

std::vector<NodeRef> Target::candidates(Engine& engine, bool shown_only) const {
  if (const auto* words = std::get_if<std::string>(&what_)) {
    return nodes_meant(*engine.stage(), *words, shown_only);
  }
  const auto* point = std::get_if<Point>(&what_);
  NodeRef node = point ? engine.input().hit_test(*point) : std::get<NodeRef>(what_);
  if (node && shown_only && !node->is_shown()) node = nullptr;
  return node ? std::vector{node} : std::vector<NodeRef>();
}

NodeRef Target::find(Engine& engine) const {
  const std::vector<NodeRef> nodes = candidates(engine, true);
  return nodes.empty() ? nullptr : nodes.front();
}

NodeRef Target::get(Engine& engine) const {
  if (NodeRef node = find(engine)) return node;
  const std::vector<NodeRef> hidden = candidates(engine, false);
  const auto* words = std::get_if<std::string>(&what_);
  const std::string reason = !hidden.empty() ? why_not_shown(*hidden.front())
                             : words ? fmt::format("no node has the name or the text '{}'", *words)
                                     : "there is no such node";
  throw PlayError(reason + "; " + what_is_shown(engine));
}

Point Target::aim(Engine& engine) const {
  if (const auto* point = std::get_if<Point>(&what_)) return *point;
  engine.settle();
  for (const NodeRef& node : candidates(engine, true)) {
    if (const std::optional<Point> point = free_point_of(*node)) return *point;
  }
  const NodeRef node = get(engine);
  const Point centre = point_of(*node, 0.5, 0.5);
  const NodeRef on_top = engine.input().hit_test(centre);
  throw PlayError(fmt::format(
      "the pointer cannot reach '{}': at ({:g}, {:g}) it hits {}; {}", path_of(*node), centre.x,
      centre.y, on_top ? "'" + path_of(*on_top) + "'" : "nothing", what_is_shown(engine)));
}

std::string plain_text(const Node& node) {
  // Most texts hold neither markup nor control characters, and then read as they are written:
  // the player asks for them many times a frame.
  const std::string& text = node.text();
  if (std::ranges::none_of(text,
                           [](char c) { return c == '[' || (c >= 0 && c < 0x20) || c == 0x7f; })) {
    return text;
  }
  std::u32string codes;
  for (const Character& character : read_markup(node.text())) {
    if (character.code != line_break) codes += character.code;
  }
  return encode_utf8(codes);
}

std::vector<std::string> shown_texts(Node& root) {
  std::vector<std::string> texts;
  for (const NodeRef& node : root.subtree()) {
    if (node->kind() != NodeKind::text || !node->is_shown()) continue;
    if (std::string text = plain_text(*node); !text.empty()) texts.push_back(std::move(text));
  }
  return texts;
}

std::string what_is_shown(Engine& engine) {
  std::vector<std::string> screens;
  for (const NodeRef& root : engine.stage()->children()) {
    if (root->visible()) screens.push_back(path_of(*root));
  }
  return fmt::format("the stage shows [{}] with the texts [{}]", fmt::join(screens, ", "),
                     fmt::join(shown_texts(*engine.stage()), " | "));
}

std::string path_of(const Node& node) {
  const Node* parent = node.parent();
  if (!parent) return node.name();
  const auto& siblings = parent->children();
  const auto index =
      std::ranges::find(siblings, &node, [](const NodeRef& one) { return one.get(); }) -
      siblings.begin();
  const std::string name = node.name().empty() ? std::to_string(index) : node.name();
  return parent == node.engine().stage().get() ? name : path_of(*parent) + '/' + name;
}

}  // namespace lanchuan
