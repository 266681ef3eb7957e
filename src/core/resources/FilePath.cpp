/*
 * Derives the kind of an asset from the suffix of its name and turns kinds and names into folder
 * paths. GetResourcePath works out the kind itself through GetAssetType, while the other
 * kind-based functions take it from the caller. The functions only build strings and keep nothing
 * that changes between calls; whether a path exists is left to the code that opens it.
 */
#include "core/resources/FilePath.h"

#include <array>
#include <utility>

#include "core/GlobalFunction.h"
#include "engine/core/Application.h"

namespace {

// The suffix of each kind that a name can carry; AssetDataEnd, Other and Max have none.
constexpr std::array<std::pair<std::string_view, EAssetType>, 15> kSuffixes{{
    {"_txtpkg", EAssetType::Txt},
    {"_luapkg", EAssetType::Lua},
    {"_uipkg", EAssetType::UI},
    {"_musicpkg", EAssetType::Music},
    {"_soundpkg", EAssetType::Sound},
    {"_effectpkg", EAssetType::Effect},
    {"_modelpkg", EAssetType::Model},
    {"_anipkg", EAssetType::Animation},
    {"_scenepkg", EAssetType::Scene},
    {"_iconpkg", EAssetType::Icon},
    {"_versionpkg", EAssetType::Version},
    {"_texpkg", EAssetType::Texture},
    {"_moviepkg", EAssetType::Movie},
    {"_fontpkg", EAssetType::Font},
    {"_atlaspkg", EAssetType::Atlas},
}};

// Changes only A to Z and passes other bytes through, so the result does not depend on the locale.
char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

int Index(EAssetType eType) { return static_cast<int>(eType); }

}  // namespace

EAssetType FilePath::GetAssetType(std::string_view strName) {
  if (strName.empty()) return EAssetType::Max;
  // The search runs from the end because a name may hold more underscores: "main_login_UIPKG"
  // yields "_UIPKG", which is lowered to "_uipkg" and gives UI.
  size_t underscore = strName.rfind('_');
  if (underscore == std::string_view::npos) return EAssetType::Max;
  std::string suffix(strName.substr(underscore));
  for (char& c : suffix) c = LowerAscii(c);
  for (const auto& [text, type] : kSuffixes) {
    if (suffix == text) return type;
  }
  return EAssetType::Max;
}

std::string FilePath::GetDataFilePath(std::string_view fileName) {
  // Trailing slashes are stripped so that one slash separates the parts: the root "/data/" and
  // "a.txt" give "/data/android/a.txt".
  std::string root = engine::Application::PersistentDataPath().string();
  while (!root.empty() && root.back() == '/') root.pop_back();
  return root + "/android/" + std::string(fileName);
}

bool FilePath::IsUnderBuildResData(EAssetType eType) {
  switch (eType) {
    case EAssetType::UI:
    case EAssetType::Effect:
    case EAssetType::Model:
    case EAssetType::Texture:
    case EAssetType::Font:
    case EAssetType::Atlas:
      return true;
    default:
      return false;
  }
}

std::string FilePath::GetAssetTypeName(EAssetType eType) {
  // The position in the table is the numeric value of the kind, so reordering EAssetType means
  // reordering this table too.
  static const std::array<const char*, 13> kNames{
      "Txt", "", "UI", "Music", "Sound", "Effect", "Model", "Animation", "Map", "Icon", "",
      "Version", "Texture"};
  int i = Index(eType);
  return (i >= 0 && i < static_cast<int>(kNames.size())) ? kNames[i] : "";
}

std::string FilePath::GetBuildPath(EAssetType eType) { return GetAssetTypeName(eType) + "/"; }

std::string FilePath::GetResourcePath(std::string_view szResName) {
  static const std::array<const char*, 15> kFirst{
      "ResTxt", "",       "ResUI", "ResMusic", "ResSound",      "ResEffect", "ResModel", "ResAni",
      "ResMap", "ResIcon", "",     "Version",  "ResUI/Texture", "ResMovie",  "ResFont"};
  static const std::array<const char*, 10> kSecond{
      "UIPKG/", "", "", "EffectPKG/", "ModelPKG/", "", "MapPKG/", "", "", "Version/"};
  // The kind's value indexes both tables, but kSecond starts at value 2. Value 5 reads kFirst[5]
  // and kSecond[3] and gives "ResEffect/EffectPKG/" plus the name; value 3 has an empty second
  // part and gives "ResMusic/" plus the name.
  int i = Index(GetAssetType(szResName));
  std::string first = (i >= 0 && i < static_cast<int>(kFirst.size())) ? kFirst[i] : "";
  std::string second = (i >= 2 && i <= 11) ? kSecond[i - 2] : "";
  return first + "/" + second + std::string(szResName);
}

std::string FilePath::GetDocumentResource(EAssetType eType) {
  // These folders already end in "/", and a kind without one gives an empty string.
  switch (eType) {
    case EAssetType::Txt: return "resTxt/";
    case EAssetType::Effect:
    case EAssetType::Model:
    case EAssetType::Animation:
    case EAssetType::Scene: return "resScene/";
    case EAssetType::Icon: return "resIcon/";
    case EAssetType::Texture: return "Texture_5th/";
    case EAssetType::Movie: return "resBundle/";
    default: return "";
  }
}

std::string FilePath::GetBuiltinPath(EAssetType eType, std::string_view name) {
  std::string folder = GlobalFunction::GetResourcePath(eType);
  std::string path = folder + "/" + std::string(name);
  return IsUnderBuildResData(eType) ? "BuildResData/" + path : path;
}
