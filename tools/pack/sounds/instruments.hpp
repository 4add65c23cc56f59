// The instruments. Each answers one sound that starts and ends in silence and peaks near 1.
// Pitches are in hertz and lengths in seconds.
#pragma once

#include "sounds/track.hpp"

namespace lanchuan::pack {

// Values at even steps from a sound's start to its end, joined by straight lines.
using Contour = std::vector<double>;

struct Touch {
  double slide = 0;    // how many semitones below its pitch the note starts
  double vibrato = 0;  // in semitones, once the note has settled
};

Samples zither(double pitch, double length, Touch touch = {});
Samples flute(double pitch, double length, Touch touch = {});

Samples drum(double pitch, double length);
Samples woodblock(double pitch);
// Its pitch sinks by `sag` semitones as it dies; the small gong of the stage rises instead.
Samples gong(double pitch, double length, double sag = 0.6);
Samples bell(double pitch, double length);
// Steel struck on steel.
Samples clang(double pitch, double length);

// Noise in a band that moves; the higher `narrow`, the more it whistles.
Samples wind(double length, const Contour& band, const Contour& loudness, double narrow = 1.5);
// That many tiny snaps, spread over the time.
Samples crackle(double length, int snaps, double pitch);

struct Throat {
  Contour pitch;
  Contour loudness{0, 1, 0.9, 0.6, 0};
  Contour mouth{600};  // the first formant; the others follow it
  double breath = 0.1;
  double rattle = 0;  // how many times a second it catches
};
Samples cry(double length, const Throat& throat);

}  // namespace lanchuan::pack
