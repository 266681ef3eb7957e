#include "engine/ui/Typewriter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextCodes.h"

namespace engine::ui {

Typewriter::Typewriter(const Typewriter& other)
    : Behaviour(other), charsPerSecond(other.charsPerSecond) {}

void Typewriter::ResetToBeginning() {
  Label* label = GetGameObject() != nullptr ? GetGameObject()->GetComponent<Label>() : nullptr;
  if (label == nullptr) return;
  // Restarting half-way keeps the full text; otherwise the label's text is the new full text.
  const bool midway =
      active_ && label->Text() == TextCodes::VisiblePrefix(full_, static_cast<size_t>(shown_));
  if (!midway) full_ = label->Text();
  shown_ = 0;
  active_ = true;
  label->SetText(TextCodes::VisiblePrefix(full_, 0));
}

void Typewriter::Finish() {
  if (!active_) return;
  active_ = false;
  if (Label* label = GetGameObject()->GetComponent<Label>()) label->SetText(full_);
  if (auto callback = onFinished) callback();  // a copy: it may set a new one
}

void Typewriter::Start() {
  if (!active_) ResetToBeginning();
}

void Typewriter::Update() {
  if (!active_) return;
  Label* label = GetGameObject()->GetComponent<Label>();
  if (label == nullptr) return;
  shown_ += Time::UnscaledDeltaTime() * std::fmax(charsPerSecond, 0.0f);
  const size_t total = TextCodes::VisibleLength(full_);
  // Compared as a float first: a count past every size_t (a very fast typewriter) converts to
  // nothing defined, and did show nothing for good.
  if (!(shown_ < static_cast<float>(total)) || charsPerSecond <= 0) {
    Finish();
    return;
  }
  label->SetText(TextCodes::VisiblePrefix(full_, static_cast<size_t>(shown_)));
}

}  // namespace engine::ui
