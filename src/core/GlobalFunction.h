#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/EAssetType.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

// Stateless helpers shared across the game: the asset folder tables, layers of a subtree,
// ground-plane distance, child clearing and search, text parsing and the tall-screen test.
class GlobalFunction {
 public:
  // The built-in folder of a kind ("ResTxt", "ResUI/UIPKG", ...); "" for kinds without one.
  static std::string GetResourcePath(EAssetType eType);
  // The asset-bundle tables (the bundle variant only).
  static std::string GetAssetDocumentPath(EAssetType eType);
  static std::string GetResourceSuffix(EAssetType eType);

  // Sets the layer of Obj and of everything below it.
  static void SetLayerRecurrence(engine::GameObject* Obj, int LayerName);
  // Sets Obj and everything below it to the layer of ParentTrans's object.
  static void SetLayerRecurrence(engine::GameObject* Obj, engine::Transform* ParentTrans);
  // The plain distance of a and b on the ground plane (x and z), not its square.
  static float XZSqrMagnitude(engine::Vector3 a, engine::Vector3 b);
  // Destroys every child of go, last child first.
  static void ClearChild(engine::Transform* go);
  // trans itself or the first descendant so named, depth first.
  static engine::Transform* FindChild(engine::Transform* trans, std::string_view name);
  // The tall-screen test: screen height over width above 1.8277777. False for a zero width.
  static bool IsIphoneX();

  // "RGBA(r, g, b, a)" into c (opaque white first); false when the text does not fit.
  static bool TryParse(std::string_view s, engine::Color& c);
  // "(x, y, z)" into v (zero first); false when the text does not fit.
  static bool TryParse(std::string_view s, engine::Vector3& v);

  // Nothing of the game calls the next three.
  // A blocking HTTP GET of `path` (http or https), with timeOut milliseconds for the request and
  // as many again for reading the reply: the body, or "" after an error-level log line for any
  // failure (a refused or timed-out connection, an HTTP error status, another scheme).
  static std::string httpRequest(const std::string& path, int timeOut);
  // mRect becomes the bounds of obj's widget relative to obj's parent when obj has a widget;
  // else, when obj has a panel and noUsePanel is false, the panel's clip rectangle if it clips
  // (mRect unchanged if it does not); else the bounds of the active widgets below obj relative to
  // obj (all zero without any). Nothing for a missing object.
  static void GetWidgetInfo(engine::GameObject* obj, engine::Rect& mRect, bool noUsePanel);
  // Puts screenobj where worldobj appears through the world camera (GameCamera::Instance): its
  // local position becomes the viewport point scaled to the screen in interface units, about the
  // centre. Nothing when either object or the camera is missing.
  static void WorldObjPositionToScreenObjPosition(engine::GameObject* worldobj, engine::GameObject* screenobj);

  // Reads the preferences named by GlobalVariable::key_shake and key_bloom.
  static void InitSetting();
  static std::string GetAppVersionName();
  static void IphoneXInit();
  static void AddIosModel(const std::string& newmodel);

  static std::vector<std::string> IosXRModelList;
};
