#include "platform/render/picture_cache.hpp"

#include <algorithm>

#include "platform/resource/images.hpp"

namespace lanchuan {
namespace {

Texture upload(Bitmap bitmap, int halvings) {
  for (int i = 0; i < halvings; ++i) bitmap = halved(bitmap);
  bleed_colours(bitmap);
  return Texture({bitmap.width, bitmap.height}, Texture::Format::rgba, bitmap.rgba.data());
}

}  // namespace

Picture::Picture(Bitmap bitmap, int halvings)
    : coverage(bitmap), texture(upload(std::move(bitmap), halvings)) {}

const Picture* PictureCache::find(Images& images, ResourceId id, int halvings) {
  const auto [place, is_new] = entries_.try_emplace({id, halvings});
  Entry& entry = place->second;
  entry.last_drawn = frame_;
  if (!is_new) return entry.picture.get();
  if (std::optional<Bitmap> bitmap = images.load(id)) {
    make_room(bitmap->rgba.size() >> 2 * halvings);
    entry.picture = std::make_unique<Picture>(std::move(*bitmap), halvings);
    bytes_ += entry.picture->texture.bytes();
  }
  return entry.picture.get();
}

void PictureCache::make_room(std::size_t needed) {
  while (bytes_ + needed > budget_) {
    const auto oldest = std::ranges::min_element(
        entries_, {}, [](const auto& keyed) { return keyed.second.last_drawn; });
    if (oldest->second.last_drawn == frame_) return;
    if (oldest->second.picture) bytes_ -= oldest->second.picture->texture.bytes();
    entries_.erase(oldest);
  }
}

bool PictureCache::holds(ResourceId id) const {
  const auto first = entries_.lower_bound({id, 0});
  return first != entries_.end() && first->first.first == id;
}

void PictureCache::keep(ResourceId id) {
  for (auto entry = entries_.lower_bound({id, 0});
       entry != entries_.end() && entry->first.first == id; ++entry) {
    entry->second.last_drawn = frame_;
  }
}

void PictureCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace lanchuan
