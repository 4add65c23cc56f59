/*
 * Writes two pieces in numbered notation and mixes them, part by part, into a Track. Each play
 * call places one part from a given bar, so parts given the same bar sound together, and accompany
 * lays one figure under each bar it is given. The notes go in first, then the echoes, then the cut
 * to length; levelling comes last because every earlier step can change the peaks it measures.
 */
#include "sounds/music.hpp"

#include "sounds/instruments.hpp"
#include "sounds/score.hpp"

namespace lanchuan::pack {
namespace {

constexpr double music_level = 0.24;

// One bar of broken chords for each digit, which is its root. A blank is passed over.
void accompany(Track& track, const Player& zither, double bar, std::string_view roots,
               bool flowing) {
  struct Figure {
    char root;
    std::string_view still, flowing;
  };
  // Each figure must fill four beats by itself: a still one holds its third note for two, a
  // flowing one runs through eight halves. They carry no bar line, so read does not check them.
  constexpr Figure figures[] = {
      {'1', "1, 5, 1 -", "1,_ 5,_ 1_ 2_ 3_ 2_ 1_ 5,_"},
      {'2', "2, 6, 2 -", "2,_ 6,_ 2_ 3_ 6_ 3_ 2_ 6,_"},
      {'3', "3,, 3, 6, -", "3,,_ 3,_ 5,_ 6,_ 3_ 6,_ 5,_ 3,_"},
      {'5', "5,, 2, 5, -", "5,,_ 2,_ 5,_ 6,_ 2_ 6,_ 5,_ 2,_"},
      {'6', "6,, 3, 6, -", "6,,_ 3,_ 6,_ 1_ 3_ 1_ 6,_ 3,_"},
  };
  for (const char root : roots) {
    for (const Figure& figure : figures) {
      // The bar moves on only when a root is found, so the space in "6126 6251" takes no time.
      if (figure.root == root) play(track, zither, bar++, flowing ? figure.flowing : figure.still);
    }
  }
}

}  // namespace

// In the mode of 6. The zither states the tune, the flute answers it, climbs, and brings it home.
Track title_piece() {
  // Four beats of 60 / 64 s make a bar of 3.75 s, so sixteen bars last 60 s.
  constexpr double tonic = 349.23, tempo = 64, bar = 240 / tempo;
  constexpr Player strings{Instrument::zither, tonic, tempo, 0.42, -0.25};
  constexpr Player lead{Instrument::zither, tonic, tempo, 0.8, -0.1};
  constexpr Player flute{Instrument::flute, tonic * 2, tempo, 0.34, 0.25};
  constexpr Player low_flute{Instrument::flute, tonic, tempo, 0.42, 0.25};

  Track track;
  play(track, lead, 0, "6,~ - 1_ 2_ /3 | 5. 3_ 2~ - | 3_ 2_ 1_ 6,_ 1 2 | /3~ - - 0 |");
  accompany(track, strings, 0, "6513", false);
  play(track, flute, 4, "6,~ - 1_ 2_ 3 | /6.~ 5_ 3~ - | 2_ 3_ 5_ 3_ 2 1 | 6,~ - - 0 |");
  accompany(track, strings, 4, "6126 6251", true);
  play(track, low_flute, 8, "6~ - 1'_ 6_ 5 | 6. 1'_ /2'~ - | /3'.~ 2'_ 1'_ 6_ 5 | 3~ - 0 5 |");
  play(track, lead, 11, "0 0 3'__ 2'__ 1'__ 6__ 5_ 3_ |");
  play(track, flute, 12, "/6.~ 5_ 3_ 5_ 2 | 1. 2_ 3~ - | 2_ 3_ 2_ 1_ 5, 1 | 6,~ - - 0 |");
  accompany(track, strings, 12, "61", true);
  accompany(track, strings, 14, "56", false);

  // The last string sounds 0.07 s before the bar. The sweep before bar 16 leads back into bar 0
  // when the piece repeats.
  for (const double before : {4, 8, 16})
    sweep(track, before * bar - 0.62, 0.55, tonic, -6, 3, 0.22);
  // `beat` counts bars here: a drum on the first beat, a lighter one halfway through the third,
  // and a woodblock on the fourth.
  for (double beat = 8; beat < 14; ++beat) {
    track.add(beat * bar, drum(62, 0.9), 0.3);
    track.add((beat + 0.625) * bar, drum(70, 0.6), 0.14);
    track.add((beat + 0.75) * bar, woodblock(880), 0.05, 0.5);
  }
  track.add(0, gong(146.83, 5, 0), 0.12);
  track.reverberate(2.4, 0.35);
  // Strings and echoes still sounding after bar 16 wrap onto the opening, so the echoes must be in
  // place before this.
  track.fold(16 * bar);
  track.level(music_level);
  return track;
}

// In the mode of 5: two old friends call and answer, run together, and part.
Track duet() {
  constexpr double tonic = 392, tempo = 70, bar = 240 / tempo;
  constexpr Player strings{Instrument::zither, tonic, tempo, 0.4, -0.35};
  constexpr Player zither{Instrument::zither, tonic, tempo, 0.8, -0.3};
  constexpr Player flute{Instrument::flute, tonic, tempo, 0.42, 0.35};
  constexpr Player soaring{Instrument::flute, tonic, tempo, 0.5, 0.35};

  Track track;
  play(track, zither, 0, "5,, - 2, 5, | /6,.~ 5,_ 2,~ - | 5,_ 6,_ 1 /2~ 1_ 6,_ | 5,~ - - - |");
  play(track, flute, 4, "2~ - 3_ 5_ 3 | 2. 1_ 6,~ - | 1_ 2_ /3 5_ 3_ 1 | 2~ - - 0 |");
  accompany(track, strings, 4, "5612", false);

  // The two parts trade bars, and whole bars of rests keep each in step while the other plays.
  play(track, zither, 8, "5_ 6_ 5_ 3_ /2~ - | 0 0 0 0 | 3_ 5_ 3_ 2_ /6,~ - | 0 0 0 0 |");
  play(track, flute, 8, "0 0 0 0 | 6_ 1'_ 6_ 5_ 3~ - | 0 0 0 0 | 1_ 2_ 1_ 6,_ 5,~ - |");
  accompany(track, strings, 8, "5665", false);

  play(track, flute, 12, "5. 6_ 1'~ - | 6_ 5_ 3_ 5_ 6~ - | 5. 3_ 2_ 3_ 5_ 6_ | /2'~ - - 0_ 1'_ |");
  play(track, soaring, 16,
       "2'_ 3'_ /5'.~ 3'_ 2' | 1'_ 2'_ /3'.~ 2'_ 6 | 1'_ 6_ 5_ 6_ 1'_ 2'_ 6 | 5~ - - 0 |");
  play(track, zither, 16,
       "5__ 5__ 5__ 5__ 2__ 2__ 2__ 2__ 3__ 3__ 3__ 3__ 5_ 2_ | 3__ 3__ 3__ 3__ 1__ 1__ 1__ 1__ "
       "6,_ 1_ 3 | 0 0 0 0 | 0 0 2'__ 1'__ 6__ 5__ 3_ 2_ |");
  accompany(track, strings, 12, "1612 5615", true);
  sweep(track, 12 * bar - 0.6, 0.55, tonic, -7, 2, 0.25);
  sweep(track, 16 * bar - 0.9, 0.85, tonic, -7, 8, 0.35);

  play(track, flute, 20, "2~ - 3_ 5_ 3 | 2. 1_ 6,~ - | 1_ 2_ /3 2_ 1_ 6, | 2~ - - 0 |");
  accompany(track, strings, 20, "56", true);
  accompany(track, strings, 22, "12", false);
  play(track, zither, 24, "/6,.~ 5,_ 2,~ - | 0 0 0 0 | 2, 5, /6,~ - | 5,, - 5~ - |");
  play(track, flute, 24, "0 0 0 0 | 3. 2_ 1 6, | 1~ - 2 6, | 5,~ - - - |");

  track.reverberate(2.8, 0.38);
  // Twenty-eight bars of 240 / 70 s end at 96 s, which leaves 4 s for the last notes to ring, the
  // final two fading.
  track.end_at(100, 2);
  track.level(music_level);
  return track;
}

}  // namespace lanchuan::pack
