/*
 * Reads a benefit's figures by building the field name from the attribute, and lists a page's
 * items by counting through their ids. A missing figure reads as 0.
 */
#include "script/01_data/views/item.hpp"

namespace lanchuan {

double Item::Benefit::amount(属性 attribute) const {
  return get_or(std::string("加").append(name_of(attribute)), 0.0);
}

double Item::Benefit::fraction(属性 attribute) const {
  return get_or(std::string("加").append(name_of(attribute)).append("%"), 0.0);
}

std::vector<Item> items_of_page(物品页 page) {
  // Ids count from 1 across all pages: a page of value 2 gives 32 here, and its slots are 33 to
  // 48.
  const auto before = static_cast<std::uint32_t>(page) * items_per_page;
  std::vector<Item> items;
  for (std::uint32_t slot = 1; slot <= items_per_page; ++slot) {
    items.push_back(GF::QueryName(make_object_id(0x1006, before + slot)).as<Item>());
  }
  return items;
}

}  // namespace lanchuan
