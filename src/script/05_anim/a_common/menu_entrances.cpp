/*
 * Stages the entrances of the start menu and the game-over screen as timed sequences. Tweens are
 * started and then waited for, wholly or in part, so the waits decide how far the parts overlap.
 * The start menu ends in a loop that lasts while its root is visible, whereas the game-over
 * entrance returns once its items are opaque.
 */
#include <algorithm>

#include "framework/actions/node_motion.hpp"
#include "framework/actions/timers.hpp"
#include "script/04_program/p_common/sound.hpp"
#include "script/05_anim/a_common.hpp"

namespace lanchuan {
namespace {

void fade_in(const NodeRef& node, double milliseconds) {
  node->set_alpha(0);
  node->set_visible(true);
  GF::Tween(Property::alpha, milliseconds, node, 255);
}

void play_from_start(const NodeRef& sprite) {
  sprite->set_visible(true);
  sprite->play_frames(0);
}

// Each cloud crosses to the mirror of its start, -700 to 700 and 900 to -900. Every call puts both
// back at the start.
void drift_clouds(const NodeRef& root, double milliseconds) {
  for (const auto& [name, from] : {std::pair{"云左", -700.0}, {"云右", 900.0}}) {
    const NodeRef cloud = root->child(name);
    cloud->set_x(from);
    cloud->set_visible(true);
    GF::Tween(Property::x, milliseconds, cloud, -from);
  }
}

void open_start_menu(const NodeRef& root) {
  if (!std::ranges::count(root->components(), "c_game_start", &Component::type_name)) return;
  root->set_color(0x000000);
  root->set_visible(true);
  通用_播放音乐(music::开始菜单);
  for (const char* part : {"标题", "副标题", "目录", "云左", "云右", "菜单", "调整属性"})
    root->child(part)->set_visible(false);
  root->child("背景")->set_visible(true);
  GF::Tween(Property::color, 1000, root, no_tint);
  GF::wait_time(600);

  通用_播放音效(sound::标题);
  play_from_start(root->child("标题"));
  GF::wait_time(600);

  drift_clouds(root, 7000);
  play_from_start(root->child("目录"));
  GF::wait_time(350);

  const NodeRef subtitle = root->child("副标题");
  subtitle->set_x(subtitle->x() + 256);
  fade_in(subtitle, 100);
  GF::Tween(Property::x, 200, subtitle, 105);
  fade_in(root->child("菜单"), 300);
  GF::wait_time(150);
  // With the 350 and 150 ms above, 7500 ms pass from the clouds' start, so their drift of 7000 ms
  // is over before the loop sends them off again.
  GF::wait_time(7000);

  // Visibility is tested only between passes, so the loop can outlast the menu by up to 7500 ms.
  while (root->visible()) {
    drift_clouds(root, 7500);
    GF::wait_time(7500);
  }
}

void open_game_over(const NodeRef& root) {
  std::vector<NodeRef> items;
  for (const char* name : {"十年生死", "不思量", "自难忘", "千里孤坟", "重新开始"}) {
    // A name that the screen lacks is left out, and the rest keep their order.
    if (const NodeRef item = root->find_child(name)) items.push_back(item);
  }
  for (const NodeRef& item : items) item->set_visible(false);
  fade_in(root, 700);
  GF::wait_time(700);

  root->set_alpha(255);
  for (const NodeRef& item : items) {
    fade_in(item, 500);
    // Shorter than the fade of 500 ms, so each item starts while the one before is still
    // appearing.
    GF::wait_time(300);
  }
  GF::wait_time(100);
  for (const NodeRef& item : items) item->set_alpha(255);
}

}  // namespace

void load_menu_entrances() {
  GF::define(action::通用_开始菜单动画, open_start_menu);
  GF::define(action::通用_结束菜单动画, open_game_over);
}

}  // namespace lanchuan
