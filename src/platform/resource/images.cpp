/*
 * Keeps the size of each picture, taken from its file's header, and decodes pixels on request. An
 * empty entry in `extents_` marks a picture known to be unusable, which `load` then refuses
 * without touching the file.
 */
#include "platform/resource/images.hpp"

#include "platform/resource/resource_files.hpp"

namespace lanchuan {
namespace {

// One logical pixel.
constexpr PixelRect plain_extent{0, 0, 2, 2};

}  // namespace

Size logical_size(const PixelRect& part) {
  return {part.width / picture_density, part.height / picture_density};
}

void Images::add(ResourceId id) {
  if (id == plain_image) {
    has_plain_image_ = true;
    extents_[id] = plain_extent;
  } else {
    // Forgetting the old entry makes `extent_of` read the header again, so adding a picture anew
    // picks up a changed file or retries a failed one.
    extents_.erase(id);
    extent_of(id);
  }
}

std::optional<PixelRect> Images::extent_of(ResourceId id) {
  const auto [entry, is_new] = extents_.try_emplace(id);
  if (is_new) {
    entry->second = png_extent(resource_file(engine_, id));
    if (!entry->second) report_resource(engine_, "picture", id);
  }
  return entry->second;
}

std::optional<Size> Images::size_of(ResourceId id) {
  const std::optional<PixelRect> extent = extent_of(id);
  return extent ? std::optional(logical_size(*extent)) : std::nullopt;
}

std::optional<Bitmap> Images::load(ResourceId id) {
  if (id == plain_image && has_plain_image_) {
    const auto [x, y, width, height] = plain_extent;
    // Every byte is 255, alpha included: 2 by 2 pixels make 16 bytes of opaque white.
    return Bitmap{width, height, std::vector<std::uint8_t>(4 * width * height, 255)};
  }
  if (!extent_of(id)) return std::nullopt;
  std::optional<Bitmap> bitmap = load_png(file_of(id));
  if (!bitmap) {
    // The header was readable but the pixels were not. The entry stays, now empty, so later calls
    // give nothing until `add` is called again.
    extents_[id].reset();
    report_resource(engine_, "picture", id);
  }
  return bitmap;
}

std::filesystem::path Images::file_of(ResourceId id) const { return resource_file(engine_, id); }

void Images::set_grid9(ResourceId id, const Insets& insets) { grids_[id] = insets; }

std::optional<Insets> Images::grid9_of(ResourceId id) const {
  const auto found = grids_.find(id);
  return found == grids_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace lanchuan
