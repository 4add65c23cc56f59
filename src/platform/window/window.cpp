/*
 * Opens an OpenGL ES 2 window through SDL and runs the game in it. In each frame, run waits for
 * the pacer, posts the pending events, calls the game's own frame, points the input method at the
 * focused field and draws. Drawing is skipped while the engine's revision is the one last drawn,
 * so whatever spoils the picture from outside the engine has to reset drawn_revision_. Pointer
 * positions and the caret pass between the stage and SDL's window coordinates through
 * stage_to_window.
 */
#include "platform/window/window.hpp"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include <SDL.h>

#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/text/node_text.hpp"
#include "platform/window/frame_pacer.hpp"
#include "platform/window/sdl_input.hpp"

namespace lanchuan {
namespace {

PixelSize opening_size() {
  constexpr int title_bar = 32;
  SDL_Rect room{};
  SDL_GetDisplayUsableBounds(0, &room);
  // The first size that fits is taken: a usable height of 900 refuses 960 + 32 but takes 720 + 32.
  // If the bounds stay zero, neither fits.
  for (const PixelSize size : {PixelSize{1280, 960}, PixelSize{960, 720}}) {
    if (size.width <= room.w && size.height + title_bar <= room.h) return size;
  }
  return {640, 480};
}

SDL_Window* open_window(const std::string& title) {
  if (const auto advice = Fonts::missing_font_advice()) throw DisplayError(*advice);
  // The attributes take effect only if they are set before the window and its context are made.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  const auto [width, height] = opening_size();
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) throw DisplayError::no_gl(SDL_GetError());
  SDL_SetWindowMinimumSize(window, 320, 240);
  return window;
}

// After these events the window may have lost its contents or changed its size, although the
// engine's revision is the same.
bool spoils_the_picture(const SDL_Event& event) {
  if (event.type != SDL_WINDOWEVENT) return false;
  const int what = event.window.event;
  return what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN ||
         what == SDL_WINDOWEVENT_SIZE_CHANGED || what == SDL_WINDOWEVENT_RESTORED ||
         what == SDL_WINDOWEVENT_DISPLAY_CHANGED;
}

}  // namespace

void show_desktop_message(std::string_view title, std::string_view text) {
  // The copies are needed because SDL reads up to a NUL, which a string_view need not have.
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                           std::string(text).c_str(), nullptr);
}

Window::Video::Video() {
  // Left to choose, SDL would run unseen where there is no display. SDL_VIDEODRIVER still
  // overrides.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  // Lets a long composition arrive whole as SDL_TEXTEDITING_EXT, which input_event_of also
  // handles.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    throw DisplayError(
        std::string(
            "There is no display: start the game from a desktop session, or set DISPLAY (") +
        SDL_GetError() + ")");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// The order matters: the context needs the window, and the renderer needs the context to be
// current.
Window::Window(const std::string& title)
    : window_(open_window(title), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  if (!context_) throw DisplayError::no_gl(SDL_GetError());
  SDL_GL_SetSwapInterval(1);
  // SDL can start with text input on. From here on, follow_focused_field turns it on when a field
  // has the focus.
  SDL_StopTextInput();
  renderer_.emplace();
}

void Window::run(Engine& engine, const std::function<bool(double)>& frame) {
  for (FramePacer pacer;;) {
    const double elapsed = pacer.wait();
    if (!post_events(engine) || !frame(elapsed)) return;
    follow_focused_field(engine);
    draw_if_stale(engine);
  }
}

void Window::show_message(std::string_view title, std::string_view text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, std::string(title).c_str(),
                               std::string(text).c_str(), window_.get()) != 0) {
    std::cerr << title << ": " << text << '\n';
  }
  // The box may have covered the window, so the next frame draws again.
  drawn_revision_.reset();
}

bool Window::post_events(Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) return false;
    if (spoils_the_picture(event)) drawn_revision_.reset();
    if (const std::optional<bool> seen = seen_after(event)) engine.set_seen(*seen);
    // Worked out anew for each event, as a resize earlier in the same batch changes it. Without an
    // inverse, positions pass unconverted.
    const Transform to_stage = stage_to_window(engine).inverse().value_or(Transform());
    if (auto input = input_event_of(event, to_stage)) engine.input().post(std::move(*input));
  }
  return true;
}

// An input method that stayed on would swallow the battle keys.
void Window::follow_focused_field(Engine& engine) {
  const NodeRef field = engine.input().focused_field();
  // Stopping also drops what was being composed for the former field.
  if (SDL_IsTextInputActive() && (!field || field != typing_into_.lock())) SDL_StopTextInput();
  typing_into_ = field;
  if (!field) return;
  if (!SDL_IsTextInputActive()) {
    SDL_StartTextInput();
    // Forgotten so that the caret is announced to the newly started input method even if it has
    // not moved.
    announced_caret_.reset();
  }

  const Transform place = stage_to_window(engine) * field->to_stage();
  const Edges box = field->typesetting().caret_box();
  const Point a = place({box.left, box.top}), b = place({box.right, box.bottom});
  const Edges caret{a.x, b.x, b.y, a.y};
  if (std::exchange(announced_caret_, caret) == caret) return;
  const auto whole = [](double length) { return static_cast<int>(std::lround(length)); };
  // The transform may turn the box upside down, so the corner and size are taken by min and abs,
  // which suit either direction.
  const SDL_Rect rect{whole(std::min(a.x, b.x)), whole(std::min(a.y, b.y)),
                      whole(std::abs(b.x - a.x)), whole(std::abs(b.y - a.y))};
  SDL_SetTextInputRect(&rect);
}

void Window::draw_if_stale(Engine& engine) {
  // Must come before the next step, which would otherwise note a revision as drawn while nothing
  // was.
  if (!engine.is_seen() || (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED)) return;
  if (std::exchange(drawn_revision_, engine.revision()) == engine.revision()) return;
  renderer_->draw(engine, pixel_size());
  SDL_GL_SwapWindow(window_.get());
}

PixelSize Window::pixel_size() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
  // At least 1 each way, as stage_to_window divides by these.
  return {std::max(size.width, 1), std::max(size.height, 1)};
}

Transform Window::stage_to_window(const Engine& engine) const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  const PixelSize pixels = pixel_size();
  // The letterbox is worked out in drawable pixels, but SDL's positions are in window units. Where
  // 1280 units span 2560 pixels, the factor is 0.5.
  return Transform{.xx = 1.0 * width / pixels.width, .yy = 1.0 * height / pixels.height} *
         Letterbox(engine.stage()->size(), pixels).to_window();
}

}  // namespace lanchuan
