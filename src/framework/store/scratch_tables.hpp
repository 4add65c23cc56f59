// A pool of tables for work that is over within a call.
#pragma once

#include "platform/value/table.hpp"

namespace lanchuan::GF {

// An empty table without a behaviour: the one released last, or a new one.
TableRef NewTab();
// The caller must not use the table afterwards.
void ReleaseTab(TableRef table);

}  // namespace lanchuan::GF
