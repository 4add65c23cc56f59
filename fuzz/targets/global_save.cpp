// Bytes that claim to be a globalsave.json, read as after a load, then a few values read and set
// and the info written back. What the framework writes must read again as it was written, and a
// file that it cannot read must be kept beside, byte for byte, and never written over.
#include "framework/save/global_save.hpp"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "framework/save/save_host.hpp"
#include "framework/save/save_paths.hpp"
#include "support/framework_rig.hpp"
#include "support/test_host.hpp"
#include "target.hpp"

namespace {

using namespace lanchuan;

constexpr std::int64_t script = 0x103C0001;

using fuzz::fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  FrameworkRig rig;
  GF::save_host().static_config = [] { return make_record({{"Version", 3}}); };
  GF::Init_GlobalConfig();
  const std::filesystem::path file = GF::GetSavePath("/../globalsave.json");
  if (!rig.host.files.write(file, bytes)) fail("the file could not be laid down");

  const bool read = GF::InitSaveInfo();
  const std::map<std::string, std::string> kept = kept_beside(rig.host.files, file);
  if (kept.size() > 1 || (kept.size() == 1 && kept.begin()->second != bytes))
    fail("the unreadable file was not kept as it was");
  if (read && !kept.empty()) fail("a file was both read and set aside");
  if (kept.empty() && !bytes.empty() && rig.host.files.read(file) != bytes)
    fail("the file changed on being read");

  std::ignore = GF::GetGlobalValue("金元宝").to_text();
  std::ignore = GF::GetGlobalValue("已搜集武学").to_text();
  GF::SetGlobalValue("金元宝", 150);
  GF::SetGlobalSaveInfo(script, 2, "等级", 9);
  GF::SetGlobalSaveInfo("1", 4, "等级", 3);
  if (!GF::SaveGlobalInfo()) fail("the info read could not be written back");

  GF::ClearGlobalSave();
  if (!GF::InitSaveInfo()) fail("what was written does not read again");
  if (GF::GetGlobalValue("金元宝") != 150 ||
      GF::GlobalSaveRecord(script, 2)->raw_get("等级") != 9 ||
      GF::GlobalSaveRecord("1", 4)->raw_get("等级") != 3)
    fail("what was written reads again otherwise");
  return 0;
}
