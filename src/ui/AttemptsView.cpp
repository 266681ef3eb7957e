/*
 * Brings a stock of attempts up to date and puts it on a screen's widgets. Show goes through
 * Refill, which changes the caller's stock and stamp in place, so displaying the list also applies
 * the refill.
 */
#include "ui/AttemptsView.h"

#include <utility>

#include "data/save/GameData.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/UILogicBase.h"

namespace AttemptsView {

Attempts Refill(int& times, int& addTime) {
  Attempts attempts;
  // Runs before the lines below, which read the refilled stock: with 4 attempts they give "4/6"
  // and a running refill, with 6 "6/6" and none.
  attempts.secondsLeft = GameData::RefillTimes(times, addTime);
  attempts.count = std::to_string(times) + "/" + std::to_string(GameData::kMaxAttempts);
  attempts.refilling = times < GameData::kMaxAttempts;
  return attempts;
}

void Show(const UILogicBase& screen, std::string_view countPath, std::string_view clockPath,
          std::string_view captionPath, int& times, int& addTime, std::function<void()> again) {
  const Attempts attempts = Refill(times, addTime);
  if (engine::GameObject* count = screen.FindChild(countPath)) {
    if (auto* label = count->GetComponent<engine::ui::Label>()) label->SetText(attempts.count);
  }
  engine::GameObject* clock = screen.FindChild(clockPath);
  if (clock != nullptr) clock->SetActive(attempts.refilling);
  if (engine::GameObject* caption = screen.FindChild(captionPath)) caption->SetActive(attempts.refilling);
  // With a full stock the clock is already hidden, and `again` is dropped without being
  // registered.
  if (!attempts.refilling || clock == nullptr) return;
  if (auto* countdown = clock->GetComponent<UILabelTimeUpDownCount>()) {
    countdown->RegiserTimeFunc(std::move(again));
    countdown->SetTimeDown(attempts.secondsLeft);
  }
}

}  // namespace AttemptsView
