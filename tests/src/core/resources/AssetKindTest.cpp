/*
 * Fixes the tables that turn an asset name into a kind, and a kind into folders and suffixes.
 * GetAssetType reads the kind from the end of a name, and the path functions take that kind or the
 * name itself; the built-in path test chains the two steps. Several folder tables exist side by
 * side and differ for the same kind, so a change to one must not be copied to another without
 * checking its own test.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/GlobalFunction.h"
#include "core/resources/FilePath.h"
#include "engine/testing/TestBed.h"

namespace {

// An asset name without folder or file extension, and the kind it must give.
struct KindCase {
  const char* name;
  EAssetType kind;
};

TEST(FilePath, GetAssetTypeReadsTheSuffixAfterTheLastUnderscore) {
  // The suffix must match as a whole: "uipkg2" falls to Max, and so does a bare "uipkg" with no
  // underscore before it. Capitals are accepted, as in "LoadingUI_UIPKG". Earlier underscores do
  // not count, so "ui_dianji_soundpkg" is Sound, and "_soundpkg" shows that nothing needs to stand
  // before the last one.
  const KindCase cases[] = {
      {"ItemConfig_txtpkg", EAssetType::Txt},
      {"main_luapkg", EAssetType::Lua},
      {"LoadingUI_uipkg", EAssetType::UI},
      {"LoadingUI_UIPKG", EAssetType::UI},
      {"bgm_musicpkg", EAssetType::Music},
      {"ui_dianji_soundpkg", EAssetType::Sound},
      {"_soundpkg", EAssetType::Sound},
      {"b207_effectpkg", EAssetType::Effect},
      {"hero1_modelpkg", EAssetType::Model},
      {"run_anipkg", EAssetType::Animation},
      {"map1_scenepkg", EAssetType::Scene},
      {"item1_iconpkg", EAssetType::Icon},
      {"res_versionpkg", EAssetType::Version},
      {"bg_texpkg", EAssetType::Texture},
      {"intro_moviepkg", EAssetType::Movie},
      {"main_fontpkg", EAssetType::Font},
      {"common_atlaspkg", EAssetType::Atlas},
      {"icon_12", EAssetType::Max},
      {"LoadingUI_uipkg2", EAssetType::Max},
      {"ends_with_", EAssetType::Max},
      {"nounderscore", EAssetType::Max},
      {"", EAssetType::Max},
      {"uipkg", EAssetType::Max},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath::GetAssetType(c.name), c.kind) << c.name;
  }
}

TEST(GlobalFunction, ResourceFolderTableCoversEveryKind) {
  // The position in this array is the numeric value of EAssetType, so reordering the enum breaks
  // the test. The 17 entries cover 0 to 16, and the kinds at 1, 10 and 15 have no folder.
  const char* folders[] = {"ResTxt",        "",         "ResUI/UIPKG", "ResMusic",
                           "ResSound",      "ResEffect/EffectPKG",     "ResModel/ModelPKG",
                           "ResAni",        "ResMap/MapPKG",           "ResIcon",
                           "",              "Version",  "ResUI/Texture", "ResMovie",
                           "Resfont",       "",         "ResUI/Atlas"};
  for (int i = 0; i <= 16; ++i) {
    EXPECT_EQ(GlobalFunction::GetResourcePath(static_cast<EAssetType>(i)), folders[i]) << i;
  }
  // Max, a value beyond it and a negative one must give an empty string and not index outside the
  // table.
  EXPECT_EQ(GlobalFunction::GetResourcePath(EAssetType::Max), "");
  EXPECT_EQ(GlobalFunction::GetResourcePath(static_cast<EAssetType>(40)), "");
  EXPECT_EQ(GlobalFunction::GetResourcePath(static_cast<EAssetType>(-1)), "");
}

TEST(GlobalFunction, BundleTablesAreEmptyAboveAtlas) {
  EXPECT_EQ(GlobalFunction::GetAssetDocumentPath(EAssetType::Txt), "ResTxt/");
  EXPECT_EQ(GlobalFunction::GetAssetDocumentPath(EAssetType::Lua), "ResLua/");
  EXPECT_EQ(GlobalFunction::GetAssetDocumentPath(EAssetType::Atlas), "ResBundle/");
  EXPECT_EQ(GlobalFunction::GetAssetDocumentPath(EAssetType::Other), "");
  EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Txt), ".bytes");
  // Other has a suffix although its folder above is empty, so neither table can be derived from
  // the other.
  EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Other), ".assetBundle");
  EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Music), "");
  EXPECT_EQ(GlobalFunction::GetResourceSuffix(EAssetType::Max), "");
}

TEST(FilePath, BuiltinPathsFollowTheKindFolders) {
  struct PathCase {
    const char* name;
    const char* path;
  };
  // UI, effect, model, font, atlas and texture paths get "BuildResData/" in front; text, sound,
  // scene and icon paths do not. An empty folder still leaves its slash, which gives
  // "/boot_luapkg".
  const PathCase cases[] = {
      {"LoadingUI_uipkg", "BuildResData/ResUI/UIPKG/LoadingUI_uipkg"},
      {"ItemConfig_txtpkg", "ResTxt/ItemConfig_txtpkg"},
      {"main_soundpkg", "ResSound/main_soundpkg"},
      {"b207_effectpkg", "BuildResData/ResEffect/EffectPKG/b207_effectpkg"},
      {"m_1_modelpkg", "BuildResData/ResModel/ModelPKG/m_1_modelpkg"},
      {"main_fontpkg", "BuildResData/Resfont/main_fontpkg"},
      {"common_atlaspkg", "BuildResData/ResUI/Atlas/common_atlaspkg"},
      {"bg_texpkg", "BuildResData/ResUI/Texture/bg_texpkg"},
      {"map1_scenepkg", "ResMap/MapPKG/map1_scenepkg"},
      {"item_iconpkg", "ResIcon/item_iconpkg"},
      {"boot_luapkg", "/boot_luapkg"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FilePath::GetBuiltinPath(FilePath::GetAssetType(c.name), c.name), c.path) << c.name;
  }
}

TEST(FilePath, DataRootIsThePersistentFolderPlusAndroid) {
  engine::testing::TestBed bed;
  std::string root = bed.dataPath().string();
  EXPECT_EQ(FilePath::GetDataFilePath("gamedata2_"), root + "/android/gamedata2_");
  // The name is appended as it stands, so an empty one gives the root with its closing slash,
  // ready to be used as a prefix.
  EXPECT_EQ(FilePath::GetDataFilePath(""), root + "/android/");
}

TEST(FilePath, OlderFolderTables) {
  EXPECT_EQ(FilePath::GetAssetTypeName(EAssetType::Scene), "Map");
  EXPECT_EQ(FilePath::GetAssetTypeName(EAssetType::Movie), "");
  EXPECT_EQ(FilePath::GetBuildPath(EAssetType::UI), "UI/");
  // This GetResourcePath takes a name, while the one in GlobalFunction takes a kind. Their folders
  // differ too: fonts are in "ResFont" here and in "Resfont" there, and atlases have no folder
  // here.
  EXPECT_EQ(FilePath::GetResourcePath("LoadingUI_uipkg"), "ResUI/UIPKG/LoadingUI_uipkg");
  EXPECT_EQ(FilePath::GetResourcePath("a_fontpkg"), "ResFont/a_fontpkg");
  EXPECT_EQ(FilePath::GetResourcePath("a_atlaspkg"), "/a_atlaspkg");
  // Model gives "resScene/" in this table, where GlobalFunction::GetResourcePath gives
  // "ResModel/ModelPKG", so the two cannot replace each other.
  EXPECT_EQ(FilePath::GetDocumentResource(EAssetType::Model), "resScene/");
  EXPECT_EQ(FilePath::GetDocumentResource(EAssetType::UI), "");
}

}  // namespace
