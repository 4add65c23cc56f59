// Snapshots: a game's records, as a save carries them. A snapshot is a list of two maps by table
// name: the per-game records by identifier, and the lists of extra instances.
#pragma once

#include <string_view>

#include "platform/value/persist.hpp"

namespace lanchuan::GF {

// Holds the live maps, not copies: persist it before the game goes on.
Value save_ofile();
// One table's map of records, or nothing if it has none.
Value save_ofile(std::string_view table);

// Whether the value has a snapshot's shape, names only this game's tables, and holds each record
// under its own `name`, reading through to a row of its table (or listed as an extra instance) and
// holding none of the row's shared tables. Changes nothing.
bool is_usable_snapshot(const Value& snapshot);

// Makes the snapshot the game's records. One that is not usable changes nothing and gives false.
[[nodiscard]] bool load_ofile(const Value& snapshot);

// The two behaviours that a snapshot refers to, for writing and for reading it.
Permanents snapshot_permanents();

}  // namespace lanchuan::GF
