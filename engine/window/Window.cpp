/*
 * Connects an engine to an SDL window: it opens the window, feeds it input, draws frames and saves
 * screenshots. PumpEvents turns SDL events into pointer input for the UI system at once, but keeps
 * wheel steps and keys until OnInput applies them to scroll views and the selected input field.
 * Drawing collects a draw list from the engine, hands it to the canvas and presents the result.
 * Resized keeps the pixel size and scale that both the pointer positions and the drawing depend
 * on.
 */
#include "engine/window/Window.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Application.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Canvas.h"
#include "engine/window/DrawList.h"
#include "engine/window/FontLookup.h"
#include "engine/window/SoundOutput.h"

namespace engine::window {
namespace {

// Screen pixels one wheel step scrolls.
constexpr float kWheelPixels = 60;

// The scroll view an object scrolls: its own, or the one above a drag-scroll item.
ui::ScrollView* ScrollViewOf(GameObject* object) {
  // Climbs from the object through its parents; a disabled view is passed over, so an enabled one
  // further up can still scroll.
  for (Transform* node = object != nullptr ? object->GetTransform() : nullptr; node != nullptr;
       node = node->Parent()) {
    if (auto* view = node->GetGameObject()->GetComponent<ui::ScrollView>(); view != nullptr && view->IsEnabled()) {
      return view;
    }
  }
  return nullptr;
}

}  // namespace

bool Window::DisplayAvailable() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    // A variable that is set but empty counts as no display.
    if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return true;
  }
  return false;
}

bool Window::GpuAvailable() {
  std::error_code error;
  // With the error code, a missing folder gives an empty walk instead of an exception, and so the
  // answer false.
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return false;
}

std::shared_ptr<Window> Window::Open(Engine& engine, const WindowOptions& options, std::string& error) {
  // SDL reads the driver hint while the video system starts, so it is set before
  // SDL_InitSubSystem.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, options.offscreen ? "offscreen" : "");
  // The click that brings the window to the front also counts as a click inside it.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Offscreen frames, and every frame on a machine without a graphics device, are drawn by the
  // software renderer into the window surface: no GL.
  const bool software = options.offscreen || !GpuAvailable();
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("the video system did not start: ") + SDL_GetError();
    return nullptr;
  }
  // Only a warning: the window can open without PNG support.
  if (IMG_Init(IMG_INIT_PNG) == 0) Log::Warning(std::string("PNG support did not start: ") + IMG_GetError());
  // From here on the Window owns what is created, so an early return cleans up through the
  // destructor, which also balances the SDL_InitSubSystem above.
  std::shared_ptr<Window> window(new Window());
  window->engine_ = &engine;
  const int width = std::max(1, options.width), height = std::max(1, options.height);
  const Uint32 flags = options.offscreen ? 0u : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
  if (window->window_ == nullptr) {
    error = std::string("no window: ") + SDL_GetError();
    return nullptr;
  }
  if (!software) {
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  }
  // Serves both the software case and a failed accelerated renderer, so a graphics device that
  // cannot be used still leaves a working window.
  if (window->renderer_ == nullptr) window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
  if (window->renderer_ == nullptr) {
    error = std::string("no renderer: ") + SDL_GetError();
    return nullptr;
  }
  std::shared_ptr<PictureSource> pictures;
  if (!options.spriteTable.empty()) {
    std::vector<std::string> faults;
    SpriteTable table = ParseSpriteTable(options.spriteTable, faults);
    // Faulty entries are logged and the rest of the table is used.
    for (const std::string& fault : faults) Log::Warning("Sprite table: " + fault);
    pictures = std::make_shared<PictureSource>(
        options.tileFolder.empty() ? TileFolder() : std::filesystem::path(options.tileFolder), std::move(table));
  }
  const std::string labelFont = FindLabelFont();
  window->canvas_ =
      std::make_unique<Canvas>(window->renderer_, labelFont, FindFallbackFont(labelFont), std::move(pictures));
  // The software renderer draws into the window's surface, of the window's pixel format.
  if (SDL_RendererInfo info{}; SDL_GetRendererInfo(window->renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0) {
    window->canvas_->SetTargetFormat(SDL_GetWindowPixelFormat(window->window_));
  }
  if (options.sound && !options.offscreen) {
    window->sound_ = std::make_unique<SoundOutput>();
    // Without a device the object is dropped, so a null sound_ means silence in HasSound and
    // OnFrameEnd.
    if (!window->sound_->OpenDevice()) window->sound_.reset();
  }
  // The size and scale must be set before the engine receives the window, since input positions
  // and drawing use them.
  window->Resized();
  engine.AddSystem(window);
  return window;
}

Window::~Window() {
  // Taken down in reverse order of dependence: the sound stops its callbacks, the canvas goes
  // before the renderer it was built on, the renderer before its window, and SDL's video last.
  sound_.reset();
  canvas_.reset();
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

bool Window::HasSound() const { return sound_ != nullptr && sound_->HasDevice(); }

// SDL reports the mouse in window units while drawing is in pixels, and the two differ on
// high-density displays. A window of 800x600 with an output of 1600x1200 gives a scale of 2 on
// both axes.
void Window::Resized() {
  int w = 0, h = 0, pw = 0, ph = 0;
  SDL_GetWindowSize(window_, &w, &h);
  // If the renderer cannot tell its output size, the window size stands in, which makes the scale
  // 1.
  if (SDL_GetRendererOutputSize(renderer_, &pw, &ph) != 0 || pw <= 0 || ph <= 0) {
    pw = w;
    ph = h;
  }
  // At least 1, so the size stays usable when the window reports 0.
  width_ = std::max(1, pw);
  height_ = std::max(1, ph);
  scaleX_ = w > 0 ? static_cast<float>(width_) / static_cast<float>(w) : 1.0f;
  scaleY_ = h > 0 ? static_cast<float>(height_) / static_cast<float>(h) : 1.0f;
  // The screen size is set through a static call, so a window whose engine is not the current one
  // leaves it alone.
  if (Engine::Current() == engine_) Application::SetScreenSize(width_, height_);
}

// Takes the centre of the mouse's pixel and turns y over, since SDL counts down from the top and
// the UI up from the bottom. With a height of 600 and a scale of 1, the point (10, 0) becomes
// (10.5, 599.5).
Vector2 Window::ToScreen(int x, int y) const {
  return {(static_cast<float>(x) + 0.5f) * scaleX_, static_cast<float>(height_) - (static_cast<float>(y) + 0.5f) * scaleY_};
}

void Window::HandleEvent(const SDL_Event& event) {
  using Kind = ui::UiSystem::PointerKind;
  ui::UiSystem& input = ui::UiSystem::For(*engine_);
  switch (event.type) {
    case SDL_QUIT:
      Application::Quit();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) Application::Quit();
      // SDL sends this event for a resize by the user and for one made by the program, so one case
      // covers both.
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Resized();
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.QueuePointer(Kind::Down, ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.QueuePointer(Kind::Up, ToScreen(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.QueuePointer(Kind::Move, ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEWHEEL: {
      const int x = event.wheel.mouseX, y = event.wheel.mouseY;
      // A flipped wheel reports its steps negated; the sign turns them back to the usual
      // direction.
      const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      wheel_.push_back({sign * static_cast<float>(event.wheel.x), sign * static_cast<float>(event.wheel.y)});
      // wheel_ and wheelAt_ are parallel lists: entry i of one belongs to entry i of the other, so
      // they must be filled together. The place is kept because the pointer may have moved by the
      // time the step is applied.
      wheelAt_.push_back(ToScreen(x, y));
      break;
    }
    case SDL_TEXTINPUT:
      // Typed characters come as text events, already composed by the system; the key events below
      // serve just the keys that edit or submit.
      keys_.push_back({Key::Kind::Text, event.text.text});
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_BACKSPACE) keys_.push_back({Key::Kind::Backspace, {}});
      if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER) {
        keys_.push_back({Key::Kind::Return, {}});
      }
      break;
    default:
      break;
  }
}

void Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void Window::OnInput() {
  Type();
  // The queues are moved out and then cleared, because a moved-from vector has no promised
  // content. Each step is thus applied once.
  auto steps = std::move(wheel_);
  auto places = std::move(wheelAt_);
  wheel_.clear();
  wheelAt_.clear();
  ui::UiSystem& input = ui::UiSystem::For(*engine_);
  for (size_t i = 0; i < steps.size() && i < places.size(); ++i) {
    ui::ScrollView* view = ScrollViewOf(input.HitTest(places[i]));
    // A step over a place with no enabled scroll view is dropped, not kept for later.
    if (view == nullptr) continue;
    // Wheel up shows what is above: the content moves down (and right for a tilt to the left).
    const Vector2 at = places[i];
    // One step up at (100, 300) gives (100, 240), since screen y grows upwards.
    const Vector2 to = at + Vector2{-steps[i].x * kWheelPixels, -steps[i].y * kWheelPixels};
    // Both points are converted and then subtracted, which turns the 60 screen pixels into the
    // distance the view needs in world units.
    const Vector3 a = input.ScreenToWorld(at), b = input.ScreenToWorld(to);
    view->Scroll({b.x - a.x, b.y - a.y});
  }
}

void Window::Type() {
  // The queue is emptied before the field is looked up, so keys typed while no field is selected
  // are lost and do not turn up in the next one.
  auto keys = std::move(keys_);
  keys_.clear();
  GameObject* selected = ui::UiSystem::For(*engine_).Selected();
  ui::InputField* field = selected != nullptr ? selected->GetComponent<ui::InputField>() : nullptr;
  if (field == nullptr || !field->IsActiveAndEnabled() || !field->IsSelected()) return;
  for (const Key& key : keys) {
    switch (key.kind) {
      case Key::Kind::Text:
        field->Insert(key.text);
        break;
      case Key::Kind::Backspace: {
        // The last character goes, all of its UTF-8 bytes.
        std::string value = field->Value();
        // Bytes of the form 10xxxxxx continue a character, so the loop steps back over them and
        // the next line takes the lead byte. For "aé", three bytes, the cut goes from 3 to 2 to 1
        // and "a" remains. An empty value keeps its cut at 0.
        size_t cut = value.size();
        while (cut > 0 && (static_cast<unsigned char>(value[cut - 1]) & 0xC0) == 0x80) --cut;
        if (cut > 0) --cut;
        value.erase(cut);
        field->SetValue(std::move(value));
        break;
      }
      case Key::Kind::Return:
        if (field->multiLine) {
          field->Insert("\n");
        } else {
          field->Submit();
        }
        break;
    }
  }
}

void Window::OnFrameEnd() {
  // Lets the voices take over what the frame did to their sources.
  if (sound_ != nullptr) sound_->Follow();
}

void Window::OnRender() {
  // With drawEveryFrame_ off, a frame is drawn on a direct call to Draw or SaveScreenshot.
  if (drawEveryFrame_) Draw();
}

void Window::Draw() {
  canvas_->Draw(CollectDrawList(*engine_, width_, height_));
  ++framesDrawn_;
  SDL_RenderPresent(renderer_);
}

// Reads the frame as drawn so far, four bytes a pixel in the order r, g, b, a on any machine, with
// no padding between rows. On failure the result is empty, although width and height are already
// set.
std::vector<uint32_t> Window::ReadPixels(int& width, int& height) {
  width = width_;
  height = height_;
  std::vector<uint32_t> pixels(static_cast<size_t>(width_) * static_cast<size_t>(height_));
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), width_ * 4) != 0) {
    Log::Error(std::string("The frame could not be read: ") + SDL_GetError());
    pixels.clear();
  }
  return pixels;
}

namespace {

// An SDL stream that appends what is written to a string: the picture is made in memory first,
// so its file can be written and checked in one step.
SDL_RWops* StringWriter(std::string& bytes) {
  // The stream keeps a pointer to `bytes` and does not own it, so the string must outlive the
  // stream.
  SDL_RWops* stream = SDL_AllocRW();
  if (stream == nullptr) return nullptr;
  stream->type = SDL_RWOPS_UNKNOWN;
  stream->hidden.unknown.data1 = &bytes;
  stream->size = [](SDL_RWops* self) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  // Seeking and reading are refused; the PNG is written from front to back, so appending is
  // enough.
  stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  stream->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    // Returning the full count tells SDL that everything was written.
    return count;
  };
  stream->close = [](SDL_RWops* self) -> int {
    // Frees the stream alone; the string keeps the picture.
    SDL_FreeRW(self);
    return 0;
  };
  return stream;
}

}  // namespace

bool Window::SaveScreenshot(const std::string& path) {
  // Draws a fresh frame, so the picture shows the engine's state at this call and not the last
  // presented frame.
  canvas_->Draw(CollectDrawList(*engine_, width_, height_));
  ++framesDrawn_;
  int w = 0, h = 0;
  // Read before presenting, because the back buffer's content is no longer defined after
  // SDL_RenderPresent.
  std::vector<uint32_t> pixels = ReadPixels(w, h);
  SDL_RenderPresent(renderer_);
  if (pixels.empty()) return false;
  // The surface uses the memory of `pixels` without copying it, so the vector must stay alive and
  // unchanged until the surface is freed.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    Log::Error(std::string("The screenshot could not be made: ") + SDL_GetError());
    return false;
  }
  std::string png;
  SDL_RWops* stream = StringWriter(png);
  // The argument 1 makes SDL_image close the stream, which is why it is not closed here. The null
  // test comes first, and an empty result also counts as a failure.
  const bool encoded = stream != nullptr && IMG_SavePNG_RW(surface, stream, 1) == 0 && !png.empty();
  // Freed before the result is looked at, so success and failure both release it.
  SDL_FreeSurface(surface);
  if (!encoded) {
    Log::Error(std::string("The screenshot could not be encoded: ") + IMG_GetError());
    return false;
  }
  // Into a folder that exists, through a temporary file renamed over the picture: a full disk or
  // a failed write leaves no cut picture behind and is reported.
  const std::filesystem::path file(path);
  std::error_code ec;
  // A bare name such as "shot.png" has no parent path and means the current folder.
  const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
  if (!std::filesystem::is_directory(folder, ec)) {
    Log::Error("The screenshot could not be written to " + path + ": no folder " + folder.string());
    return false;
  }
  std::string error;
  if (!WriteFileAtomically(file, png, &error)) {
    Log::Error("The screenshot could not be written to " + path + ": " + error);
    return false;
  }
  return true;
}

}  // namespace engine::window
