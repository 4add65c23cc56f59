// The sound effects, each a few layers of the instruments.
#include "script/01_data/resources/sounds.hpp"

#include "families.hpp"
#include "script/01_data/resources/moves.hpp"
#include "sounds/instruments.hpp"
#include "sounds/music.hpp"
#include "sounds/score.hpp"

namespace lanchuan::pack {
namespace {

// The same pitch as the 1 of the title piece, so effects tuned to it agree with that music.
constexpr double tonic = 349.23;

// A blow's sound starts this long before it lands.
constexpr double hit = effect_lead / 1000.0;

// The noise starts at once and is loudest two thirds of the way through, where its band is
// highest. It is silent again 0.04 s after the blow lands.
void swish(Track& t, double pitch, double gain = 0.5) {
  t.add(0, wind(hit + 0.04, {pitch * 0.5, pitch, pitch * 1.6, pitch}, {0, 0.5, 1, 0}), gain);
}

// Both layers start at `hit`: the drum gives the weight, and a tenth of a second of falling noise
// gives the slap of contact.
void thud(Track& t, double pitch, double length = 0.25) {
  t.add(hit, drum(pitch, length));
  t.add(hit, wind(0.1, {1800, 700}, {1, 0.5, 0}, 0.7), 0.6);
}

void chimes(Track& t, double at, double apart, const Contour& ratios, double pitch) {
  for (const double ratio : ratios) {
    t.add(at, bell(pitch * ratio, 0.9), 0.5, ratio - 1.4);
    at += apart;
  }
}

// `record` only mixes the layers into an empty track; render does the rest. Being a plain function
// pointer, it takes lambdas that capture nothing.
struct SoundEffect {
  ResourceId id;
  double level;
  void (*record)(Track&);
};

// Targets for Track::level, which scales the finished mix. The gains inside a recipe therefore set
// the balance between its layers, and these set how loud the whole is.
constexpr double gentle = 0.08, plain = 0.15, loud = 0.2;

// clang-format off
constexpr SoundEffect effects[] = {
    {sound::按钮, gentle, [](Track& t) { t.add(0, woodblock(760)); }},
    {sound::翻页, gentle * 0.7, [](Track& t) {
       // Contours need not have equally many points, as each is spread over the whole length. Here
       // the band peaks at 0.11 s, just where the loudness dips to 0.5 between two swells.
       t.add(0, wind(0.22, {1500, 3800, 2400}, {0.3, 1, 0.5, 0.8, 0}, 0.7));
       t.add(0.02, crackle(0.16, 14, 3500), 0.4);
     }},
    {sound::标题, plain, [](Track& t) {
       t.add(0, wind(0.8, {500, 1600, 700}, {0, 1, 0.5, 0.9, 0}), 0.35);
       t.add(0, drum(65, 0.9), 0.8);
       t.add(0.7, gong(146.83, 2.4, 0), 0.6);
     }},
    {sound::休息, plain * 0.8, [](Track& t) {
       sweep(t, 0, 0.5, tonic, 5, 0);
       t.add(0.55, bell(tonic * 2, 1.4), 0.3);
     }},
    {sound::开战, loud, [](Track& t) {
       // The gaps shrink from 0.2 s to 0.11 s while the gain climbs from 0.6 to 0.88, so the roll
       // gathers towards the strike at 0.72 s.
       for (const double at : {0.0, 0.2, 0.34, 0.45, 0.56}) t.add(at, drum(88, 0.4), 0.6 + at / 2);
       t.add(0.72, drum(66, 0.8));
       t.add(0.72, gong(210, 1.6, 1.5), 0.7);
     }},
    {sound::胜利, plain, [](Track& t) {
       sweep(t, 0, 0.3, tonic, -2, 5, 0.4);
       // A beat is 0.4 s, so the first note comes at 0.4 s with the drum below and the long 5 at
       // 1.2 s with the gong. Changing the tempo means moving both.
       play(t, {Instrument::flute, tonic * 2, 150, 0.5}, 0, "0 5,_ 6,_ 1_ 2_ /5~ - -");
       t.add(0.4, drum(80, 0.5), 0.6);
       t.add(1.2, gong(tonic, 1.3, -0.8), 0.3);
     }},
    {sound::落败, plain, [](Track& t) {
       play(t, {Instrument::zither, tonic, 110}, 0, "3_ 2_ 1 /6,,~ -");
       // Two beats at 110 a minute are 1.09 s, so the gong meets the low last note.
       t.add(1.1, gong(98, 2.2, 1.5), 0.5);
     }},
    {sound::获得, plain * 0.8, [](Track& t) { chimes(t, 0, 0.075, {1, 1.26, 1.5, 2}, tonic * 2); }},
    {sound::离去, plain * 0.7, [](Track& t) { t.add(0, wind(0.55, {2200, 1100, 550, 300}, {0.2, 1, 0.8, 0.5, 0}, 3)); }},
    {sound::惊吓, plain, [](Track& t) {
       // 622 and 659 Hz are a semitone apart and rub against each other. The strings slide up
       // three semitones into pitch, and the negative sag makes the gong rise as well.
       for (const double pitch : {622.0, 659.0, 880.0}) t.add(0, zither(pitch, 0.9, {.slide = 3, .vibrato = 0.6}), 0.5);
       t.add(0, gong(520, 0.6, -3), 0.6);
     }},
    {sound::病榻, plain * 0.7, [](Track& t) {
       for (const double at : {0.0, 0.26, 0.6}) {
         t.add(at, cry(0.2, {.pitch = {290, 210}, .loudness = {0.6, 1, 0.4, 0.15, 0}, .mouth = {720, 520}, .breath = 0.9}), 1 - at * 0.7);
       }
       // A negative slide starts the note above its pitch, here by a semitone, and lets it sink.
       t.add(0.9, flute(293.66, 1.1, {.slide = -1, .vibrato = 0.3}), 0.3);
     }},

    {sound::攻击, plain, [](Track& t) { swish(t, 1100), thud(t, 170, 0.16); }},
    {sound::拳, plain, [](Track& t) { swish(t, 700), thud(t, 115); }},
    {sound::重击, loud, [](Track& t) {
       swish(t, 420), thud(t, 64, 0.7);
       t.add(hit, crackle(0.4, 30, 900), 0.4);
     }},
    {sound::刀剑, plain, [](Track& t) { swish(t, 2200), t.add(hit, clang(1480, 0.55), 0.9); }},
    {sound::突刺, plain, [](Track& t) {
       // Starting 0.08 s late and lasting `hit`, the whistle runs on 0.08 s past the strike.
       t.add(0.08, wind(hit, {1400, 3200, 5200}, {0, 0.6, 1, 0}, 4), 0.7);
       t.add(hit, clang(2300, 0.16), 0.5), t.add(hit, drum(190, 0.12), 0.7);
     }},
    {sound::扑击, plain, [](Track& t) {
       t.add(0, wind(0.5, {300, 1300, 800, 350}, {0, 0.7, 1, 0.5, 0}, 1.2));
       t.add(hit, drum(130, 0.18), 0.5);
     }},
    {sound::掌风, plain, [](Track& t) {
       t.add(0, wind(0.75, {200, 650, 420, 180}, {0, 0.8, 1, 0.7, 0.4, 0.2, 0}, 1));
       t.add(hit, drum(78, 0.45), 0.8);
     }},
    {sound::指力, plain * 0.8, [](Track& t) {
       t.add(0.05, wind(0.3, {4200, 2600, 1400}, {0.2, 1, 0.8, 0}, 16), 0.7);
       t.add(hit, woodblock(520));
     }},
    {sound::剑气, plain, [](Track& t) {
       // The three gusts cross from left to right, at pans of -0.5, 0 and 0.5.
       for (const double at : {0.0, 0.1, 0.2}) t.add(at, wind(0.16, {1600, 4600}, {0, 1, 0}, 3), 0.6, at * 5 - 0.5);
       t.add(hit, clang(1980, 0.9), 0.7);
     }},
    {sound::暗器, plain * 0.8, [](Track& t) {
       for (const double at : {0.0, 0.06, 0.13}) {
         // Each whistle lasts `hit`, so it ends just as its own knock sounds on the next line; the
         // first knock falls on the blow.
         t.add(at, wind(hit, {6000, 3400}, {0, 1, 0.6, 0}, 12), 0.4);
         t.add(hit + at, woodblock(1500 + at * 2000), 0.7);
       }
     }},
    {sound::棍棒, plain, [](Track& t) { swish(t, 520, 0.7), thud(t, 140, 0.18), t.add(hit, woodblock(390), 0.8); }},
    {sound::龙吟, loud, [](Track& t) {
       t.add(0, cry(1.2, {.pitch = {95, 190, 170, 130, 80}, .mouth = {380, 820, 700, 380}, .breath = 0.4, .rattle = 34}), 0.8);
       thud(t, 58, 0.9), t.add(hit, gong(131, 1.5), 0.3);
     }},

    {sound::运功, plain, [](Track& t) {
       // 87 Hz is about two octaves below the bell's tonic. The pitch stays level and only the
       // mouth opens and closes.
       t.add(0, cry(1.0, {.pitch = {87, 87}, .mouth = {260, 620, 300}, .breath = 0.02}), 0.5);
       t.add(hit, bell(tonic, 1.3), 0.7);
     }},
    {sound::寒冰, plain * 0.8, [](Track& t) {
       t.add(0, wind(0.8, {2500, 6000, 4200}, {0, 1, 0.6, 0.3, 0}, 6), 0.5);
       t.add(hit, crackle(0.5, 60, 4200));
       // The ratios are neither in rising order nor simple fractions, so the bells glitter rather
       // than form a chord.
       chimes(t, hit, 0.05, {1.9, 1.41, 1.68}, 1700);
     }},
    {sound::烈焰, plain, [](Track& t) {
       t.add(0, wind(0.9, {160, 800, 500, 260}, {0, 0.8, 1, 0.8, 0.6, 0.4, 0}, 0.6));
       t.add(0.15, crackle(0.8, 45, 2000), 0.5), t.add(hit, drum(70, 0.4), 0.5);
     }},
    {sound::毒雾, plain * 0.7, [](Track& t) {
       t.add(0, wind(0.9, {3600, 2400, 1700}, {0, 1, 0.8, 0.5, 0}, 1), 0.6);
       t.add(0.15, crackle(0.7, 22, 420));
     }},
    {sound::吸取, plain, [](Track& t) {
       // Loudness and band climb together, and the sound drops away only in its last fifth, the
       // reverse of a blow.
       t.add(0, wind(0.85, {180, 320, 700, 1900}, {0, 0.7, 0.9, 1, 1, 0}, 6));
       t.add(0, cry(0.85, {.pitch = {60, 80, 150}, .mouth = {300}, .rattle = 11}), 0.4);
     }},
    {sound::疗伤, plain * 0.8, [](Track& t) {
       t.add(0, wind(0.7, {700, 1400}, {0, 1, 0.5, 0}, 5), 0.15);
       chimes(t, 0.12, 0.13, {1, 1.335, 1.5, 2}, 523.25);
     }},

    {sound::雕鸣, plain * 0.8, [](Track& t) {
       t.add(0, cry(0.85, {.pitch = {1700, 2500, 2350, 2100, 1750}, .mouth = {2400}, .breath = 0.25, .rattle = 62}), 0.7);
       thud(t, 150, 0.15);
     }},
    {sound::虎啸, loud, [](Track& t) {
       t.add(0, cry(1.15, {.pitch = {70, 125, 112, 85, 58}, .mouth = {320, 680, 600, 420, 280}, .breath = 0.7, .rattle = 26}));
     }},
    {sound::蛙鸣, plain, [](Track& t) {
       for (const double at : {0.0, 0.38}) t.add(at, cry(0.3, {.pitch = {105, 135, 98}, .mouth = {330, 620, 400}, .rattle = 42}));
     }},
    {sound::猿啼, plain * 0.8, [](Track& t) {
       for (const double at : {0.0, 0.2, 0.4}) {
         // Each call is longer, louder and higher than the one before: 0.17, 0.27 and 0.37 s, with
         // gains of 0.6, 0.8 and 1 and tops of 760, 880 and 1000 Hz.
         t.add(at, cry(0.17 + at * 0.5, {.pitch = {420, 760 + at * 600, 620 + at * 400}, .mouth = {520, 1000, 800}}), 0.6 + at);
       }
     }},
    {sound::蛇嘶, plain * 0.6, [](Track& t) {
       t.add(0, wind(0.65, {4600, 6400, 5400}, {0, 0.9, 1, 0.8, 0.4, 0}, 2));
       t.add(hit, woodblock(640), 0.6);
     }},
};
// clang-format on

std::string render(const SoundEffect& effect) {
  Track track;
  effect.record(track);
  track.reverberate(0.7, 0.22);
  track.level(effect.level);
  // The threshold in trim is absolute, so it must see the final level. It also removes what is
  // inaudible of the 0.7 s that the echoes added.
  track.trim();
  return track.to_mp3();
}

}  // namespace

void add_sounds(Catalogue& catalogue) {
  catalogue.file(music::琴箫合奏, [] { return duet().to_mp3(); });
  catalogue.file(music::开始菜单, [] { return title_piece().to_mp3(); });
  // The lambda may hold a reference to the entry because the table lives as long as the program.
  // The two pieces above skip render, since they set their own echoes, length and level.
  for (const SoundEffect& effect : effects)
    catalogue.file(effect.id, [&effect] { return render(effect); });
}

}  // namespace lanchuan::pack
