/*
 * Each frame advances the host's clock first and then runs the engine, whose callback is GF::main,
 * so the scripts of that frame see the new time.
 */
#include "support/stage_rig.hpp"

namespace lanchuan {

StageRig::StageRig() {
  host.resource_folder = host.files.path("res");
  engine.set_screen_size({640, 480});
  engine.set_frame_callback(GF::main);
}

NodeRef StageRig::add(NodeKind kind, Edges edges, const NodeRef& parent) {
  const NodeRef node = GF::make_node(kind);
  (parent ? parent : engine.stage())->add_child(node);
  node->set_edges(edges);
  return node;
}

void StageRig::frame(double milliseconds) {
  host.clock.advance(milliseconds);
  engine.run_frame();
}

}  // namespace lanchuan
