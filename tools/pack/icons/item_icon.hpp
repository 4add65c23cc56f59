// Ties a motif to an item, whose row says which icon it shows.
#pragma once

#include <algorithm>
#include <span>

#include "icons/icons.hpp"
#include "script/01_data/items/belongings.hpp"

namespace lanchuan::pack {

struct ItemIcon {
  ItemId item;
  void (*motif)(Canvas&);
};

inline void add_item_icons(Catalogue& catalogue, std::span<const ItemRow> rows, Rgb ground,
                           std::span<const ItemIcon> icons) {
  for (const auto& [item, motif] : icons) {
    add_icon(catalogue, icon::numbered(std::ranges::find(rows, item, &ItemRow::id)->图标), ground,
             motif);
  }
}

}  // namespace lanchuan::pack
