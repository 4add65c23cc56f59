#include "platform/audio/mixer_output.hpp"

#include <algorithm>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/limiter.hpp"

namespace lanchuan {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_length = 1024;  // 23 ms

// Most effects play on two channels at once. One such effect over music stays below full scale;
// the mix is made in floating point, so that the limiter can catch whatever is piled on top.
constexpr int channel_volume = MIX_MAX_VOLUME * 5 / 16;

constexpr double longest_fade_ms = 60'000;

struct Free {
  void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
  void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

void limit(void* limiter, Uint8* bytes, int length) {
  static_cast<Limiter*>(limiter)->process(
      {reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float)});
}

class MixerOutput final : public AudioOutput {
 public:
  MixerOutput() { Mix_SetPostMix(limit, &limiter_); }
  MixerOutput(const MixerOutput&) = delete;

  ~MixerOutput() override {
    Mix_SetPostMix(nullptr, nullptr);
    Mix_HaltMusic();
    music_.reset();
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool play(const Sound& sound, int channel, bool loop) override {
    const int repeats = loop ? -1 : 0;
    return channel == music_channel ? stream(sound, repeats) : mix(sound, channel, repeats);
  }

  void stop(int channel, double fade_ms) override {
    const int fade = fade_ms > 0 ? static_cast<int>(std::min(fade_ms, longest_fade_ms)) : 0;
    if (channel == music_channel) {
      fade > 0 ? Mix_FadeOutMusic(fade) : Mix_HaltMusic();
    } else if (const auto slot = slots_.find(channel); slot != slots_.end()) {
      fade > 0 ? Mix_FadeOutChannel(slot->second, fade) : Mix_HaltChannel(slot->second);
    }
  }

  void set_paused(bool paused) override {
    if (paused) {
      Mix_PauseMusic();
      Mix_Pause(-1);
    } else {
      Mix_ResumeMusic();
      Mix_Resume(-1);
    }
  }

 private:
  bool stream(const Sound& sound, int repeats) {
    SDL_RWops* file = SDL_RWFromFile(sound.file.c_str(), "rb");
    std::unique_ptr<Mix_Music, Free> music(file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr);
    if (!music) return false;
    // Freeing or replacing music that is fading out would wait for the end of the fade.
    Mix_HaltMusic();
    music_ = std::move(music);
    Mix_VolumeMusic(channel_volume);
    return Mix_PlayMusic(music_.get(), repeats) == 0;
  }

  bool mix(const Sound& sound, int channel, int repeats) {
    auto& chunk = chunks_[sound.file];
    if (!chunk) chunk.reset(Mix_LoadWAV(sound.file.c_str()));
    if (!chunk) return false;
    const int slot = slot_of(channel);
    // A fade that is cut short leaves the slot's volume where it stood.
    Mix_HaltChannel(slot);
    Mix_Volume(slot, channel_volume);
    return Mix_PlayChannel(slot, chunk.get(), repeats) == slot;
  }

  // The mixer numbers its own channels from 0 without gaps.
  int slot_of(int channel) {
    const int slot = slots_.try_emplace(channel, static_cast<int>(slots_.size())).first->second;
    if (slot >= Mix_AllocateChannels(-1)) Mix_AllocateChannels(slot + 1);
    return slot;
  }

  Limiter limiter_;  // used by the device's thread alone
  std::unique_ptr<Mix_Music, Free> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, Free>> chunks_;
  std::map<int, int> slots_;
};

}  // namespace

std::unique_ptr<AudioOutput> open_mixer_output() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (Mix_OpenAudioDevice(sample_rate, AUDIO_F32SYS, 2, buffer_length, nullptr, 0) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // Loads the decoder now, and not in the frame of the first sound.
  Mix_Init(MIX_INIT_MP3);
  return std::make_unique<MixerOutput>();
}

}  // namespace lanchuan
