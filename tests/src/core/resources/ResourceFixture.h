#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Singleton.h"
#include "core/resources/AssetManager.h"
#include "core/resources/ResourceManager.h"
#include "engine/assets/Resources.h"
#include "engine/testing/TestBed.h"

// A fresh engine, fresh managers and a built-in store on a temporary folder holding a screen,
// a table, a few effects and the sound clips.
class ResourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    root_ = bed.dataPath() / "builtin";
    Write("BuildResData/ResUI/UIPKG/LoadingUI_uipkg.json", R"({"name": "LoadingUI"})");
    Write("BuildResData/ResUI/UIPKG/MainUI_uipkg.json", R"({"name": "MainUI"})");
    for (int i = 0; i < 4; ++i) {
      Write("BuildResData/ResEffect/EffectPKG/fx" + std::to_string(i) + "_effectpkg.json",
            R"({"name": "fx"})");
    }
    Write("ResTxt/ItemConfig_txtpkg.bytes", "table-bytes");
    std::string entries;
    for (int i = 0; i < 10; ++i) {
      entries += "\"s" + std::to_string(i) + "_soundpkg\": {\"kind\": \"audio\", \"length\": 0.5},";
    }
    entries += R"("main_soundpkg": {"kind": "audio", "length": 60},)";
    entries += R"("battle_soundpkg": {"kind": "audio", "length": 60})";
    Write("ResSound/_index.json", "{\"entries\": {" + entries + "}}");
    engine::Resources::SetRoots({root_});
  }
  void TearDown() override {
    ResetSingletonsForTesting();
    engine::Resources::SetRoots({});
  }

  void Write(const std::string& path, const std::string& text) {
    std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // One engine frame followed by the asset pump, as the game's frame step runs it.
  void Frame(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      bed.step();
      AssetManager::Instance().Update();
    }
  }

  engine::testing::TestBed bed;
  std::filesystem::path root_;
};
