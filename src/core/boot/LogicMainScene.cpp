/*
 * Takes the game from a requested scene to an open main screen. Active asks for the scene, OnInit
 * follows when the level is reported loaded and hands DataLoadBack to the table loader, and
 * DataLoadBack runs its steps in order until one fails. Meanwhile Update polls the loader's error
 * list. Table errors and failed steps both end in MainGame::ReportStartupFailure, and the loading
 * screen then stays, because closing it is the last step.
 */
#include "core/boot/LogicMainScene.h"

#include <array>
#include <climits>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/GameManager.h"
#include "core/KeychainCount.h"
#include "core/boot/MainGame.h"
#include "core/TimerManager.h"
#include "core/resources/AudioTools.h"
#include "core/resources/FilePath.h"
#include "core/resources/ResourceData.h"
#include "core/resources/FileUtils.h"
#include "data/config/DataManager.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "screens/main/MainUI.h"
#include "sdk/Keychain.h"
#include "ui/PanelManager.h"
#include "ui/PopWordUI.h"

LogicMainScene* LogicMainScene::MainScene() {
  return static_cast<LogicMainScene*>(GameManager::Instance().GetLogicScene(Logic_Main));
}

void LogicMainScene::Active() {
  engine::Log::Info("LogicMainScene: loading the scene MainScene");
  LoadScene("MainScene");
}

void LogicMainScene::OnInit() {
  // Must be set here, as this override does not call the base: GameManager ticks a step only while
  // isInit is set, and Update has to run to see table errors.
  isInit = true;
  tablesFailed_ = false;
  engine::Log::Info("LogicMainScene: MainScene loaded, loading the configuration tables");
  DataManager::Instance().LoadAllData(ResourceLoadFinish(this, &LogicMainScene::DataLoadBack));
}

void LogicMainScene::Update() {
  if (tablesFailed_) return;
  const std::vector<std::string>& errors = DataManager::Instance().LoadErrors();
  if (errors.empty()) return;
  // Set before the report, so that the errors, which stay in the list, are not reported again on
  // the next tick.
  tablesFailed_ = true;
  std::string text = "the configuration tables did not load:";
  for (const std::string& error : errors) text += " " + error + ";";
  MainGame::Instance().ReportStartupFailure(text);
}

void LogicMainScene::OnDestroy() { LogicSceneBase::OnDestroy(); }

void LogicMainScene::Deactive() {
  LogicSceneBase::OnDestroy();
  isInit = false;
  AudioTools::StopMusic();
}

// Turns whatever a step throws into a false result, so no exception travels back into the table
// loader that called DataLoadBack.
bool LogicMainScene::RunStep(const char* name, const std::function<void()>& step) {
  std::string error;
  try {
    step();
    return true;
  } catch (const std::exception& e) {
    error = e.what();
  } catch (...) {
    error = "unknown error";
  }
  MainGame::Instance().ReportStartupFailure(std::string("LogicMainScene::DataLoadBack step '") + name +
                                            "' failed: " + error);
  return false;
}

void LogicMainScene::DataLoadBack(const std::any& param) {
  (void)param;
  engine::Log::Info("LogicMainScene: configuration tables loaded");
  // The array order is the run order: records are relabelled and the player's data is in place
  // before the main screen opens, and the closing timer is set only after the other steps have
  // succeeded.
  const std::pair<const char*, std::function<void()>> steps[] = {
      {"relabel by language",
       [] {
         if (Language::Type == 1) return;
         engine::Log::Info("LogicMainScene: relabelling the records for language type " +
                           std::to_string(Language::Type));
         Language::ChangeTableLanguage();
       }},
      {"player data",
       [] {
         const std::string path = FilePath::GetDataFilePath(GameData::FileName);
         if (FileUtils::FileExists(path)) {
           engine::Log::Info("LogicMainScene: save found, restoring the player's progress");
           GameData::Instance().Load();
         } else {
           engine::Log::Info("LogicMainScene: no save, starting a new game");
           GameData::Instance().Init();
           // Reached only without a save file, so a start that loads a save does not add the
           // counted packs a second time.
           if (GameData::bPay) RestorePurchases();
         }
       }},
      {"toast layer", [] { PopWordUI::Instance().Open(); }},
      {"main screen",
       [] {
         MainUI::Instance().Open();
         engine::Log::Info("LogicMainScene: main screen requested");
       }},
      {"loading screen close",
       [this] {
         TimerManager::Instance().Schedule(0.5f, TimerTickCallback(this, &LogicMainScene::OnCloseLoading),
                                           true);
       }},
  };
  for (const auto& [name, step] : steps) {
    if (!RunStep(name, step)) return;
  }
}

void LogicMainScene::OnCloseLoading(Timer* timer) {
  // Ends the timer by its own callback, so the loading screen is closed once and not on further
  // ticks.
  TimerManager::Instance().Dispose(timer->onTimerTick);
  if (PanelManager* panels = PanelManager::Instance()) panels->ClosePanel(EUILogicType::LoadingUI);
  engine::Log::Info("LogicMainScene: loading screen closed");
}

void LogicMainScene::RestorePurchases() {
  static constexpr std::array<int, 3> kGemsPerPack = {160, 330, 680};
  try {
    for (size_t i = 0; i < kGemsPerPack.size(); ++i) {
      const std::string key = Language::iosBuyGemCloudKey + std::to_string(i);
      const sdk::Keychain::Read read = sdk::GetKeychain().Get(key);
      if (!read.ok) {
        engine::Log::Error("Purchase restore stopped: the keychain cannot be read (" + read.error + ")");
        return;
      }
      if (!read.value || read.value->empty()) continue;
      const std::optional<int> count = ParseKeychainCount(*read.value);
      // Tested by division before the product is formed, since the product could overflow int. For
      // index 2 the largest count accepted is 2147483647 / 680 = 3158064.
      if (!count || *count > INT_MAX / kGemsPerPack[i]) {
        engine::Log::Error("Purchase restore stopped: the keychain value of " + key + " is not a pack count");
        return;
      }
      // For example, a count of 2 under index 1 adds 2 x 330 = 660 diamonds.
      if (*count > 0) GameData::Instance().AddDiamond(*count * kGemsPerPack[i]);
    }
  } catch (const std::exception& error) {
    engine::Log::Error(std::string("Purchase restore stopped: ") + error.what());
  }
}
