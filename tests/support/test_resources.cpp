/*
 * Puts files where a test's host will look for them: the resource number gives a path below the
 * host's resource folder, and pictures and frame lists are encoded before they are written there.
 */
#include "support/test_resources.hpp"

#include <fstream>

#include <gtest/gtest.h>

#include "platform/resource/images.hpp"

namespace lanchuan {
namespace {

std::filesystem::path file_of(const Host& host, ResourceId id) {
  return host.resource_folder / resource_path(id).value();
}

}  // namespace

std::filesystem::path built_resources() {
  // The link leads to the running program, so the folder is found from any working directory.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "res";
}

Bitmap solid_bitmap(int width, int height, Color color, std::uint8_t alpha) {
  Bitmap bitmap{width, height};
  for (int pixel = 0; pixel < width * height; ++pixel) {
    // The lowest byte of the colour is red and comes first: 0x0000FF becomes 255, 0, 0 and then
    // the alpha.
    for (const int shift : {0, 8, 16}) bitmap.rgba.push_back(color >> shift & 0xff);
    bitmap.rgba.push_back(alpha);
  }
  return bitmap;
}

void write_resource(const Host& host, ResourceId id, std::string_view bytes) {
  const std::filesystem::path file = file_of(host, id);
  std::filesystem::create_directories(file.parent_path());
  EXPECT_TRUE(std::ofstream(file, std::ios::binary) << bytes) << file;
}

void write_picture(const Host& host, ResourceId id, const Bitmap& bitmap) {
  EXPECT_TRUE(save_png(bitmap, file_of(host, id)));
}

void write_picture(const Host& host, ResourceId id, Size size, Color color) {
  // From logical pixels to the bitmap's own; a fraction is cut off.
  const auto pixels = [](double length) { return static_cast<int>(length * picture_density); };
  write_picture(host, id, solid_bitmap(pixels(size.width), pixels(size.height), color));
}

void write_frames(const Host& host, ResourceId id, const FrameList& list) {
  write_resource(host, id, write_frame_list(list));
}

}  // namespace lanchuan
