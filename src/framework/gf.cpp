/*
 * Loads the framework's modules by name through GF::require, with both of the save loaders under a
 * single name.
 */
#include "framework/gf.hpp"

#include "framework/log/log.hpp"
#include "framework/save/auto_save.hpp"
#include "framework/save/slots.hpp"

namespace lanchuan {

void load_gf() {
  GF::require("gfsave", [] {
    load_gfsave();
    load_slot_saves();
  });
  GF::require("gfcall", load_gfcall);
  GF::require("gflog", load_gflog);
  GF::require("gfaction", load_gfaction);
}

}  // namespace lanchuan
