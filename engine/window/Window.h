#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace engine::window {

class Canvas;
class SoundOutput;

struct WindowOptions {
  int width = 540;   // portrait; the UI root keeps the whole design rectangle in view
  int height = 960;
  // SDL's offscreen video driver: nothing is shown, frames are drawn in memory (screenshots,
  // tests, benchmarks). No sound is opened offscreen.
  bool offscreen = false;
  bool sound = true;
  std::string title = "Quessel";
  // The sprite table's JSON (see SpriteTable.h): the names drawn as tiles of the tile set's
  // atlases, read from `tileFolder` (empty: TileFolder()). Empty: every picture is generated.
  std::string spriteTable;
  std::string tileFolder;
};

// The engine's desktop front end: a window drawn with SDL2 at step 9 of every frame (the draw
// list of the engine's active widgets, models and effects), the mouse as the input camera's
// pointer, the window's close button as Application::Quit, and the audio sources heard as
// generated tones. Attach it once per engine; it holds no game names.
class Window : public EngineSystem {
 public:
  // Opens the window (or the offscreen surface), its renderer, the label font and, when asked
  // and available, the sound device. nullptr with the reason in `error` when no window can be
  // had. The engine's screen size becomes the drawing surface's.
  static std::shared_ptr<Window> Open(Engine& engine, const WindowOptions& options, std::string& error);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // True when a desktop display is there to open a window on ($DISPLAY or $WAYLAND_DISPLAY).
  static bool DisplayAvailable();
  // Whether the machine has a graphics device to draw with (a render node or card under
  // /dev/dri). Without one, SDL's accelerated renderer would be a software OpenGL driver, far
  // heavier in memory than SDL's own software renderer, which the window then uses.
  static bool GpuAvailable();

  // Handles the window's pending events: mouse buttons and motion go to the input camera
  // (screen pixels, origin bottom-left) for the next frame's input step, the wheel scrolls the
  // scroll view under the pointer there, typed text, Backspace and Return go to the selected
  // input field there, a close asks the application to quit, a resize changes the screen size.
  void PumpEvents();
  // One event, as PumpEvents handles it (tests push their own).
  void HandleEvent(const SDL_Event& event);

  // Whether each frame's render step draws and shows the frame (on by default). Screenshot runs
  // turn it off and draw once at the end.
  void SetDrawEveryFrame(bool draw) { drawEveryFrame_ = draw; }
  // Draws the engine's current state and shows it.
  void Draw();
  // Draws the current state and writes it as a PNG; false (logged) on failure.
  bool SaveScreenshot(const std::string& path);
  // The pixels of the last drawn frame as RGBA rows from the top; empty on failure.
  std::vector<uint32_t> ReadPixels(int& width, int& height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  // A window point (pixels from the top-left) as the input camera's screen pixel.
  Vector2 ToScreen(int x, int y) const;
  bool HasSound() const;
  SoundOutput* Sound() const { return sound_.get(); }
  uint64_t FramesDrawn() const { return framesDrawn_; }

  void OnInput() override;
  void OnFrameEnd() override;
  void OnRender() override;

 private:
  Window() = default;
  void Resized();
  void Type();

  Engine* engine_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<Canvas> canvas_;
  std::unique_ptr<SoundOutput> sound_;
  int width_ = 0, height_ = 0;
  float scaleX_ = 1, scaleY_ = 1;  // drawing pixels per window point
  bool drawEveryFrame_ = true;
  uint64_t framesDrawn_ = 0;
  std::vector<Vector2> wheel_;  // pending wheel steps, with the pointer position
  std::vector<Vector2> wheelAt_;
  struct Key {
    enum class Kind { Text, Backspace, Return } kind;
    std::string text;
  };
  std::vector<Key> keys_;  // pending typing, for the selected input field
};

}  // namespace engine::window
