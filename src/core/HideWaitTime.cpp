/*
 * Stamps the game time on enabling and measures from that stamp, so enabling the object again
 * restarts the full wait.
 */
#include "core/HideWaitTime.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void HideWaitTime::OnEnable() { enableTime = static_cast<float>(engine::Time::GameTime()); }

void HideWaitTime::Update() {
  if (static_cast<float>(engine::Time::GameTime()) - enableTime > WaitTime) Hide();
}

void HideWaitTime::Hide() { GetGameObject()->SetActive(false); }
