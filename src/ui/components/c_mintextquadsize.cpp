/*
 * Measures the text anew on every update and writes one property of the label, either its width or
 * its height.
 */
#include "ui/components/c_mintextquadsize.hpp"

#include <algorithm>

#include "platform/text/node_text.hpp"
#include "ui/node_services.hpp"

namespace lanchuan {

void c_mintextquadsize::write(const Props& props, Unset) {
  minWidth = props.minWidth.value_or(minWidth);
  autowidth = props.autowidth.value_or(autowidth);
}

void c_mintextquadsize::update() {
  Node& label = node();
  const NodeText& text = label.typesetting();
  // `minWidth` plays no part in this case.
  if (autowidth) return GF::SetObjAttr(label, Property::width, text.width_on_one_line());
  const double height = text.height_wrapped_at(GF::GetObjRealWidth(label));
  // A wrapped text 18 high with a `minWidth` of 24 gives a height of 24.
  GF::SetObjAttr(label, Property::height, std::max(height, minWidth));
}

}  // namespace lanchuan
