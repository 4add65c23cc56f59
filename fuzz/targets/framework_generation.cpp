// Bytes in a slot's generation file, loaded as a host game loads its slot: the load decompresses
// and decodes them, checks their shape, restores them and replays the journal, and a frame runs
// the programs that it started again. A generation that loads must save and load once more, or a
// player's game would load once and never be saved again.
//
// The first byte chooses how the rest becomes the file: even, it is the generation's content and
// is compressed here as the writer compresses it, so that the fuzzer reaches the decoder; odd, it
// is the file itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "framework/save/save_paths.hpp"
#include "framework/save/slots.hpp"
#include "framework/store/records.hpp"
#include "support/framework_rig.hpp"
#include "support/slot_host.hpp"
#include "target.hpp"

namespace {

using namespace lanchuan;

constexpr std::int64_t script = 0x103C0001;
constexpr std::int64_t slot = 2;

using fuzz::fail;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string file = fuzz::compressed_file(data, size);

  // A world of its own for each input, so that none leaves anything for the next.
  SlotHost game;
  FrameworkRig rig;
  game.install(script, slot);
  const TableRef info = make_list({make_record({{"name", "2_0"}, {"verified", true}})});
  info->raw_set("main_save", "2_0");
  if (!GF::WriteSaveInfo(slot, info) || !rig.host.files.write(GF::GetSavePath("2_0"), file))
    fail("the slot's files cannot be written");

  if (!GF::Load(script, slot)) return 0;
  rig.frame();
  GF::Save();
  GF::clearDynamic();
  if (!GF::Load(script, slot)) fail("a generation that loaded does not load once saved again");
  return 0;
}
