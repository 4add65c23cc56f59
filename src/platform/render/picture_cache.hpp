// The textures of the pictures, loaded on first use and kept within a budget.
#pragma once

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

class PictureCache {
 public:
  explicit PictureCache(std::size_t budget_bytes) : budget_(budget_bytes) {}

  // What has been asked for since the last call stays, even beyond the budget. Of the rest, the
  // least recently drawn goes first.
  void begin_frame() { ++frame_; }

  // Null for a picture that is missing or broken.
  const Picture* find(Images& images, ResourceId id, int halvings);

  // Whether the picture is held at any size.
  bool holds(ResourceId id) const;
  // Counts the picture, at every size, as drawn in this frame.
  void keep(ResourceId id);
  // Frees the least recently drawn until that many more bytes fit in the budget, or only what
  // this frame has drawn or kept is left.
  void make_room(std::size_t needed);

  void clear();
  std::size_t bytes() const { return bytes_; }

 private:
  struct Entry {
    std::unique_ptr<Picture> picture;
    std::uint64_t last_drawn = 0;
  };

  std::map<std::pair<ResourceId, int>, Entry> entries_;
  std::size_t budget_, bytes_ = 0;
  std::uint64_t frame_ = 0;
};

}  // namespace lanchuan
