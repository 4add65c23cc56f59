// The real mixer, on a device that writes what it is given into a file.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <gtest/gtest.h>

#include "platform/audio/mixer_output.hpp"
#include "support/test_host.hpp"

namespace lanchuan {
namespace {

// A short WAV file that stays at full scale, so that the output's level counts what is sounding.
std::string steady_sound() {
  // Builds the header by hand. Each word is written lowest byte first, as WAV wants it, whatever
  // the byte order of the host.
  std::string bytes;
  const auto put = [&](std::initializer_list<std::uint32_t> words) {
    for (const std::uint32_t word : words) {
      for (const int shift : {0, 8, 16, 24}) bytes += static_cast<char>(word >> shift);
    }
  };
  constexpr std::uint32_t length = 300;
  bytes += "RIFF";
  // The RIFF size counts what follows it: 8 bytes of tags, 20 of format, 8 of data header and 1200
  // of samples, 1236 in all.
  put({36 + 4 * length});
  bytes += "WAVEfmt ";
  put({16, 0x0002'0001, 44100, 4 * 44100, 0x0010'0004});  // 16-bit stereo
  bytes += "data";
  put({4 * length});
  for (std::uint32_t index = 0; index < length; ++index) put({0x7fff'7fff});
  return bytes;
}

// SDL reads these variables when the audio is opened, so a test opens the output itself, once the
// constructor has run.
struct Mixer : testing::Test {
  Mixer() {
    EXPECT_TRUE(host.files.write("sound", steady_sound()));
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", host.files.path("heard").c_str(), 1);
  }
  ~Mixer() override { unsetenv("SDL_AUDIODRIVER"); }

  std::vector<float> heard() const {
    const std::string bytes = host.files.read("heard").value_or("");
    std::vector<float> samples(bytes.size() / sizeof(float));
    // The division drops a trailing part of a sample, and an empty vector is skipped because its
    // data may be null.
    if (!samples.empty()) std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
    return samples;
  }

  // Waits until the output holds that level without a gap, for several rounds of the sound.
  bool settles_at(double level) const {
    // Polls for about five seconds. Just the newest 4000 samples count, so earlier levels and
    // fades do not matter.
    for (int attempt = 0; attempt < 500; ++attempt) {
      const std::vector<float> samples = heard();
      const auto is_near = [&](float sample) { return std::abs(sample - level) < 0.005; };
      if (samples.size() > 4000 && std::all_of(samples.end() - 4000, samples.end(), is_near)) {
        return true;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  // host stands before sound, which asks it for a path while the members are being built.
  TestHost host;
  Sound sound{{}, host.files.path("sound")};
};

TEST_F(Mixer, LoopsReplacesFadesAndNeverClips) {
  // One sound is heard at 0.3125. Channel 100 is played twice but counts once, as the second play
  // replaces the first: 0.625 in all.
  constexpr double one = 5.0 / 16;
  const auto output = open_mixer_output();
  ASSERT_TRUE(output);
  for (const int channel : {0, 100, 100}) EXPECT_TRUE(output->play(sound, channel, true));
  EXPECT_TRUE(settles_at(2 * one));

  // Were the replaced sound to go on fading for its 50'000, channel 100 would be louder than one
  // sound in the later check.
  for (const int channel : {0, 100}) {
    output->stop(channel, 50'000);
    output->play(sound, channel, true);
  }
  // Channels 0 to 10 and 100 now add up to 12 * 0.3125 = 3.75, which the output has to hold down
  // to 0.95.
  for (int channel = 1; channel <= 10; ++channel) output->play(sound, channel, true);
  EXPECT_TRUE(settles_at(0.95));

  // Odd channels stop at once and even ones fade; 11 has nothing to stop. Channel 100 alone is
  // left.
  for (int channel = 0; channel <= 11; ++channel) output->stop(channel, channel % 2 ? 0 : 50);
  EXPECT_TRUE(settles_at(one));
  EXPECT_LT(std::ranges::max(heard()), 1);

  ASSERT_TRUE(host.files.write("noise", "this is no sound at all"));
  for (const int channel : {0, 1}) {
    EXPECT_FALSE(output->play({{}, host.files.path("noise")}, channel, false));
  }
}

TEST_F(Mixer, APauseSilencesEveryChannelUntilItEnds) {
  const auto output = open_mixer_output();
  ASSERT_TRUE(output);
  for (const int channel : {0, 1}) EXPECT_TRUE(output->play(sound, channel, true));
  EXPECT_TRUE(settles_at(2 * 5.0 / 16));
  // The loops must return at their old level without being played again.
  output->set_paused(true);
  EXPECT_TRUE(settles_at(0));
  output->set_paused(false);
  EXPECT_TRUE(settles_at(2 * 5.0 / 16));
}

TEST_F(Mixer, WithoutADeviceThereIsNoOutput) {
  setenv("SDL_AUDIODRIVER", "none", 1);
  EXPECT_FALSE(open_mixer_output());
}

}  // namespace
}  // namespace lanchuan
