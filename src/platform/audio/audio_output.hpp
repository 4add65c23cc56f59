// Where a game's sounds go: a sound device, or a test's record of them.
#pragma once

#include <filesystem>

#include "platform/resource/resource_id.hpp"

namespace lanchuan {

// What plays here may be long. Any other number is a channel for short sounds.
inline constexpr int music_channel = 0;

struct Sound {
  ResourceId id;
  std::filesystem::path file;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Replaces the sound on that channel. False if the file cannot be played.
  virtual bool play(const Sound& sound, int channel, bool loop) = 0;
  // Does nothing to a silent channel.
  virtual void stop(int channel, double fade_ms) = 0;
  // Holds every channel where it is, or lets them all go on from there.
  virtual void set_paused(bool paused) = 0;
};

}  // namespace lanchuan
