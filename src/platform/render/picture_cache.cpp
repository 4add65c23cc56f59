/*
 * Turns picture files into textures under byte budgets for two pools, with `small` as the index
 * into both `budgets_` and `bytes_`. A lookup makes room by estimate, decodes, readies the texels
 * and uploads them; the bulk load decodes on other threads but uploads on the caller's, whose GL
 * context the textures need. Entries are keyed by picture and halvings, so one picture may be held
 * at several sizes. The frame number stamped on them decides what may be evicted.
 */
#include "platform/render/picture_cache.hpp"

#include <algorithm>
#include <deque>
#include <future>
#include <utility>

#include "platform/render/block_compression.hpp"
#include "platform/resource/images.hpp"

namespace lanchuan {

Picture::Picture(Texels texels)
    : coverage(std::move(texels.coverage)),
      texture(texels.size, texels.format, texels.bytes.data()) {}

// With a budget of 64 MiB, pictures under 1 MiB are small and share a further 16 MiB.
PictureCache::PictureCache(std::size_t budget_bytes)
    : takes_blocks_(Texture::takes_blocks()),
      budgets_{budget_bytes, budget_bytes / small_pool_share},
      small_below_(budget_bytes / small_share) {}

std::size_t PictureCache::decoded_bytes(const PixelRect& extent, int halvings) {
  // Four bytes a pixel, and each halving leaves a quarter: 1024 by 512 takes 2 MiB, and 512 KiB
  // after one.
  return (std::size_t{4} * static_cast<std::size_t>(extent.width) *
          static_cast<std::size_t>(extent.height)) >>
         2 * halvings;
}

std::size_t PictureCache::texture_bytes(const PixelRect& extent, int halvings) const {
  const std::size_t decoded = decoded_bytes(extent, halvings);
  if (!in_blocks(decoded)) return decoded;
  return block_bytes(std::max(extent.width >> halvings, 1), std::max(extent.height >> halvings, 1),
                     true);
}

void PictureCache::add(Entry& entry, Texels texels) {
  ++decoded_;
  const std::size_t bytes = texels.bytes.size();
  make_room(bytes, entry.small);
  entry.picture = std::make_unique<Picture>(std::move(texels));
  bytes_[entry.small] += entry.picture->texture.bytes();
}

const Picture* PictureCache::find(Images& images, ResourceId id, int halvings) {
  // The entry goes in before the load and stays without a picture if that fails, so a broken file
  // is not tried again until `clear`. `make_room` passes over entries without a picture, so the
  // reference outlives the evictions below.
  const auto [place, is_new] = entries_.try_emplace({id, halvings});
  Entry& entry = place->second;
  entry.last_drawn = frame_;
  if (!is_new) return entry.picture.get();
  // Room is made before the pixels are decoded, or the two would be held at once.
  if (const std::optional<PixelRect> extent = images.extent_of(id)) {
    make_room(texture_bytes(*extent, halvings), is_small(decoded_bytes(*extent, halvings)));
  }
  if (std::optional<Bitmap> bitmap = images.load(id)) {
    const std::size_t decoded = bitmap->rgba.size() >> 2 * halvings;
    entry.small = is_small(decoded);
    add(entry, prepared(std::move(*bitmap), halvings, in_blocks(decoded)));
  }
  return entry.picture.get();
}

void PictureCache::load_side_by_side(Images& images, const std::vector<ResourceId>& ids,
                                     int halvings, const std::function<void()>& meanwhile) {
  struct Loading {
    ResourceId id;
    std::size_t decoded;
    bool small;
    std::future<std::optional<Texels>> texels;
  };
  std::deque<Loading> loading;
  std::size_t in_flight = 0;
  bool waited = false;
  const auto wait_meanwhile = [&] {
    if (!std::exchange(waited, true)) meanwhile();
  };
  const auto take_oldest = [&] {
    Loading& oldest = loading.front();
    if (std::optional<Texels> texels = oldest.texels.get()) {
      Entry& entry = entries_[{oldest.id, halvings}];
      entry.last_drawn = frame_;
      entry.small = oldest.small;
      // If `meanwhile` loaded this picture through `find`, or the list named it twice, the one
      // already held stays and these texels are dropped.
      if (!entry.picture) add(entry, std::move(*texels));
    }
    in_flight -= oldest.decoded;
    loading.pop_front();
  };
  // The largest first: it takes the longest, and the others are decoded beside it.
  std::vector<std::pair<std::size_t, ResourceId>> by_size;
  for (const ResourceId id : ids) {
    const std::optional<PixelRect> extent = images.extent_of(id);
    if (id == plain_image || !extent || entries_.contains({id, halvings})) continue;
    // The file's own pixels, which decoding holds whatever the halvings.
    by_size.emplace_back(decoded_bytes(*extent, 0), id);
  }
  std::ranges::stable_sort(by_size, std::greater{}, &std::pair<std::size_t, ResourceId>::first);
  for (const auto& [decoded, id] : by_size) {
    const std::optional<PixelRect> extent = images.extent_of(id);
    // A picture over the limit by itself still goes ahead, alone: 3000 by 2000 is 24 MB against
    // the 16 MiB allowed, and waits only until the queue is empty.
    while (!loading.empty() && in_flight + decoded > decoded_at_once) {
      wait_meanwhile();
      take_oldest();
    }
    const bool blocks = in_blocks(decoded_bytes(*extent, halvings));
    // The thread works on copies and on a file looked up here, and touches neither the cache nor
    // GL.
    loading.push_back(
        {id, decoded, is_small(decoded_bytes(*extent, halvings)),
         std::async(std::launch::async, [file = images.file_of(id), halvings, blocks] {
           std::optional<Bitmap> bitmap = load_png(file);
           return bitmap ? std::optional(prepared(std::move(*bitmap), halvings, blocks))
                         : std::nullopt;
         })});
    in_flight += decoded;
  }
  // Runs `meanwhile` now if the loop never had to wait, even when there is nothing to load.
  wait_meanwhile();
  while (!loading.empty()) take_oldest();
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
    // Entries stamped with this frame stay, so pointers that `find` gave out during it survive,
    // even at the price of exceeding the budget.
    if (oldest == entries_.end() || oldest->second.last_drawn == frame_) return;
    bytes_[small] -= oldest->second.picture->texture.bytes();
    entries_.erase(oldest);
  }
}

bool PictureCache::holds(ResourceId id) const {
  // Keys sort by id, then by halvings, so this finds the id's least halved entry.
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
