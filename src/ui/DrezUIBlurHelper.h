#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/ui/Sprite.h"

// On a texture widget: each time it is enabled, shows a blurred snapshot of what the cameras
// show (all of them, or those below `OwnerCamera`'s depth); the snapshot is released when the
// widget is disabled or destroyed, or replaced by the next one.
class DrezUIBlurHelper : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Texture> mTexure;
  int width = 128;
  int height = 128;
  int blurTimes = 3;
  engine::Ref<engine::Camera> OwnerCamera;
  bool UseAllCamerasCapture = true;

  // The snapshot the widget shows, or nullptr.
  std::shared_ptr<engine::RenderTexture> Shown() const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { ReleaseShown(); }
  void OnDestroy() override { ReleaseShown(); }
  void OnApplicationPause(bool paused) override { (void)paused; }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void ReleaseShown();
  std::shared_ptr<engine::RenderTexture> shown_;
};
