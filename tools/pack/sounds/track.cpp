/*
 * Mixes mono sounds into two channels, shapes the result and encodes it as MP3. add grows both
 * channels together and the other steps resize them alike, so they stay equally long, which level
 * and to_mp3 rely on when they walk both by one index. Steps work in place and their order
 * matters: echoes lengthen the track, fold, end_at and trim cut it, and level measures whatever is
 * there at the time.
 */
#include "sounds/track.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <stdexcept>

#include <lame/lame.h>

namespace lanchuan::pack {
namespace {

// Below full scale, since decoding overshoots a little.
constexpr double highest_peak = 0.78;

// Parallel damped combs, then two all-passes. `spread` detunes one ear's room from the other's.
Samples echoes_of(const Samples& dry, double decay, std::size_t spread) {
  // Holds the echoes alone and is no longer than the input, so the caller must first add silence
  // for them to die away in.
  Samples wet(dry.size());
  for (const std::size_t length : {1277, 1433, 1601, 1777, 1949, 2137}) {
    const std::size_t delay = length + spread;
    // Each trip round the line loses just enough to be down to a thousandth after `decay` seconds.
    // For 1277 samples and 2.4 s, a trip takes 0.029 s and keeps 0.92.
    const double feedback = std::pow(0.001, static_cast<double>(delay) / sample_rate / decay);
    std::vector<double> line(delay);
    double damped = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
      double& slot = line[i % delay];
      wet[i] += static_cast<float>(slot / 6);
      // A running average dulls what is fed back, so high tones die sooner than low ones, as in a
      // real room.
      damped += 0.55 * (slot - damped);
      slot = dry[i] + damped * feedback;
    }
  }
  // These smear each echo into a dense cluster without favouring a pitch, which needs the same 0.6
  // in both lines below. The second works on the output of the first.
  for (const std::size_t delay : {347 + spread, 113 + spread}) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % delay];
      const float entering = wet[i] + 0.6F * slot;
      wet[i] = slot - 0.6F * entering;
      slot = entering;
    }
  }
  return wet;
}

}  // namespace

void Track::add(double at, const Samples& sound, double gain, double pan) {
  const std::size_t start = samples_in(std::max(at, 0.0));
  // Pan becomes an angle from 0 to a quarter turn. The squares of cosine and sine add up to 1, so
  // a sound keeps its power wherever it sits; in the middle each ear gets 0.707.
  const double angle = (pan + 1) * std::numbers::pi / 4;
  for (const auto& [ear, share] :
       {std::pair{&left_, std::cos(angle)}, {&right_, std::sin(angle)}}) {
    ear->resize(std::max(ear->size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
      (*ear)[start + i] += static_cast<float>(sound[i] * gain * share);
  }
}

void Track::reverberate(double decay, double share) {
  for (Samples* ear : {&left_, &right_}) {
    ear->resize(ear->size() + samples_in(decay));
    const Samples wet = echoes_of(*ear, decay, ear == &left_ ? 0 : 41);
    for (std::size_t i = 0; i < wet.size(); ++i) (*ear)[i] += static_cast<float>(wet[i] * share);
  }
}

void Track::fold(double length) {
  const std::size_t count = samples_in(length);
  for (Samples* ear : {&left_, &right_}) {
    // The modulo wraps a tail longer than the loop as often as needed. A track shorter than
    // `length` skips this and is padded with silence.
    for (std::size_t i = count; i < ear->size(); ++i) (*ear)[i % count] += (*ear)[i];
    ear->resize(count);
  }
}

void Track::end_at(double length, double fade) {
  const std::size_t count = samples_in(length), fading = std::min(count, samples_in(fade));
  for (Samples* ear : {&left_, &right_}) {
    ear->resize(count);
    // Counts back from the end: the very last sample is multiplied by 0, so the sound stops
    // without a click.
    for (std::size_t i = 0; i < fading; ++i)
      (*ear)[count - 1 - i] *= static_cast<float>(i) / static_cast<float>(fading);
  }
}

void Track::trim() {
  const auto last = std::find_if(left_.rbegin(), left_.rend(),
                                 [](float sample) { return std::abs(sample) > 0.002F; });
  // The distance counts the samples up to and including the last audible one on the left. The
  // extra 0.03 s holds the fade, so that sample is not dimmed.
  end_at(static_cast<double>(left_.rend() - last) / sample_rate + 0.03, 0.03);
}

void Track::level(double root_mean_square) {
  const std::size_t window = samples_in(0.2);
  const auto power = [&](std::size_t i) {
    return (left_[i] * left_[i] + right_[i] * right_[i]) / 2.0;
  };
  double sum = 0, loudest = 0, peak = 0;
  for (std::size_t i = 0; i < left_.size(); ++i) {
    // Adds the newest sample and drops the one that leaves the window, so `sum` covers the last
    // 0.2 s without being added up afresh.
    sum += power(i) - (i >= window ? power(i - window) : 0);
    loudest = std::max(loudest, sum);
    peak = std::max<double>({peak, std::abs(left_[i]), std::abs(right_[i])});
  }
  // The smaller gain wins. With a target of 0.15, a measured 0.05 asks for 3, but a peak of 0.3
  // allows only 0.78 / 0.3 = 2.6.
  const double gain = std::min(root_mean_square / std::sqrt(loudest / static_cast<double>(window)),
                               highest_peak / peak);
  for (Samples* ear : {&left_, &right_}) {
    for (float& sample : *ear) sample *= static_cast<float>(gain);
  }
}

std::string Track::to_mp3() const {
  // The encoder fills shared tables whenever one is set up.
  static std::mutex encoder_in_use;
  const std::lock_guard lock(encoder_in_use);
  // Declared after the lock, so the encoder is closed before the lock is released, also when an
  // exception is thrown.
  const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
  lame_set_in_samplerate(lame.get(), sample_rate);
  lame_set_out_samplerate(lame.get(), sample_rate);
  lame_set_brate(lame.get(), 160);
  lame_set_quality(lame.get(), 5);
  if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set the MP3 encoder up");

  // LAME asks for 1.25 bytes a sample plus 7200; the larger margin also leaves room for the flush.
  std::vector<unsigned char> bytes(left_.size() * 5 / 4 + 16384);
  const int room = static_cast<int>(bytes.size());
  const int body = lame_encode_buffer_ieee_float(
      lame.get(), left_.data(), right_.data(), static_cast<int>(left_.size()), bytes.data(), room);
  // A failed encode passes its negative code on instead of offsetting the pointer by it, so one
  // check covers both calls.
  const int tail =
      body < 0 ? body : lame_encode_flush(lame.get(), bytes.data() + body, room - body);
  if (tail < 0) throw std::runtime_error("cannot encode a sound");
  // The first frame tells a player how much padding to drop; without it a loop has a gap.
  lame_get_lametag_frame(lame.get(), bytes.data(), bytes.size());
  // The tag overwrites the frame LAME reserved for it at the front, so it adds nothing to the
  // length.
  return {bytes.begin(), bytes.begin() + body + tail};
}

}  // namespace lanchuan::pack
