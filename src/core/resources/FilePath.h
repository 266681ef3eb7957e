#pragma once

#include <string>
#include <string_view>

#include "core/EAssetType.h"

// Asset names and the game's file locations. Every operation is static and pure apart from
// reading the engine's folder locations.
class FilePath {
 public:
  // The kind of an asset name: the text from its last underscore on, lower-cased (C locale),
  // compared with the kind suffixes. No underscore or an unknown suffix gives Max.
  static EAssetType GetAssetType(std::string_view strName);

  // The persistent data folder + "/android/" + fileName on every platform: the game's writable
  // data root. An empty name gives the root with its trailing "/".
  static std::string GetDataFilePath(std::string_view fileName);

  // The built-in resource path of an asset name: "BuildResData/" + folder + "/" + name for
  // screens, effects, models, textures, fonts and atlases; folder + "/" + name otherwise.
  static std::string GetBuiltinPath(EAssetType eType, std::string_view name);
  // Whether the kind lies under "BuildResData/".
  static bool IsUnderBuildResData(EAssetType eType);

  // Older folder tables of the asset-bundle variant; no flow of the game uses them.
  static std::string GetAssetTypeName(EAssetType eType);
  static std::string GetBuildPath(EAssetType eType);
  static std::string GetBuildPath() { return ""; }
  static std::string GetResourcePath(std::string_view szResName);
  static std::string GetDocumentResource(EAssetType eType);
};
