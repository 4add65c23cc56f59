// The identifier of a resource file, and the way from it to the file's path.
//
// Its hexadecimal digits read KRSSNNNN: kind, root folder, subfolder and file number. So 0x56020051
// is a picture (5) under "image" (6) in "head" (02): image/head/0051.png.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lanchuan {

enum class ResourceId : std::uint32_t {};

constexpr std::uint32_t bits_of(ResourceId id) { return static_cast<std::uint32_t>(id); }
constexpr std::uint32_t kind_of(ResourceId id) { return bits_of(id) >> 28; }
constexpr std::uint32_t root_folder_of(ResourceId id) { return bits_of(id) >> 24 & 0xf; }
constexpr std::uint32_t subfolder_of(ResourceId id) { return bits_of(id) >> 16 & 0xff; }
constexpr std::uint32_t file_number_of(ResourceId id) { return bits_of(id) & 0xffff; }

// The key is an identifier with every bit cleared but those that the table is about.
struct ResourcePathPart {
  std::uint32_t key;
  std::string_view text;
};

// Extensions, by kind.
inline constexpr ResourcePathPart g_ext[] = {
    {0x20000000, ".mcf"}, {0x30000000, ".swf"},  // frame lists
    {0x40000000, ".mp3"},                        // music and sound effects
    {0x50000000, ".png"},                        // images
    {0x60000000, ".sys"}, {0x70000000, ".ttf"},  // fonts
    {0x80000000, ".png"},                        // images of skeletal animations
    {0x90000000, ".tmx"},                        // tiled maps
    {0xa0000000, ".avi"},                        // video
    {0xd0000000, ".cpp"},                        // script modules
};

// Folders, by root and subfolder.
inline constexpr ResourcePathPart g_dir[] = {
    {0x01000000, "scripts"},
    {0x01010000, "script/01_data"},
    {0x01020000, "script/02_ui_view"},
    {0x01030000, "script/03_ui_component"},
    {0x01040000, "script/04_program"},
    {0x01050000, "script/05_anim"},
    {0x01060000, "script/06_notify"},
    {0x02000000, "fonts"},
    {0x03000000, "framelist"},
    {0x04000000, "particle"},
    {0x05000000, "spine"},
    {0x06000000, "image"},
    {0x06010000, "image/UI"},
    {0x06020000, "image/head"},
    {0x06030000, "image/item"},
    {0x06040000, "image/act"},
    {0x06050000, "image/eft"},
    {0x06060000, "image/map"},
    {0x06070000, "image/shuzi"},
    {0x06ff0000, "image/editor"},
    {0x08000000, "shader"},
    {0x09000000, "audio"},
    {0x0a000000, "video"},
};

// With its dot; nothing for an unknown kind.
std::optional<std::string_view> extension_of(ResourceId id);

// The path below the resource folder; nothing for an unknown kind or root. A subfolder without a
// name goes by its two hexadecimal digits.
std::optional<std::string> resource_path(ResourceId id);

}  // namespace lanchuan
