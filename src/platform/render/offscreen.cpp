/*
 * Draws frames through EGL into a pbuffer surface that belongs to no window, and reads them back
 * when asked. Whatever touches GL here needs that surface's context to be current: it is made so
 * before the renderer is built, and again for drawing and destruction, since another context may
 * have taken its place in between.
 */
#include "platform/render/offscreen.hpp"

#include <algorithm>

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>
#include <fmt/core.h>

namespace lanchuan {

// The display is the whole process's and is never terminated: other contexts may be using it.
class Offscreen::Context {
 public:
  explicit Context(PixelSize size) {
    if (!eglInitialize(display_, nullptr, nullptr)) fail();
    // clang-format off
    const EGLint wanted[] = {
        EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
        EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_ALPHA_SIZE, 8, EGL_NONE};
    // clang-format on
    EGLConfig config = nullptr;
    EGLint found = 0;
    // EGL counts a search that matches nothing as a success, so the count is checked as well.
    if (!eglChooseConfig(display_, wanted, &config, 1, &found) || found == 0) fail();

    const EGLint extent[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    surface_ = eglCreatePbufferSurface(display_, config, extent);
    if (!surface_) fail();
    const EGLint version[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, config, EGL_NO_CONTEXT, version);
    if (!context_) fail();
    make_current();
  }

  ~Context() {
    // A context that is still current would only be marked for destruction, so it is released
    // first.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    eglDestroySurface(display_, surface_);
  }

  void make_current() { eglMakeCurrent(display_, surface_, surface_, context_); }

 private:
  [[noreturn]] static void fail() {
    throw DisplayError::no_gl(fmt::format("EGL error {:#x}", eglGetError()));
  }

  EGLDisplay display_ = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  EGLSurface surface_ = EGL_NO_SURFACE;
  EGLContext context_ = EGL_NO_CONTEXT;
};

Offscreen::Offscreen(int width, int height, std::optional<std::size_t> texture_budget)
    : size_{width, height},
      context_(std::make_unique<Context>(size_)),
      renderer_(std::make_unique<Renderer>(texture_budget)) {}

// The members go after this body, the renderer before the context, so its GL objects are freed in
// the context that made them.
Offscreen::~Offscreen() { context_->make_current(); }

void Offscreen::draw(Engine& engine) {
  context_->make_current();
  renderer_->draw(engine, size_);
  glFinish();
}

Bitmap Offscreen::render(Engine& engine) {
  draw(engine);
  const std::ptrdiff_t row = 4 * size_.width;
  Bitmap frame{size_.width, size_.height, std::vector<std::uint8_t>(row * size_.height)};
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, frame.rgba.data());
  // GL gives the bottom row first.
  for (int y = 0; y < size_.height / 2; ++y) {
    // With an odd height the middle row stays where it is: of 5 rows, 0 and 1 trade places with 4
    // and 3.
    const auto upper = frame.rgba.begin() + y * row;
    std::swap_ranges(upper, upper + row, frame.rgba.end() - (y + 1) * row);
  }
  return frame;
}

}  // namespace lanchuan
