// The game's one window: it shows an engine's stage, and tells the engine what the player does.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/renderer.hpp"

struct SDL_Window;

namespace lanchuan {

// A box of the desktop's, modal, for when there is no window of the game's. Where none can be
// shown, nothing is.
void show_desktop_message(std::string_view title, std::string_view text);

class Window {
 public:
  // A DisplayError where there is no display, no GL or no Chinese font.
  explicit Window(const std::string& title);

  // Calls `frame` with the elapsed milliseconds sixty times a second, and draws what has changed,
  // until it answers false or the player closes the window.
  void run(Engine& engine, const std::function<bool(double elapsed_ms)>& frame);

  // Modal. Where no box can be shown, the text goes to the error stream.
  void show_message(std::string_view title, std::string_view text);

 private:
  struct Video {
    Video();
    ~Video();
  };

  // False once the player has closed the window.
  bool post_events(Engine& engine);
  void follow_focused_field(Engine& engine);
  void draw_if_stale(Engine& engine);
  PixelSize pixel_size() const;
  // To the coordinates of SDL's events, which on a dense display are coarser than its pixels.
  Transform stage_to_window(const Engine& engine) const;

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::optional<Renderer> renderer_;

  std::optional<std::uint64_t> drawn_revision_;
  std::weak_ptr<Node> typing_into_;
  std::optional<Edges> announced_caret_;
};

}  // namespace lanchuan
