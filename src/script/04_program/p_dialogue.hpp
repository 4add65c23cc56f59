// What people say and what the heroine chooses. Each call returns when the player has clicked
// through it. The heroine's names go in for "[姓]", "[名]" and "[姓名]".
#pragma once

#include "framework/calls/program.hpp"
#include "platform/resource/resource_id.hpp"
#include "script/01_data/enumerations.hpp"

namespace lanchuan {

using TextList = std::vector<std::string>;

DECLARE_PROGRAM(对话系统_显示主角对话, void(std::string), "string_对白");
DECLARE_PROGRAM(对话系统_显示NPC对话, void(std::string, ResourceId, std::string), "string_姓名",
                "image_头像", "string_对白");
DECLARE_PROGRAM(对话系统_显示NPC随机对话, void(std::string, ResourceId, TextList), "string_姓名",
                "image_头像", "_string_对白");

// Each answers the position of the option, counted from 1. An empty option is not shown, and the
// later ones keep their positions.
DECLARE_PROGRAM(对话系统_显示主角选项, int(std::optional<std::string>, TextList), "string_对白",
                "_string_选项");
DECLARE_PROGRAM(对话系统_显示NPC选项,
                int(std::string, ResourceId, std::optional<std::string>, TextList), "string_姓名",
                "image_头像", "string_对白", "_string_选项");

// The text as it stands, page by page.
DECLARE_PROGRAM(对话系统_显示对话, void(std::string, ResourceId, std::string, 左右), "string_姓名",
                "image_头像", "string_对白", "int_翻转");

// Cuts a text into pages whose rows are joined by "[br]". A Chinese character counts 1, a
// single-byte one 0.5 and a style code nothing. The separator, if given, breaks a row too.
DECLARE_PROGRAM(对话系统_文本分段, TextList(std::string, int, double, std::optional<std::string>),
                "string_对白", "int_行数", "int_每行字数", "string_换行符");

// Handlers only.
DECLARE_PROGRAM(对话系统_显示对话ui, void(std::string, ResourceId, std::string, 左右),
                "string_姓名", "image_头像", "string_对白", "enum_左右_头像位置");
DECLARE_PROGRAM(对话系统_显示选项,
                void(std::string, ResourceId, std::optional<std::string>, TextList, 左右),
                "string_姓名", "image_头像", "string_对白", "_string_选项", "enum_左右_头像位置");
// For a screen whose option group is a plain column. On this game's it would destroy the scroll
// view.
DECLARE_PROGRAM(对话系统_显示选项_待删除,
                void(std::string, ResourceId, std::optional<std::string>, TextList, 左右),
                "string_姓名", "image_头像", "string_对白", "_string_选项", "enum_左右_头像位置");

namespace event {
inline constexpr std::string_view 对话系统_显示对话_结束 = "对话系统_显示对话_结束";
inline constexpr std::string_view 对话系统_显示选项_结束 = "对话系统_显示选项_结束";
}  // namespace event

void load_lines();
void load_pager();

}  // namespace lanchuan
