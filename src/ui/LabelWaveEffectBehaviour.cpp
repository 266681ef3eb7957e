/*
 * Turns a text into clones of a template label laid out along x, which Update then moves up and
 * down frame by frame; childList links the two, holding the clones of the current text.
 */
#include "ui/LabelWaveEffectBehaviour.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextCodes.h"

void LabelWaveEffectBehaviour::Awake() { SetText("hello world"); }

// A clone must not drive the original's letters, so it drops the copied references and keeps just
// its own template; its list fills again at the next SetText.
void LabelWaveEffectBehaviour::OnCloned(const engine::CloneMap& map) {
  label = map.Remap(label);
  childList.clear();
}

void LabelWaveEffectBehaviour::SetText(const std::string& text) {
  engine::ui::Label* templ = label.Get();
  if (templ == nullptr) return;
  engine::Transform* self = GetTransform();
  engine::GameObject* templObject = templ->GetGameObject();
  for (int i = self->ChildCount() - 1; i >= 0; --i) {
    engine::Transform* child = self->GetChild(i);
    if (child != nullptr && child->GetGameObject() != templObject) engine::Destroy(child->GetGameObject());
  }
  childList.clear();
  float x = 0;
  for (size_t at = 0; at < text.size();) {
    // A cut-off UTF-8 sequence at the end is clamped to the bytes left.
    const size_t length =
        std::min(engine::ui::TextCodes::Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
    engine::GameObject* copy = engine::GameObject::Instantiate(*templObject, self);
    if (copy == nullptr) break;
    copy->SetActive(true);
    copy->GetTransform()->SetLocalScale(engine::Vector3::One());
    copy->GetTransform()->SetLocalPosition({x, 0, 0});
    if (auto* letter = copy->GetComponent<engine::ui::Label>()) {
      letter->SetText(text.substr(at, length));
      x += static_cast<float>(letter->width);
    }
    childList.push_back(copy);
    at += length;
  }
}

void LabelWaveEffectBehaviour::Update() {
  phase += engine::Time::DeltaTime() * speed;
  for (auto& ref : childList) {
    engine::GameObject* letter = ref.Get();
    if (letter == nullptr) continue;
    engine::Transform* t = letter->GetTransform();
    // x stays as laid out and y is computed afresh, so no error builds up over the frames.
    const float x = t->LocalPosition().x;
    t->SetLocalPosition({x, basey + amplitude * std::sin(x * freq + phase), 0});
  }
}
