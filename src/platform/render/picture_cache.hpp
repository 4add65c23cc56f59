// The textures of the pictures, loaded on first use and kept within a budget.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/render/gl_objects.hpp"
#include "platform/render/texels.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Images;

struct Picture {
  explicit Picture(Texels texels);

  // Of the file's own pixels, however often the texture is halved.
  Coverage coverage;
  Texture texture;
};

// Small pictures (the screens' pieces, icons, portraits) keep a pool of their own beside the
// budget, so that the large ones (backdrops, fighters' and effects' frame sheets) never push them
// out: each would be decoded again at its next showing for the room of a few kilobytes. The large
// ones are held in blocks where the driver takes them; the small ones keep every pixel, for the
// sharp edges of the screens.
class PictureCache {
 public:
  // The small ones' pool is a quarter of the budget, on top. Needs the context of the textures.
  explicit PictureCache(std::size_t budget_bytes);

  // What has been asked for since the last call stays, even beyond the budget. Of the rest, the
  // least recently drawn of the same pool goes first.
  void begin_frame() { ++frame_; }

  // Null for a picture that is missing or broken.
  const Picture* find(Images& images, ResourceId id, int halvings);
  // Decodes and readies these side by side, each on a thread of its own, with at most so many
  // bytes of decoded pixels at a time: a new place brings several large pictures at once. Any that
  // cannot be read is left to `find`, which reports it. `meanwhile` runs on this thread while the
  // first of them are decoded.
  void load_side_by_side(Images& images, const std::vector<ResourceId>& ids, int halvings,
                         const std::function<void()>& meanwhile);

  // Whether the picture is held at any size.
  bool holds(ResourceId id) const;
  // Counts the picture, at every size, as drawn in this frame.
  void keep(ResourceId id);
  // Frees the least recently drawn of the pool of pictures of that size until that many more
  // bytes fit in its budget, or only what this frame has drawn or kept is left.
  void make_room(std::size_t needed, bool small);
  bool is_small(std::size_t bytes) const { return bytes < small_below_; }
  // The pixels of a picture of that extent, once halved so often.
  static std::size_t decoded_bytes(const PixelRect& extent, int halvings);
  // The least that the texture of a picture of that extent takes: whether it is opaque is known
  // only once it is decoded.
  std::size_t texture_bytes(const PixelRect& extent, int halvings) const;

  void clear();
  std::size_t bytes() const { return bytes_[0] + bytes_[1]; }
  // Since the cache was made: each time a picture is decoded again, one more.
  std::size_t decoded() const { return decoded_; }

 private:
  // A picture is small below this share of the budget, and the small ones' pool is this share
  // of it, on top.
  static constexpr std::size_t small_share = 64, small_pool_share = 4;
  // Of pixels being decoded beside one another.
  static constexpr std::size_t decoded_at_once = std::size_t{16} << 20;

  struct Entry {
    std::unique_ptr<Picture> picture;
    std::uint64_t last_drawn = 0;
    bool small = false;
  };

  bool in_blocks(std::size_t decoded) const { return takes_blocks_ && !is_small(decoded); }
  void add(Entry& entry, Texels texels);

  bool takes_blocks_;
  std::map<std::pair<ResourceId, int>, Entry> entries_;
  // Large ones first, then small.
  std::array<std::size_t, 2> budgets_, bytes_{};
  std::size_t small_below_;
  std::uint64_t frame_ = 0;
  std::size_t decoded_ = 0;
};

}  // namespace lanchuan
