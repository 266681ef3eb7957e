#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/boot/GameBoot.h"
#include "core/boot/GameStartLogic.h"
#include "core/boot/MainGame.h"
#include "core/Singleton.h"
#include "core/resources/AssetManager.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/AssetProbes.h"
#include "engine/testing/TestBed.h"
#include "engine/ui/Label.h"
#include "sdk/Keychain.h"
#include "ui/PanelManager.h"

// The game booted on a fresh engine (1/32 s frames) and left on its start-up road until the main
// screen is up and the loading screen gone; test screens are templates in a scratch asset root
// searched before the project's.
class UiFixture : public ::testing::Test {
 public:
  static constexpr const char* kLayer = "/UIRoot_uipkg/Camera/UIParent/";
  static constexpr const char* kTips = "/UIRoot_uipkg/Camera/UITips/";

  UiFixture() : scratch_(Scratch()), roots_(Roots(scratch_)) {
    ResetSingletonsForTesting();
    Language::Type = 1;
    GameData::bPay = false;
    MainGame::SetQuitOnStartupFailure(false);
    keychain_ = std::make_shared<sdk::MemoryKeychain>();
    sdk::SetKeychain(keychain_);
    engine::Application::SetSystemLanguage("English");
    GameBoot::RegisterComponents();
    GameBoot::RegisterScenes(bed.engine());
  }
  ~UiFixture() override {
    ResetSingletonsForTesting();
    sdk::SetKeychain(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(scratch_, ec);
  }

  void SetUp() override {
    ASSERT_TRUE(bed.engine().Boot(GameBoot::kBootScene));
    for (int i = 0; i < 400 && !(Screen("MainUI") && !Screen("LoadingUI")); ++i) bed.step();
    ASSERT_NE(Screen("MainUI"), nullptr);
    ASSERT_EQ(Screen("LoadingUI"), nullptr);
  }

  PanelManager& panels() { return *PanelManager::Instance(); }
  // The screen-layer child of that name (also a hidden one), or nullptr.
  engine::GameObject* Screen(const std::string& name) {
    engine::GameObject* layer = bed.find("/UIRoot_uipkg/Camera/UIParent");
    return layer != nullptr ? layer->FindChild(name) : nullptr;
  }
  engine::GameObject* Tip(const std::string& name) {
    engine::GameObject* layer = bed.find("/UIRoot_uipkg/Camera/UITips");
    return layer != nullptr ? layer->FindChild(name) : nullptr;
  }
  // The screen once the screen manager has built it (a few frames), or nullptr.
  engine::GameObject* BuiltScreen(const std::string& name) {
    for (int i = 0; i < 20 && Screen(name) == nullptr; ++i) bed.step();
    bed.step();
    return Screen(name);
  }
  // The object at "Screen/path/below/it", or nullptr.
  engine::GameObject* ScreenAt(const std::string& path) {
    const size_t slash = path.find('/');
    engine::GameObject* screen = Screen(path.substr(0, slash));
    engine::Transform* found = screen != nullptr ? screen->GetTransform()->Find(path.substr(slash + 1)) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // The label text at "Screen/path", "(none)" without a label.
  std::string ScreenText(const std::string& path) {
    engine::GameObject* go = ScreenAt(path);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    return label != nullptr ? label->Text() : "(none)";
  }
  int ScreenCount(const std::string& name) {
    engine::GameObject* layer = bed.find("/UIRoot_uipkg/Camera/UIParent");
    int count = 0;
    if (layer == nullptr) return 0;
    for (auto& child : layer->GetTransform()->Children()) count += child->Name() == name && !child->IsDestroyed();
    return count;
  }
  int Pending(const std::string& name) {
    int count = 0;
    for (const std::string& entry : panels().PendingPanels()) count += entry == name;
    return count;
  }
  // The asset cache's references of an asset name (0 when it holds none).
  static int Refs(const std::string& asset) {
    LoadAssetInfo* info = AssetManager::Instance().GetLocalAssetFinsishInfo(asset);
    return info != nullptr ? info->RefCount() : 0;
  }
  // A screen template "<name>_uipkg" in the scratch root.
  void WriteScreen(const std::string& name, const std::string& json) {
    const auto path = scratch_ / "BuildResData/ResUI/UIPKG" / (name + "_uipkg.json");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << json;
  }
  int Errors() { return bed.log().CountAtLevel(engine::LogLevel::Error); }
  // The toasts on the toast layer, oldest first.
  std::vector<engine::ui::Label*> Toasts() {
    std::vector<engine::ui::Label*> out;
    engine::GameObject* layer = Tip("PopWordUI");
    if (layer == nullptr) return out;
    for (auto& child : layer->GetTransform()->Children()) {
      if (child->Name() == "word_item" || child->IsDestroyed()) continue;
      if (auto* label = child->GetComponent<engine::ui::Label>()) out.push_back(label);
    }
    return out;
  }
  std::vector<std::string> ToastTexts() {
    std::vector<std::string> out;
    for (engine::ui::Label* label : Toasts()) out.push_back(label->Text());
    return out;
  }

  std::filesystem::path scratch_;
  engine::testing::ScopedAssetRoots roots_;
  engine::testing::TestBed bed;
  std::shared_ptr<sdk::MemoryKeychain> keychain_;

 private:
  static std::filesystem::path Scratch() {
    std::random_device seed;
    auto path = std::filesystem::temp_directory_path() / ("ui-tests-" + std::to_string(seed()));
    std::filesystem::create_directories(path);
    return path;
  }
  static std::vector<std::filesystem::path> Roots(const std::filesystem::path& scratch) {
    std::vector<std::filesystem::path> roots{scratch};
    for (auto& root : engine::testing::ProjectAssetRoots()) roots.push_back(root);
    return roots;
  }
};
