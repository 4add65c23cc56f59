// The line that all rock and earth is drawn with.
#pragma once

#include "kit/canvas.hpp"

namespace lanchuan::pack {

// The smooth line, broken into the shoulders and ledges of rock.
Path weathered(Canvas& c, const Path& through, double by, double wavelength);

// The line drawn in several breaths, each as strong as the place where it lies allows.
void contour(
    Canvas& c, const Path& line, const Brush& brush,
    const std::function<double(Vec)>& strength = [](Vec) { return 1.0; });

}  // namespace lanchuan::pack
