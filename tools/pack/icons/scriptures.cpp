// Thread-bound books, told apart by their covers and by two characters on the title slip.
#include "script/01_data/items/scriptures.hpp"

#include "icons/icons.hpp"
#include "kit/lettering.hpp"
#include "parts/ruled.hpp"

namespace lanchuan::pack {
namespace {

using namespace paint;

struct Book {
  std::string_view title;
  Rgb cover;
};

// clang-format off
// In the order of their rows.
constexpr Book books[] = {
    {"吐纳", pale(umber, 0.3)},        {"华山", pale(indigo, 0.2)},
    {"紫霞", mix(rouge, indigo, 0.5)}, {"武当", azurite},
    {"含沙", sap_green},               {"凌波", pale(malachite, 0.2)},
    {"药王", deep(malachite, 0.35)},   {"梯云", pale(azurite, 0.45)},
    {"九阳", cinnabar},                {"葵花", rouge},
    {"九阴", deep(indigo, 0.65)},      {"公公", mix(cinnabar, umber, 0.6)},
    {"北冥", indigo},                  {"乾坤", ochre},
    {"六脉", grey_ink},                {"易筋", gamboge},
};
// clang-format on
static_assert(std::size(books) == std::size(scripture_rows));

// Painted back to front: pages, cover, stitching, slip and title, so each part covers what lies
// under it.
void book(Canvas& c, const Book& book) {
  // The pages reach 2 past the cover on the right, 13 against 11, and 1.5 below it, 15 against
  // 13.5, so only that edge stays in sight.
  block(c, box({-10, -13}, {13, 15}), white, 0.5);
  block(c, box({-12.5, -15}, {11, 13.5}), book.cover, 0.7);
  line(c, {{8, -15}, {8, 13.5}}, 0.5, silk);
  for (const double y : {-10.5, -4.0, 2.5, 9.0}) line(c, {{8, y}, {11, y}}, 0.5, silk);
  c.fill(box({-10, -12.8}, {3, 11}), mix(white, paper, 0.4));
  // The slip runs from -10 to 3 across, so the title is centred on -3.5.
  write(c, book.title, {-3.5, -1}, {.size = 11, .vertical = true});
}

}  // namespace

void add_scripture_icons(Catalogue& catalogue) {
  for (std::size_t i = 0; i < std::size(books); ++i) {
    // Row and book are matched by position alone: the static_assert compares the counts, not the
    // order. The index is captured by value, so the painter does not depend on the loop variable.
    add_icon(catalogue, icon::numbered(scripture_rows[i].图标), pale(ochre, 0.6),
             [i](Canvas& c) { book(c, books[i]); });
  }
}

}  // namespace lanchuan::pack
