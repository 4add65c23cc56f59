/*
 * Collects the pieces to be made and turns each into files under a folder. The three public
 * methods of Catalogue wrap their painter or byte source in a `make` function and hand it to
 * add(), which refuses a second piece for the same file. Nothing is painted until someone calls
 * `make`, so whatever a painter refers to must live until then. An animation is painted frame by
 * frame, cropped, packed into one sheet and saved, and the Made it returns tells where each frame
 * lies and how far it sits from the node.
 */
#include "catalogue.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "script/01_data/resources/frame_lists.hpp"

namespace lanchuan::pack {
namespace {

// Every OpenGL ES 2 driver takes a texture this wide.
constexpr int widest_sheet = 2048;
// Clear pixels around each frame, so that filtering never reaches its neighbour.
constexpr int gutter = 4;

// The frames of one action share a picture: in image/act for the fighters, else in image/eft.
ResourceId sheet_of(const Animation& animation) {
  // Action 5 gives 0x56040005 for fighters and 0x56050005 for effects. Any other list puts its
  // file number above the action: number 3 gives 0x56058305. There the action must stay below 256,
  // or it would run into the list's number.
  const auto action = static_cast<std::uint32_t>(animation.action);
  if (animation.list == frame_list::fighters) return ResourceId{0x56040000 | action};
  if (animation.list == frame_list::effects) return ResourceId{0x56050000 | action};
  return ResourceId{0x56058000 | file_number_of(animation.list) << 8 | action};
}

Vec in_units(int x, int y) { return Vec{1.0 * x, 1.0 * y} * (1.0 / pixels_per_unit); }

// Works in two passes, because the size of the sheet is known only when every frame has been
// cropped and given its place.
Made make_animation(const Animation& animation, const std::function<void(Canvas&, int)>& paint,
                    const std::filesystem::path& folder) {
  Made made{.size = animation.size, .origin = animation.origin};
  std::vector<Canvas> cuts;
  int left = 0, top = 0, right = 0, bottom = 0;
  for (int frame = 0; frame < animation.frames; ++frame) {
    Canvas canvas(animation.size, animation.seed);
    {
      const auto about_the_node = canvas.at(animation.origin);
      paint(canvas, frame);
    }
    const Area area = canvas.painted_area().grown(pixels_per_unit);
    cuts.push_back(canvas.cropped(area));

    // Starts a new row below the lowest edge so far. Frames 500 wide sit at 0, 504, 1008 and 1512;
    // a fifth would end at 2516, so it wraps. The first in a row is placed whatever its width.
    if (left > 0 && left + area.width() > widest_sheet) left = 0, top = bottom + gutter;
    // The middle of the crop, in units. The offset counts upwards while the canvas counts down, so
    // y is subtracted the other way round: origin {150, 100} and centre {170, 60} give {20, 40}.
    const Vec centre = in_units(area.left + area.right, area.top + area.bottom) * 0.5;
    made.frames.push_back(
        {.picture = sheet_of(animation),
         .source = PixelRect{left, top, area.width(), area.height()},
         .offset = {centre.x - animation.origin.x, animation.origin.y - centre.y}});
    right = std::max(right, left + area.width());
    bottom = std::max(bottom, top + area.height());
    left += area.width() + gutter;
  }

  Canvas sheet(in_units(right, bottom), 0);
  for (std::size_t i = 0; i < cuts.size(); ++i) {
    sheet.paste(cuts[i], in_units(made.frames[i].source->x, made.frames[i].source->y));
  }
  sheet.save_png(file_for(folder, sheet_of(animation)));
  return made;
}

std::string key_of(ResourceId id) { return fmt::format("{:02x}", file_number_of(id)); }

}  // namespace

std::filesystem::path file_for(const std::filesystem::path& folder, ResourceId id) {
  const std::filesystem::path file = folder / resource_path(id).value();
  std::filesystem::create_directories(file.parent_path());
  return file;
}

void write_file(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  // The flush brings a failed write to light here, where it can throw; the destructor would
  // swallow it. A file that did not open fails the same test.
  if (!(out << bytes).flush()) throw std::runtime_error("cannot write " + file.string());
}

void Catalogue::add(Piece piece) {
  // Two pieces with one file would overwrite each other, and the order of making is not fixed, so
  // the clash is stopped on adding.
  if (std::ranges::count(pieces_, piece.file, &Piece::file) > 0) {
    throw std::logic_error(fmt::format("{:08x} is made twice", bits_of(piece.file)));
  }
  piece.family = family_;
  pieces_.push_back(std::move(piece));
}

void Catalogue::picture(ResourceId id, Vec size, std::function<void(Canvas&)> paint) {
  // Copies the painter and the size, since the arguments are gone by the time this runs. The frame
  // has no source rectangle, for it is the whole picture, with its origin in the middle.
  add({.key = key_of(id), .file = id, .make = [=](const std::filesystem::path& folder) {
         Canvas canvas(size, bits_of(id));
         paint(canvas);
         canvas.save_png(file_for(folder, id));
         return Made{{{.picture = id}}, size, size * 0.5};
       }});
}

void Catalogue::animation(const Animation& animation, std::function<void(Canvas&, int)> paint) {
  add({.key = std::to_string(animation.action),
       .file = sheet_of(animation),
       .animation = animation,
       .make = [=](const auto& folder) { return make_animation(animation, paint, folder); }});
}

void Catalogue::file(ResourceId id, std::function<std::string()> bytes) {
  add({.key = key_of(id), .file = id, .make = [=](const std::filesystem::path& folder) {
         write_file(file_for(folder, id), bytes());
         return Made();
       }});
}

}  // namespace lanchuan::pack
