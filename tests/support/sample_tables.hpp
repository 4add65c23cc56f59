// Small data tables for exercising the record store, in place of the game's own.
#pragma once

#include "framework/store/object_id.hpp"

namespace lanchuan::sample {

// Holds `主角` (needcopy; her `武器` refers to the sword), `对手` (shared; likewise) and `回合`.
inline constexpr ObjectId game{0x10050001};
// The two rows of `o_item`; the herb is listed first.
inline constexpr ObjectId sword{0x10060001};
inline constexpr ObjectId herb{0x10060002};
// The row of a static table.
inline constexpr ObjectId model{0x10030001};

void add_tables();

}  // namespace lanchuan::sample
