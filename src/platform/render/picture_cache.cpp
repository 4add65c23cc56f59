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

PictureCache::PictureCache(std::size_t budget_bytes)
    : budgets_{budget_bytes, budget_bytes / small_pool_share},
      small_below_(budget_bytes / small_share) {}

const Picture* PictureCache::find(Images& images, ResourceId id, int halvings) {
  const auto [place, is_new] = entries_.try_emplace({id, halvings});
  Entry& entry = place->second;
  entry.last_drawn = frame_;
  if (!is_new) return entry.picture.get();
  if (std::optional<Bitmap> bitmap = images.load(id)) {
    const std::size_t bytes = bitmap->rgba.size() >> 2 * halvings;
    entry.small = is_small(bytes);
    make_room(bytes, entry.small);
    entry.picture = std::make_unique<Picture>(std::move(*bitmap), halvings);
    bytes_[entry.small] += entry.picture->texture.bytes();
  }
  return entry.picture.get();
}

void PictureCache::make_room(std::size_t needed, bool small) {
  while (bytes_[small] + needed > budgets_[small]) {
    auto oldest = entries_.end();
    for (auto entry = entries_.begin(); entry != entries_.end(); ++entry) {
      if (entry->second.small != small || !entry->second.picture) continue;
      if (oldest == entries_.end() || entry->second.last_drawn < oldest->second.last_drawn) {
        oldest = entry;
      }
    }
    if (oldest == entries_.end() || oldest->second.last_drawn == frame_) return;
    bytes_[small] -= oldest->second.picture->texture.bytes();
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
  bytes_ = {};
}

}  // namespace lanchuan
