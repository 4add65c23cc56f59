/*
 * Registers the floating-message program, giving it no body here.
 */
#include "script/04_program/p_notification/floating_text.hpp"

namespace lanchuan {

void load_floating_text() { GF::define(通知系统_显示飘字); }

}  // namespace lanchuan
