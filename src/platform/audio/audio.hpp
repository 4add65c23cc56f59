// Music and sound effects by identifier, on numbered channels that each play one sound at a time.
#pragma once

#include <map>

#include "platform/audio/audio_output.hpp"

namespace lanchuan {

class Engine;

class Audio {
 public:
  explicit Audio(Engine& engine) : engine_(engine) {}

  // Replaces the sound on that channel. One that is missing or broken is logged once, a missing one
  // even in a silent game, and leaves the channel as it is.
  void play(ResourceId id, int channel, bool loop);
  void stop(int channel, double fade_ms);
  void set_paused(bool paused);

 private:
  Engine& engine_;
  // Nothing for those found to be of no use.
  std::map<ResourceId, std::optional<Sound>> sounds_;
};

}  // namespace lanchuan
