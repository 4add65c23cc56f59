// `new_meta`, the behaviour of per-game records.
//
// A field that the record does not hold is read from the static row of its `root`. One that the
// schema marks `needcopy` is first copied into the record, so changes inside it stay in this game.
//
// Writing nothing means two things. A field that the record holds is dropped, so the row's value
// shows again; one that it does not hold is marked in `delete_key`, which hides the row's value.
#pragma once

#include "platform/value/table.hpp"

namespace lanchuan::GF {

const std::shared_ptr<Behaviour>& new_meta();

}  // namespace lanchuan::GF
