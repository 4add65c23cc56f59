// What both kinds of `c_button` share: five looks, each with a picture, a caption colour and
// perhaps a sound, shown in the children `img`, `img_ex` and `text` as the pointer comes and goes.
// The event of a click is the business of `c_handle_click`.
#pragma once

#include "ui/component_class.hpp"
#include "ui/node_props.hpp"

namespace lanchuan {

// `blank` looks like `normal`. It is the state before `init`, and code may write it.
enum class ButtonState { blank, normal, hover, pressed, toggled, disabled };

// A 单选框 stays toggled after a press.
enum class ButtonClass { 普通, 单选框 };

class Button : public Component {
 public:
  static constexpr std::string_view name = "c_button";
  // Of its own, so that stopping the game's sounds does not cut a button's.
  static constexpr int sound_channel = 100;

  struct Props {
    OptionalText text;
    std::optional<ButtonClass> btn_class;
    std::optional<bool> customsize;
    std::optional<ResourceId> img_normal;
    std::optional<Color> color_normal;
    std::optional<ResourceId> img_hover;
    std::optional<Color> color_hover;
    std::optional<ResourceId> audio_hover;
    std::optional<ResourceId> img_press, frameList_press;
    std::optional<Color> color_press;
    std::optional<ResourceId> audio_press;
    std::optional<ResourceId> img_disable;
    std::optional<Color> color_disable;
    std::optional<ResourceId> img_toggle;
    std::optional<Color> color_toggle;
    std::optional<ResourceId> img_togEx;
  };
  void write(const Props& props, Unset unset);

  ButtonState state() const { return state_; }
  // Shows the state's look and plays its sound.
  void set_state(ButtonState state);

  const std::optional<std::string>& text() const { return text_; }
  void set_text(OptionalText text);
  std::optional<std::int64_t> textid() const { return textid_; }
  void set_textid(std::int64_t number);
  std::optional<ResourceId> img_normal() const { return img_normal_; }
  void set_img_normal(std::optional<ResourceId> picture);
  // An extra picture for the toggled look, which is shown at once.
  std::optional<ResourceId> img_togEx() const { return img_togEx_; }
  void set_img_togEx(std::optional<ResourceId> picture);

  // These two leave the node taking the pointer, so a click still reaches its other components.
  void enable();
  void disable();
  // These two switch that as well.
  void setButtonEnable();
  void setButtonUnable();

  // The three sides of a look. None of them changes the state.
  void setImage(ButtonState look);
  void setTextColor(ButtonState look);
  void playAudio(ButtonState look);

  void set_img(std::optional<ResourceId> picture);
  void set_frameList(ResourceId frames);
  void set_text_color(std::optional<Color> color);

  void init() override;
  void rollOut(Node& tar) override;
  void mouseDown(Node& tar) override;

  ButtonClass btn_class = ButtonClass::普通;
  bool customsize = false;  // false gives the button the size of each picture that it shows
  // A look without a picture or a colour has the normal one.
  std::optional<ResourceId> img_hover, img_press, img_disable, img_toggle;
  std::optional<Color> color_normal, color_hover, color_press, color_disable, color_toggle;
  std::optional<ResourceId> audio_hover, audio_press;
  std::optional<ResourceId> frameList_press;  // plays in a child `frameList`, if there is one

 protected:
  // Whether the pointer's entering or leaving `tar` changes the state.
  bool follows_pointer(const Node& tar) const;
  void release(bool may_toggle);

 private:
  void show_in(Node& child, std::optional<ResourceId> picture);

  ButtonState state_ = ButtonState::blank;
  std::optional<std::string> text_;
  std::optional<std::int64_t> textid_;
  std::optional<ResourceId> img_normal_, img_togEx_;
};

}  // namespace lanchuan
