// What tells one portrait from another, and the parts that a portrait is painted from.
//
// All the parts share one origin: the middle of the skull, level with the eyes. The head is turned
// to the left, so the features lie about x = -4.5; "near" is the right of the picture and "far" the
// left. The skull's top is at y = -24, the chin at about 25, and the picture ends at about 53.
#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "kit/canvas.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan::pack::portraits {

enum class Sex { woman, man };

// Except for the age, every measure is 0 for an ordinary face and about -1 or 1 at its extremes.
struct Head {
  Sex sex;
  double age, breadth, length, jaw, flesh, tilt;
  Rgb skin;
};

struct Features {
  double eye;    // -1 is shut
  double slant;  // of the eyes' outer corners, upwards
  double brow;   // its weight
  double frown;  // below 0 the brows droop in worry or kindness
  double nose, hook;
  double smile;
  double gape;  // 0 to 1
};

// clang-format off
enum class Hair {
  shaven, fringe, topknot, flowing, unkempt, mane,
  ponytail, buns, braids, loops, coiffure, matron,
};
enum class Beard { clean, stubble, moustache, whiskers, goatee, strands, full, bristling, sage };
enum class Hat {
  bare, ribbon, crown, lotus, band, scarf, kerchief, turban, hood, cap, nun, scholar, squire, tall,
  official, helmet, straw, abbot, crest, fur, flowers, hairpins,
};
enum class Robe { plain, brocade, patched, vest, open, cassock, cloak, furred, armour, court };
enum class Prop {
  none, sword, sabre, staff, whisk, zither, flute, spear, brush, hump,  // behind the shoulder
  beads, gourd, towel, chain,                                           // on the chest
  scar, mole, red_nose, rosy, withered, blotched, sickly, painted, sly, long_brows,
  incense_marks, forehead_mark, earring, hoop, grey_temples, veil, mask,
};
// clang-format on

struct Grooming {
  Hair hair;
  Rgb color;
  Beard beard = Beard::clean;
};

struct Headgear {
  Hat hat = Hat::bare;
  Rgb color;
};

struct Dress {
  Robe robe;
  Rgb color, trim;
};

struct Sitter {
  ResourceId id;
  Head head;
  Features features;
  Grooming grooming;
  Headgear headgear;
  Dress dress;
  Rgb ground;
  std::array<Prop, 3> props{};
  // Another portrait of the same person, whose small accidents this one shares.
  ResourceId likeness = id;

  std::uint64_t seed() const { return static_cast<std::uint64_t>(likeness); }

  bool has(Prop prop) const { return std::ranges::count(props, prop) > 0; }
  bool woman() const { return head.sex == Sex::woman; }
  // How deeply the years have marked the face, from 0 to 1.
  double wear() const { return ease(26, 80, head.age); }
  double nose_y() const { return (woman() ? 9.9 : 11.3) + 1.3 * head.length + 0.7 * features.nose; }
  double mouth_y() const { return (woman() ? 15.5 : 17.8) + 2 * head.length; }
  double chin_y() const { return (woman() ? 23.6 : 27) + 3 * head.length; }
};

std::span<const Sitter> women();
std::span<const Sitter> men();

// From the far temple round the chin to the near ear.
Path jawline(const Sitter& s);
Path head_outline(const Sitter& s);

// In the order in which they are painted.
void paint_ground(Canvas& c, const Sitter& s);
void paint_props_behind(Canvas& c, const Sitter& s);
void paint_back_hair(Canvas& c, const Sitter& s);
void paint_back_cloth(Canvas& c, const Sitter& s);
void paint_body(Canvas& c, const Sitter& s);
void paint_props_on_chest(Canvas& c, const Sitter& s);
void paint_skin(Canvas& c, const Sitter& s);
void paint_complexion(Canvas& c, const Sitter& s);
void paint_features(Canvas& c, const Sitter& s);
void paint_hair(Canvas& c, const Sitter& s);
void paint_ear(Canvas& c, const Sitter& s);
void paint_beard(Canvas& c, const Sitter& s);
void paint_props_on_face(Canvas& c, const Sitter& s);
void paint_loose_hair(Canvas& c, const Sitter& s);
void paint_headgear(Canvas& c, const Sitter& s);

// The beard is painted round the mouth, and the moustache over it.
void paint_mouth(Canvas& c, const Sitter& s);

}  // namespace lanchuan::pack::portraits
