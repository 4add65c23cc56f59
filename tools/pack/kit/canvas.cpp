// The sheet itself. Strokes are in stroke.cpp and washes in wash.cpp.
#include "kit/canvas.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

#include <png.h>

namespace lanchuan::pack {
namespace {

int to_whole_pixels(double length) {
  return static_cast<int>(std::lround(length * pixels_per_unit));
}

// libpng leaves by a long jump when it fails, so nothing here owns anything.
bool encode_png(std::FILE* out, int width, int height, bool opaque, const std::uint8_t* bytes) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // A later libpng error returns to this point with a nonzero value. `png` and `info` are set
  // before it and not changed afterwards, so they still hold and can be destroyed here.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, out);
  png_set_IHDR(png, info, width, height, 8, opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // One cheap filter on every row: the game decodes these while a place opens, and the files'
  // size matters less than the time to read them.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_write_info(png, info);
  const std::size_t row = static_cast<std::size_t>(width) * (opaque ? 3 : 4);
  for (int y = 0; y < height; ++y) png_write_row(png, bytes + y * row);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

// index(0, bottom) is one past the last pixel and so the pixel count. all_ has to be declared
// before pixels_, which is built from it.
Canvas::Canvas(Vec size, std::uint64_t seed)
    : chance(seed),
      all_{0, 0, to_whole_pixels(size.x), to_whole_pixels(size.y)},
      pixels_(all_.index(0, all_.bottom)) {}

// Inverts the view for the pixel's centre. With axes (2, 0) and (0, 2) and origin 0, pixel (3, 5)
// gives (7, 11) / 4 = (1.75, 2.75). A view squeezed flat has a determinant of 0 and cannot be
// inverted.
Vec Canvas::View::from_pixel(int x, int y) const {
  const Vec p = Vec{x + 0.5, y + 0.5} - origin;
  return Vec{p.x * y_axis.y - p.y * y_axis.x, p.y * x_axis.x - p.x * x_axis.y} *
         (1 / determinant());
}

Path Canvas::View::to_pixels(Path path) const {
  for (Vec& point : path) point = to_pixels(point);
  return path;
}

Canvas::Scope Canvas::at(Vec origin, Vec scale, double degrees) {
  View inner = view();
  // Origin and axes go through the current view, so nested views add up. If that view has its
  // origin at (100, 50) and 2 pixels a unit, at({10, 0}, 1.25) starts at (120, 50) with x_axis
  // (2.5, 0).
  inner.origin = view().to_pixels(origin);
  inner.x_axis = view().to_pixels(origin + rotated({scale.x, 0}, degrees)) - inner.origin;
  inner.y_axis = view().to_pixels(origin + rotated({0, scale.y}, degrees)) - inner.origin;
  views_.push_back(inner);
  return Scope(*this);
}

Canvas::Scope Canvas::clip(const Path& outline) {
  const Shape shape{view().to_pixels(outline)};
  const auto mask = std::make_shared<Mask>(shape, area_around(shape).within(paintable()));
  if (view().clip) mask->multiply(*view().clip);
  // View(view()) copies first, because emplace_back may move the storage that view() refers to.
  views_.emplace_back(View(view())).clip = mask;
  return Scope(*this);
}

Canvas::Scope Canvas::faint(double opacity) {
  views_.emplace_back(View(view())).opacity *= opacity;
  return Scope(*this);
}

void Canvas::put(int x, int y, Rgb color, double opacity, Blend blend) {
  const View& now = view();
  double a = std::clamp(opacity, 0.0, 1.0) * now.opacity;
  if (now.clip) a *= now.clip->at(x, y);
  Pixel& under = pixels_[all_.index(x, y)];
  // Channels are premultiplied. Glaze multiplies the paint by what shows over white: on an empty
  // pixel the factor is 1, on an opaque 0.5 it is 0.5, so paint of 0.4 becomes 0.2. Inside scales
  // by the alpha, which leaves the alpha as it was.
  const auto lay = [&](float& channel, double paint) {
    switch (blend) {
      case Blend::glaze: paint *= channel + 1 - under.a; break;
      case Blend::inside: paint *= under.a; break;
      case Blend::erase: paint = 0; break;
      case Blend::cover: break;
    }
    channel = static_cast<float>(channel + (paint - channel) * a);
  };
  lay(under.r, color.r);
  lay(under.g, color.g);
  lay(under.b, color.b);
  // Alpha has to be last, since the three colours above still read the old under.a.
  lay(under.a, 1);
}

void Canvas::shade(const Path& outline, Blend blend,
                   const std::function<Pigment(Vec)>& pigment_at) {
  const Shape shape{view().to_pixels(outline)};
  const Area area = area_around(shape).within(paintable());
  const Mask mask(shape, area);
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      if (mask.at(x, y) == 0) continue;
      const Pigment pigment = pigment_at(view().from_pixel(x, y));
      put(x, y, pigment.color, pigment.opacity * mask.at(x, y), blend);
    }
  }
}

void Canvas::paste(const Canvas& sheet, Vec top_left, double opacity, Blend blend) {
  const Path outline = view().to_pixels(box(top_left, top_left + sheet.size()));
  const Area area = area_around({outline}).grown(1).within(paintable());
  for (int y = area.top; y < area.bottom; ++y) {
    for (int x = area.left; x < area.right; ++x) {
      // Subtracting a half puts whole numbers on pixel centres. At 2.25 across, column 2 weighs
      // 0.75 and column 3 weighs 0.25.
      const Vec at = (view().from_pixel(x, y) - top_left) * pixels_per_unit - Vec{0.5, 0.5};
      const Vec corner{std::floor(at.x), std::floor(at.y)};
      Rgb sum;
      double cover = 0;
      for (const Vec near : {corner, corner + Vec{1, 0}, corner + Vec{0, 1}, corner + Vec{1, 1}}) {
        const double weight = (1 - std::abs(at.x - near.x)) * (1 - std::abs(at.y - near.y));
        const int column = static_cast<int>(near.x), row = static_cast<int>(near.y);
        // Neighbours off the sheet add neither colour nor cover, so the edges fade out softly.
        if (Area{column, row, column + 1, row + 1}.within(sheet.all_).empty()) continue;
        const Pixel& p = sheet.pixels_[sheet.all_.index(column, row)];
        sum = {sum.r + p.r * weight, sum.g + p.g * weight, sum.b + p.b * weight};
        cover += p.a * weight;
      }
      // put() expects a plain colour, so the premultiplied sum is divided by its cover; zero cover
      // is skipped.
      if (cover > 0)
        put(x, y, {sum.r / cover, sum.g / cover, sum.b / cover}, cover * opacity, blend);
    }
  }
}

// Writes straight to the pixels, ignoring view, clip and opacity, and wipes out whatever was
// painted.
void Canvas::ground(Rgb color) {
  const auto single = [](double channel) { return static_cast<float>(channel); };
  std::ranges::fill(pixels_, Pixel{single(color.r), single(color.g), single(color.b), 1});
}

void Canvas::grain(double strength) {
  const Vec own = chance.somewhere();
  for (int y = 0; y < all_.bottom; ++y) {
    for (int x = 0; x < all_.right; ++x) {
      const Vec at{1.0 * x, 1.0 * y};
      // The noise changes slowly along x and fast along y, which draws it out into long, slightly
      // slanted fibres.
      const double fibres = noise(own + Vec{at.x / 26 + at.y / 90, at.y / 2.2});
      const double age = clouds(own + at * (1.0 / 330));
      const double light = 1 + strength * (0.017 * tooth(x, y) + 0.008 * fibres + 0.010 * age);
      Pixel& p = pixels_[all_.index(x, y)];
      // Capping at alpha keeps the premultiplied rule, and empty pixels stay empty.
      p.r = std::min(p.a, static_cast<float>(p.r * light));
      p.g = std::min(p.a, static_cast<float>(p.g * light));
      // Paper yellows where it darkens.
      p.b = std::min(p.a, static_cast<float>(p.b * (light + strength * 0.014 * age)));
    }
  }
}

Pigment Canvas::pixel(int x, int y) const {
  const Pixel& p = pixels_[all_.index(x, y)];
  return p.a > 0 ? Pigment{{p.r / p.a, p.g / p.a, p.b / p.a}, p.a} : Pigment();
}

Area Canvas::painted_area() const {
  // Starts inside out, so the first painted pixel sets all four sides. Rows only go down, so the
  // bottom needs no max.
  Area area{all_.right, all_.bottom, 0, 0};
  for (int y = 0; y < all_.bottom; ++y) {
    for (int x = 0; x < all_.right; ++x) {
      if (pixels_[all_.index(x, y)].a < 0.5 / 255) continue;
      const int column = x - x % pixels_per_unit, row = y - y % pixels_per_unit;
      area = {std::min(area.left, column), std::min(area.top, row),
              std::max(area.right, column + pixels_per_unit), row + pixels_per_unit};
    }
  }
  return area.within(all_);
}

Canvas Canvas::cropped(const Area& area) const {
  Canvas part(Vec{1.0 * area.width(), 1.0 * area.height()} * (1.0 / pixels_per_unit), 0);
  const Area common = area.within(all_);
  for (int y = common.top; y < common.bottom; ++y) {
    // Both indices take the same sheet coordinates; where `area` reaches past the sheet, the part
    // stays unpainted.
    std::copy_n(&pixels_[all_.index(common.left, y)], common.width(),
                &part.pixels_[area.index(common.left, y)]);
  }
  return part;
}

void Canvas::save_png(const std::filesystem::path& file) const {
  const auto byte = [](float channel) {
    return static_cast<std::uint32_t>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F);
  };
  const bool opaque =
      std::ranges::all_of(pixels_, [&](const Pixel& p) { return byte(p.a) == 255; });
  std::vector<std::uint8_t> bytes;
  bytes.reserve(pixels_.size() * (opaque ? 3 : 4));
  for (const Pixel& p : pixels_) {
    // Premultiplied bytes first, and then divided out again, so that a colour never outshines
    // its own alpha.
    const std::uint32_t alpha = byte(p.a);
    for (const float value : {p.r, p.g, p.b}) {
      // The cap keeps the quotient within 255. Adding alpha / 2 rounds it: 64 at alpha 128 gives
      // (16320 + 64) / 128 = 128.
      const std::uint32_t premultiplied = byte(std::min(value, p.a));
      bytes.push_back(alpha == 0 ? 0 : (premultiplied * 255 + alpha / 2) / alpha);
    }
    if (!opaque) bytes.push_back(static_cast<std::uint8_t>(alpha));
  }

  const std::unique_ptr<std::FILE, decltype(&std::fclose)> out(std::fopen(file.c_str(), "wb"),
                                                               &std::fclose);
  // The long jump is caught inside encode_png, so here failure is a plain false, and the file is
  // closed by its owner as the exception leaves.
  if (!out || !encode_png(out.get(), all_.right, all_.bottom, opaque, bytes.data())) {
    throw std::runtime_error(file.string() + ": the picture could not be written");
  }
  // fclose's result is lost in the deleter, so a failure to write buffered data has to be found
  // here.
  if (std::fflush(out.get()) != 0) throw std::runtime_error(file.string() + ": cannot be written");
}

}  // namespace lanchuan::pack
