// Where saved data goes in the writable area.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/value/value.hpp"

namespace lanchuan::GF {

// The script id, which names the folder of this game's saves.
std::int64_t GetCurScript();
void SetCurScript(std::int64_t id);

// Makes one level. A folder that cannot be made shows when a write into it fails.
void MakeDirIfNotExist(const std::filesystem::path& folder);

// The file's path in save/single/<script>, or in save/netplay/<player>/<script> while a player is
// online. Makes the folders on the way. The file is a name or a slot number.
std::filesystem::path GetSavePath(const Value& file);

}  // namespace lanchuan::GF
