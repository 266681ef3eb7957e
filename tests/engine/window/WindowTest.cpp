/*
 * Drives an offscreen Window with made-up SDL events and checks how widgets react and what is
 * drawn. Events are either queued, for Frame() to pump before it steps the engine, or handed
 * straight to HandleEvent. The window is half the design's size, so a unit position becomes a
 * pixel by halving it and counting from the centre (180, 320), with y turned downwards.
 */
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include <SDL.h>

#include "WindowFixture.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"

namespace engine::window::testing {
namespace {

class WindowTest : public WindowFixture {
 protected:
  void SetUp() override {
    // The base comes first, since Open needs the engine it sets up.
    WindowFixture::SetUp();
    WindowOptions options;
    options.offscreen = true;
    options.width = 360;  // half the design: two units a pixel
    options.height = 640;
    std::string error;
    window = Window::Open(bed.engine(), options, error);
    ASSERT_NE(window, nullptr) << error;
    window->SetDrawEveryFrame(false);
  }

  // A button of 100 x 100 units at `pos`, counting its clicks.
  GameObject* AddButton(const std::string& name, Vector3 pos, int& clicks) {
    // The collider below has the sprite's size, so the clickable area matches the drawn one. The
    // handler keeps a reference to `clicks`, which must outlive the button's last click.
    ui::Sprite* sprite = AddSprite(name, pos, 100, 100, 1);
    GameObject* object = sprite->GetGameObject();
    object->AddComponent<ui::BoxCollider>()->size = {100, 100, 0};
    object->AddComponent<ui::Button>()->onClick.push_back([&clicks] { ++clicks; });
    return object;
  }

  // Pushes a mouse event at a window point, as the desktop would.
  static void Mouse(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    // Motion and button data are separate members of the SDL_Event union, so only the one that
    // fits the type may be filled.
    if (type == SDL_MOUSEMOTION) {
      event.motion.x = x;
      event.motion.y = y;
    } else {
      event.button.button = SDL_BUTTON_LEFT;
      event.button.x = x;
      event.button.y = y;
    }
    // SDL copies the event into its queue, so the local may go; nothing reacts until Frame() pumps
    // it.
    SDL_PushEvent(&event);
  }

  // Pumping before the step lets the widgets see the input in the same frame. Tests call this
  // between press and release to put them in separate frames.
  void Frame() {
    window->PumpEvents();
    bed.step();
  }

  std::shared_ptr<Window> window;
};

TEST_F(WindowTest, AClickAtAButtonsPlaceOnScreenRunsItsHandler) {
  int clicks = 0, other = 0;
  AddButton("ok", {100, -200, 0}, clicks);
  AddButton("cancel", {-100, -200, 0}, other);
  bed.run(1.0f);  // past the buttons' guard time
  // Unit (100, -200) is pixel (180 + 50, 320 + 100) from the top-left on a 360 x 640 window.
  Mouse(SDL_MOUSEMOTION, 230, 420);
  Mouse(SDL_MOUSEBUTTONDOWN, 230, 420);
  Frame();
  // Released one pixel away from the press: a small slip still counts as a click.
  Mouse(SDL_MOUSEBUTTONUP, 231, 421);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);

  // A press dragged off the button before the release is no click.
  bed.run(1.0f);
  Mouse(SDL_MOUSEBUTTONDOWN, 230, 420);
  Frame();
  // Pixel 100 is clear of both buttons: "cancel" covers 105 to 155 across and "ok" 205 to 255.
  Mouse(SDL_MOUSEMOTION, 100, 420);
  Mouse(SDL_MOUSEBUTTONUP, 100, 420);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(other, 0);
}

TEST_F(WindowTest, TheCloseButtonQuitsThroughTheApplication) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_CLOSE;
  window->HandleEvent(event);
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(WindowTest, TheWheelScrollsTheScrollViewUnderThePointer) {
  GameObject* view = GameObject::Create("view", root->GetTransform());
  auto* panel = view->AddComponent<ui::Panel>();
  panel->clipping = true;
  panel->clipSize = {400, 400};
  view->AddComponent<ui::BoxCollider>()->size = {400, 400, 0};
  view->AddComponent<ui::ScrollView>();
  bed.step();
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  // The centre of the window, where the view's 400 x 400 area lies.
  event.wheel.mouseX = 180;
  event.wheel.mouseY = 320;
  event.wheel.y = -1;  // towards the user: the content moves up
  window->HandleEvent(event);
  bed.step();
  EXPECT_GT(view->GetTransform()->LocalPosition().y, 0);
}

TEST_F(WindowTest, TheDrawnFrameShowsTheWidgetsInTheirColoursAndTheLabelsText) {
  ui::Sprite* bg = AddSprite("bg", {}, 720, 1280, 0);
  bg->color = {0.1f, 0.12f, 0.16f, 1};
  // Centred on pixel (80, 170) and 64 pixels wide, so it covers x 48 to 112 and y 138 to 202.
  ui::Sprite* icon = AddSprite("icon", {-200, 300, 0}, 128, 128, 1);
  icon->spriteName = "gold";
  ui::Label* label = AddLabel("title", "金币 English", {0, -300, 0}, 2);
  label->color = {1, 1, 0, 1};
  bed.step();
  window->Draw();
  int w = 0, h = 0;
  const std::vector<uint32_t> pixels = window->ReadPixels(w, h);
  ASSERT_EQ(w, 360);
  ASSERT_EQ(h, 640);
  ASSERT_EQ(pixels.size(), static_cast<size_t>(w * h));
  auto at = [&](int x, int y) {
    const auto* p = reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(y * w + x)]);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // The backdrop's body, tinted: 0.88 of (0.1, 0.12, 0.16).
  EXPECT_NEAR(at(180, 100)[0], 22, 2);
  // 0.88 x 0.16 x 255 is about 36, and 0.1 gives 22 in the same way; the tolerance of 2 takes up
  // rounding.
  EXPECT_NEAR(at(180, 100)[2], 36, 2);
  std::set<std::vector<int>> iconColours;
  for (int y = 140; y < 180; ++y) {
    for (int x = 60; x < 120; ++x) iconColours.insert(at(x, y));
  }
  EXPECT_GE(iconColours.size(), 3u);
  int yellow = 0;
  // The label's centre is pixel (180, 470) and its 400 units are 200 pixels, hence x 80 to 280.
  for (int y = 455; y < 515; ++y) {
    for (int x = 80; x < 280; ++x) {
      const auto c = at(x, y);
      // Loose bounds let slightly blended glyph pixels count, while the dark backdrop does not.
      if (c[0] > 200 && c[1] > 200 && c[2] < 80) ++yellow;
    }
  }
  EXPECT_GT(yellow, 40) << "the label's glyphs are drawn in its colour";
}

TEST_F(WindowTest, TypingGoesToTheInputFieldAClickSelected) {
  GameObject* object = AddSprite("name", {0, 0, 0}, 300, 60, 1)->GetGameObject();
  object->AddComponent<ui::BoxCollider>()->size = {300, 60, 0};
  ui::Label* shown = AddLabel("text", "", {}, 2, object);
  auto* field = object->AddComponent<ui::InputField>();
  field->label = shown;
  field->characterLimit = 4;
  std::string submitted;
  field->onSubmit = [&submitted](const std::string& value) { submitted = value; };
  auto type = [](const char* text) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // The event holds a fixed array, so snprintf cuts longer text instead of running past it.
    std::snprintf(event.text.text, sizeof(event.text.text), "%s", text);
    SDL_PushEvent(&event);
  };
  auto key = [](SDL_Keycode code) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = code;
    SDL_PushEvent(&event);
  };
  type("ignored");  // nothing is selected yet
  Frame();
  EXPECT_EQ(field->Value(), "");
  Mouse(SDL_MOUSEBUTTONDOWN, 180, 320);
  Frame();
  Mouse(SDL_MOUSEBUTTONUP, 180, 320);
  Frame();
  ASSERT_TRUE(field->IsSelected());
  type("勇者");
  type("ab");
  // The limit counts characters, not bytes: the two Chinese ones take six bytes in UTF-8 but only
  // two places.
  type("c");  // past the limit of four
  Frame();
  EXPECT_EQ(field->Value(), "勇者ab");
  key(SDLK_BACKSPACE);
  key(SDLK_BACKSPACE);
  // The three presses take "b", "a" and then "者", which leaves "勇" whole.
  key(SDLK_BACKSPACE);  // a whole Chinese character, all its bytes
  Frame();
  EXPECT_EQ(field->Value(), "勇");
  key(SDLK_RETURN);
  Frame();
  EXPECT_EQ(submitted, "勇");
}

}  // namespace
}  // namespace engine::window::testing
