/*
 * Picks the frame list and the size of the sprite from one table row.
 */
#include "ui/components/c_animation.hpp"

#include "platform/value/convert.hpp"
#include "ui/natural_size.hpp"

namespace lanchuan {
namespace {

constexpr std::uint32_t animation_frame_lists = 0x33010000;

}  // namespace

void c_animation::setData(const Value& row) {
  const NodeRef sprite = 序列帧动画();
  // Only the low 16 bits of `name` count: 0x12 and 0x10012 both give 0x33010012.
  sprite->set_img(ResourceId{animation_frame_lists | (row["name"].as<std::uint32_t>() & 0xFFFF)});
  const auto pictures = row["图像"].as<std::vector<ResourceId>>();
  if (!pictures.empty()) take_natural_size(*sprite, pictures.front());
}

}  // namespace lanchuan
