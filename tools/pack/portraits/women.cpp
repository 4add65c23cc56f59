// The women, and the one man who is painted as one.
#include "portraits/colors.hpp"
#include "portraits/sitter.hpp"
#include "script/01_data/resources/portraits.hpp"

namespace lanchuan::pack::portraits {
namespace {

using namespace portrait;
using enum Sex;
using enum Hair;
using enum Hat;
using enum Robe;
using enum Prop;

// clang-format off
constexpr Sitter sitters[] = {
  //        age breadth length jaw flesh tilt skin     eye slant brow frown nose hook smile gape
  //  hair              headgear           robe                     ground   props
  {主角,     {woman, 16, -.1, -.3, -.2,  .1,  .6, fair},     { .35,  .3,  .3,   0, -.3, -.1,  .8,  0},
      {ponytail, black}, {ribbon, red},    {plain, ivory, red},      green,  {sword, earring}},
  {母亲,     {woman, 47,   0,  .1,  .1, -.4, -.7, warm},     {-.35, -.5,   0, -.7,  .1,   0,  .3,  0},
      {matron, brown},   {scarf, navy},   {patched, hemp, navy},    ochre},
  {仪琳,     {woman, 16, -.1, -.2, -.2,  .2, -.8, fair},     { .45, -.4, -.2, -.7, -.3,   0,   0,  0},
      {shaven, black},   {nun, ash},       {plain, sky, ash},        sky,    {beads}},
  {岳灵珊,   {woman, 17,  .2, -.4,   0,  .4, -.6, fair},     { .45,  .1,   0, -.1, -.3,   0,   1, .25},
      {buns, black},     {ribbon, pink},   {vest, willow, green},    apricot, {earring}},
  {李莫愁,   {woman, 30, -.3,  .3, -.3,   0,  .2, powdered}, {-.3,    1,   0,  .8,   0,  .2,  .3,  0},
      {flowing, black},  {lotus, gold},    {plain, apricot, soot},   purple, {whisk, painted, sly}},
  {程英,     {woman, 18, -.2,  .1, -.2,   0, -.5, fair},     {  0,  -.1, -.2, -.3, -.1,   0,  .4,  0},
      {loops, black},    {flowers, ivory}, {plain, green, willow},   sky,    {flute, earring}},
  {定逸师太, {woman, 58,  .5,  .1,  .9,  .3,   0, warm},     {  0,   .3,  .8,   1,  .6,   0, -.7,  0},
      {shaven, iron},    {nun, slate},     {plain, slate, ash},      ochre,  {beads}},
  {阿紫,     {woman, 16,   0, -.4, -.5,   0,   1, fair},     { .25,  .9,   0,  .5, -.4, -.2,  .7,  0},
      {buns, black},     {flowers, lilac}, {brocade, purple, lilac}, pink,   {sly, earring}},
  {老鸨,     {woman, 48,  .7,   0,  .4,  .9,  .8, powdered}, {-.45,  .4, -.4, -.3,  .4,   0,   1, .4},
      {coiffure, black}, {flowers, red},   {brocade, pink, pine},    red,    {painted, mole, rosy}},
  {赵敏,     {woman, 19,   0,   0,   0,   0, -.4, fair},     { .15,  .7,  .3,  .4,   0,  .1,  .6,  0},
      {braids, black},   {fur, blue},      {furred, ivory, ochre},   red,     {sly, earring}},
  {天山童姥, {woman, 12,  .4, -.8,   0,  .6,   0, fair},     { .1,   .8,  .2,   1, -.6,   0, -.6,  0},
      {buns, snow},      {ribbon, wine},   {cloak, ivory, wine},     navy,   {forehead_mark}},
  {李秋水,   {woman, 28, -.3,  .2, -.2,   0,  .4, powdered}, {-.15,  .6, -.2,  .1,   0,   0,  .2,  0},
      {loops, black},    {hairpins, sky},  {plain, ivory, sky},      navy,   {veil, painted}},
  {灭绝师太, {woman, 56, -.3,  .7,  .3, -.7,   0, sallow},   {-.45,  .6,  .6,    1, .4,  .5,  -1,  0},
      {shaven, black},   {nun, soot},      {plain, soot, slate},     slate,  {sword, long_brows}},
  {五姑娘_病中, {woman, 22, 0,   0,  .5, 1.4, -.3, rgb(0xB8A0A0)}, {-.85, -.4, 0, -.9, .8,  0, -.7,  0},
      {coiffure, black}, {flowers, pink},  {plain, pink, ivory},     green,  {blotched, sickly}, 五姑娘},
  {五姑娘,   {woman, 22,   0,   0, -.2,  .1, -.3, fair},     { .1,   .2, -.2, -.3, -.1,   0,  .6,  0},
      {coiffure, black}, {flowers, pink},  {plain, pink, ivory},     green,  {earring}},
  {班淑娴,   {woman, 57, -.5,   1,  .3, -.6, -.3, warm},     {-.3,   .7,   0,  .9,  .4,  .6, -.8,  0},
      {coiffure, iron},  {hairpins, green}, {brocade, navy, ash},    ash,    {grey_temples, earring}},
  {东方不败, {woman, 46, -.1,  .6,   1, -.2,  .7, powdered}, {-.4,   .5,  .5,  .1,  .7,  .3,  .4,  0},
      {flowing, black},  {tall, soot},     {brocade, pink, green},   lilac,  {painted, rosy}},
  {东方不败_红妆, {woman, 24, -.2, .3,  0,   0, -.3, powdered}, {-.05,  1,  .2,  .7,   0,  .2,  .4,  0},
      {loops, black},    {hairpins, red},  {brocade, red, soot},     wine,   {painted, forehead_mark}, 东方不败},
  {阿青,     {woman, 16,  .1, -.3,   0,  .3,  .8, warm},     { .55, -.1,   0, -.3, -.2, -.2,  .6, .15},
      {braids, brown},   {flowers, apricot}, {plain, willow, pine},  green,  {staff}},
};
// clang-format on

}  // namespace

// Hands out a view of the table above without copying it; the array is a constant that lives as
// long as the program, so the span stays good. Rows are filled by position, so the two heading
// lines over the table are the key to the numbers, and a value put one place off would still
// compile as another trait. Two rows carry one more entry at the end: 五姑娘_病中 closes with 五姑娘, and
// 东方不败_红妆 with 东方不败. The other rows leave it out and get that member's default.
std::span<const Sitter> women() { return sitters; }

}  // namespace lanchuan::pack::portraits
