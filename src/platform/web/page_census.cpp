#include "platform/web/page_census.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gumbo.h>

namespace lanchuan {
namespace {

std::string lower(std::string_view text) {
  std::string lowered(text);
  std::ranges::transform(lowered, lowered.begin(), [](char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  });
  return lowered;
}

bool is_space(char letter) {
  return letter == ' ' || letter == '\t' || letter == '\n' || letter == '\r' || letter == '\f';
}

// The elements that the layout makes of a text: a word of letters, each space, and each Chinese
// character, which may be broken after. Lead bytes of three and four count as such characters.
std::size_t pieces_of(std::string_view text) {
  std::size_t pieces = 0;
  bool in_word = false;
  for (const char letter : text) {
    const auto byte = static_cast<unsigned char>(letter);
    if (is_space(letter) || byte >= 0xE0) {
      ++pieces;
      in_word = false;
    } else if (!in_word && byte < 0x80) {
      ++pieces;
      in_word = true;
    }
  }
  return pieces;
}

// What the selectors of a page can match.
struct Elements {
  std::size_t all = 0;
  std::map<std::string, std::size_t> by_tag, by_class, by_id;
  // Of each attribute's values together.
  std::map<std::string, std::pair<std::size_t, std::size_t>> bytes_and_pieces_of_attribute;
  double depth = 1, siblings = 1;

  std::size_t count(const std::map<std::string, std::size_t>& by, const std::string& key) const {
    const auto found = by.find(key);
    return found == by.end() ? 0 : found->second;
  }
};

struct SheetSource {
  std::string text, base;  // an empty base is the page's
  bool linked = false;     // or held in the markup
};

std::string_view text_of(const GumboStringPiece& piece) { return {piece.data, piece.length}; }

const char* attribute(const GumboElement& element, const char* name) {
  const GumboAttribute* const found = gumbo_get_attribute(&element.attributes, name);
  return found ? found->value : nullptr;
}

std::string tag_name(const GumboElement& element) {
  if (element.tag != GUMBO_TAG_UNKNOWN) return gumbo_normalized_tagname(element.tag);
  GumboStringPiece original = element.original_tag;
  gumbo_tag_from_original_text(&original);
  return lower(text_of(original));
}

// Deeper than any sheet needs, and within what the census's own reading and the layout's survive.
constexpr int deepest_brackets = 16;

// How deep brackets of any kind nest, outside strings. The layout's parser recurses into them.
int bracket_depth(std::string_view css) {
  int depth = 0, deepest = 0;
  for (std::size_t at = 0; at < css.size(); ++at) {
    const char letter = css[at];
    if (letter == '\\') {
      ++at;
    } else if (letter == '"' || letter == '\'') {
      for (++at; at < css.size() && css[at] != letter; ++at) {
        if (css[at] == '\\') ++at;
      }
    } else if (letter == '(' || letter == '[' || letter == '{') {
      deepest = std::max(deepest, ++depth);
    } else if ((letter == ')' || letter == ']' || letter == '}') && depth > 0) {
      --depth;
    }
  }
  return deepest;
}

class Walk {
 public:
  Walk(Elements& elements, PageCensus& census, const ResolveAddress& resolve, int deepest)
      : elements_(elements), census_(census), resolve_(resolve), deepest_(deepest) {}

  // False if it nests deeper than that.
  bool visit(const GumboNode& node, int levels_left) {
    if (node.type == GUMBO_NODE_TEXT || node.type == GUMBO_NODE_WHITESPACE ||
        node.type == GUMBO_NODE_CDATA) {
      census_.elements += pieces_of(node.v.text.text);
      return true;
    }
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) {
      ++census_.elements;
      return true;
    }
    if (levels_left == 0) return false;
    const GumboElement& element = node.v.element;
    count(element, levels_left);
    if (element.tag == GUMBO_TAG_STYLE) {
      SheetSource& sheet = sheets.emplace_back(SheetSource{.base = base_});
      for (unsigned child = 0; child < element.children.length; ++child) {
        const auto* text = static_cast<const GumboNode*>(element.children.data[child]);
        if (text->type == GUMBO_NODE_TEXT || text->type == GUMBO_NODE_WHITESPACE) {
          sheet.text += text->v.text.text;
        }
      }
    }
    if (element.tag == GUMBO_TAG_LINK) {
      const char* const rel = attribute(element, "rel");
      const char* const href = attribute(element, "href");
      if (rel && href && lower(rel).find("stylesheet") != std::string::npos) {
        sheets.push_back({.text = resolve_(href, base_), .linked = true});
      }
    }
    if (element.tag == GUMBO_TAG_BASE) {
      if (const char* const href = attribute(element, "href")) {
        if (std::string base = resolve_(href, base_); !base.empty()) base_ = std::move(base);
      }
    }
    elements_.siblings = std::max(elements_.siblings, 1.0 * element.children.length);
    for (unsigned child = 0; child < element.children.length; ++child) {
      if (!visit(*static_cast<const GumboNode*>(element.children.data[child]), levels_left - 1)) {
        return false;
      }
    }
    return true;
  }

  // In the order of the page. A linked one holds its address in place of its text.
  std::vector<SheetSource> sheets;

 private:
  void count(const GumboElement& element, int levels_left) {
    ++elements_.all;
    ++census_.elements;
    elements_.depth = std::max(elements_.depth, 1.0 * (deepest_ - levels_left + 1));
    ++elements_.by_tag[tag_name(element)];
    for (unsigned at = 0; at < element.attributes.length; ++at) {
      const auto& given = *static_cast<const GumboAttribute*>(element.attributes.data[at]);
      const std::string name = lower(given.name);
      auto& [bytes, pieces] = elements_.bytes_and_pieces_of_attribute[name];
      const std::string_view text = given.value;
      bytes += text.size();
      pieces += pieces_of(text) + 1;
      if (name == "id") ++elements_.by_id[lower(text)];
      if (name == "style" && bracket_depth(text) > deepest_brackets) census_.nests_too_deep = true;
      if (name != "class") continue;
      // Each name once, however often it is given.
      std::vector<std::string> names;
      for (std::size_t from = 0; from < text.size();) {
        const auto start = std::find_if_not(text.begin() + from, text.end(), is_space);
        const auto end = std::find_if(start, text.end(), is_space);
        if (start != end) names.push_back(lower({start, end}));
        from = end - text.begin();
      }
      std::ranges::sort(names);
      names.erase(std::unique(names.begin(), names.end()), names.end());
      for (const std::string& class_name : names) ++elements_.by_class[class_name];
    }
  }

  Elements& elements_;
  PageCensus& census_;
  const ResolveAddress& resolve_;
  const int deepest_;
  std::string base_;
};

// --- Style sheets

std::string without_comments(std::string_view css) {
  std::string kept;
  kept.reserve(css.size());
  for (std::size_t at = 0; at < css.size();) {
    if (css.substr(at, 2) == "/*") {
      const std::size_t end = css.find("*/", at + 2);
      at = end == css.npos ? css.size() : end + 2;
      kept += ' ';
    } else {
      kept += css[at++];
    }
  }
  return kept;
}

// From an opening bracket or quote to just past its close, over strings and nested brackets. The
// end of the text if it is never closed.
std::size_t past_closing(std::string_view css, std::size_t at) {
  std::string closers;
  do {
    const char letter = css[at];
    if (!closers.empty() && letter == closers.back()) {
      closers.pop_back();
      ++at;
    } else if (letter == '"' || letter == '\'') {
      for (++at; at < css.size() && css[at] != letter; ++at) {
        if (css[at] == '\\') ++at;
      }
      ++at;
    } else if (letter == '(' || letter == '[' || letter == '{') {
      closers += letter == '(' ? ')' : letter == '[' ? ']' : '}';
      ++at;
    } else {
      at += letter == '\\' ? 2 : 1;
    }
  } while (!closers.empty() && at < css.size());
  return std::min(at, css.size());
}

// Up to the first of the stops that lies outside strings and brackets.
std::size_t find_outside(std::string_view css, std::size_t at, std::string_view stops) {
  while (at < css.size() && stops.find(css[at]) == stops.npos) {
    const char letter = css[at];
    if (letter == '"' || letter == '\'' || letter == '(' || letter == '[') {
      at = past_closing(css, at);
    } else {
      at += letter == '\\' ? 2 : 1;
    }
  }
  return std::min(at, css.size());
}

bool is_name_letter(char letter) {
  return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
         (letter >= '0' && letter <= '9') || letter == '-' || letter == '_' ||
         static_cast<unsigned char>(letter) >= 0x80;
}

std::string_view name_at(std::string_view css, std::size_t at) {
  std::size_t end = at;
  while (end < css.size() && is_name_letter(css[end])) ++end;
  return css.substr(at, end - at);
}

// What one selector asks of an element, and how far matching it may look around the element.
struct Shape {
  // Of its last compound, outside any function: what narrows the elements that it can match.
  std::string tag;
  std::vector<std::string> classes, ids;
  bool unsure = false;  // a namespace or an escape
  bool generates = false;
  int ancestors = 0, siblings = 0;
};

void read_selector(std::string_view selector, Shape& shape) {
  bool gap = false, compound_begun = false;
  const auto begin_compound = [&] {
    shape.tag.clear();
    shape.classes.clear();
    shape.ids.clear();
    compound_begun = false;
  };
  for (std::size_t at = 0; at < selector.size();) {
    const char letter = selector[at];
    if (is_space(letter)) {
      gap = true;
      ++at;
      continue;
    }
    if (letter == '>' || letter == '+' || letter == '~') {
      if (letter != '>') ++shape.siblings;
      begin_compound();
      gap = false;
      ++at;
      continue;
    }
    if (gap && compound_begun) {
      ++shape.ancestors;
      begin_compound();
    }
    gap = false;
    compound_begun = true;
    if (letter == '.' || letter == '#') {
      const std::string_view name = name_at(selector, at + 1);
      (letter == '.' ? shape.classes : shape.ids).push_back(lower(name));
      at += 1 + name.size();
    } else if (letter == ':') {
      while (at < selector.size() && selector[at] == ':') ++at;
      const std::string pseudo = lower(name_at(selector, at));
      at += pseudo.size();
      if (pseudo == "before" || pseudo == "after") shape.generates = true;
      // Each of these counts the element's siblings.
      if (pseudo.find("child") != pseudo.npos || pseudo.find("of-type") != pseudo.npos) {
        ++shape.siblings;
      }
      if (at < selector.size() && selector[at] == '(') {
        const std::size_t end = past_closing(selector, at);
        if (!pseudo.starts_with("nth-") && pseudo != "lang") {
          // What a function holds is matched at the same element, and so may look around it too.
          Shape inner;
          read_selector(selector.substr(at + 1, end - at - 2 + (end == selector.size())), inner);
          shape.ancestors += inner.ancestors;
          shape.siblings += inner.siblings;
        }
        at = end;
      }
    } else if (letter == '[' || letter == '(' || letter == '"' || letter == '\'') {
      at = past_closing(selector, at);
    } else if (letter == '*') {
      ++at;
    } else if (is_name_letter(letter)) {
      const std::string_view name = name_at(selector, at);
      shape.tag = lower(name);
      at += name.size();
    } else {
      if (letter == '|' || letter == '\\') shape.unsure = true;
      ++at;
    }
  }
}

class SheetCount {
 public:
  // Onto what the census has counted of the markup.
  SheetCount(const Elements& elements, PageCensus& census)
      : elements_(elements),
        census_(census),
        markup_text_(1.0 * census.text_bytes),
        markup_elements_(1.0 * census.elements) {}

  // Their references, in the order in which they are found.
  std::vector<std::string> imports;

  void rules(std::string_view css) {
    for (std::size_t at = 0; at < css.size();) {
      if (is_space(css[at]) || css[at] == '}' || css[at] == ';') {
        ++at;
        continue;
      }
      const std::size_t prelude_end = find_outside(css, at, css[at] == '@' ? "{;" : "{");
      const std::string_view prelude = css.substr(at, prelude_end - at);
      if (prelude_end == css.size() || css[prelude_end] == ';') {
        if (lower(prelude.substr(0, 7)) == "@import") {
          if (std::string reference = import_reference(prelude); !reference.empty()) {
            imports.push_back(std::move(reference));
          }
        }
        at = prelude_end + 1;
        continue;
      }
      const std::size_t block_end = past_closing(css, prelude_end);
      const std::string_view block = css.substr(prelude_end, block_end - prelude_end);
      if (prelude.starts_with('@')) {
        const std::string rule = lower(name_at(prelude, 1));
        if (rule == "media" || rule == "supports" || rule == "document" || rule == "layer") {
          rules(block.substr(1));
        }
      } else {
        qualified_rule(prelude, block);
      }
      at = block_end;
    }
  }

 private:
  // As the layout reads it, which takes only the form with `url(`.
  static std::string import_reference(std::string_view prelude) {
    const std::size_t from = lower(prelude).find("url(");
    if (from == prelude.npos) return "";
    const std::size_t end = find_outside(prelude, from + 4, ")");
    std::string reference(prelude.substr(from + 4, end - from - 4));
    std::erase_if(reference,
                  [](char letter) { return is_space(letter) || letter == '"' || letter == '\''; });
    return reference;
  }

  // The bytes and pieces of the texts that a declaration block may set as generated content.
  std::pair<double, double> generated_by(std::string_view block) const {
    double bytes = 0, pieces = 0;
    for (std::size_t at = 0; at < block.size();) {
      const char letter = block[at];
      if (letter == '"' || letter == '\'') {
        const std::size_t end = past_closing(block, at);
        pieces += 1.0 + pieces_of(block.substr(at, end - at));
        at = end;
      } else if (lower(block.substr(at, 5)) == "attr(") {
        const std::size_t from = find_outside(block, at + 5, ")");
        std::string name(block.substr(at + 5, from - at - 5));
        std::erase_if(name, is_space);
        const auto found = elements_.bytes_and_pieces_of_attribute.find(lower(name));
        if (found != elements_.bytes_and_pieces_of_attribute.end()) {
          // An element gives its own value, so all of them together give each value once.
          bytes += found->second.first;
          pieces += found->second.second;
        }
        at = from;
      } else {
        ++at;
      }
    }
    return {bytes, pieces};
  }

  double matches(const Shape& shape) const {
    if (shape.unsure) return elements_.all;
    double most = elements_.all;
    if (!shape.tag.empty())
      most = std::min<double>(most, elements_.count(elements_.by_tag, shape.tag));
    for (const std::string& name : shape.classes) {
      most = std::min<double>(most, elements_.count(elements_.by_class, name));
    }
    for (const std::string& name : shape.ids) {
      most = std::min<double>(most, elements_.count(elements_.by_id, name));
    }
    return most;
  }

  void qualified_rule(std::string_view prelude, std::string_view block) {
    // However the library splits the list, it makes no more selectors than it has commas.
    census_.selectors += 1 + std::ranges::count(prelude, ',');
    const auto [generated_bytes, generated_pieces] = generated_by(block);
    for (std::size_t at = 0; at <= prelude.size();) {
      const std::size_t end = find_outside(prelude, at, ",");
      Shape shape;
      read_selector(prelude.substr(at, end - at), shape);
      at = end + 1;
      const double matched = matches(shape);
      // Every selector is tried at every element, and one that matches its last compound looks
      // among the ancestors for each further compound, and among the siblings.
      census_.matching += elements_.all + matched * std::pow(elements_.depth, shape.ancestors) *
                                              std::pow(elements_.siblings, shape.siblings);
      // Each element that a rule matches keeps a copy of its declarations, and a generated one
      // the text that they give it besides.
      text_ += matched * 1.0 * block.size() * (shape.generates ? 2 : 1);
      if (shape.generates) {
        text_ += generated_bytes;
        generated_ += matched * (1 + generated_pieces);
      }
    }
    census_.text_bytes = saturated(markup_text_ + text_);
    census_.elements = saturated(markup_elements_ + generated_);
  }

  static std::size_t saturated(double count) {
    return count >= 1e18 ? std::size_t{1} << 60 : static_cast<std::size_t>(count);
  }

  const Elements& elements_;
  PageCensus& census_;
  const double markup_text_, markup_elements_;
  double text_ = 0, generated_ = 0;
};

// The layout reads a sheet again each time that it is linked or imported, and so is it counted.
struct SheetReading {
  void text(const std::string& css, const std::string& base, int imports_deep) {
    census.sheet_bytes += css.size();
    if (bracket_depth(css) > deepest_brackets) census.nests_too_deep = true;
    if (!census.within(limits)) return;
    count.imports.clear();
    count.rules(without_comments(css));
    const std::vector<std::string> imports = std::move(count.imports);
    constexpr int deepest_imports = 4;
    if (imports_deep == deepest_imports) return;
    // Against the address of the sheet that holds them.
    for (const std::string& reference : imports) linked(resolve(reference, base), imports_deep + 1);
  }

  void linked(const std::string& address, int imports_deep) {
    if (address.empty() || !census.within(limits)) return;
    auto kept = census.sheets.find(address);
    if (kept == census.sheets.end()) {
      std::optional<Fetched> sheet = fetch(address);
      if (!sheet) return;
      kept = census.sheets.emplace(address, PageCensus::Sheet{std::move(*sheet)}).first;
    }
    ++kept->second.readings;
    // Held by the map, which keeps its entries where they are.
    const Fetched& sheet = kept->second.fetched;
    text(sheet.body, sheet.address, imports_deep);
  }

  SheetCount& count;
  PageCensus& census;
  const PageCensusLimits& limits;
  const ResolveAddress& resolve;
  const FetchSheet& fetch;
};

}  // namespace

bool PageCensus::within(const PageCensusLimits& limits) const {
  return !nests_too_deep && text_bytes <= limits.text_bytes && sheet_bytes <= limits.sheet_bytes &&
         selectors <= limits.selectors && elements <= limits.elements &&
         matching <= limits.matching;
}

std::optional<PageCensus> take_census(const std::string& markup, const std::string& own_style,
                                      int deepest, const PageCensusLimits& limits,
                                      const ResolveAddress& resolve, const FetchSheet& fetch) {
  PageCensus census;
  Elements elements;
  Walk walk(elements, census, resolve, deepest);
  GumboOptions options = kGumboDefaultOptions;
  options.max_errors = 0;
  GumboOutput* const parsed = gumbo_parse_with_options(&options, markup.data(), markup.size());
  const bool deep_enough = walk.visit(*parsed->root, deepest);
  gumbo_destroy_output(&options, parsed);
  if (!deep_enough) return std::nullopt;
  census.text_bytes = markup.size();

  SheetCount count(elements, census);
  SheetReading reading{count, census, limits, resolve, fetch};
  reading.text(own_style, "", 0);
  census.sheet_bytes = 0;
  for (const SheetSource& source : walk.sheets) {
    if (source.linked) {
      reading.linked(source.text, 0);
    } else {
      reading.text(source.text, source.base, 0);
    }
  }
  return census;
}

}  // namespace lanchuan
