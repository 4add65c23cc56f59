// Many pictures on one page, for judging a family as a whole.
#pragma once

#include "catalogue.hpp"

namespace lanchuan::pack {

struct SheetEntry {
  std::string label;
  Made made;
};

// Reads the pictures back from the folder. At zoom 1 they keep their real pixels. Each action of
// several frames starts a row of its own.
void write_contact_sheet(const std::vector<SheetEntry>& entries,
                         const std::filesystem::path& folder, double zoom,
                         const std::filesystem::path& file);

}  // namespace lanchuan::pack
