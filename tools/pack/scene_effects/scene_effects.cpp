// The animations of the scenes, the map and the title screen.
#include "families.hpp"
#include "scene_effects/painters.hpp"
#include "script/01_data/resources/frame_lists.hpp"

namespace lanchuan::pack {
namespace {

// How an animation ends: flakes crumbles away in its last frames, holds keeps its last picture
// whole, and loops is marked to repeat.
enum class Ending { flakes, holds, loops };

// One animation: where it is filed, who paints it, and its length, rate and size. A new painter
// needs a row here to be registered.
struct Row {
  ResourceId list;
  SceneEffect action;  // 0 in the lists that have only one
  scenes::Painter* paint;
  int frames;
  double rate;
  Vec size;
  Ending ending;
};

using enum Ending;
constexpr ResourceId scene = frame_list::scene_effects;

// clang-format off
constexpr Row rows[] = {
    {scene, SceneEffect::demonstration, scenes::demonstration,  16, 12, {300, 240}, flakes},
    {scene, SceneEffect::blow,          scenes::blow,           11, 20, {240, 240}, flakes},
    {scene, SceneEffect::blade_stroke,  scenes::blade_stroke,   11, 20, {260, 240}, flakes},
    {scene, SceneEffect::brewing,       scenes::brewing,        18, 12, {200, 240}, flakes},
    {scene, SceneEffect::healing,       scenes::healing,        18, 15, {220, 220}, flakes},
    {scene, SceneEffect::smelting,      scenes::smelting,       22, 15, {240, 240}, flakes},
    {scene, SceneEffect::victory,       scenes::victory,        13, 14, {340, 320}, holds},
    {scene, SceneEffect::defeat,        scenes::defeat,         13, 12, {340, 320}, holds},
    {frame_list::title,          {},    scenes::title,          14, 16, {480, 190}, holds},
    {frame_list::menu_scroll,    {},    scenes::menu_scroll,    10, 30, {290, 204}, holds},
    {frame_list::wait_arrow,     {},    scenes::wait_arrow,     10, 12, {18, 20},   loops},
    {frame_list::encounter,      {},    scenes::encounter,      12, 12, {40, 40},   loops},
    {frame_list::rare_encounter, {},    scenes::rare_encounter, 12, 15, {40, 44},   loops},
};
// clang-format on

}  // namespace

void add_scene_effects(Catalogue& catalogue) {
  for (const Row& row : rows) {
    // The list and the action together tell the entries apart, since the scene effects share one
    // list.
    catalogue.animation({.list = row.list,
                         .action = static_cast<int>(row.action),
                         .frames = row.frames,
                         .rate = row.rate,
                         .loop = row.ending == loops,
                         .size = row.size},
                        [row](Canvas& c, int frame) {
                          // Frames count from 0 but time starts after 0 and ends at exactly 1: of
                          // 13 frames the first gets 0.077. Writing 1.0 keeps the division from
                          // being done in whole numbers. The row is captured by value, so the
                          // painter does not hang on the loop's reference.
                          row.paint(c, (frame + 1.0) / row.frames);
                          if (row.ending != flakes) return;
                          // With 11 frames the crumbling runs from 6 to 10.7, so it first shows in
                          // frame 7 and stands at 0.85 in the last, frame 10.
                          flake_away(c, row.size * 0.5,
                                     share_of(row.frames - 5, row.frames - 0.3, frame));
                        });
  }
}

}  // namespace lanchuan::pack
