// The human opponents: how each looks, waits, strikes and loses.
#pragma once

#include <span>

#include "fighters/look.hpp"
#include "fighters/techniques.hpp"
#include "script/01_data/model_ids.hpp"

namespace lanchuan::pack::puppet {

struct Deed {
  Form form;
  std::optional<Prop> holding;  // unset for the usual weapon
};

struct Opponent {
  ModelId model;
  Look look;
  Pose guard;
  Deed attack, ultimate;
  Form defeat = Form::kneel;
};

std::span<const Opponent> opponents();

}  // namespace lanchuan::pack::puppet
