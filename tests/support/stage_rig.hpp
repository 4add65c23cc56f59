// The framework and the engine without the game, for tests that bring nodes of their own.
#pragma once

#include "framework/engine_access.hpp"
#include "support/framework_rig.hpp"
#include "support/gestures.hpp"

namespace lanchuan {

class StageRig : public FrameworkRig {
 public:
  // Its resource folder starts empty.
  StageRig();

  // Adds a node with those edges to the parent, by default the stage.
  NodeRef add(NodeKind kind, Edges edges, const NodeRef& parent = nullptr);

  // Lets that much game time pass and runs one frame of the engine, and with it of the scripts.
  void frame(double milliseconds = 10);

  Engine& engine = GF::engine();
  // What a player does, each with the frames that it takes: `rig.player.click("关闭")`.
  Gestures player{engine, [this] { frame(); }};
};

}  // namespace lanchuan
