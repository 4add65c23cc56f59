/*
 * Runs the same fit for each direction that is switched on: start from the minimum, grow to the
 * farthest visible child, then add the extra.
 */
#include "ui/components/c_perfectsize.hpp"

#include <algorithm>

#include "ui/node_services.hpp"

namespace lanchuan {

void c_perfectsize::write(const Props& props, Unset) {
  height = props.height.value_or(height);
  expheight = props.expheight.value_or(expheight);
  if (props.minheight) minheight = props.minheight;
  width = props.width.value_or(width);
  expwidth = props.expwidth.value_or(expwidth);
  if (props.minwidth) minwidth = props.minwidth;
}

void c_perfectsize::boundUpdated() {
  Node& fitted = node();
  const auto fit = [&](Property size, std::optional<double> least, double extra, auto reach_of) {
    // A missing or negative minimum counts as 0, so without visible children the size is just the
    // extra.
    double reach = std::max(0.0, least.value_or(0));
    for (const NodeRef& child : fitted.children()) {
      if (child->visible()) reach = std::max(reach, reach_of(*child));
    }
    GF::SetObjAttr(fitted, size, reach + extra);
  };
  if (height) {
    // `y` is negative below the top, so subtracting it adds the distance: 30 high at -40 reaches
    // 70, and an expheight of 10 makes 80.
    fit(Property::height, minheight, expheight,
        [](const Node& child) { return GF::GetObjRealHeight(child) - child.y(); });
  }
  if (width) {
    fit(Property::width, minwidth, expwidth,
        [](const Node& child) { return GF::GetObjRealWidth(child) + child.x(); });
  }
}

}  // namespace lanchuan
