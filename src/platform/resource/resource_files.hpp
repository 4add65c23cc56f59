// Finding a resource's file, and saying so when it is of no use.
#pragma once

#include <filesystem>

#include "platform/resource/resource_id.hpp"

namespace lanchuan {

class Engine;

// Empty for an identifier that names no file.
std::filesystem::path resource_file(const Engine& engine, ResourceId id);

// Logs once, as in "the picture 0x56020051 (image/head/0051.png) is missing or broken".
void report_resource(Engine& engine, std::string_view what, ResourceId id,
                     std::string_view fault = "is missing or broken");

}  // namespace lanchuan
