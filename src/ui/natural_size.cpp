/*
 * Finds the unstretched size of a picture or frame list, and applies it to a node one side at a
 * time.
 */
#include "ui/natural_size.hpp"

#include "platform/engine.hpp"
#include "platform/node/frame_player.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {

std::optional<Size> natural_size(Engine& engine, ResourceId id) {
  if (extension_of(id) == ".png") return engine.images().size_of(id);
  if (!is_frame_list(id)) return std::nullopt;
  // A frame list is measured by loading it into a temporary node, which is never given a parent
  // here.
  const NodeRef probe = Node::make(engine, NodeKind::image);
  probe->set_img(id);
  return probe->frame_player()->frame_size();
}

void take_natural_size(Node& node, ResourceId id) {
  const Size size = natural_size(node.engine(), id).value_or(Size());
  if (size.width > 0) node.set_width(size.width);
  if (size.height > 0) node.set_height(size.height);
}

}  // namespace lanchuan
