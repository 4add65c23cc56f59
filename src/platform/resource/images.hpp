// The pictures in the resource folder, by identifier. One that is missing or broken is logged once.
#pragma once

#include <map>
#include <vector>

#include "platform/node/geometry.hpp"
#include "platform/resource/bitmap.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Engine;

// A picture's pixels for each logical pixel, along either axis.
inline constexpr double picture_density = 2;

// Solid white, for tinted rectangles, click areas and masks.
inline constexpr ResourceId plain_image{0x56000001};

// The borders of a picture that keep their size when it is stretched, in logical pixels.
struct Insets {
  double left = 0, top = 0, right = 0, bottom = 0;
  friend bool operator==(const Insets&, const Insets&) = default;
};

Size logical_size(const PixelRect& part);

class Images {
 public:
  explicit Images(Engine& engine) : engine_(engine) {}

  // Registers a picture ahead of its first use. From then on `plain_image` needs no file.
  void add(ResourceId id);

  // In logical pixels; nothing for a picture that is missing or broken.
  std::optional<Size> size_of(ResourceId id);
  // The whole picture in its own pixels. Neither of these two decodes it.
  std::optional<PixelRect> extent_of(ResourceId id);

  // Decodes the file anew: whoever draws the picture keeps it.
  std::optional<Bitmap> load(ResourceId id);
  // For decoding elsewhere, on another thread; a file that turns out broken is reported only by
  // `load`.
  std::filesystem::path file_of(ResourceId id) const;

  void set_grid9(ResourceId id, const Insets& insets);
  std::optional<Insets> grid9_of(ResourceId id) const;

 private:
  Engine& engine_;
  bool has_plain_image_ = false;
  std::map<ResourceId, std::optional<PixelRect>> extents_;
  std::map<ResourceId, Insets> grids_;
};

}  // namespace lanchuan
