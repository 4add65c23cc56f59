// Short messages that rise from a corner of the screen and fade.
#pragma once

#include "framework/calls/program.hpp"
#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"
#include "script/01_data/enumerations.hpp"

namespace lanchuan {

// Returns at once. The delay is in milliseconds.
DECLARE_PROGRAM(通知系统_显示飘字,
                void(std::string, std::optional<ResourceId>, std::optional<Color>,
                     std::optional<通知飘字位置>, std::optional<double>),
                "string_提示", "audio_音频", "color_颜色", "estr_通知飘字位置_位置", "int_延时");

void load_floating_text();

}  // namespace lanchuan
