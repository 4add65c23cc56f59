// Music and sound effects. Each operation is both a program and a handler, and each of the two does
// the work: so a call plays an effect on two channels at once, and `.notify` on one.
#pragma once

#include "framework/calls/program.hpp"
#include "script/01_data/resources/sounds.hpp"

namespace lanchuan {

// Loops it, unless it is the music asked for last: even if that has been stopped since.
DECLARE_PROGRAM(通用_播放音乐, void(std::optional<ResourceId>), "audio_音乐");
DECLARE_PROGRAM(通用_播放音效, void(std::optional<ResourceId>), "audio_音效");

DECLARE_PROGRAM(通用_停止音乐, void());
DECLARE_PROGRAM(通用_停止音效, void());
DECLARE_PROGRAM(通用_停止所有声音, void());

// The programs and their handlers.
void load_sound();

}  // namespace lanchuan
