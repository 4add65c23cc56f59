// Playing a skeleton's animations, and starting actions at their events and their ends.
#pragma once

#include "platform/node/node.hpp"

namespace lanchuan::GF {

// Starts the action once: when that animation reports the event, or else when it ends, and then
// with the animation's name as its argument. An event holds one binding. Other nodes are ignored.
void RegAnimCB(Node& node, std::string_view event, std::string_view animation,
               std::string_view action);

// Starts `time` milliseconds into the animation. 1 if it plays; 0 if not, as on any other node.
int PlayAnim(Node& node, std::string_view animation, bool loop, double time = 0);

}  // namespace lanchuan::GF
