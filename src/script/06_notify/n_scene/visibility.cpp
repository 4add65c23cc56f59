// Showing and hiding the scene, its colour mask, and the status bar.
#include <algorithm>

#include "framework/actions/node_motion.hpp"
#include "script/03_ui_component/c_scene.hpp"
#include "script/04_program/p_scene.hpp"
#include "script/06_notify/handlers.hpp"

namespace lanchuan {
namespace {

constexpr Color black = 0x000000;
constexpr double fade_time = 800;

void show_mask(Color color, double alpha) {
  const NodeRef& mask = scene_screen().颜色遮罩;
  mask->set_color(color);
  mask->set_alpha(alpha);
  mask->set_visible(true);
}

// A mask that is already up, whether from an earlier fade or from `hide`, makes this do nothing,
// and only `show` takes it down again. The fade starts at alpha 0, so the colour does not flash up
// before the tween.
void fade_to(std::optional<Color> color) {
  const NodeRef& mask = scene_screen().颜色遮罩;
  if (mask->visible()) return;
  show_mask(color.value_or(black), 0);
  GF::Tween(Property::alpha, fade_time, mask, 255);
}

void hide() {
  scene_screen().obj()->set_visible(false);
  // The mask is left opaque while the screen is hidden, so a fade asked for in the meantime has no
  // effect.
  show_mask(black, 255);
}

void show() {
  scene_screen().obj()->set_visible(true);
  scene_screen().颜色遮罩->set_visible(false);
}

void redraw_status_bar(const Heroine& heroine) {
  const NodeRef& bar = scene_screen().主界面;
  bar->child("头像")->set_img(heroine.头像());
  bar->child("姓名")->set_text(heroine.姓名());
  bar->child("称号")->set_text(heroine.称号());

  using enum 属性;
  for (const auto& [store, maximum] :
       {std::pair{生命, 生命上限}, {内力, 内力上限}, {经验, 经验上限}}) {
    const double most = heroine[maximum];
    // A maximum of zero gives an empty gauge instead of a division by zero, and the clamp keeps
    // the bar inside its frame: 150 of 200 fills 0.75 of the width, 250 of 200 just the whole.
    const double share = most > 0 ? std::clamp(heroine[store] / most, 0.0, 1.0) : 0;
    bar->child("属性")
        ->child(name_of(store))
        ->child("进度条")
        ->set_width(status_gauge_width * share);
  }
}

}  // namespace

void load_scene_visibility() {
  GF::define_handler(场景系统_初始化, [] { 场景系统_清空.notify(); });
  GF::define_handler(场景系统_变色, fade_to);
  GF::define_handler(场景系统_隐藏, hide);
  GF::define_handler(场景系统_显示, show);
  GF::define_handler(场景系统_显示主界面,
                     [](bool shown) { scene_screen().主界面->set_visible(shown); });
  GF::define_handler(场景系统_更新主界面, redraw_status_bar);
}

}  // namespace lanchuan
