/*
 * Plays and stops sounds by channel number: music loops on music_channel, and effects take the
 * channels from 1 to 10 in turn. The track asked for last and the last effect channel are kept in
 * misc(), so the programs and the handlers share them.
 */
#include "script/04_program/p_common/sound.hpp"

#include "framework/engine_access.hpp"
#include "platform/audio/audio.hpp"
#include "script/01_data/views/misc.hpp"

namespace lanchuan {
namespace {

constexpr int first_effect_channel = 1, last_effect_channel = 10;

void play_music(std::optional<ResourceId> music) {
  // When a call runs both program and handler, the second finds the track already recorded and
  // does not start it again. No music at all only clears the record, and what is playing goes on.
  if (misc().当前背景音乐() == music) return;
  misc().set_当前背景音乐(music);
  if (music) GF::engine().audio().play(*music, music_channel, true);
}

// Takes the channel even if there is nothing to play on it.
void play_on_next_channel(std::optional<ResourceId> effect) {
  const int last = misc().当前音效通道();
  // After channel 3 comes 4, and after 10 comes 1 again.
  const int channel = last < last_effect_channel ? last + 1 : first_effect_channel;
  misc().set_当前音效通道(channel);
  if (effect) GF::engine().audio().play(*effect, channel, false);
}

// Unlike the handler, leaves the channel count alone when there is no effect.
void play_effect(std::optional<ResourceId> effect) {
  if (effect) play_on_next_channel(effect);
}

// Copies its arguments into the closure, which outlives this call. Both ends are included.
auto stopping(int first, int last, double fade_ms = 0) {
  return [=] {
    for (int channel = first; channel <= last; ++channel)
      GF::engine().audio().stop(channel, fade_ms);
  };
}

}  // namespace

void load_sound() {
  GF::define(通用_播放音乐, play_music);
  GF::define_handler(通用_播放音乐, play_music);
  GF::define(通用_播放音效, play_effect);
  GF::define_handler(通用_播放音效, play_on_next_channel);
  GF::define(通用_停止音乐, stopping(music_channel, music_channel));
  GF::define_handler(通用_停止音乐, stopping(music_channel, music_channel, 1000));
  GF::define(通用_停止音效, stopping(first_effect_channel, last_effect_channel));
  GF::define_handler(通用_停止音效, stopping(first_effect_channel, last_effect_channel));
  // One range reaches everything because music_channel is numbered below the effect channels.
  GF::define(通用_停止所有声音, stopping(music_channel, last_effect_channel));
  GF::define_handler(通用_停止所有声音, stopping(music_channel, last_effect_channel));
}

}  // namespace lanchuan
