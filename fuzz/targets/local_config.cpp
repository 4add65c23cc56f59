// Bytes that claim to be the local config.json, read as at start, then a setting read and two
// made. Every setting made must be in the file afterwards and read again, and a file that cannot be
// read must be kept beside, byte for byte, and never written over.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "framework/save/global_save.hpp"
#include "platform/value/json.hpp"
#include "support/framework_rig.hpp"
#include "support/test_host.hpp"
#include "target.hpp"

namespace {

using namespace lanchuan;

constexpr std::string_view config_file = "save/config/config.json";

using fuzz::fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FrameworkRig rig;
  if (!rig.host.files.make_folder("save") || !rig.host.files.make_folder("save/config") ||
      !rig.host.files.write(config_file, bytes))
    fail("the file could not be laid down");

  GF::Init_GlobalConfig();
  const std::map<std::string, std::string> kept = kept_beside(rig.host.files, config_file);
  if (kept.size() > 1 || (kept.size() == 1 && kept.begin()->second != bytes))
    fail("the unreadable file was not kept as it was");
  if (!rig.host.files.file_exists(config_file)) fail("the start left no config.json");

  std::ignore = GF::GetConfig("音量").to_text();
  // As text, since a table read again is another table.
  const std::string before = to_json(GF::GetConfig("全屏"));
  GF::SetConfig("音量", 80);
  GF::SetConfig("画质", make_list({"高", 2.5}));

  GF::Init_GlobalConfig();
  if (kept_beside(rig.host.files, config_file) != kept)
    fail("the file that the game wrote was set aside");
  if (GF::GetConfig("音量") != 80 || GF::GetConfig("画质")[2] != 2.5 ||
      to_json(GF::GetConfig("全屏")) != before)
    fail("the settings do not read again as they were made");
  return 0;
}
