// Resource files made on the spot in a test's resource folder, and sounds that are only noted down.
#pragma once

#include "platform/audio/audio_output.hpp"
#include "platform/host/host.hpp"
#include "platform/resource/frame_list.hpp"

namespace lanchuan {

// Those that the build has painted.
std::filesystem::path built_resources();

// `width` and `height` are the bitmap's own pixels.
Bitmap solid_bitmap(int width, int height, Color color = no_tint, std::uint8_t alpha = 255);

// Any bytes as the resource's file: a frame list's text, a stand-in for a sound, a broken picture.
void write_resource(const Host& host, ResourceId id, std::string_view bytes);
void write_picture(const Host& host, ResourceId id, const Bitmap& bitmap);
// Of one colour, and of that size in logical pixels.
void write_picture(const Host& host, ResourceId id, Size size, Color color = no_tint);
void write_frames(const Host& host, ResourceId id, const FrameList& list);

// Hears only sounds whose files exist.
class RecordingAudio final : public AudioOutput {
 public:
  struct Played {
    ResourceId id;
    int channel;
    bool loop;
    friend bool operator==(const Played&, const Played&) = default;
  };
  struct Stopped {
    int channel;
    double fade_ms;
    friend bool operator==(const Stopped&, const Stopped&) = default;
  };

  bool play(const Sound& sound, int channel, bool loop) override {
    played.push_back({sound.id, channel, loop});
    return true;
  }
  void stop(int channel, double fade_ms) override { stopped.push_back({channel, fade_ms}); }
  void set_paused(bool now) override { pauses.push_back(now); }

  std::vector<Played> played;
  std::vector<Stopped> stopped;
  // Each pause as true, each resumption as false.
  std::vector<bool> pauses;
};

}  // namespace lanchuan
