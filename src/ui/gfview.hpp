// The UI toolkit as a module of the framework.
#pragma once

namespace lanchuan {

// Registers the prefabs.
void load_gfview();

}  // namespace lanchuan
