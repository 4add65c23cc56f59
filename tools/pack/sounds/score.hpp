// Music in numbered notation. A note is its degree of the scale, and 0 is a rest:
//
//   6,  6'    an octave lower, higher        /6  slid into from below
//   6_  6__   half a beat, a quarter         6~  with vibrato
//   6.        half as long again             -   holds the last note for another beat
//
// A bar line "|" must come after four beats, which catches a slip of the pen.
#pragma once

#include <string_view>

#include "sounds/track.hpp"

namespace lanchuan::pack {

enum class Instrument { zither, flute };

struct Player {
  Instrument instrument;
  double tonic;  // the pitch of 1
  double beats_a_minute;
  double gain = 1;
  double pan = 0;
};

// From the start of that bar, counted from 0.
void play(Track& track, const Player& player, double bar, std::string_view notes);

// A sweep across the zither's strings, from one to another. They are counted from that of 1, five
// to the octave.
void sweep(Track& track, double at, double length, double tonic, int from, int to,
           double gain = 0.5);

}  // namespace lanchuan::pack
