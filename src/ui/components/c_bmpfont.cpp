/*
 * Rebuilds the digit nodes from scratch whenever the text is set, so the children always follow
 * `text_`.
 */
#include "ui/components/c_bmpfont.hpp"

#include "ui/natural_size.hpp"
#include "ui/prefabs/pictures.hpp"

namespace lanchuan {

void c_bmpfont::write(const Props& props, Unset unset) {
  // An absent text clears the number under Unset::write and otherwise leaves it alone.
  if (props.text || unset == Unset::write) set_text(props.text);
}

std::optional<ResourceId> c_bmpfont::num2image(char character) {
  return prefab_picture::digit(character);
}

void c_bmpfont::set_text(OptionalText text) {
  text_ = std::move(text);
  // Comes before the check, so that an absent or non-numeric text also removes the old digits.
  node().remove_all_children();
  if (!text_ || parse_number(*text_).is_nothing()) return;

  for (const char character : *text_) {
    const std::optional<ResourceId> picture = num2image(character);
    if (!picture) continue;
    const NodeRef digit = Node::make(node().engine(), NodeKind::image);
    digit->set_name({character});
    digit->set_anchor(Anchor::top_left);
    digit->set_img(picture);
    take_natural_size(*digit, *picture);
    node().add_child(digit);
  }
}

}  // namespace lanchuan
