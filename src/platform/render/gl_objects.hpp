// Owners of OpenGL's objects. Each needs its context to be current, also when it is destroyed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace lanchuan {

// This machine cannot show the game. The message is one line that says what to do about it.
class DisplayError : public std::runtime_error {
 public:
  explicit DisplayError(const std::string& line) : std::runtime_error(line) {}
  static DisplayError no_gl(const std::string& detail);
};

struct PixelSize {
  int width = 0, height = 0;
  friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

class Texture {
 public:
  // The blocks are those of block_compression.hpp.
  enum class Format { grey_alpha, rgba, opaque_blocks, translucent_blocks };

  // Whether the driver takes the formats in blocks. Asks the current context.
  static bool takes_blocks();

  // Without pixels its content is undefined; a format in blocks needs them.
  Texture(PixelSize size, Format format, const std::uint8_t* pixels = nullptr);
  Texture(const Texture&) = delete;
  ~Texture();

  unsigned name() const { return name_; }
  PixelSize size() const { return size_; }
  std::size_t bytes() const;

  void write(int x, int y, PixelSize size, const std::uint8_t* pixels);
  void bind(bool smooth) const;

 private:
  unsigned name_ = 0;
  PixelSize size_;
  Format format_;
  mutable bool smooth_ = false;
};

// A texture that can be drawn into.
class RenderTarget {
 public:
  explicit RenderTarget(PixelSize size);
  ~RenderTarget();

  const Texture& texture() const { return texture_; }
  void bind() const;

 private:
  Texture texture_;
  unsigned framebuffer_ = 0;
};

// The fragment stages, by the numbers of their files in src/shader.
enum class Shader { tinted = 2, additive = 3, grey = 4, blur_across = 6, blur_upwards = 7 };

// A fragment stage linked with the vertex stage that it goes with.
class ShaderProgram {
 public:
  enum Attribute : unsigned { position, color, texCoords };

  explicit ShaderProgram(Shader shader);
  ShaderProgram(const ShaderProgram&) = delete;
  ~ShaderProgram();

  // Makes it current. The sprite stage then takes positions in the pixels of such a viewport.
  void use(PixelSize viewport);

 private:
  unsigned name_ = 0;
  PixelSize viewport_;
};

}  // namespace lanchuan
