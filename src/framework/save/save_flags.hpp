// Whether the game may be saved. The two flags live in the transient store, so they are reset by a
// new game and restored by a load; the error state lasts for the run.
#pragma once

namespace lanchuan::GF {

// Whether a save on quitting is wanted; true until it is cleared.
bool GetQuitSave();
void SetQuitSave(bool wanted);

// Whether the automatic save may run; false until it is set.
bool GetCanSave();
void SetCanSave(bool allowed);

// Whether a coroutine has ended in an error.
bool errorState();
void SetErrorState(bool failed);

}  // namespace lanchuan::GF
