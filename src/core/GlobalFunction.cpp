/*
 * Gathers helpers that mostly turn their arguments straight into an answer: asset tables, walks
 * over an object's subtree, text parsing and conversions between coordinate spaces. Screen sizes
 * come from GlobalScripts in interface units and the world camera from GameCamera::Instance, so
 * results that need them depend on the UI root and the camera being there. Lasting effects outside
 * the objects passed in are the model list and the switches InitSetting writes to GlobalVariable.
 */
#include "core/GlobalFunction.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <curl/curl.h>

#include "core/GameCamera.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "engine/core/Application.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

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
  // Two characters are the least that can hold both brackets; the size test also keeps front() and
  // back() off an empty view and size() - 2 from wrapping around.
  if (s.size() < 2 || s.front() != '(' || s.back() != ')') return false;
  std::string_view inner = s.substr(1, s.size() - 2);
  size_t found = 0;
  while (true) {
    size_t comma = inner.find(',');
    // For the last part comma is npos, and substr(0, npos) takes all that is left.
    std::string_view part = Trim(inner.substr(0, comma));
    // Testing found before the write keeps out within count: with count 3, "(1,2,3,4)" fails at
    // its fourth part. "(1,,3)" fails on the empty part.
    if (found == count || part.empty()) return false;
    float value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by comparing end
    // with the end of the part.
    if (error != std::errc() || end != part.data() + part.size()) return false;
    out[found++] = value;
    if (comma == std::string_view::npos) break;
    inner.remove_prefix(comma + 1);
  }
  return found == count;
}

}  // namespace

std::string GlobalFunction::GetResourcePath(EAssetType eType) {
  // The position in this table is the numeric value of the kind, so a change to the order of
  // EAssetType must be matched here.
  static const std::array<const char*, 17> kFolders{
      "ResTxt",  "",      "ResUI/UIPKG",   "ResMusic", "ResSound", "ResEffect/EffectPKG",
      "ResModel/ModelPKG", "ResAni", "ResMap/MapPKG", "ResIcon", "",  "Version",
      "ResUI/Texture", "ResMovie", "Resfont", "", "ResUI/Atlas"};
  int i = Index(eType);
  return (i >= 0 && i < static_cast<int>(kFolders.size())) ? kFolders[i] : "";
}

std::string GlobalFunction::GetAssetDocumentPath(EAssetType eType) {
  // These folders end in a slash, unlike those of GetResourcePath, which matters when a file name
  // is appended.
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
  // Other has a suffix here although GetAssetDocumentPath gives it no folder.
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
  // The recursion passes children through this test as well, so a null child is skipped.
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

// Heights play no part: (0, 5, 0) and (3, 9, 4) are 5 apart.
float GlobalFunction::XZSqrMagnitude(engine::Vector3 a, engine::Vector3 b) {
  float dx = a.x - b.x;
  float dz = a.z - b.z;
  return std::sqrt(dx * dx + dz * dz);
}

void GlobalFunction::ClearChild(engine::Transform* go) {
  if (go == nullptr) return;
  // Counting down keeps the indexes still to be visited valid even if a destroyed child leaves the
  // list at once.
  for (int i = go->ChildCount() - 1; i >= 0; --i) {
    if (engine::Transform* child = go->GetChild(i)) engine::Destroy(child->GetGameObject());
  }
}

engine::Transform* GlobalFunction::FindChild(engine::Transform* trans, std::string_view name) {
  if (trans == nullptr) return nullptr;
  if (trans->GetGameObject()->Name() == name) return trans;
  // The whole subtree of one child is searched before the next child's name is compared, so a deep
  // match under an earlier child wins over a later direct child. The name is compared whole, so a
  // path with slashes is not followed.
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
  // ScreenWidth is 0 while there is no UI root, and the division below must not see that.
  if (width <= 0.0f) return false;
  // Both sizes carry the same pixel adjustment, so it cancels out: 1125 by 2436 pixels gives about
  // 2.17 and passes, 1080 by 1920 gives about 1.78 and does not.
  return GlobalScripts::ScreenHeight() / width > 1.8277777f;
}

bool GlobalFunction::TryParse(std::string_view s, engine::Color& c) {
  c = engine::Color{1, 1, 1, 1};
  // substr(4) throws on text shorter than four characters, which this test rules out. The four
  // characters before the bracket are skipped without being compared.
  if (s.size() < 6) return false;
  float values[4];
  // Parsing into a local array keeps a half-read text out of c: if the third part is bad, c stays
  // opaque white.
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
  // A preference that was never stored reads as empty and leaves the current switch alone; any
  // text other than "0" means on.
  if (!shake.empty()) GlobalVariable::BShake = shake != "0";
  std::string bloom = engine::PlayerPrefs::GetString(GlobalVariable::key_bloom);
  if (!bloom.empty()) {
    // BBloom must be set before SetBloomState is called, because that method tests it together
    // with its argument.
    GlobalVariable::BBloom = bloom != "0";
    if (GameCamera* camera = GameCamera::Instance.Get()) camera->SetBloomState(GlobalVariable::BBloom);
  }
}

namespace {

// libcurl may deliver the body in several pieces, without a terminating zero, hence the append
// with an explicit length. Returning a count other than the one received would abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* body) {
  static_cast<std::string*>(body)->append(data, size * count);
  return size * count;
}

// Widens low..high (in the space toRoot maps the widget's local space into) to hold the widget's
// rectangle; the first corner seen starts them.
void Enclose(const engine::ui::Widget& widget, const engine::Matrix4& toRoot, engine::Vector2& low,
             engine::Vector2& high, bool& any) {
  const engine::Vector2 min = widget.LocalMin(), max = widget.LocalMax();
  // All four corners are needed because toRoot may rotate. A square from (-1, -1) to (1, 1) turned
  // by 45 degrees sends those two corners to x = 0, and they alone would give a width of zero.
  for (const engine::Vector3 corner : {engine::Vector3{min.x, min.y, 0}, engine::Vector3{max.x, min.y, 0},
                                       engine::Vector3{min.x, max.y, 0}, engine::Vector3{max.x, max.y, 0}}) {
    const engine::Vector3 p = toRoot.MultiplyPoint(corner);
    // Starting from the first corner rather than from zero keeps the origin out of the bounds of
    // widgets that lie away from it.
    if (!any) {
      low = high = {p.x, p.y};
      any = true;
      continue;
    }
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
}

engine::Rect Between(engine::Vector2 low, engine::Vector2 high) {
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace

std::string GlobalFunction::httpRequest(const std::string& path, int timeOut) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) {
    engine::Log::Error("GlobalFunction httpRequest " + path + ": no HTTP client");
    return "";
  }
  // A time-out of 0 or less fails as one that has run out (libcurl would read 0 as none).
  const long wait = std::max(timeOut, 1);
  std::string body;
  char reason[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(easy, CURLOPT_URL, path.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  // Keeps libcurl from using signals for its time-outs, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, wait);
  // This limit covers the whole transfer, connecting included: timeOut 5000 allows 5 seconds to
  // connect and 10 seconds in all.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, 2 * wait);
  // Without this a status of 400 or above would count as success and the error page would be
  // returned as the body.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, reason);
  const CURLcode code = curl_easy_perform(easy);
  // Freed before the result is examined, so both ways out release the handle; body and reason are
  // locals and stay valid.
  curl_easy_cleanup(easy);
  if (code != CURLE_OK) {
    engine::Log::Error("GlobalFunction httpRequest " + path + " failed: " +
                       (reason[0] != '\0' ? std::string(reason) : std::string(curl_easy_strerror(code))));
    // Any part of the body received before the failure is dropped.
    return "";
  }
  return body;
}

void GlobalFunction::GetWidgetInfo(engine::GameObject* obj, engine::Rect& mRect, bool noUsePanel) {
  if (obj == nullptr) return;
  engine::Transform* transform = obj->GetTransform();
  engine::Vector2 low, high;
  bool any = false;
  // The object's own widget comes first: its panel and the widgets below it are then not looked
  // at.
  if (const auto* widget = obj->GetComponent<engine::ui::Widget>()) {
    const engine::Transform* parent = transform->Parent();
    // Without a parent, local to world is already the space wanted.
    const engine::Matrix4 toParent = parent != nullptr ? parent->WorldToLocal() * transform->LocalToWorld()
                                                       : transform->LocalToWorld();
    Enclose(*widget, toParent, low, high, any);
    mRect = Between(low, high);
    return;
  }
  if (const auto* panel = obj->GetComponent<engine::ui::Panel>(); panel != nullptr && !noUsePanel) {
    if (panel->clipping) {
      // Turns centre and size into corner and size: centre (10, 0) with size (100, 50) becomes
      // (-40, -25, 100, 50).
      mRect = {panel->clipCenter.x - panel->clipSize.x / 2, panel->clipCenter.y - panel->clipSize.y / 2,
               panel->clipSize.x, panel->clipSize.y};
    }
    return;
  }
  const engine::Matrix4 toObject = transform->WorldToLocal();
  for (const engine::ui::Widget* widget : obj->GetComponentsInChildren<engine::ui::Widget>()) {
    if (!widget->IsEnabled()) continue;
    // Read right to left: widget space to world, then world to obj's space, so widgets at
    // different depths share one set of bounds.
    Enclose(*widget, toObject * widget->GetTransform()->LocalToWorld(), low, high, any);
  }
  mRect = any ? Between(low, high) : engine::Rect{};
}

void GlobalFunction::WorldObjPositionToScreenObjPosition(engine::GameObject* worldobj, engine::GameObject* screenobj) {
  if (worldobj == nullptr || screenobj == nullptr) return;
  GameCamera* world = GameCamera::Instance.Get();
  engine::Camera* camera = world != nullptr ? world->GetCamera() : nullptr;
  if (camera == nullptr) return;
  const engine::Vector3 viewport = camera->WorldToViewportPoint(worldobj->GetTransform()->Position());
  const float width = GlobalScripts::ScreenWidth(), height = GlobalScripts::ScreenHeight();
  // Viewport coordinates run from 0 to 1 from the lower left corner; taking off half the size
  // moves the origin to the centre. On a 1280 by 720 screen (0.75, 0.5) becomes (320, 0).
  screenobj->GetTransform()->SetLocalPosition({viewport.x * width - width / 2, viewport.y * height - height / 2, 0});
}

std::string GlobalFunction::GetAppVersionName() { return engine::Application::Version(); }

void GlobalFunction::IphoneXInit() {
  // The assignment replaces the list, so models added through AddIosModel beforehand are lost.
  IosXRModelList = {"iPhone10,3", "iPhone10,6", "iPhone11,8", "iPhone11,2", "iPhone11,4",
                    "iPhone11,6", "iPhone12,1", "iPhone12,3", "iPhone12,5"};
}

void GlobalFunction::AddIosModel(const std::string& newmodel) {
  if (std::find(IosXRModelList.begin(), IosXRModelList.end(), newmodel) == IosXRModelList.end()) {
    IosXRModelList.push_back(newmodel);
  }
}
