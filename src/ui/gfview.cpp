#include "ui/gfview.hpp"

#include "framework/save/save_host.hpp"
#include "ui/prefabs/prefabs.hpp"
#include "ui/prefabs/v_scrollview.hpp"
#include "ui/prefabs/v_slider.hpp"
#include "ui/screen_data.hpp"

namespace lanchuan {

void load_gfview() {
  // The framework's slot saves carry the screens, which it cannot reach from below.
  GF::save_host().save_ui = GF::save_ui;
  GF::save_host().load_ui = GF::load_ui;
  GF::define_screen("v_animation", v_animation);
  GF::define_screen("v_bmpfont", v_bmpfont);
  GF::define_screen("v_button", v_button);
  GF::define_screen("v_button", common::v_button, ModuleTree::common);
  GF::define_screen("v_empty", v_empty);
  GF::define_screen("v_scrollview", v_scrollview);
  GF::define_screen("v_slider", v_slider);
}

}  // namespace lanchuan
