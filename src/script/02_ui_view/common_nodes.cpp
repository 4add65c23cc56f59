#include "script/02_ui_view/common_nodes.hpp"

#include "ui/components/c_button.hpp"

namespace lanchuan {

NodeDef Label(NodeProps props, const NodeDefs& children) {
  props.scale = 0.5;
  props.shadow = text_shadow;
  return TextQuad(props, children);
}

NodeDef PictureButton(const NodeProps& props, const ButtonPictures& pictures,
                      const Caption& caption) {
  return Instance("v_button", props)
      .adjust("text", {.edges = flush,
                       .anchor = Anchor::centre,
                       .scale = 0.5,
                       .autosize = Autosize::both,
                       .shadow = text_shadow,
                       .font = caption.font,
                       .wordSpace = caption.wordSpace})
      .adjust<c_button>({.text = caption.text,
                         .customsize = true,
                         .img_normal = pictures.normal,
                         .img_hover = pictures.hover,
                         .img_press = pictures.pressed});
}

c_handle_click::Props raises(std::string_view event, std::string_view word) {
  return {.允许点击事件 = true, .事件名 = event, .事件参数一 = word};
}

}  // namespace lanchuan
