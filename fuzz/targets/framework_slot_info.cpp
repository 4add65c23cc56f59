// Bytes in a slot's info file, read as a host game reads it before a save, and then the save: the
// info is decompressed and decoded, checked, rebuilt from the files if it cannot be trusted, rid of
// entries whose files are gone, and given the next generation's name. Whatever the info held, the
// slot afterwards lists what it listed before with the new generation at its head (the oldest
// pushed out once ten are listed), each with its file, and loads the game just saved.
//
// Three generations lie beside it, as a slot written before would hold. The first byte chooses how
// the rest becomes the file: even, it is the info's content, compressed here as the writer does;
// odd, it is the file itself.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "framework/save/save_paths.hpp"
#include "framework/save/slots.hpp"
#include "framework/store/records.hpp"
#include "support/framework_rig.hpp"
#include "support/sample_tables.hpp"
#include "support/slot_host.hpp"
#include "target.hpp"

namespace {

using namespace lanchuan;

constexpr std::int64_t script = 0x103C0001;
constexpr std::int64_t slot = 2;
constexpr int most_generations = 10;

using fuzz::fail;

std::vector<std::string> listed(const TableRef& info) {
  std::vector<std::string> names;
  for (const Value& entry : info->elements()) names.push_back(entry["name"].as_text());
  return names;
}

bool has_its_file(const FrameworkRig& rig, const std::string& name) {
  return rig.host.files.file_exists(GF::GetSavePath(name));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string file = fuzz::compressed_file(data, size);

  // A world of its own for each input, so that none leaves anything for the next.
  SlotHost game;
  FrameworkRig rig;
  game.install(script, slot);
  for (const char* name : {"2_0", "2_3", "2_9"}) {
    if (!GF::WriteSaveFile(name)) fail("a generation cannot be written");
  }
  if (!rig.host.files.write(GF::GetSavePath(slot), file)) fail("the info cannot be written");

  const std::vector<std::string> before = listed(GF::GetSaveInfo(slot));
  const std::set<std::string> distinct(before.begin(), before.end());
  if (distinct.size() != before.size() || before.size() > most_generations)
    fail("the info lists a name twice or more than ten");
  if (!std::ranges::all_of(before,
                           [&](const std::string& name) { return has_its_file(rig, name); }))
    fail("the info lists a generation whose file is missing");

  GF::QueryName(sample::game).set("回合", 77);
  GF::Save();
  const TableRef info = GF::GetSaveInfo(slot);
  const std::vector<std::string> after = listed(info);
  if (after.empty() || info->raw_get(1)["verified"] != Value(true) ||
      info->raw_get("main_save") != info->raw_get(1)["name"])
    fail("the new generation is not the verified head of the info");
  std::vector<std::string> kept = before;
  if (kept.size() == most_generations) kept.pop_back();
  if (!std::ranges::equal(kept, std::vector(after.begin() + 1, after.end())))
    fail("the save lost or moved a generation that was listed");
  if (!std::ranges::all_of(after, [&](const std::string& name) { return has_its_file(rig, name); }))
    fail("the info lists a generation whose file is missing");

  GF::clearDynamic();
  if (!GF::Load(script, slot) || GF::QueryName(sample::game)["回合"] != Value(77))
    fail("the game just saved does not load");
  return 0;
}
