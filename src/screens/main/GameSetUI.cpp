#include "screens/main/GameSetUI.h"

#include "core/resources/AudioTools.h"
#include "engine/core/PlayerPrefs.h"

QUESSEL_SCREEN(GameSetUI);

void GameSetUI::Awake(UIBehaviourBase* ui) { UILogicBase::Awake(ui); }

void GameSetUI::musicSet() {
  if (engine::PlayerPrefs::GetString("Music") == "0") {
    engine::PlayerPrefs::SetString("Music", "1");
    AudioTools::SetMusic(true);
  } else {
    AudioTools::SetMusic(false);
    engine::PlayerPrefs::SetString("Music", "0");
  }
}

void GameSetUI::soundSet() {
  const bool open = engine::PlayerPrefs::GetString("Sound") == "0";
  engine::PlayerPrefs::SetString("Sound", open ? "1" : "0");
  AudioTools::BSoundOpen = open;
}
