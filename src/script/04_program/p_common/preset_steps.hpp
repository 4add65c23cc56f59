// The parameters that a preset's author gives each image action. These programs do nothing: a
// preset runs the action of the same name.
#pragma once

#include "framework/calls/program.hpp"
#include "platform/node/geometry.hpp"

namespace lanchuan {

DECLARE_PROGRAM(通用_图片震动, void(double, double), "int_幅度", "number_时间");
DECLARE_PROGRAM(通用_图片移动, void(Value, Value, double), "起点", "终点", "number_时间");
DECLARE_PROGRAM(通用_图片透明度变化, void(double, double, double), "percent_起始", "percent_结束",
                "number_时间");
DECLARE_PROGRAM(通用_图片颜色变化, void(Color, Color, double), "color_起始", "color_结束",
                "number_时间");
DECLARE_PROGRAM(通用_图片X轴压缩, void(double, double, double), "number_起始", "number_结束",
                "number_时间");

inline void load_preset_steps() {
  GF::define_empty(通用_图片震动, 通用_图片移动, 通用_图片透明度变化, 通用_图片颜色变化,
                   通用_图片X轴压缩);
}

}  // namespace lanchuan
