/*
 * Ties textures, framebuffers and shader programs to C++ objects that create them in the
 * constructor and delete them in the destructor. A RenderTarget owns the texture it draws into; a
 * ShaderProgram links a fragment stage with one of two vertex stages. Texture remembers its filter
 * and ShaderProgram its viewport, and both skip the GL calls while these stay the same, so other
 * code must not change those settings directly.
 */
#include "platform/render/gl_objects.hpp"

#include <algorithm>
#include <cstring>

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include "platform/render/block_compression.hpp"

namespace lanchuan {
namespace {

// The order matters: stage number n is entry n - 1, so Shader::tinted, which is 2, takes the
// second.
constexpr const char* shader_sources[] = {
#include "shader_sources.inc"
};
constexpr int sprite_stage = 1;
constexpr int full_screen_stage = 5;

// For the two plain formats; the constructor uploads blocks before it would get here.
GLenum gl_format(Texture::Format format) {
  return format == Texture::Format::rgba ? GL_RGBA : GL_LUMINANCE_ALPHA;
}

// A failed compilation is not reported here; it makes the link fail, which the constructor of
// ShaderProgram checks. The deleted stage lives on while it is attached.
void attach_stage(GLuint program, GLenum type, int number) {
  const GLuint stage = glCreateShader(type);
  glShaderSource(stage, 1, &shader_sources[number - 1], nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  glDeleteShader(stage);
}

}  // namespace

DisplayError DisplayError::no_gl(const std::string& detail) {
  return DisplayError(
      "OpenGL ES 2 is not available: install libgles2, libegl-mesa0 and libgl1-mesa-dri (" +
      detail + ")");
}

bool Texture::takes_blocks() {
  const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  return extensions && std::strstr(extensions, "GL_EXT_texture_compression_s3tc") != nullptr;
}

Texture::Texture(PixelSize size, Format format, const std::uint8_t* pixels)
    : size_(size), format_(format) {
  glGenTextures(1, &name_);
  // smooth_ starts as false, so asking for true makes bind set both filters. This must happen
  // once: GL's default filter wants mipmaps, which this texture does not have.
  bind(true);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Rows are packed tightly. At GL's default of 4, a grey_alpha row of 3 texels, 6 bytes, would be
  // read as 8. The setting belongs to the context, and write relies on it too.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (format == Format::opaque_blocks || format == Format::translucent_blocks) {
    glCompressedTexImage2D(GL_TEXTURE_2D, 0,
                           format == Format::opaque_blocks ? GL_COMPRESSED_RGB_S3TC_DXT1_EXT
                                                           : GL_COMPRESSED_RGBA_S3TC_DXT5_EXT,
                           size.width, size.height, 0, static_cast<GLsizei>(bytes()), pixels);
    return;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(gl_format(format)), size.width, size.height, 0,
               gl_format(format), GL_UNSIGNED_BYTE, pixels);
}

Texture::~Texture() { glDeleteTextures(1, &name_); }

// The size in GL's memory, and also the length that the compressed upload must state exactly: 6 by
// 6 texels are 4 blocks, 32 bytes opaque or 64 translucent, against 144 as rgba.
std::size_t Texture::bytes() const {
  const auto texels =
      static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height);
  switch (format_) {
    case Format::grey_alpha: return 2 * texels;
    case Format::rgba: return 4 * texels;
    case Format::opaque_blocks: return block_bytes(size_.width, size_.height, true);
    case Format::translucent_blocks: return block_bytes(size_.width, size_.height, false);
  }
  return 4 * texels;
}

void Texture::write(int x, int y, PixelSize size, const std::uint8_t* pixels) {
  // Passing the present filter binds the texture without altering it.
  bind(smooth_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, size.width, size.height, gl_format(format_),
                  GL_UNSIGNED_BYTE, pixels);
}

void Texture::bind(bool smooth) const {
  glBindTexture(GL_TEXTURE_2D, name_);
  if (smooth_ == smooth) return;
  smooth_ = smooth;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
}

RenderTarget::RenderTarget(PixelSize size) : texture_(size, Texture::Format::rgba) {
  glGenFramebuffers(1, &framebuffer_);
  // The attachment goes to whichever framebuffer is bound. This one stays bound afterwards, with
  // its viewport.
  bind();
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.name(), 0);
}

RenderTarget::~RenderTarget() { glDeleteFramebuffers(1, &framebuffer_); }

void RenderTarget::bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, texture_.size().width, texture_.size().height);
}

ShaderProgram::ShaderProgram(Shader shader) : name_(glCreateProgram()) {
  const int number = static_cast<int>(shader);
  // Shaders 2, 3 and 4 take vertex stage 1; 6 and 7 take stage 5.
  attach_stage(name_, GL_VERTEX_SHADER,
               number < full_screen_stage ? sprite_stage : full_screen_stage);
  attach_stage(name_, GL_FRAGMENT_SHADER, number);
  // Locations take effect only at the next link, so they are bound before it.
  glBindAttribLocation(name_, position, "position");
  glBindAttribLocation(name_, color, "color");
  glBindAttribLocation(name_, texCoords, "texCoords");
  glLinkProgram(name_);
  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[200] = "";
  glGetProgramInfoLog(name_, sizeof log, nullptr, log);
  // The destructor does not run when a constructor throws, so the program is deleted here, after
  // its log was read.
  glDeleteProgram(name_);
  std::ranges::replace(log, '\n', ' ');
  throw DisplayError::no_gl("shader " + std::to_string(number) + ": " + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(name_); }

void ShaderProgram::use(PixelSize viewport) {
  glUseProgram(name_);
  // Uniforms are kept by the program, so they are sent again only for a new size.
  if (viewport_ == viewport) return;
  viewport_ = viewport;
  const auto set_matrix = [&](const char* uniform, float x, float y, float shift) {
    // Column by column, with the shift in the last: for a width of 800, x = 0, 400 and 800 become
    // -1, 0 and 1.
    const float columns[] = {x, 0, 0, 0, 0, y, 0, 0, 0, 0, 1, 0, shift, shift, 0, 1};
    glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, columns);
  };
  set_matrix("proj", 2.0f / viewport.width, 2.0f / viewport.height, -1);
  // Vertices are placed before they get here, so that the sprites of many nodes share a draw call.
  set_matrix("view", 1, 1, 0);
}

}  // namespace lanchuan
