/*
 * Turns numbered notation into notes and mixes them into a track as zither or flute sounds. play
 * has read parse the whole text into beats and degrees, pitch_of turns a degree into hertz, and
 * the player's tempo turns beats into seconds. sweep bypasses the notation and runs along the
 * strings of a five-note scale.
 */
#include "sounds/score.hpp"

#include <sstream>
#include <stdexcept>

#include "kit/chance.hpp"
#include "sounds/instruments.hpp"

namespace lanchuan::pack {
namespace {

constexpr double beats_a_bar = 4;

struct Note {
  double beat = 0, beats = 1;
  int degree = 0, octave = 0;
  Touch touch;
};

std::vector<Note> read(std::string_view text) {
  std::vector<Note> notes;
  std::istringstream words{std::string(text)};
  double beat = 0;
  for (std::string word; words >> word;) {
    if (word == "|") {
      // Halving and multiplying by 1.5 stay exact in a double at these lengths, so the remainder
      // can be compared with 0.
      if (std::fmod(beat, beats_a_bar) != 0)
        throw std::logic_error("a bar is not whole in " + std::string(text));
      continue;
    }
    if (word == "-") {
      ++notes.back().beats, ++beat;
      continue;
    }
    Note note{beat};
    // The signs may stand in any order: "/6,.~" is degree 6, an octave down, 1.5 beats long, slid
    // into and with vibrato.
    for (const char sign : word) {
      switch (sign) {
        case ',': --note.octave; break;
        case '\'': ++note.octave; break;
        case '_': note.beats /= 2; break;
        case '.': note.beats *= 1.5; break;
        case '/': note.touch.slide = 2; break;
        case '~': note.touch.vibrato = 0.24; break;
        default: note.degree = sign - '0';
      }
    }
    beat += note.beats;
    notes.push_back(note);
  }
  return notes;
}

double pitch_of(double tonic, int degree, int octave) {
  constexpr double semitones[] = {0, 2, 4, 5, 7, 9, 11};
  // The degree must be 1 to 7. "6," on a tonic of 349.23 gives 2^(-1 + 9/12) = 0.841 times that,
  // about 293.7 Hz.
  return tonic * std::exp2(octave + semitones[degree - 1] / 12);
}

}  // namespace

void play(Track& track, const Player& player, double bar, std::string_view notes) {
  const double beat = 60 / player.beats_a_minute;
  // Seeded from the arguments alone, so the same part gets the same seed in each run.
  Chance hand(notes.size() + static_cast<std::uint64_t>(bar));
  for (const Note& note : read(notes)) {
    if (note.degree == 0) continue;
    const double pitch = pitch_of(player.tonic, note.degree, note.octave),
                 length = note.beats * beat;
    // No hand is exact, and each leans on the beat.
    const double at = (bar * beats_a_bar + note.beat) * beat + hand.between(0, 0.014);
    const double gain =
        player.gain * hand.between(0.85, 1) * (std::fmod(note.beat, 1) == 0 ? 1 : 0.8);
    if (player.instrument == Instrument::flute) {
      track.add(at, flute(pitch, length + 0.06, note.touch), gain, player.pan);
    } else {
      // The strings lie across the instrument, the high ones to the right.
      track.add(at, zither(pitch, length + 1.8, note.touch), gain,
                player.pan + 0.1 * std::log2(pitch / player.tonic));
    }
  }
}

void sweep(Track& track, double at, double length, double tonic, int from, int to, double gain) {
  constexpr int degrees[] = {1, 2, 3, 5, 6};
  const int strings = std::abs(to - from);
  for (int i = 0; i <= strings; ++i) {
    // The 50 keeps the number positive, so that % and / count downwards properly: string -6
    // becomes 44, which is degree 6 in octave 8 - 10 = -2.
    const int string = from + (to > from ? i : -i) + 50;
    const double share = static_cast<double>(i) / strings;
    track.add(at + length * share,
              zither(pitch_of(tonic, degrees[string % 5], string / 5 - 10), 1.6),
              gain * (0.55 + 0.45 * share), share - 0.5);
  }
}

}  // namespace lanchuan::pack
