// The machine's sound device. Music is streamed from its file; short sounds are decoded once.
#pragma once

#include <memory>

#include "platform/audio/audio_output.hpp"

namespace lanchuan {

// Null where there is no device, and the game then runs silent. Only one may be open at a time.
std::unique_ptr<AudioOutput> open_mixer_output();

}  // namespace lanchuan
