// The UI toolkit as a module of the framework.
#pragma once

namespace lanchuan {

// Registers the prefabs, and enters the screens into the framework's own save.
void load_gfview();

}  // namespace lanchuan
