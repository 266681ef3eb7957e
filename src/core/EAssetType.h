#pragma once

#include <cstdint>

// The kind of an asset, named by the suffix after the last underscore of its name
// (FilePath::GetAssetType). The kind picks the built-in folder and whether the resource registry
// accepts the name at all.
enum class EAssetType : int32_t {
  Txt = 0,
  Lua = 1,
  UI = 2,
  Music = 3,  // refused by the registry: tracks are named "_soundpkg"
  Sound = 4,
  Effect = 5,
  Model = 6,
  Animation = 7,
  Scene = 8,
  Icon = 9,
  AssetDataEnd = 10,
  Version = 11,
  Texture = 12,
  Movie = 13,
  Font = 14,
  Other = 15,
  Atlas = 16,
  Max = 17,  // also every name whose suffix is not known
};

// The load state of a cached asset.
enum class ELoadStatus : int32_t { Start = 0, Finish = 1, Delete = 2, Error = 3, Max = 4 };

// Kept for the asset-bundle path; nothing uses them.
enum class EUseAssetType : int32_t { File = 0, Memory = 1, WWW = 2, Max = 3 };
enum class EAssetCode : int32_t { Scuess = 0, Error = 1 };
