#pragma once

#include <any>
#include <functional>
#include <string>

#include "core/boot/LogicSceneBase.h"

class Timer;

// The main step (Logic_Main), the one the game enters and stays in: it loads "MainScene"; once
// the scene is loaded it has DataManager load the ten configuration tables, and when they are
// in (DataLoadBack) it relabels them by language, restores the player's progress or starts a new
// game, opens the toast layer and the main screen, and closes the loading screen 0.5 s later.
class LogicMainScene : public LogicSceneBase {
 public:
  // The Logic_Main object of GameManager, fetched on the first read and kept.
  static LogicMainScene* MainScene();

  void OnInit() override;
  // Watches the table load: a table that is missing or fails to decode is reported once as a
  // start-up failure (the game stays on the loading screen, a headless run ends non-zero).
  void Update() override;
  void OnDestroy() override;
  void Active() override;
  void Deactive() override;

  // The completion of the table load. Each step runs in its own guard: a step that fails is
  // logged at error level by name, reported as a start-up failure, and the later steps are
  // skipped (the loading screen stays).
  void DataLoadBack(const std::any& param);
  void StartGame(int index) { (void)index; }
  void CleanGame() {}

  // The paid variant's restore of gem packs counted in the keychain ("BuyGem1key" + 0, 1, 2):
  // n packs of index i add n x 160, 330 or 680 diamonds. An empty or missing value goes on with
  // the next index; an unreadable keychain, a value that is not a count (negative ones included)
  // or one too large, and any error of the restore, end it (logged); diamonds added stay.
  static void RestorePurchases();

 private:
  // Runs one named step of DataLoadBack; false when it failed (already reported).
  static bool RunStep(const char* name, const std::function<void()>& step);
  void OnCloseLoading(Timer* timer);

  bool tablesFailed_ = false;
};
