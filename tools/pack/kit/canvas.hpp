// A sheet to paint on, in logical pixels with y growing downwards. It starts transparent.
//
//   Canvas c({83, 99}, seed);
//   c.fill(blob(face), paint::skin);                          // body colour: hides what is beneath
//   c.wash(cheek, {.color = paint::rouge, .opacity = 0.3, .soft = 4});
//   c.stroke(curve(jaw), {.width = 1.2});
//   { const auto here = c.at({40, 20}, 0.5);  hairpin(c); }  // parts paint about their own origin
//
// Each stroke and wash takes its accidents from `chance` and carries them along when it is moved.
// So the frames of an animation, painted in one order from one seed, do not shimmer.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "kit/chance.hpp"
#include "kit/mask.hpp"
#include "kit/palette.hpp"

namespace lanchuan::pack {

inline constexpr int pixels_per_unit = 2;

enum class Blend {
  glaze,   // transparent colour: only ever darkens what is beneath
  cover,   // body colour: also serves for white, gold and mist
  inside,  // as cover, but only where there is paint already
  erase,
};

enum class Taper {
  both,  // swells in the middle: a leaf, a fold, a brow
  nail,  // pressed at the start and drawn out to a point
  tip,   // full from the start and narrowing all the way: a branch, a blade of grass
  none,  // a beam, a pole
};

struct Brush {
  double width = 1.5;
  Rgb color = paint::ink;
  double opacity = 0.9;
  Taper taper = Taper::both;
  double dry = 0;       // 0 to 1: how much paper shows through in streaks, most towards the end
  double rough = 0.35;  // 0 to 1: how unsteady the pressure and the edges are
  double soft = 0;      // how far the ink bleeds
  Blend blend = Blend::glaze;
};

// A change along the line from one point to another.
struct Ramp {
  Vec from, to;
};

struct Wash {
  Rgb color = paint::ink;
  double opacity = 0.5;
  double soft = 0;      // how far its edge bleeds out
  double wobble = 0.6;  // how far its edge strays from the outline
  double rim = 0.25;    // how much pigment dries along a crisp edge
  double mottle = 0.3;  // how cloudy it is
  Vec cloud{40, 40};  // the size of those clouds: a wide, low one for water, a tall one for cliffs
  std::optional<Ramp> fade;  // from full strength to nothing
  std::optional<Rgb> turns_to;
  Ramp turning;  // where it passes from `color` to `turns_to`
  Blend blend = Blend::glaze;
};

struct Pigment {
  Rgb color;
  double opacity = 0;
};

class Canvas {
 public:
  Canvas(Vec size, std::uint64_t seed);

  Vec size() const { return Vec{1.0 * all_.right, 1.0 * all_.bottom} * (1.0 / pixels_per_unit); }

  // Follows the points as they are: pass `curve(...)` for a smooth line.
  void stroke(const Path& line, const Brush& brush = {});
  void dab(Vec at, double radius, Rgb color = paint::ink, double opacity = 0.9,
           Blend blend = Blend::glaze);

  void wash(const Path& outline, const Wash& wash) { wash_shape({outline}, wash); }
  void wash_shape(const Shape& shape, const Wash& wash);
  // Opaque and nearly even, with a steady edge.
  void fill(const Path& outline, Rgb color);
  // Asks for the pigment at every point inside the outline.
  void shade(const Path& outline, Blend blend, const std::function<Pigment(Vec)>& pigment_at);

  // Lays another sheet on this one with its top left corner at the point, moved as a stroke is.
  void paste(const Canvas& sheet, Vec top_left, double opacity = 1, Blend blend = Blend::cover);

  // Covers the sheet with a ground colour. `grain` presses the paper's texture through all the
  // paint, and so comes last.
  void ground(Rgb color = paint::paper);
  void grain(double strength = 1);

  // Undoes an `at` or a `clip` when it goes out of scope.
  class [[nodiscard]] Scope {
   public:
    explicit Scope(Canvas& canvas) : canvas_(canvas) {}
    Scope(const Scope&) = delete;
    ~Scope() { canvas_.views_.pop_back(); }

   private:
    Canvas& canvas_;
  };
  // Moves the origin. Brush widths scale too; a negative scale mirrors.
  Scope at(Vec origin, double scale = 1, double degrees = 0) {
    return at(origin, {scale, std::abs(scale)}, degrees);
  }
  Scope at(Vec origin, Vec scale, double degrees = 0);
  Scope clip(const Path& outline);
  // Thins all that is painted meanwhile, for what stands far off.
  Scope faint(double opacity);

  // The real pixels that hold any paint, widened to whole logical pixels, and a sheet of those.
  Area painted_area() const;
  Canvas cropped(const Area& area) const;
  Pigment pixel(int x, int y) const;

  // Raises an error if the file cannot be written.
  void save_png(const std::filesystem::path& file) const;

  Chance chance;

 private:
  struct Pixel {
    float r = 0, g = 0, b = 0, a = 0;  // premultiplied
  };
  // Where the painter's coordinates lie on the real pixels.
  struct View {
    Vec origin, x_axis{pixels_per_unit, 0}, y_axis{0, pixels_per_unit};
    double opacity = 1;
    std::shared_ptr<const Mask> clip;

    double determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    double scale() const { return std::sqrt(std::abs(determinant())); }
    Vec to_pixels(Vec p) const { return origin + x_axis * p.x + y_axis * p.y; }
    Vec from_pixel(int x, int y) const;
    Path to_pixels(Path path) const;
  };

  const View& view() const { return views_.back(); }
  Area paintable() const { return view().clip ? view().clip->area() : all_; }
  void put(int x, int y, Rgb color, double opacity, Blend blend);

  Area all_;
  std::vector<Pixel> pixels_;
  std::vector<View> views_{1};
};

}  // namespace lanchuan::pack
