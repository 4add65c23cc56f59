// The textures of the pictures, loaded on first use and kept within a budget.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "platform/render/gl_objects.hpp"
#include "platform/render/texels.hpp"
#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Images;

struct Picture {
  Picture(Bitmap bitmap, int halvings);

  // Of the file's own pixels, however often the texture is halved.
  Coverage coverage;
  Texture texture;
};

// Small pictures (the screens' pieces, icons, portraits) keep a pool of their own beside the
// budget, so that the large ones (backdrops, fighters' and effects' frame sheets) never push them
// out: each would be decoded again at its next showing for the room of a few kilobytes.
class PictureCache {
 public:
  explicit PictureCache(std::size_t budget_bytes);

  // What has been asked for since the last call stays, even beyond the budget. Of the rest, the
  // least recently drawn of the same pool goes first.
  void begin_frame() { ++frame_; }

  // Null for a picture that is missing or broken.
  const Picture* find(Images& images, ResourceId id, int halvings);

  // Whether the picture is held at any size.
  bool holds(ResourceId id) const;
  // Counts the picture, at every size, as drawn in this frame.
  void keep(ResourceId id);
  // Frees the least recently drawn of the pool of pictures of that size until that many more
  // bytes fit in its budget, or only what this frame has drawn or kept is left.
  void make_room(std::size_t needed, bool small);
  bool is_small(std::size_t bytes) const { return bytes < small_below_; }

  void clear();
  std::size_t bytes() const { return bytes_[0] + bytes_[1]; }

 private:
  // A picture is small below this share of the budget, and the small ones' pool is this share
  // of it, on top.
  static constexpr std::size_t small_share = 64, small_pool_share = 6;

  struct Entry {
    std::unique_ptr<Picture> picture;
    std::uint64_t last_drawn = 0;
    bool small = false;
  };

  std::map<std::pair<ResourceId, int>, Entry> entries_;
  // Large ones first, then small.
  std::array<std::size_t, 2> budgets_, bytes_{};
  std::size_t small_below_;
  std::uint64_t frame_ = 0;
};

}  // namespace lanchuan
