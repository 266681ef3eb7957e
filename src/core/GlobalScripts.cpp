/*
 * Builds the single instance lazily: every size query first goes through g_Instance, whose first
 * call clears the cached numbers and runs Reset to find the scene objects. In the static caches 0
 * means "not known yet", so a value that comes out as 0 is computed again at the next read. A
 * width or height, once known, stays until a setter or Forget changes it, even if the real screen
 * size changes.
 */
#include "core/GlobalScripts.h"

#include <memory>

#include "core/GameCamera.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/UiRoot.h"

float GlobalScripts::m_ScreenWidth = 0;
float GlobalScripts::m_ScreenHeight = 0;
float GlobalScripts::m_UIpixelAdjustment = 0;

namespace {

std::unique_ptr<GlobalScripts>& Holder() {
  static std::unique_ptr<GlobalScripts> instance;
  return instance;
}

// The UI root's pixel-size adjustment: interface units per screen pixel. 0 without a UI root.
float ReadPixelAdjustment() {
  engine::GameObject* root = engine::GameObject::Find("UIRoot_uipkg");
  if (root == nullptr) return 0.0f;
  auto* uiRoot = root->GetComponent<engine::ui::UiRoot>();
  return uiRoot != nullptr ? uiRoot->PixelSizeAdjustment() : 0.0f;
}

}  // namespace

GlobalScripts* GlobalScripts::g_Instance() {
  auto& holder = Holder();
  if (!holder) {
    // The holder is filled before Reset runs, so a call to g_Instance made while Reset adds the
    // camera component gets this instance instead of starting another.
    holder = std::make_unique<GlobalScripts>();
    m_ScreenWidth = 0;
    m_ScreenHeight = 0;
    m_UIpixelAdjustment = 0;
    holder->Reset();
  }
  return holder.get();
}

void GlobalScripts::Forget() {
  Holder().reset();
  m_ScreenWidth = 0;
  m_ScreenHeight = 0;
  m_UIpixelAdjustment = 0;
}

void GlobalScripts::Reset() {
  // A lookup that finds nothing leaves its field as it was.
  if (engine::GameObject* effect = engine::GameObject::Find("MainRoot/EffectRoot")) {
    mEffectRoot = effect->GetTransform();
  }
  if (engine::GameObject* uiEffect = engine::GameObject::Find("UIRoot_uipkg/Camera/EffectObject")) {
    mUIEffectRoot = uiEffect->GetTransform();
  }
  if (engine::GameObject* camera = engine::GameObject::Find("CameraRoot/MainCamera")) {
    GameCamera* component = camera->GetComponent<GameCamera>();
    if (component == nullptr) component = camera->AddComponent<GameCamera>();
    mGameCamera = component;
  }
}

float GlobalScripts::UIpixelAdjustment() {
  g_Instance();
  if (m_UIpixelAdjustment == 0) m_UIpixelAdjustment = ReadPixelAdjustment();
  return m_UIpixelAdjustment;
}

float GlobalScripts::ScreenWidth() {
  g_Instance();
  if (m_ScreenWidth == 0) {
    // An adjustment of 0.5 on a screen 1920 pixels wide gives 960 interface units.
    m_ScreenWidth = UIpixelAdjustment() * static_cast<float>(engine::Application::ScreenWidth());
  }
  return m_ScreenWidth;
}

float GlobalScripts::ScreenHeight() {
  g_Instance();
  if (m_ScreenHeight == 0) {
    m_ScreenHeight = UIpixelAdjustment() * static_cast<float>(engine::Application::ScreenHeight());
  }
  return m_ScreenHeight;
}

float GlobalScripts::GetScreenScale() {
  float width = ScreenWidth();
  // Height over width, so a portrait screen gives more than 1; an unknown width gives 0 instead of
  // a division by zero.
  return width > 0 ? ScreenHeight() / width : 0.0f;
}
