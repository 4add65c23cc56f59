// What tells one fighter from another: build, head, dress and weapon.
#pragma once

#include "kit/palette.hpp"

namespace lanchuan::pack::puppet {

enum class Face { woman, youth, elder, fierce };
enum class Hair { bald, cropped, topknot, ponytail, buns, coiled, loose, wild };
enum class Hat { none, band, cap, cowl, scarf, straw, crown, tall, helmet, scholar };
enum class Beard { none, moustache, goatee, long_beard, bushy, mask, veil };

enum class Prop {
  none,
  sword,
  greatsword,
  sabre,
  hooked_sabre,
  dagger,
  staff,
  spear,
  club,
  bench,
  crutch,
  whisk,
  shears,
  brush,
  broom,
  censer,
  needle,
  gourd,
};

enum Extra : unsigned {
  cape = 1 << 0,
  beads = 1 << 1,
  apron = 1 << 2,
  cassock = 1 << 3,
  bare_chest = 1 << 4,
  bare_shoulder = 1 << 5,
  sleeveless = 1 << 6,
  empty_sleeve = 1 << 7,
  ribbons = 1 << 8,
  chains = 1 << 9,
  flames = 1 << 10,
  rags = 1 << 11,
  armour = 1 << 12,
};

struct Build {
  double height = 1, girth = 1;
  double belly = 0;
  double stoop = 0;  // in degrees
  double head = 1;
};

struct Head {
  Face face;
  Hair hair;
  Hat hat = Hat::none;
  Beard beard = Beard::none;
  Rgb hair_color = paint::ink;
};

struct Dress {
  Rgb robe, trim, trousers;
  double skirt;   // its length: 25 is a jacket, 75 reaches the ankles
  double sleeve;  // how far it hangs below the wrist; 0 is bound tight
  unsigned extras = 0;
};

struct Look {
  Build build;
  Head head;
  Dress dress;
  Prop weapon = Prop::none;

  bool has(unsigned extras) const { return (dress.extras & extras) != 0; }
  Rgb skin() const {
    if (head.face == Face::woman) return mix(paint::skin, paint::white, 0.4);
    return mix(paint::skin, paint::ochre, head.face == Face::fierce ? 0.5 : 0.2);
  }
};

}  // namespace lanchuan::pack::puppet
