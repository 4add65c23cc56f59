// A horizontal bar that shows a percentage. Code sets it; the player cannot drag it.
//
// Its node needs the children `Background` (the track) and `Fill`, and may have a `Handle`. Until
// `init`, a property that is written is only stored.
#pragma once

#include "ui/component_class.hpp"

namespace lanchuan {

class Slider : public Component {
 public:
  static constexpr std::string_view name = "c_slider";

  enum class FillDirection { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

  void init() override;

  double Percent() const { return percent_; }
  void set_Percent(double percent);
  std::optional<ResourceId> Background() const { return background_; }
  void set_Background(std::optional<ResourceId> picture);
  std::optional<ResourceId> Fill() const { return fill_; }
  void set_Fill(std::optional<ResourceId> picture);

  // Moves the handle to the left and narrows the fill, both by `dx`.
  void setHandlePosition(double dx, double dy);

  FillDirection Direction = FillDirection::left_to_right;  // only the common variant reads it
  std::optional<ResourceId> Handle;                        // only stored

 protected:
  template <class Props>
  void write_shared(const Props& props, Unset unset) {
    const bool all = unset == Unset::write;
    if (all || props.Percent) set_Percent(props.Percent.value_or(0));
    Direction = props.Direction.value_or(Direction);
    if (all || props.Background) set_Background(props.Background);
    if (all || props.Fill) set_Fill(props.Fill);
    if (all || props.Handle) Handle = props.Handle;
  }

  // Moves the fill and the handle to the percentage, and returns the percentage to keep.
  virtual double show(double percent) = 0;

  bool ready() const { return ready_; }
  Node& fill_node() const { return *node().child("Fill"); }
  NodeRef handle_node() const { return node().find_child("Handle"); }

 private:
  bool ready_ = false;
  double percent_ = 0;
  std::optional<ResourceId> background_, fill_;
};

// Always fills from the left, and takes a value beyond 0 to 100 as it comes.
class c_slider : public ComponentClass<c_slider, Slider> {
 public:
  struct Props {
    std::optional<double> Percent;
    std::optional<FillDirection> Direction;
    std::optional<ResourceId> Background, Fill, Handle;
  };
  void write(const Props& props, Unset unset) { write_shared(props, unset); }

 private:
  double show(double percent) override;
};

namespace common {

// Keeps the value within 0 to 100, and can fill from the right.
class c_slider : public ComponentClass<c_slider, Slider> {
 public:
  struct Props {
    std::optional<double> Percent;
    std::optional<FillDirection> Direction;
    std::optional<ResourceId> Background, Fill, Handle;
    std::optional<bool> isErase;
  };
  void write(const Props& props, Unset unset);

  // The fill's picture is cut off rather than squeezed, and the handle follows the value.
  bool isErase() const { return erase_; }
  void set_isErase(bool erase);

 private:
  double show(double percent) override;

  bool erase_ = false;
};

}  // namespace common
}  // namespace lanchuan
