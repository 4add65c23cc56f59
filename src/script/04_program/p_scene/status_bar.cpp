/*
 * Defines the main-screen refresh program without a body, leaving the redraw to its handler.
 */
#include "script/04_program/p_scene/status_bar.hpp"

namespace lanchuan {

void load_status_bar() { GF::define(场景系统_更新主界面); }

}  // namespace lanchuan
