// What laying a page out will cost, counted from its markup and style sheets before the layout
// library is given them. The library cannot be broken off while it builds a page's elements,
// parses its style sheets and matches their selectors, and it copies every declaration into each
// element that a rule matches, so a page is weighed first and given up whole if it is too heavy.
// Every count errs on the high side.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/web/fetcher.hpp"

namespace lanchuan {

struct PageCensusLimits {
  // Of the page's own text, and of what its style sheets copy into its elements: generated content
  // above all.
  std::size_t text_bytes = std::size_t{4} << 20;
  // The style sheets that the page holds and links to, together.
  std::size_t sheet_bytes = std::size_t{256} << 10;
  std::size_t selectors = 4096;
  // Each tag, each word and space of its text and each box that generated content makes.
  std::size_t elements = 100'000;
  // Tries of a selector at an element, where one that looks among the element's ancestors or
  // siblings counts once for each that it may have to look at.
  double matching = 4e6;
};

struct PageCensus {
  struct Sheet {
    Fetched fetched;
    // As often as it was counted: a sheet that imports itself would be read without end.
    int readings = 0;
  };

  std::size_t text_bytes = 0, sheet_bytes = 0, selectors = 0, elements = 0;
  double matching = 0;
  // Brackets in a sheet or a style attribute, which the layout's parser recurses into.
  bool nests_too_deep = false;
  // The sheets that the page links to and imports, by the address the layout asks for them by.
  std::map<std::string, Sheet> sheets;

  bool within(const PageCensusLimits& limits) const;
};

using ResolveAddress =
    std::function<std::string(const std::string& reference, const std::string& base)>;
using FetchSheet = std::function<std::optional<Fetched>(const std::string& address)>;

// `own_style` is the style that every page has, counted but not bounded in bytes. `resolve` gives
// the address that a reference means against a base, or against the page's own base where that
// is empty, which a <base> element changes. Nothing for markup that nests deeper than `deepest`
// elements, which the layout's recursion would not survive. Sheets are fetched only while the
// count so far is within the limits.
std::optional<PageCensus> take_census(const std::string& markup, const std::string& own_style,
                                      int deepest, const PageCensusLimits& limits,
                                      const ResolveAddress& resolve, const FetchSheet& fetch);

}  // namespace lanchuan
