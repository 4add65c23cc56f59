// A stereo recording into which sounds are mixed, and its way to an MP3 file. Times are seconds.
#pragma once

#include <string>
#include <vector>

namespace lanchuan::pack {

inline constexpr int sample_rate = 44100;

using Samples = std::vector<float>;

inline std::size_t samples_in(double seconds) {
  return static_cast<std::size_t>(seconds * sample_rate);
}

class Track {
 public:
  // `pan` runs from -1, the left, to 1.
  void add(double at, const Samples& sound, double gain = 1, double pan = 0);

  // Adds a room whose echoes die in about that time, and grows by it.
  void reverberate(double decay, double share);

  // Cuts it to that length. What rings on beyond is mixed into the start, so that it loops.
  void fold(double length);
  // Cuts or pads it to that length and lets it die away.
  void end_at(double length, double fade);
  // Ends it where it has become inaudible.
  void trim();

  // Brings its loudest fifth of a second to that level, as far as its peaks allow.
  void level(double root_mean_square);

  std::string to_mp3() const;

 private:
  Samples left_, right_;
};

}  // namespace lanchuan::pack
