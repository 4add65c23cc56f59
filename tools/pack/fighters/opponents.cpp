/*
 * Holds the human opponents as one constant table and hands it out as a view; nothing here draws
 * or moves. The rows are nested braces read by position, so reordering the fields of a Look, Deed
 * or Opponent changes what they mean, and two neighbouring numbers or dyes would trade places
 * without a compile error. Values left off the end take their type's defaults: a row with no last
 * Form loses by Form::kneel. Guards are shared by name, so a change to guard::dainty alters 阿紫,
 * 东方不败 and 李莫愁 together.
 */
#include "fighters/opponents.hpp"

#include "fighters/stances.hpp"

namespace lanchuan::pack::puppet {
namespace {

using namespace paint;

// The dyes are stronger than the landscapes' washes, against which the figures must stand out.
constexpr Rgb purple = rgb(0x74418C), lilac = rgb(0xCDB4D6), scarlet = rgb(0xC22F26);
// A dye declared in this unnamed namespace hides one of the same name that the using-directive
// brings in, because the inner scope is searched first. Names that the rows use without a
// declaration here, such as umber, gold and cinnabar, come from paint, and changing those reaches
// the weapons and the trimmings of the robes too.
constexpr Rgb crimson = rgb(0xA31F36), maroon = rgb(0x7E2A26), orange = rgb(0xD9822F);
// Several rows share brown, among them 乔峰 and 周伯通, so a new value recolours them together. Saffron
// serves both 侠客岛主 and 老僧, while apricot belongs to 李莫愁 alone and can be tuned for her.
constexpr Rgb saffron = rgb(0xE3A22E), apricot = rgb(0xEDB866), brown = rgb(0x85593A);
// Linen comes first among the dyes of 墨叟 and 天山童姥 but last for others, such as 侠客岛主, so a new
// shade has to suit both places.
constexpr Rgb deep_brown = rgb(0x503626), drab = rgb(0x8C8060), linen = rgb(0xE2D8BE);
constexpr Rgb blue = rgb(0x2F5C8F), slate = rgb(0x46505E), grey = rgb(0x8B9094);
// Pine is used for 刀客 and celadon for 岳灵珊, and by no other row. Black is spread over many rows,
// twice within the dress of 段延庆 and of 恶贼.
constexpr Rgb black = rgb(0x2E2C32), pine = rgb(0x25583F), celadon = rgb(0xA9D3A6);
// These three stand in the braces of the head, after the beard, and not among the dyes of the
// dress. As the values go by position, a row that wants one must spell out the hat and the beard
// even where there is none, as 天山童姥 and 杨过 do with Hat::none, Beard::none.
constexpr Rgb snow = rgb(0xF3F1EA), ash = rgb(0x9B9A98), iron_grey = rgb(0x3A3A3E);

// The build and the head; the dress and the weapon; the guard, the attack, the ultimate, the
// defeat.
// clang-format off
constexpr Opponent rows[] = {
    {model::阿紫,
     {{0.9, 0.8}, {Face::woman, Hair::buns},
      {purple, rouge, lilac, 52, 12}},
     guard::dainty, {Form::slap}, {Form::blow_smoke, Prop::censer}},
    {model::市井汉,
     {{0.96, 1.25, 9}, {Face::fierce, Hair::cropped, Hat::cap, Beard::moustache},
      {slate, umber, brown, 42, 0, apron}},
     guard::boxer, {Form::slap}, {Form::cleave, Prop::bench}, Form::fall},
    {model::侠客岛主,
     {{1.07, 1}, {Face::elder, Hair::topknot, Hat::none, Beard::long_beard, snow},
      {saffron, umber, linen, 76, 40}},
     guard::serene, {Form::far_palm}, {Form::gale}},
    {model::东方不败,
     {{1, 0.8}, {Face::woman, Hair::loose, Hat::tall},
      {scarlet, gold, black, 78, 34, ribbons}, Prop::needle},
     guard::dainty, {Form::throwing}, {Form::spinning_throw}},
    {model::段延庆,
     {{1, 0.78, 0, 5}, {Face::elder, Hair::loose, Hat::none, Beard::goatee, ash},
      {blue, black, black, 70, 9}, Prop::crutch},
     guard::crutched, {Form::crutch_jab}, {Form::crutch_aim}, Form::fall},
    {model::剑派高手,
     {{1.02, 0.9}, {Face::elder, Hair::topknot, Hat::none, Beard::goatee},
      {grey, indigo, black, 60, 14}, Prop::sword},
     guard::high_blade, {Form::slash}, {Form::flurry}},
    {model::武僧,
     {{0.98, 1.08}, {Face::youth, Hair::bald},
      {orange, umber, grey, 36, 0, bare_shoulder}, Prop::staff},
     guard::pole, {Form::pole_sweep}, {Form::vault}},
    {model::老僧,
     {{1, 1.15, 3}, {Face::elder, Hair::bald, Hat::none, Beard::long_beard, snow},
      {scarlet, gamboge, saffron, 74, 26, cassock | beads}},
     guard::praying, {Form::palm}, {Form::leaping_strike}},
    {model::李莫愁,
     {{0.97, 0.82}, {Face::woman, Hair::coiled, Hat::crown},
      {apricot, black, linen, 74, 24}, Prop::whisk},
     guard::dainty, {Form::slash}, {Form::scatter}},
    {model::李秋水,
     {{0.99, 0.8}, {Face::woman, Hair::coiled, Hat::none, Beard::veil},
      {white, azurite, linen, 78, 30, ribbons}},
     guard::swallow, {Form::far_palm}, {Form::claw}},
    {model::少年剑客,
     {{0.95, 0.92}, {Face::youth, Hair::topknot},
      {azurite, white, indigo, 30, 0}, Prop::sword},
     guard::fencer, {Form::thrust}, {Form::leaping_cut}, Form::fall},
    {model::师太,
     {{1.05, 0.9}, {Face::woman, Hair::bald, Hat::cowl},
      {slate, grey, black, 76, 22, beads}, Prop::sword},
     guard::low_blade, {Form::slash}, {Form::wheel}},
    {model::南海鳄神,
     {{0.8, 1.5, 6, 4, 1.5}, {Face::fierce, Hair::wild, Hat::none, Beard::bushy},
      {gamboge, sap_green, brown, 34, 0}, Prop::shears},
     guard::skulking, {Form::thrust}, {Form::charge}, Form::fall},
    {model::毛贼,
     {{0.92, 0.82, 0, 20}, {Face::youth, Hair::cropped, Hat::scarf, Beard::moustache},
      {drab, slate, brown, 30, 0, rags}, Prop::dagger},
     guard::skulking, {Form::thrust}, {Form::flurry}, Form::fall},
    {model::恶贼,
     {{0.99, 1, 0, 6}, {Face::fierce, Hair::cropped, Hat::scarf, Beard::mask},
      {black, maroon, black, 30, 0}, Prop::hooked_sabre},
     guard::high_blade, {Form::slash}, {Form::leaping_cut}, Form::fall},
    {model::恶霸,
     {{1.1, 1.6, 11}, {Face::fierce, Hair::bald, Hat::none, Beard::bushy},
      {umber, cinnabar, slate, 24, 0, bare_chest}, Prop::club},
     guard::burdened, {Form::cleave}, {Form::charge}, Form::fall},
    {model::乔峰,
     {{1.06, 1.32}, {Face::fierce, Hair::loose, Hat::band, Beard::bushy},
      {brown, slate, black, 48, 0, cape}},
     guard::rooted, {Form::palm}, {Form::circling_push}},
    {model::任我行,
     {{1.05, 1.2, 0, 5}, {Face::fierce, Hair::wild, Hat::none, Beard::long_beard, ash},
      {black, maroon, black, 62, 12, chains | rags}},
     guard::clawing, {Form::stamping_fist}, {Form::claw}},
    {model::墨叟,
     {{0.84, 0.9, 0, 10, 1.1}, {Face::elder, Hair::cropped, Hat::straw, Beard::long_beard, snow},
      {linen, ink, slate, 62, 18}, Prop::brush},
     guard::pole, {Form::pole_thrust}, {Form::pole_sweep}, Form::fall},
    {model::宋远桥,
     {{1, 1}, {Face::youth, Hair::topknot, Hat::crown, Beard::long_beard},
      {blue, white, linen, 72, 26}},
     guard::open_hands, {Form::far_palm}, {Form::circling_push}},
    {model::唐文亮,
     {{0.95, 0.8, 0, 16}, {Face::elder, Hair::topknot, Hat::none, Beard::goatee, ash},
      {ochre, deep_brown, brown, 50, 0}},
     guard::boxer, {Form::punch}, {Form::stamping_fist}, Form::fall},
    {model::天山童姥,
     {{0.68, 0.9, 0, 0, 1.3}, {Face::woman, Hair::buns, Hat::none, Beard::none, snow},
      {linen, crimson, crimson, 50, 14, cape}},
     guard::swallow, {Form::hopping_palm}, {Form::spinning_throw}},
    {model::刀客,
     {{1, 1}, {Face::youth, Hair::ponytail, Hat::band, Beard::moustache},
      {pine, gold, black, 46, 0}, Prop::sabre},
     guard::swaggering, {Form::slash}, {Form::whirl}, Form::fall},
    {model::无名僧,
     {{0.94, 0.82, 0, 20}, {Face::elder, Hair::bald, Hat::none, Beard::goatee, snow},
      {grey, drab, linen, 68, 18, rags}, Prop::broom},
     guard::sweeping, {Form::pole_sweep}, {Form::blessing}},
    {model::拳师,
     {{1.02, 1.38}, {Face::fierce, Hair::topknot, Hat::band},
      {maroon, black, linen, 22, 0, sleeveless}},
     guard::boxer, {Form::punch}, {Form::flying_kick}, Form::fall},
    {model::官兵,
     {{1, 1.1}, {Face::youth, Hair::cropped, Hat::helmet, Beard::moustache},
      {scarlet, black, slate, 42, 0, armour}, Prop::spear},
     guard::pole, {Form::pole_thrust}, {Form::running_thrust}, Form::fall},
    {model::杨过,
     {{1.04, 1.02}, {Face::youth, Hair::loose, Hat::none, Beard::none, iron_grey},
      {grey, black, slate, 60, 10, empty_sleeve}, Prop::greatsword},
     guard::low_blade, {Form::cleave}, {Form::palm, Prop::none}},
    {model::五岳掌门,
     {{1.03, 1.02}, {Face::youth, Hair::cropped, Hat::scholar, Beard::goatee},
      {purple, gold, linen, 74, 24}, Prop::sword},
     guard::low_blade, {Form::thrust}, {Form::leaping_thrust}},
    {model::张无忌,
     {{1.01, 1.14}, {Face::youth, Hair::topknot},
      {white, cinnabar, black, 60, 10, flames}},
     guard::rooted, {Form::double_palm}, {Form::gather_breath}},
    {model::周伯通,
     {{0.93, 1.05, 5, 4, 1.1}, {Face::elder, Hair::wild, Hat::none, Beard::bushy, snow},
      {sap_green, ochre, brown, 36, 11, rags}},
     guard::capering, {Form::punch}, {Form::twin_fists}, Form::fall},
    {model::岳灵珊,
     {{0.92, 0.8}, {Face::woman, Hair::buns},
      {celadon, malachite, white, 50, 11}, Prop::sword},
     guard::fencer, {Form::thrust}, {Form::whirl}},
};
// clang-format on

}  // namespace

// The array has static storage, so the view stays valid for the whole run and nobody has to free
// it. Its length comes from the array, so a new row needs no count changed; the order is that of
// the table, and nothing checks that a model appears once. In a Deed, an unset `holding` differs
// from Prop::none: 杨过 attacks with {Form::cleave}, which keeps his usual greatsword, but his
// ultimate {Form::palm, Prop::none} empties the hand. 市井汉 has no usual weapon and takes up a bench
// for the ultimate.
std::span<const Opponent> opponents() { return rows; }

}  // namespace lanchuan::pack::puppet
