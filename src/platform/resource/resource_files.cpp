/*
 * Joins an identifier's path to the host's resource folder, and words the report on a resource
 * that cannot be used.
 */
#include "platform/resource/resource_files.hpp"

#include <fmt/core.h>

#include "platform/engine.hpp"

namespace lanchuan {

std::filesystem::path resource_file(const Engine& engine, ResourceId id) {
  const std::optional<std::string> path = resource_path(id);
  return path ? engine.host().resource_folder / *path : std::filesystem::path();
}

void report_resource(Engine& engine, std::string_view what, ResourceId id, std::string_view fault) {
  // The width of 10 includes the `0x`, which leaves eight digits.
  engine.report_once(fmt::format("the {} {:#010x} ({}) {}", what, bits_of(id),
                                 resource_path(id).value_or("no file"), fault));
}

}  // namespace lanchuan
