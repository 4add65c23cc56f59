// The vocabulary of the techniques: stances for the legs and body, and places for an arm.
#pragma once

#include "fighters/pose.hpp"

namespace lanchuan::pack::puppet {

// clang-format off
namespace stance {
//                              hip          lean  front sole  back sole  knee  nod
inline constexpr Stance upright {{0, -85},     0, {11, 0},    {-10, 0}};
// Heights are negative above the ground at 0, so a hip at -85 stands 85 above the soles. A
// positive lean tips the body forward, as here with 13, and a negative one tips it back, as in
// `reeling` with -26. The last two values may be left out; a knee of 1 is written only in the rows
// that go on to a nod.
inline constexpr Stance bowing  {{-3, -85},   13, {11, 0},    {-10, 0},    1,   8};
inline constexpr Stance easy    {{-2, -82},    0, {22, 0},    {-22, 0},    0.5};
inline constexpr Stance ready   {{-4, -73},    4, {32, 0},    {-34, 0},    0.2};
inline constexpr Stance cat     {{-14, -71},   2, {30, 0},    {-30, 0},    0.5};
inline constexpr Stance coiled  {{-20, -61},  -9, {32, 0},    {-34, 0},   -0.7};
inline constexpr Stance bow     {{8, -57},    13, {42, 0},    {-52, 0},    0.3};
inline constexpr Stance lunge   {{13, -48},   27, {48, 0},    {-55, 0},    0.3};
inline constexpr Stance horse   {{0, -56},     2, {36, 0},    {-36, 0},   -1};
inline constexpr Stance wide    {{0, -74},     3, {35, 0},    {-35, 0},   -0.6};
inline constexpr Stance dropped {{-20, -48},  24, {48, 0},    {-36, 0},    0.6};
// The front sole hangs 42 above the ground while the back one stays at 0, so a following `lunge`
// brings the raised foot down as a stamp.
inline constexpr Stance crane   {{-14, -84},  -4, {4, -42},   {-20, 0}};
// Both soles are clear of the ground, by 9 and 12, and both lie behind the body's middle. The
// crutch forms keep this stance in every key, so the legs dangle while the arms work.
inline constexpr Stance hung    {{-2, -90},    9, {-4, -9},   {-16, -12}};
inline constexpr Stance running {{0, -74},    28, {32, -12},  {-52, -22}};
// Front and back name a leg, not whichever foot is ahead: here the front sole has swung to -26,
// behind the back one at 6. Put after `running`, where it is at 32, this makes the legs change
// places and gives a stride.
inline constexpr Stance passing {{0, -72},    30, {-26, -30}, {6, 0}};
inline constexpr Stance leaping {{0, -120},   -6, {18, -76},  {-32, -58}};
inline constexpr Stance diving  {{0, -98},    40, {6, -54},   {-66, -58}};
inline constexpr Stance kicking {{0, -104},  -22, {80, -106}, {6, -70},    1,  14};
inline constexpr Stance reeling {{-12, -76}, -26, {34, -9},   {-30, 0},    1, -14};
inline constexpr Stance toppled {{-16, -56}, -58, {46, -40},  {30, -14},   1,  -8};
// The hip is 17 up here and 11 up in `lying`, so a key of this between two of that lifts the body
// by 6 and drops it again.
inline constexpr Stance bounced {{-12, -17}, -76, {56, -22},  {60, -8},    1,  12};
inline constexpr Stance lying   {{-12, -11}, -88, {44, 0},    {67, 0},     1,  -4};
inline constexpr Stance sagging {{-12, -66},  20, {26, 0},    {-42, 0},    1,  14};
inline constexpr Stance kneeling{{-12, -44},  30, {26, 0},    {-58, -8},   1,  28};
}  // namespace stance

namespace arm {
//                           upper  fore  tilt
inline constexpr Arm hanging  { 100,  80,   80, Hand::palm};
// Upper arm, forearm and tilt are each a direction of their own, in degrees: 0 points forward, 90
// down, 180 back and -90 up. They do not add up along the arm, which is why a straight arm such as
// `fist_out` repeats one number. Without a Hand, the arm takes the default one.
inline constexpr Arm behind   { 118,  60,   60};
inline constexpr Arm chambered{ 150,  35,    0};
inline constexpr Arm cocked   { 165,  25,  -50, Hand::palm};
inline constexpr Arm fist_up  {  55, -50,  -50};
inline constexpr Arm fist_in  { 105, -25,  -25};
inline constexpr Arm fist_out {  -3,  -3,   -3};
inline constexpr Arm fist_high{-140, -75,  -75};
inline constexpr Arm offered  {  38, -22,  -62, Hand::palm};
inline constexpr Arm warding  {  20, -75, -100, Hand::palm};
inline constexpr Arm at_chest {  95, -25,  -80, Hand::palm};
inline constexpr Arm pressing {  75,  20,  -10, Hand::palm};
inline constexpr Arm palm_out {  -2,  -6,  -72, Hand::palm};
inline constexpr Arm palm_low {  22,  12,  -45, Hand::palm};
inline constexpr Arm overhead {-125, -70,  -15, Hand::palm};
inline constexpr Arm lifted   { -50, -75, -100, Hand::palm};
// The same direction can be written 360 higher or lower, and the choice decides which way round
// the arm travels to its next key. `technique_of` keeps a second spelling of this arm for a swing
// overhead.
inline constexpr Arm winged   { 165, 185,  215, Hand::palm};
inline constexpr Arm swept    { 148, 158,  175, Hand::palm};
inline constexpr Arm charm    {  60, -60,  -82, Hand::fingers};
inline constexpr Arm pointing {  -5,  -5,   -3, Hand::fingers};
inline constexpr Arm trailing { 175, 200,  215, Hand::fingers};
inline constexpr Arm claw_out { -10, -14,  -25, Hand::claw};
inline constexpr Arm claw_in  { 160,  20,  -20, Hand::claw};
inline constexpr Arm flung    { -15, -55,  -70, Hand::palm};
inline constexpr Arm limp     {   8,   2,    0, Hand::palm};
// With a weapon.
inline constexpr Arm presented{  70,   0,  -38};
inline constexpr Arm lowered  { 118, 100,   32};
inline constexpr Arm levelled { 125,  45,  -14};
inline constexpr Arm drawn    { 165,  40,   -5};
inline constexpr Arm shouldered{ 75, -45, -155};
// All three angles are negative so that a cut climbs through them: the tilt goes from -205 to 12
// in `cut_level`, over the top. Written as 155, it would face the same way but the numbers would
// fall.
inline constexpr Arm wound    {-115, -150, -205};
inline constexpr Arm cut_level{   5,   8,   12};
inline constexpr Arm cut_low  {  28,  26,   24};
inline constexpr Arm cut_high { -22, -28,  -35};
inline constexpr Arm dragged  { 135, 140,  165};
inline constexpr Arm propped  {  65,  15,   82};
}  // namespace arm

// Where each fighter waits, and to which every technique returns.
namespace guard {
// `block` also ends on this pose, whoever performs it, so a change here alters that movement too.
inline constexpr Pose swallow   {stance::cat,     {140, 165, 200, Hand::palm}, arm::offered};
inline constexpr Pose open_hands{stance::ready,   {125, 25, -30, Hand::palm},  arm::offered};
inline constexpr Pose boxer     {stance::ready,   arm::fist_in,   {35, -40, -40}};
inline constexpr Pose rooted    {stance::wide,    arm::chambered, arm::offered};
inline constexpr Pose clawing   {stance::ready,   {150, 110, 80, Hand::claw},  {35, -30, -35, Hand::claw}};
inline constexpr Pose serene    {stance::easy,    arm::behind,    {55, -15, -55, Hand::palm}};
inline constexpr Pose praying   {stance::upright, {85, 10, -20},  {55, -50, -88, Hand::palm}};
inline constexpr Pose capering  {stance::crane,   {175, 110, 110}, {15, -60, -60}};
inline constexpr Pose dainty    {stance::easy,    {70, -25, -50}, arm::swept};
inline constexpr Pose fencer    {stance::cat,     arm::presented, arm::trailing};
inline constexpr Pose low_blade {stance::easy,    arm::lowered,   arm::charm};
inline constexpr Pose high_blade{stance::ready,   {-150, -85, -4}, {20, -5, -30, Hand::fingers}};
inline constexpr Pose skulking  {stance::ready,   {85, 5, -15},   {30, -35, -40, Hand::claw}};
inline constexpr Pose swaggering{stance::ready,   {150, 135, 165}, arm::offered};
inline constexpr Pose burdened  {stance::wide,    {150, 110, 148}, arm::fist_up};
// The last value is the grip, given only for `pole` and `sweeping`. The long-weapon forms set
// their own in each key.
inline constexpr Pose pole      {stance::ready,   {125, 45, -24}, arm::offered, 40};
inline constexpr Pose sweeping  {stance::easy,    {105, 10, 50},  arm::pressing, 20};
// The far arm {65, 50, 76} is repeated in the opening key of `crutch_jab`; keep the two equal, or
// that arm stirs before the jab.
inline constexpr Pose crutched  {stance::hung,    {125, 70, 100}, {65, 50, 76}};
}  // namespace guard
// clang-format on

}  // namespace lanchuan::pack::puppet
