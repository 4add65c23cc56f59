/*
 * Passes sounds to the host's output, if there is one, and remembers by identifier which proved
 * unusable, so that those are skipped from then on.
 */
#include "platform/audio/audio.hpp"

#include "platform/engine.hpp"
#include "platform/resource/resource_files.hpp"

namespace lanchuan {

void Audio::play(ResourceId id, int channel, bool loop) {
  const auto [entry, is_new] = sounds_.try_emplace(id);
  std::optional<Sound>& sound = entry->second;
  if (is_new) {
    sound = {id, resource_file(engine_, id)};
  } else if (!sound) {
    return;
  }
  std::error_code counts_as_missing;
  // The disk is asked only at the first request, and an error in asking counts as a missing file.
  const bool found = !is_new || std::filesystem::is_regular_file(sound->file, counts_as_missing);
  AudioOutput* output = engine_.host().audio;
  if (!found || (output && !output->play(*sound, channel, loop))) {
    sound.reset();
    report_resource(engine_, "sound", id);
  }
}

void Audio::stop(int channel, double fade_ms) {
  if (AudioOutput* output = engine_.host().audio) output->stop(channel, fade_ms);
}

void Audio::set_paused(bool paused) {
  if (AudioOutput* output = engine_.host().audio) output->set_paused(paused);
}

}  // namespace lanchuan
