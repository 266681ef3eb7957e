#include "core/GlobalFunction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"

std::vector<std::string> GlobalFunction::IosXRModelList;

namespace {

int Index(EAssetType eType) { return static_cast<int>(eType); }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Splits "(a,b,c)" into its parts; false when the brackets are missing or the count differs,
// or a part is not a decimal number (C locale).
bool ParseNumbers(std::string_view s, float* out, size_t count) {
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
  std::string_view inner = s.substr(1, s.size() - 2);
  size_t found = 0;
  while (true) {
    size_t comma = inner.find(',');
    std::string_view part = Trim(inner.substr(0, comma));
    if (found == count || part.empty()) return false;
    float value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (error != std::errc() || end != part.data() + part.size()) return false;
    out[found++] = value;
    if (comma == std::string_view::npos) break;
    inner.remove_prefix(comma + 1);
  }
  return found == count;
}

}  // namespace

std::string GlobalFunction::GetResourcePath(EAssetType eType) {
  static const std::array<const char*, 17> kFolders{
      "ResTxt",  "",      "ResUI/UIPKG",   "ResMusic", "ResSound", "ResEffect/EffectPKG",
      "ResModel/ModelPKG", "ResAni", "ResMap/MapPKG", "ResIcon", "",  "Version",
      "ResUI/Texture", "ResMovie", "Resfont", "", "ResUI/Atlas"};
  int i = Index(eType);
  return (i >= 0 && i < static_cast<int>(kFolders.size())) ? kFolders[i] : "";
}

std::string GlobalFunction::GetAssetDocumentPath(EAssetType eType) {
  switch (eType) {
    case EAssetType::Txt: return "ResTxt/";
    case EAssetType::Lua: return "ResLua/";
    case EAssetType::UI:
    case EAssetType::Sound:
    case EAssetType::Effect:
    case EAssetType::Model:
    case EAssetType::Animation:
    case EAssetType::Scene:
    case EAssetType::Icon:
    case EAssetType::Texture:
    case EAssetType::Font:
    case EAssetType::Atlas: return "ResBundle/";
    default: return "";
  }
}

std::string GlobalFunction::GetResourceSuffix(EAssetType eType) {
  switch (eType) {
    case EAssetType::Txt: return ".bytes";
    case EAssetType::Scene: return ".scenebundle";
    case EAssetType::Lua:
    case EAssetType::UI:
    case EAssetType::Sound:
    case EAssetType::Effect:
    case EAssetType::Model:
    case EAssetType::Animation:
    case EAssetType::Icon:
    case EAssetType::Texture:
    case EAssetType::Font:
    case EAssetType::Other:
    case EAssetType::Atlas: return ".assetBundle";
    default: return "";
  }
}

void GlobalFunction::SetLayerRecurrence(engine::GameObject* Obj, int LayerName) {
  if (Obj == nullptr) return;
  Obj->SetLayer(LayerName);
  for (const auto& child : Obj->GetTransform()->Children()) {
    SetLayerRecurrence(child.get(), LayerName);
  }
}

void GlobalFunction::SetLayerRecurrence(engine::GameObject* Obj, engine::Transform* ParentTrans) {
  if (Obj == nullptr || ParentTrans == nullptr) return;
  SetLayerRecurrence(Obj, ParentTrans->GetGameObject()->Layer());
}

float GlobalFunction::XZSqrMagnitude(engine::Vector3 a, engine::Vector3 b) {
  float dx = a.x - b.x;
  float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

void GlobalFunction::ClearChild(engine::Transform* go) {
  if (go == nullptr) return;
  for (int i = go->ChildCount() - 1; i >= 0; --i) {
    if (engine::Transform* child = go->GetChild(i)) engine::Destroy(child->GetGameObject());
  }
}

engine::Transform* GlobalFunction::FindChild(engine::Transform* trans, std::string_view name) {
  if (trans == nullptr) return nullptr;
  if (trans->GetGameObject()->Name() == name) return trans;
  for (int i = 0; i < trans->ChildCount(); ++i) {
    engine::Transform* child = trans->GetChild(i);
    if (child == nullptr) continue;
    if (child->GetGameObject()->Name() == name) return child;
    if (child->ChildCount() > 0) {
      if (engine::Transform* found = FindChild(child, name)) return found;
    }
  }
  return nullptr;
}

bool GlobalFunction::IsIphoneX() {
  float width = GlobalScripts::ScreenWidth();
  if (width <= 0.0f) return false;
  return GlobalScripts::ScreenHeight() / width > 1.8277777f;
}

bool GlobalFunction::TryParse(std::string_view s, engine::Color& c) {
  c = engine::Color{1, 1, 1, 1};
  if (s.size() < 6) return false;
  float values[4];
  if (!ParseNumbers(s.substr(4), values, 4)) return false;
  c = engine::Color{values[0], values[1], values[2], values[3]};
  return true;
}

bool GlobalFunction::TryParse(std::string_view s, engine::Vector3& v) {
  v = engine::Vector3{};
  float values[3];
  if (!ParseNumbers(s, values, 3)) return false;
  v = engine::Vector3{values[0], values[1], values[2]};
  return true;
}

void GlobalFunction::InitSetting() {
  std::string shake = engine::PlayerPrefs::GetString(GlobalVariable::key_shake);
  if (!shake.empty()) GlobalVariable::BShake = shake != "0";
  std::string bloom = engine::PlayerPrefs::GetString(GlobalVariable::key_bloom);
  if (!bloom.empty()) {
    GlobalVariable::BBloom = bloom != "0";
    if (GameCamera* camera = GameCamera::Instance.Get()) camera->SetBloomState(GlobalVariable::BBloom);
  }
}

std::string GlobalFunction::GetAppVersionName() { return engine::Application::Version(); }

void GlobalFunction::IphoneXInit() {
  IosXRModelList = {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4",
                    "iPhone11,6", "iPhone12,1", "iPhone12,3", "iPhone12,5"};
}

void GlobalFunction::AddIosModel(const std::string& newmodel) {
  if (std::find(IosXRModelList.begin(), IosXRModelList.end(), newmodel) == IosXRModelList.end()) {
    IosXRModelList.push_back(newmodel);
  }
}
