/*
 * Builds a resource's path by looking up parts of its identifier in the two constant tables.
 */
#include "platform/resource/resource_id.hpp"

#include <algorithm>
#include <span>

#include <fmt/core.h>

namespace lanchuan {
namespace {

std::optional<std::string_view> look_up(std::span<const ResourcePathPart> parts,
                                        std::uint32_t key) {
  const auto found = std::ranges::find(parts, key, &ResourcePathPart::key);
  if (found == parts.end()) return std::nullopt;
  return found->text;
}

std::optional<std::string> folder_of(ResourceId id) {
  const std::uint32_t root_key = root_folder_of(id) << 24;
  // A subfolder's own row comes before its root's: 0x56020051 finds 0x06020000, "image/head".
  // 0x56080012 has no such row and becomes "image/08". Subfolder 00 makes the key equal to the
  // root's, so those files lie directly in "image".
  if (const auto named = look_up(g_dir, root_key | subfolder_of(id) << 16)) {
    return std::string(*named);
  }
  const auto root = look_up(g_dir, root_key);
  if (!root) return std::nullopt;
  return fmt::format("{}/{:02x}", *root, subfolder_of(id));
}

}  // namespace

std::optional<std::string_view> extension_of(ResourceId id) {
  return look_up(g_ext, kind_of(id) << 28);
}

std::optional<std::string> resource_path(ResourceId id) {
  const auto folder = folder_of(id);
  const auto extension = extension_of(id);
  if (!folder || !extension) return std::nullopt;
  return fmt::format("{}/{:04x}{}", *folder, file_number_of(id), *extension);
}

}  // namespace lanchuan
