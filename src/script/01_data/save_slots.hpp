// The slot files. Each holds one record, persisted and compressed: a summary of the game, and the
// snapshot of its records.
#pragma once

#include <filesystem>

#include "platform/host/compression.hpp"
#include "platform/value/value.hpp"

namespace lanchuan {

// The most that a slot's record may come to once decompressed: some twenty-five times the largest
// save that a game makes, and little to unpack. No file larger than that would compress to is read.
inline constexpr std::size_t max_slot_size = 256 << 10;
inline constexpr std::size_t max_slot_file_size = compressed_bound(max_slot_size);

struct SaveSlot {
  enum class State { empty, damaged, read };

  State state = State::empty;
  std::int64_t lv = 0;
  std::string force = "无门派";
  std::string date;
  // Checked whole, and ready for `load_ofile`. Nothing if there is no game to load.
  Value savedata;
};

// The slots count from 1.
std::filesystem::path slot_path(int slot);
SaveSlot read_slot(int slot);
// A failure is logged with the file and the reason, and leaves the former file whole.
[[nodiscard]] bool write_slot(int slot);

// Where the slots would be written and why they cannot be, or nothing where they can.
struct UnwritableSlots {
  std::filesystem::path folder;
  std::string reason;
};
std::optional<UnwritableSlots> unwritable_slots();

}  // namespace lanchuan
