// The transient store: values of the current game that belong to no table. It is the record of
// the one row of `o_misc`, so a new game empties it and a save carries it.
#pragma once

#include "framework/store/data_module.hpp"
#include "framework/store/records.hpp"

namespace lanchuan::GF {

// Fetch it at every use: a new game or a load replaces the record.
inline Value misc() { return QueryIndex("o_misc", 1); }

// False until the game has registered its tables.
inline bool has_misc() { return has_data_module("o_misc"); }

}  // namespace lanchuan::GF
