#include "framework/save/save_flags.hpp"

#include "framework/runtime.hpp"
#include "framework/store/transient_store.hpp"

namespace lanchuan::GF {
namespace {

struct ErrorState {
  bool failed = false;
};

}  // namespace

bool GetQuitSave() {
  const Value store = misc();
  if (store["quit_save"].is_nothing()) store.set("quit_save", true);
  return store["quit_save"].is_true();
}

void SetQuitSave(bool wanted) {
  // The error trap comes here, and must not fail in a game that has no tables yet.
  if (has_misc()) misc().set("quit_save", wanted);
}

bool GetCanSave() { return has_misc() && misc()["can_save"].is_true(); }
void SetCanSave(bool allowed) { misc().set("can_save", allowed); }

bool errorState() { return state<ErrorState>().failed; }
void SetErrorState(bool failed) { state<ErrorState>().failed = failed; }

}  // namespace lanchuan::GF
