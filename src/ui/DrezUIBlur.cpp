/*
 * Renders a set of cameras into one texture and blurs it by drawing back and forth between that
 * texture and a temporary one. CaptureScreenshot records the camera settings, lets a scope guard
 * restore them, and then runs the blur passes with the shared material that CreateRenderTexture
 * sets up. The snapshot goes to the caller, while the temporary texture is given back here.
 */
#include "ui/DrezUIBlur.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace {

// Puts the cameras of a capture back as they were when it leaves scope, however it leaves.
class CameraRestore {
 public:
  // To be called before the camera is changed, so that a failure halfway through the setup still
  // restores each camera touched so far.
  void Keep(engine::Camera* camera, DrezUIBlur::CameraParam param) { kept_.emplace_back(camera, param); }
  const std::vector<std::pair<engine::Camera*, DrezUIBlur::CameraParam>>& Kept() const { return kept_; }
  ~CameraRestore() {
    for (auto& [camera, param] : kept_) {
      camera->cullingMask = param.cullingMask;
      // Null is the right value to go back to: a camera that already had a target is never chosen
      // for a capture.
      camera->targetTexture = nullptr;
      // A camera that followed the screen is reset rather than given a number, so it keeps
      // following when the screen's shape changes.
      if (param.aspect == -1) {
        camera->ResetAspect();
      } else {
        camera->SetAspect(param.aspect);
      }
    }
  }

 private:
  std::vector<std::pair<engine::Camera*, DrezUIBlur::CameraParam>> kept_;
};

}  // namespace

void DrezUIBlur::DefineShader() {
  engine::Shader::Define(kShaderName, [](const engine::RenderTexture&, engine::RenderTexture& destination) {
    destination.softness += 1;
  });
}

std::shared_ptr<engine::RenderTexture> DrezUIBlur::CreateRenderTexture(int width, int height) {
  // The material is made once and shared by later captures. A missing shader is not remembered, so
  // the next call looks for it again.
  if (mat == nullptr) {
    std::shared_ptr<engine::Shader> shader = engine::Shader::Find(kShaderName);
    if (shader == nullptr) {
      engine::Log::Error("DrezUIBlur CreateRenderTexture  Shader.Find(Drez/DrezUIBlur) =null ");
      return nullptr;
    }
    mat = std::make_shared<engine::Material>(shader, kShaderName);
  }
  auto texture = engine::RenderTexture::Create(width, height, 24);
  texture->wrapMode = engine::RenderTexture::Wrap::Clamp;
  texture->filterMode = engine::RenderTexture::Filter::Bilinear;
  return texture;
}

void DrezUIBlur::ReleaseRenderTexture(const std::shared_ptr<engine::RenderTexture>& texture) {
  if (texture != nullptr) texture->Release();
}

std::shared_ptr<engine::RenderTexture> DrezUIBlur::CaptureScreenshot(const std::vector<engine::Camera*>& cameras,
                                                                     int width, int height, int blurCount) {
  std::vector<engine::Camera*> chosen;
  std::vector<CameraParam> params;
  const float screenAspect = engine::Camera::ScreenAspect();
  for (engine::Camera* camera : cameras) {
    // Skips cameras that are off and those that already draw into a texture of their own; the next
    // line makes a camera listed twice render once.
    if (camera == nullptr || !camera->IsEnabled() || camera->targetTexture != nullptr) continue;
    if (std::find(chosen.begin(), chosen.end(), camera) != chosen.end()) continue;
    chosen.push_back(camera);
    CameraParam param;
    param.cullingMask = camera->cullingMask;
    param.aspect = camera->Aspect() == screenAspect ? -1 : camera->Aspect();
    params.push_back(param);
  }
  std::shared_ptr<engine::RenderTexture> snapshot = CreateRenderTexture(width, height);
  // No camera has been changed yet at this point, so there is nothing to restore. Past it, mat is
  // known to be set for the blur passes.
  if (snapshot == nullptr) return nullptr;
  try {
    // Lives only inside the try block: the cameras are back to normal before the blur starts, and
    // also before the catch block runs.
    CameraRestore restore;
    const int headBar = engine::Layers::NameToLayer("HeadBar");
    for (size_t i = 0; i < chosen.size(); ++i) {
      engine::Camera* camera = chosen[i];
      restore.Keep(camera, params[i]);
      // Read before the target is assigned and set again afterwards, so the picture keeps the
      // camera's own proportions even in a square texture such as 128 by 128.
      const float aspect = camera->Aspect();
      camera->targetTexture = snapshot;
      camera->SetAspect(aspect);
      // Only layers 1 to 31 are masked out; the bound also keeps the shift valid. For layer 10 the
      // mask loses bit 10, the value 1024, and the other layers stay visible.
      if (headBar > 0 && headBar < 32) {
        camera->cullingMask = static_cast<int32_t>(static_cast<uint32_t>(camera->cullingMask) & ~(1u << headBar));
      }
    }
    // Renders only after all cameras are set up, in the order the caller listed them.
    for (engine::Camera* camera : chosen) camera->Render();
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("DrezUIBlur CaptureScreenshot render failed: ") + error.what());
    ReleaseRenderTexture(snapshot);
    return nullptr;
  }
  std::shared_ptr<engine::RenderTexture> temporary =
      engine::RenderTexture::GetTemporary(snapshot->Width(), snapshot->Height(), 0);
  temporary->wrapMode = snapshot->wrapMode;
  temporary->filterMode = snapshot->filterMode;
  // Passes come in pairs so that the last one writes into the snapshot: blurCount 3 gives passes 0
  // to 5, and the odd pass 5 draws temporary to snapshot. Zero or a negative count leaves the
  // snapshot unblurred.
  const int passes = 2 * std::max(blurCount, 0);
  for (int i = 0; i < passes; ++i) {
    if (i % 2 == 0) {
      engine::Graphics::Blit(*snapshot, *temporary, mat.get());
    } else {
      engine::Graphics::Blit(*temporary, *snapshot, mat.get());
    }
  }
  engine::RenderTexture::ReleaseTemporary(temporary);
  return snapshot;
}
