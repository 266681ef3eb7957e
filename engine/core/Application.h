#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

// The running application, on the current engine.
class Application {
 public:
  static void SetNeverSleep(bool neverSleep);
  static bool NeverSleep();
  static void SetTargetFrameRate(int framesPerSecond);
  static int TargetFrameRate();  // -1 until set
  static void Quit();            // asks the driver to stop after the current frame
  static bool QuitRequested();
  static std::string Version();

  // The system language by the engine's names: "ChineseSimplified", "ChineseTraditional",
  // "Chinese", "English", ... "Unknown". Read from the environment; settable for tests.
  static std::string SystemLanguage();
  static void SetSystemLanguage(std::string name);

  // A stable id of this installation, kept in the persistent folder.
  static std::string DeviceUniqueIdentifier();
  static Platform GetPlatform();
  static void SetPlatform(Platform platform);
  static int ScreenWidth();   // pixels
  static int ScreenHeight();
  static void SetScreenSize(int width, int height);
  static std::filesystem::path PersistentDataPath();

  // Records the link, logs it without its query (a mail link's query holds the player's text)
  // and hands it to the link opener when one is set; without one nothing is opened.
  static void OpenURL(std::string_view url);
  static const std::vector<std::string>& OpenedUrls();
  // The process's link opener (the desktop's, in a window); empty: none.
  static void SetLinkOpener(std::function<void(const std::string&)> opener);
};

// Scene loading on the current engine.
class Scenes {
 public:
  static std::shared_ptr<AsyncOperation> LoadAsync(const std::string& name) {
    return Engine::Get().LoadSceneAsync(name);
  }
  static bool IsLoading() { return Engine::Get().IsLoadingScene(); }
  static const std::string& ActiveName() { return Engine::Get().ActiveSceneName(); }
  static int ActiveIndex() { return Engine::Get().ActiveSceneIndex(); }
};

}  // namespace engine
