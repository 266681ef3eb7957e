/*
 * Keeps a blurred snapshot on a texture widget while it is enabled. OnEnable picks the cameras,
 * releases the previous snapshot, captures a new one and hands it to the widget by name.
 * ReleaseShown undoes this when the widget is disabled or destroyed, finding the texture through
 * that same name.
 */
#include "ui/DrezUIBlurHelper.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiRoot.h"
#include "ui/DrezUIBlur.h"

void DrezUIBlurHelper::OnCloned(const engine::CloneMap& map) {
  mTexure = map.Remap(mTexure);
  OwnerCamera = map.Remap(OwnerCamera);
  // The clone starts without a hold on the original's snapshot.
  shown_ = nullptr;
}

void DrezUIBlurHelper::Awake() {
  mTexure = GetGameObject()->GetComponent<engine::ui::Texture>();
  if (!mTexure) engine::Log::Error("Can't find UITexture.");
}

std::shared_ptr<engine::RenderTexture> DrezUIBlurHelper::Shown() const {
  engine::ui::Texture* texture = mTexure.Get();
  if (texture == nullptr || texture->mainTexture.empty()) return nullptr;
  // Looked up by the widget's current texture name rather than taken from shown_; when no render
  // texture has that name, ReleaseShown leaves the widget's picture alone.
  return engine::RenderTexture::Find(texture->mainTexture);
}

void DrezUIBlurHelper::ReleaseShown() {
  if (std::shared_ptr<engine::RenderTexture> shown = Shown()) {
    DrezUIBlur::ReleaseRenderTexture(shown);
    if (engine::ui::Texture* texture = mTexure.Get()) texture->mainTexture.clear();
  }
  shown_ = nullptr;
}

void DrezUIBlurHelper::OnEnable() {
  engine::ui::Texture* texture = mTexure.Get();
  if (texture == nullptr) {
    engine::Log::Error("Can't find UITexture.");
    return;
  }
  if (engine::ui::UiRoot::Current() == nullptr) {
    engine::Log::Error("Can't find UIRoot.");
    return;
  }
  std::vector<engine::Camera*> cameras = engine::Camera::AllCameras();
  if (!UseAllCamerasCapture) {
    // Without an owner camera all cameras stay in, even with UseAllCamerasCapture off.
    if (engine::Camera* owner = OwnerCamera.Get()) {
      std::vector<engine::Camera*> below;
      for (engine::Camera* camera : cameras) {
        // Strictly below: with the owner at depth 3, cameras at 1 and 2 stay, while the owner
        // itself and others at 3 or above drop out.
        if (camera->depth < owner->depth) below.push_back(camera);
      }
      cameras = std::move(below);
    }
  }
  ReleaseShown();
  shown_ = DrezUIBlur::CaptureScreenshot(cameras, width, height, blurTimes);
  // A failed capture leaves an empty name, not that of the snapshot just released.
  texture->mainTexture = shown_ != nullptr ? shown_->Name() : "";
  texture->SetEnabled(true);
}
