/*
 * Computes sounds as lists of samples, from formulas and seeded noise. An instrument sets up its
 * phase, filters and noise, then hands record a function that gives the sample at a time t. Most
 * of these functions carry state from one call to the next, so record must ask once for each
 * sample and in order. Drum, woodblock, gong, bell and clang go through struck and differ in the
 * modes they pass. As record scales the peak to 1, the strengths inside one sound matter only
 * against each other.
 */
#include "sounds/instruments.hpp"

#include <algorithm>
#include <array>
#include <numbers>

#include "kit/chance.hpp"

namespace lanchuan::pack {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double tick = 1.0 / sample_rate;

// Reads the contour as evenly spaced points joined by straight lines: with three points, a share
// of 0.75 gives place 1.5, midway between the last two. The contour may not be empty and the share
// must lie within 0 and 1. At 1 the bound on the second index keeps it on the last point.
double value_at(const Contour& contour, double share) {
  const double place = share * static_cast<double>(contour.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(contour[before], contour[std::min(before + 1, contour.size() - 1)],
                   place - std::floor(place));
}

// Asks for every sample in turn, takes the clicks off both ends and scales the peak to 1.
template <class SampleAt>
Samples record(double length, SampleAt sample_at) {
  Samples sound(samples_in(length));
  // Not 0, so that a silent sound is not divided by zero below.
  float peak = 1e-9F;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const double t = static_cast<double>(i) * tick;
    // Opens in 1.5 milliseconds and closes over the last 0.08 seconds, or the last quarter of a
    // sound shorter than 0.32.
    const double edges = ease(0, 0.0015, t) * ease(length, length - std::min(0.08, length / 4), t);
    sound[i] = static_cast<float>(sample_at(t) * edges);
    peak = std::max(peak, std::abs(sound[i]));
  }
  for (float& sample : sound) sample /= peak;
  return sound;
}

// A state-variable filter, which stays stable while its band moves.
class BandPass {
 public:
  double operator()(double input, double centre, double narrow) {
    // The tangent shoots up without limit at half the sample rate, so the centre is held to 0.45
    // of it.
    const double g = std::tan(turn / 2 * std::min(centre * tick, 0.45));
    const double band = (g * (input - low_) + band_) / (1 + g * (g + 1 / narrow));
    band_ = 2 * band - band_;
    low_ += 2 * g * band;
    // Dividing by narrow keeps the gain at the centre at 1, however narrow the band.
    return band / narrow;
  }

 private:
  // The filter's memory, moved on by each call. One filter therefore serves one stream, called
  // once for each sample.
  double band_ = 0, low_ = 0;
};

// The factor of 1000 keeps pitches that differ by a fraction on different seeds. The seed may not
// be negative, as the cast to an unsigned number would be undefined.
Chance hiss_for(double seed) { return Chance(static_cast<std::uint64_t>(seed * 1000)); }

double played_pitch(double pitch, Touch touch, double t) {
  const double wavering = touch.vibrato * ease(0.2, 0.7, t) * std::sin(turn * 5.2 * t);
  return pitch * std::exp2((wavering - touch.slide * ease(0.2, 0.05, t)) / 12);
}

// The sum of the harmonics with those strengths, from one sine and one cosine.
template <std::size_t count>
double harmonics(double phase, const std::array<double, count>& strengths) {
  // Each further harmonic follows from the two before it: sin((n+1)p) = 2 cos(p) sin(np) -
  // sin((n-1)p). The first strength belongs to the pitch itself.
  const double twice_cosine = 2 * std::cos(phase);
  double previous = 0, wave = std::sin(phase), sum = 0;
  for (const double strength : strengths) {
    sum += strength * wave;
    const double next = twice_cosine * wave - previous;
    previous = wave;
    wave = next;
  }
  return sum;
}

struct Mode {
  double ratio, strength, life;  // `life` as a share of the sound's length
};

Samples struck(double pitch, double length, const std::vector<Mode>& modes, double sag = 0,
               double knock = 0.3) {
  Chance hiss = hiss_for(pitch);
  BandPass beater;
  double phase = 0;
  return record(length, [&](double t) {
    // Summing the phase step by step lets the pitch sag without a jump. The phase is not wrapped
    // at a full turn, because the ratios are not whole numbers and each wrap would click.
    phase += turn * tick * pitch * std::exp2(-sag / 12 * (1 - std::exp(-5 * t / length)));
    double sum = 3 * knock * std::exp(-t / 0.012) * beater(hiss.around(0, 1), pitch * 5, 0.8);
    for (const auto& [ratio, strength, life] : modes)
      sum += strength * std::exp(-5 * t / (life * length)) * std::sin(phase * ratio);
    return sum;
  });
}

}  // namespace

// A string plucked a seventh of the way along: its high harmonics die first, and the box lifts the
// ones near its own voice.
Samples zither(double pitch, double length, Touch touch) {
  std::array<double, 18> strengths{}, kept{};
  for (std::size_t i = 0; i < strengths.size(); ++i) {
    const double k = static_cast<double>(i) + 1, partial = k * pitch;
    const double body = 1 + 0.9 * std::exp(-std::pow(std::log2(partial / 520), 2));
    // The sine is the mark of the plucking point: it nearly silences the seventh harmonic.
    // Partials from 12000 upwards are left out.
    strengths[i] = partial < 12000 ? body * std::sin(k * turn / 14.6) / std::pow(k, 1.45) : 0;
    // The share of its strength a harmonic keeps from one sample to the next. A partial at 520
    // that is the first harmonic fades at a rate of 2 a second, down to about 0.14 after one
    // second.
    kept[i] = std::exp(-tick * (0.9 + partial / 520 + 0.1 * k));
  }
  Chance hiss = hiss_for(pitch);
  BandPass nail;
  double phase = 0;
  return record(length, [&](double t) {
    // A string is a little sharp while it swings wide.
    phase += turn * tick * played_pitch(pitch, touch, t) * (1 + 0.003 * std::exp(-t * 14));
    // The tiny addition keeps dying harmonics from sinking into subnormal numbers, which many
    // processors handle slowly.
    for (std::size_t i = 0; i < strengths.size(); ++i)
      strengths[i] = strengths[i] * kept[i] + 1e-20;
    const double click = t < 0.05 ? std::exp(-t / 0.006) * nail(hiss.around(0, 1), 2600, 1) : 0;
    return (harmonics(phase, strengths) * (1 + 0.7 * std::exp(-t * 9)) + click) *
           ease(length, length * 0.6, t);
  });
}

Samples flute(double pitch, double length, Touch touch) {
  Chance hiss = hiss_for(pitch + length);
  BandPass tube, lips;
  double phase = 0;
  return record(length, [&](double t) {
    const double drift = noise({t * 2.3, pitch});
    const double now = played_pitch(pitch, touch, t) * (1 + 0.0012 * drift);
    phase += turn * tick * now;
    const double swell = 0.78 + 0.22 * std::sin(turn / 2 * t / length) + 0.05 * drift;
    const double breath =
        ease(0, 0.07, t) * ease(length, length - std::min(0.4, length * 0.35), t) * swell;
    const double air = hiss.around(0, 1);
    // The upper harmonics are scaled by the breath here and the whole tone by it again below, so
    // the flute grows brighter as it grows louder.
    const double tone = harmonics(
        phase, std::array{1.0, 0.26 * breath, 0.2 * breath, 0.05 * breath, 0.035 * breath, 0.01});
    return breath * (tone + 1.3 * tube(air, now, 22) +
                     (0.05 + 0.22 * std::exp(-t * 16)) * lips(air, 2400, 0.9));
  });
}

Samples drum(double pitch, double length) {
  // Starts 1.3 times too high and sags 5 semitones, so it settles close to the pitch asked for:
  // 100 begins at 130 and ends near 98.
  return struck(
      pitch * 1.3, length,
      {{1, 1, 1}, {1.59, 0.5, 0.55}, {2.14, 0.35, 0.4}, {2.92, 0.25, 0.25}, {4.1, 0.15, 0.15}}, 5,
      0.9);
}

Samples woodblock(double pitch) {
  return struck(pitch, 0.14, {{1, 1, 0.8}, {2.57, 0.35, 0.4}, {4.2, 0.1, 0.2}});
}

Samples gong(double pitch, double length, double sag) {
  // Two modes this close beat against each other, 0.7 times a second at pitch 100.
  std::vector<Mode> modes{{1, 1, 1.2}, {1.007, 0.5, 1.2}};
  // The fixed seed gives gongs of different pitch the same set of ratios.
  Chance chance(7);
  for (double ratio = 1.48; ratio < 13; ratio *= chance.between(1.1, 1.26)) {
    modes.push_back({ratio, chance.between(0.5, 1) / std::pow(ratio, 0.8), 1.1 / std::sqrt(ratio)});
  }
  return struck(pitch, length, modes, sag, 0.2);
}

Samples bell(double pitch, double length) {
  return struck(pitch, length,
                {{1, 1, 1}, {1.003, 0.4, 1}, {2.01, 0.3, 0.6}, {2.76, 0.25, 0.4}, {5.4, 0.08, 0.2}},
                0, 0.05);
}

Samples clang(double pitch, double length) {
  return struck(pitch, length,
                {{1, 0.7, 1},
                 {1.47, 0.8, 0.8},
                 {2.09, 1, 0.7},
                 {2.56, 0.6, 0.5},
                 {3.39, 0.5, 0.4},
                 {4.63, 0.3, 0.3}},
                0, 1);
}

Samples wind(double length, const Contour& band, const Contour& loudness, double narrow) {
  Chance hiss = hiss_for(length + band.front());
  BandPass first, second;
  return record(length, [&](double t) {
    const double centre = value_at(band, t / length);
    // A higher band is a wider one, and would be louder.
    return second(first(hiss.around(0, 1), centre, narrow), centre, 0.6) *
           std::pow(value_at(loudness, t / length), 2) / std::sqrt(centre);
  });
}

Samples crackle(double length, int snaps, double pitch) {
  Chance chance = hiss_for(pitch);
  BandPass body;
  double snap = 0, centre = pitch;
  return record(length, [&](double t) {
    // The chance for one sample, set so that about snaps of them fall within the length. The comma
    // puts both assignments under the condition.
    if (chance.happens(snaps * tick / length))
      snap = chance.between(0.3, 1), centre = pitch * chance.between(0.6, 1.6);
    // Counted in samples: a snap halves in about 86 of them.
    snap *= 0.992;
    return body(chance.around(0, snap), centre, 5) * (1 - 0.7 * t / length);
  });
}

Samples cry(double length, const Throat& throat) {
  Chance hiss = hiss_for(length);
  std::array<BandPass, 3> formants;
  double phase = 0;
  return record(length, [&](double t) {
    const double share = t / length, mouth = value_at(throat.mouth, share);
    const double pitch =
        value_at(throat.pitch, share) * (1 + 0.12 * throat.breath * noise({t * 45, 3}));
    phase += turn * tick * pitch;
    std::array<double, 24> buzz{};
    // The buzz is built anew for each sample because the pitch moves, and with it the number of
    // harmonics below 12000.
    for (double k = 1; k <= 24 && k * pitch < 12000; ++k)
      buzz[static_cast<std::size_t>(k) - 1] = 1 / k;
    // Without a rattle the cosine is 1 and the voice runs on evenly. With one, the source swings
    // between 0.25 and 1 of its strength, and the noise makes the beats uneven.
    const double catching = 0.5 + 0.5 * std::cos(turn * throat.rattle * t +
                                                 (throat.rattle > 0 ? 2 * noise({t * 9, 5}) : 0));
    const double source =
        (harmonics(phase, buzz) + 3 * throat.breath * hiss.around(0, 1)) * (0.25 + 0.75 * catching);
    // Three resonances shape the buzz into a voice, and all follow the mouth: at 500 they lie at
    // 500, 950 and 1900.
    return value_at(throat.loudness, share) *
           (formants[0](source, mouth, 4) + 0.6 * formants[1](source, mouth * 1.9, 5) +
            0.25 * formants[2](source, mouth * 3.8, 5));
  });
}

}  // namespace lanchuan::pack
