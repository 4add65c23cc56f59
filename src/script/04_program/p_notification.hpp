// What the game tells the player outside dialogue. The heroine's names are not put in here.
//
// There is one tip box. A tip that comes while another shows takes its place, and the other ends
// as if it had been cancelled.
#pragma once

#include "framework/calls/program.hpp"
#include "platform/node/geometry.hpp"
#include "platform/resource/resource_id.hpp"
#include "script/01_data/enumerations.hpp"

namespace lanchuan {

// Closed by any click. Without a title it is headed "提示！！"; an empty one shows none.
DECLARE_PROGRAM(通知系统_显示系统提示, void(std::string, std::optional<std::string>), "string_提示",
                "string_标题");
DECLARE_PROGRAM(通知系统_显示系统提示并等待确定, void(std::string, std::optional<std::string>),
                "string_提示", "string_标题");
// True for "确定".
DECLARE_PROGRAM(通知系统_显示系统提示并等待选择, bool(std::string), "string_提示");

// Answers at least one character, and by default at most five.
DECLARE_PROGRAM(通知系统_显示输入框并等待,
                std::string(std::optional<std::string>, std::optional<int>), "string_标题",
                "int_限制字数");

// Scrolls up over a black screen for that many milliseconds, by default 10000, and then waits for
// a click.
DECLARE_PROGRAM(通知系统_显示全屏字幕, void(std::string, std::optional<double>), "string_字幕",
                "int_滚动时间");

// These two return at once. The delay is in milliseconds.
DECLARE_PROGRAM(通知系统_显示飘字,
                void(std::string, std::optional<ResourceId>, std::optional<Color>,
                     std::optional<通知飘字位置>, std::optional<double>),
                "string_提示", "audio_音频", "color_颜色", "estr_通知飘字位置_位置", "int_延时");
DECLARE_PROGRAM(通知系统_显示等级上升, void(std::optional<ResourceId>, std::optional<double>),
                "audio_音频", "int_延时");

// Handlers only.
DECLARE_PROGRAM(通知系统_显示系统提示ui,
                void(std::optional<std::string>, std::string, std::vector<std::string>),
                "string_标题", "string_提示", "_string_按钮");
DECLARE_PROGRAM(通知系统_显示输入框, void(std::optional<std::string>, std::optional<int>),
                "string_标题", "int_限制字数");
DECLARE_PROGRAM(通知系统_显示全屏字幕ui, void(std::string, std::optional<double>), "string_字幕",
                "int_滚动时间");

namespace event {
inline constexpr std::string_view 通知系统_显示系统提示_结束 = "通知系统_显示系统提示_结束";
inline constexpr std::string_view 通知系统_显示输入框_结束 = "通知系统_显示输入框_结束";
inline constexpr std::string_view 通知系统_显示全屏字幕_结束 = "通知系统_显示全屏字幕_结束";
}  // namespace event

void load_p_notification();

}  // namespace lanchuan
