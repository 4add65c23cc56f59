/*
 * Turns a button's state into what the player sees and hears. `set_state` is the centre: it stores
 * the state, then has picture, caption colour and sound chosen for that look, where a missing
 * picture or colour falls back to the normal one. Pointer events and the enabling methods only
 * decide which state comes next. The public `setImage`, `setTextColor` and `playAudio` work
 * without touching the state, so the next `set_state` overrides the look they leave.
 */
#include "ui/components/button.hpp"

#include "platform/audio/audio.hpp"
#include "platform/engine.hpp"
#include "ui/natural_size.hpp"

namespace lanchuan {
namespace {

using enum ButtonState;

template <class T>
struct ByLook {
  std::optional<T> normal, hover, pressed, toggled, disabled;

  // Presence counts, not the value, so black is a colour of its own and does not fall back. The
  // states are written in full because `hover` and the others name the members in here.
  std::optional<T> of(ButtonState look) const {
    if (look == ButtonState::hover && hover) return hover;
    if (look == ButtonState::pressed && pressed) return pressed;
    if (look == ButtonState::toggled && toggled) return toggled;
    if (look == ButtonState::disabled && disabled) return disabled;
    return normal;
  }
};

}  // namespace

void Button::write(const Props& props, Unset unset) {
  // With `Unset::write` a property that is not given is written as well, which empties its field
  // or restores its default; with `Unset::skip` it is left alone.
  const auto due = [&](const auto& given) { return given || unset == Unset::write; };
  const auto keep = [&](auto& field, const auto& given) {
    if (due(given)) field = given;
  };
  if (due(props.text)) set_text(props.text);
  if (due(props.btn_class)) btn_class = props.btn_class.value_or(ButtonClass::普通);
  // Must precede `set_img_normal`, which shows the picture at once and reads `customsize` to
  // decide whether the button takes its size.
  if (due(props.customsize)) customsize = props.customsize.value_or(false);
  if (due(props.img_normal)) set_img_normal(props.img_normal);
  keep(color_normal, props.color_normal);
  keep(img_hover, props.img_hover);
  keep(color_hover, props.color_hover);
  keep(audio_hover, props.audio_hover);
  keep(img_press, props.img_press);
  keep(frameList_press, props.frameList_press);
  keep(color_press, props.color_press);
  keep(audio_press, props.audio_press);
  keep(img_disable, props.img_disable);
  keep(color_disable, props.color_disable);
  keep(img_toggle, props.img_toggle);
  keep(color_toggle, props.color_toggle);
  // Comes last because it draws the toggled look, for which `img_toggle` must already be stored.
  if (due(props.img_togEx)) set_img_togEx(props.img_togEx);
}

// Acts even if the state is the same, so a repeated call plays the sound again; `enable` and
// `disable` test first.
void Button::set_state(ButtonState state) {
  state_ = state;
  setImage(state);
  setTextColor(state);
  playAudio(state);
}

void Button::set_text(OptionalText text) {
  // An empty optional is remembered, but the caption on the screen keeps its words.
  text_ = std::move(text);
  const NodeRef caption = node().find_child("text");
  if (caption && text_) caption->set_text(*text_);
}

void Button::set_textid(std::int64_t number) {
  textid_ = number;
  node().child("text")->typesetting().set_textid(number);
}

void Button::set_img_normal(std::optional<ResourceId> picture) {
  img_normal_ = picture;
  if (picture) set_img(picture);
}

void Button::set_img_togEx(std::optional<ResourceId> picture) {
  img_togEx_ = picture;
  setImage(toggled);
}

void Button::enable() {
  if (state_ == disabled) set_state(normal);
}

void Button::disable() {
  if (state_ != disabled) set_state(disabled);
}

void Button::setButtonEnable() {
  // Unlike `enable`, this resets a toggled or pressed button too.
  set_state(normal);
  node().set_mouseEnabled(true);
}

void Button::setButtonUnable() {
  set_state(disabled);
  node().set_mouseEnabled(false);
}

void Button::setImage(ButtonState look) {
  set_img(ByLook<ResourceId>{img_normal_, img_hover, img_press, img_toggle, img_disable}.of(look));

  if (const NodeRef extra = node().find_child("img_ex")) {
    // The extra picture needs a toggled picture of its own beside it; if that one falls back to
    // normal, the extra stays hidden.
    extra->set_visible(look == toggled && img_toggle && img_togEx_);
    if (extra->visible()) {
      extra->set_img(img_togEx_);
      take_natural_size(*extra, *img_togEx_);
    }
  }
  // Follows the still picture, so with `customsize` false the button ends up with the size of the
  // frames.
  if (const NodeRef frames = node().find_child("frameList")) {
    frames->set_visible(look == pressed && img_press && frameList_press);
    if (frames->visible()) set_frameList(*frameList_press);
  }
}

void Button::setTextColor(ButtonState look) {
  set_text_color(
      ByLook<Color>{color_normal, color_hover, color_press, color_toggle, color_disable}.of(look));
}

void Button::playAudio(ButtonState look) {
  // No normal sound is given, so the fallback is silence.
  const auto sound = ByLook<ResourceId>{.hover = audio_hover, .pressed = audio_press}.of(look);
  if (sound) node().engine().audio().play(*sound, sound_channel, false);
}

void Button::set_img(std::optional<ResourceId> picture) { show_in(*node().child("img"), picture); }

void Button::set_frameList(ResourceId frames) {
  if (const NodeRef child = node().find_child("frameList")) show_in(*child, frames);
}

void Button::set_text_color(std::optional<Color> color) {
  const NodeRef caption = node().find_child("text");
  if (caption && color) caption->set_color(*color);
}

void Button::show_in(Node& child, std::optional<ResourceId> picture) {
  child.set_img(picture);
  // The size goes to the whole button, not to the child that shows the picture.
  if (picture && !customsize) take_natural_size(node(), *picture);
}

void Button::init() { set_state(normal); }

void Button::rollOut(Node& tar) {
  if (follows_pointer(tar)) set_state(normal);
}

void Button::mouseDown(Node&) {
  // A press counts only from `hover`, so toggled and disabled buttons ignore it.
  if (state_ == hover) set_state(pressed);
}

bool Button::follows_pointer(const Node& tar) const {
  return &tar == &node() && state_ != toggled && state_ != disabled;
}

// A 单选框 goes from pressed to toggled on the first click; on the second, `mouseDown` leaves it
// toggled and the release brings it back to hover. Other buttons return to hover, and a release in
// the remaining states changes nothing.
void Button::release(bool may_toggle) {
  if (state_ == pressed) {
    set_state(may_toggle && btn_class == ButtonClass::单选框 ? toggled : hover);
  } else if (state_ == toggled && may_toggle) {
    set_state(hover);
  }
}

}  // namespace lanchuan
