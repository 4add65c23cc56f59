/*
 * Builds up the picture of a scene from copies of the patterns that the scene screen holds:
 * people, fighters and hidden buttons on the backdrop, and jump and command buttons in holders of
 * their own. What stands on the backdrop is a child of it, named by its identifier, and later
 * handlers find it again by that name to animate or remove it. Clearing empties the holders, so it
 * also ends the life of these names on the screen.
 */
#include "platform/text/node_text.hpp"
#include "script/03_ui_component/c_scene.hpp"
#include "script/04_program/p_common/texts.hpp"
#include "script/04_program/p_scene.hpp"
#include "script/05_anim/a_common.hpp"
#include "script/06_notify/handlers.hpp"
#include "ui/components/c_button.hpp"
#include "ui/components/c_framelist.hpp"
#include "ui/components/c_handle_click.hpp"

namespace lanchuan {
namespace {

void clear() {
  // Three holders lose their children and four parts are hidden. The backdrop is in both lists,
  // because the people and fighters are its children; the two button holders are only emptied.
  const c_scene& scene = scene_screen();
  for (const NodeRef& holder : {scene.背景图片, scene.跳转, scene.指令})
    holder->remove_all_children();
  for (const NodeRef& part : {scene.背景图片, scene.主地图地点, scene.序列帧动画, scene.主界面})
    part->set_visible(false);
}

// Changes the picture alone and leaves the people on the backdrop in place. Without a picture the
// backdrop node itself is hidden.
void set_backdrop(std::optional<ResourceId> picture) {
  scene_screen().背景图片->set_img(picture);
  scene_screen().背景图片->set_visible(picture.has_value());
}

NodeRef add_copy(const NodeRef& pattern, const NodeRef& parent, const std::string& identifier) {
  const NodeRef copy = pattern->clone();
  copy->set_name(identifier);
  parent->add_child(copy);
  return copy;
}

NodeRef add_button(const NodeRef& pattern, const NodeRef& holder, const std::string& word,
                   const std::string& caption) {
  const NodeRef button = add_copy(pattern, holder, word);
  // The click carries the plain word, not the caption, which for a jump button with an icon begins
  // with two blanks.
  button->component<c_handle_click>()->事件参数一 = word;
  button->component<c_button>()->set_text(caption);
  return button;
}

// Narrows a text that would reach closer to the edges of its frame than the margin, keeping its
// height, so that a long caption or name stays inside the frame.
void keep_within(Node& text, double frame_width, double margin) {
  // The text must be set before this, since its present width is measured. With a frame of 100 and
  // a margin of 11 the room is 78, so a text 104 wide at scale 1 gets 78 / 104 = 0.75. A text that
  // fits keeps the scale it has.
  const double room = frame_width - 2 * margin, width = text.typesetting().width_on_one_line();
  if (width * text.scaleX() > room) text.set_scaleX(room / width);
}

void add_jump_button(const std::string& place, std::optional<ResourceId> icon) {
  // From either roller to the caption, and from the icon to the first character of the longest.
  constexpr double margin = 11;
  const c_scene& scene = scene_screen();
  // The blanks make room for the icon.
  const NodeRef button =
      add_button(scene.按钮_跳转, scene.跳转, place, icon ? "  " + place : place);
  button->child("图片")->set_img(icon);
  keep_within(*button->child("text"), button->width(), margin);
  scene.跳转->set_visible(true);
}

void show_commands(const std::vector<std::string>& words) {
  const c_scene& scene = scene_screen();
  // Commands replace the earlier set, whereas jump buttons pile up until the scene is cleared.
  scene.指令->remove_all_children();
  for (const std::string& word : words) add_button(scene.按钮_指令, scene.指令, word, word);
  scene.指令->set_visible(true);
}

NodeRef place(const NodeRef& pattern, Point at, const std::string& identifier) {
  const NodeRef placed = add_copy(pattern, scene_screen().背景图片, identifier);
  placed->set_position(at);
  return placed;
}

// Null if nothing on the backdrop has this name, so callers must test the result; here a missing
// target makes them do nothing.
NodeRef find_placed(const std::string& identifier) {
  return scene_screen().背景图片->find_child(identifier);
}

NodeRef place_clickable(const NodeRef& pattern, Point at, const std::string& identifier) {
  const NodeRef placed = place(pattern, at, identifier);
  // The child `像框` takes the click, not the copy itself, so a pattern passed in here needs that
  // child with a `c_handle_click`.
  placed->child("像框")->component<c_handle_click>()->事件参数一 = identifier;
  return placed;
}

void add_bystander(ResourceId portrait, double x, double y, const std::string& identifier,
                   const std::optional<Preset>& entrance) {
  const NodeRef person = place(scene_screen().静态头像框, {x, y}, identifier);
  person->set_img(portrait);
  action::通用_播放动画序列.call(entrance, person);
}

void add_person(ResourceId portrait, double x, double y, const std::string& identifier) {
  const NodeRef person = place_clickable(scene_screen().交互头像框, {x, y}, identifier);
  person->set_img(portrait);

  NodeText& label = person->child("姓名")->typesetting();
  // The size tested below is in bytes, and a Chinese character takes three in UTF-8: three
  // characters make 9 and keep the wide spacing, four make 12 and get the narrow one. Format and
  // text both come before `keep_within`, because both decide the width that it measures.
  TextFormat format = label.format();
  // More than three characters must close ranks to fit under the portrait.
  format.wordSpace = identifier.size() > 9 ? -2 : 2;
  label.set_format(format);
  label.set_text(*通用_处理转意字符(identifier));
  // Four characters and more still fill the plate to its rims.
  constexpr double margin = 5;
  keep_within(*person->child("姓名"), person->child("像框")->width(), margin);
}

void play_action(const NodeRef& fighter, int action, bool loop) {
  const auto frames = fighter ? fighter->component<c_framelist>() : nullptr;
  if (!frames) return;
  // Set before the action, because a component's setter acts as soon as it is written and should
  // find the right flag.
  frames->循环播放 = loop;
  frames->set_动作编号(action);
}

void add_fighter(double x, double y, const std::string& identifier, int action, bool loop) {
  const NodeRef fighter = place(scene_screen().战斗模型, {x, y}, identifier);
  play_action(fighter, action, loop);
  fighter->set_visible(true);
}

void play_preset(const std::string& identifier, const std::optional<Preset>& preset,
                 std::optional<bool> in_parallel) {
  const NodeRef placed = find_placed(identifier);
  if (!placed) return;
  // Left out, `in_parallel` counts as false, and the preset goes through `call` as a bystander's
  // entrance does.
  if (in_parallel.value_or(false)) {
    action::通用_播放动画序列.run(preset, placed);
  } else {
    action::通用_播放动画序列.call(preset, placed);
  }
}

void take_away(const std::string& identifier) {
  if (const NodeRef placed = find_placed(identifier)) placed->remove_from_parent();
}

void start_animation(SceneEffect effect, double x, double y) {
  // There is a single sprite for this, so a second effect moves and replaces the first. It stays
  // visible until the `_结束end` handler or a clearing hides it.
  const NodeRef& sprite = scene_screen().序列帧动画;
  sprite->set_position({x, y});
  sprite->set_visible(true);
  sprite->play_frames(static_cast<int>(effect));
}

}  // namespace

void load_scene_composition() {
  GF::define_handler(场景系统_清空, clear);
  GF::define_handler(场景系统_设置背景图片, set_backdrop);
  GF::define_handler(场景系统_显示主地图地点,
                     [](bool shown) { scene_screen().主地图地点->set_visible(shown); });
  GF::define_handler(场景系统_添加跳转按钮, add_jump_button);
  GF::define_handler(场景系统_显示指令按钮, show_commands);
  GF::define_handler(场景系统_添加静态人物, add_bystander);
  GF::define_handler(场景系统_添加交互人物, add_person);
  GF::define_handler(场景系统_添加交互隐藏按钮,
                     [](double x, double y, const std::string& identifier) {
                       place_clickable(scene_screen().交互隐藏按钮, {x, y}, identifier);
                     });
  GF::define_handler(场景系统_添加战斗模型, add_fighter);
  GF::define_handler(场景系统_播放战斗动作,
                     [](const std::string& identifier, int action, bool loop) {
                       play_action(find_placed(identifier), action, loop);
                     });
  GF::define_handler(场景系统_播放通用动画, play_preset);
  GF::define_handler(场景系统_移除人物, take_away);
  GF::define_handler(场景系统_播放序列帧动画ui, start_animation);
  GF::define_handler(场景系统_播放序列帧动画_结束end,
                     [] { scene_screen().序列帧动画->set_visible(false); });
}

}  // namespace lanchuan
