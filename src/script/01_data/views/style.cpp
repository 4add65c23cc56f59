/*
 * Holds what the header of the styles cannot: 需物品() needs the whole of `Item`, whose own header
 * includes that of `Style`. The rest builds field names and ids.
 */
#include "script/01_data/views/style.hpp"

#include "script/01_data/views/item.hpp"

namespace lanchuan {

// Nothing means that the level has no such field, which a caller can tell from a gain of 0.
std::optional<double> Style::Rise::gain(属性 attribute) const {
  return get<std::optional<double>>(std::string("加").append(name_of(attribute)));
}

std::optional<Item> Style::需物品() const { return get<std::optional<Item>>("需物品"); }

std::vector<Style> styles_of_tab(std::int64_t tab) {
  // The tabs follow the two basic attacks.
  const std::int64_t before = 2 + (tab - 1) * styles_per_tab;
  // Tab 1 has 2 before it and takes ids 3 to 8; tab 5 has 26 before it and takes 27 to 32.
  std::vector<Style> styles;
  for (int slot = 1; slot <= styles_per_tab; ++slot) {
    const ObjectId id = make_object_id(0x1004, static_cast<std::uint32_t>(before + slot));
    styles.push_back(GF::QueryName(id).as<Style>());
  }
  return styles;
}

}  // namespace lanchuan
