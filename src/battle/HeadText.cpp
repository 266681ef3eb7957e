/*
 * Shows short floating texts that move, fade and scale along curves and are stacked so they stay
 * apart. Add takes a label from mUnused or creates one, styles it and puts it into mList, sorted
 * by movement start. Update animates that list and passes finished entries to Retire, which hides
 * the label and returns it to mUnused. Animation runs on real time, while the stacking offset in
 * Add uses game time.
 */
#include "battle/HeadText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

engine::ui::Label* HeadText::Add(const std::string& text, float stay, HeadTextColorType eColorType, bool Crit) {
  // 1.
  if (!IsActiveAndEnabled()) return nullptr;
  // 2. An entry from the pool, or a new label.
  Entry entry;
  // Pooled entries whose label has since been destroyed are thrown away until a live one turns up
  // or the pool is empty.
  while (!mUnused.empty() && !entry.label) {
    entry = mUnused.back();
    mUnused.pop_back();
  }
  if (!entry.label) {
    engine::GameObject* object = engine::GameObject::Create(std::to_string(counter), GetTransform());
    ++counter;
    object->SetLayer(GetGameObject()->Layer());
    auto* label = object->AddComponent<engine::ui::Label>();
    label->font = font;
    label->effectStyle = effect;
    entry.label = label;
  }
  engine::ui::Label* label = entry.label.Get();
  label->SetEnabled(true);
  label->GetTransform()->SetLocalScale({0.01f, 0.01f, 0.01f});
  entry.time = static_cast<float>(engine::Time::RealtimeSinceStartup());
  // 3.
  entry.stay = stay;
  entry.Crit = Crit;
  // 4. The colour by kind (DecRage and unknown kinds keep the label's colour).
  switch (eColorType) {
    case HeadTextColorType::AddHp: label->color = AddHP; break;
    case HeadTextColorType::DecHp: label->color = DecHP; break;
    case HeadTextColorType::Miss:
    case HeadTextColorType::Mianyi: label->color = Miss; break;
    case HeadTextColorType::DeBuff: label->color = DeBuff; break;
    case HeadTextColorType::IncBuff: label->color = IncBuff; break;
    case HeadTextColorType::Gold: label->color = AddGoldColor; break;
    case HeadTextColorType::MP: label->color = MPColor; break;
    default: break;
  }
  // 5.
  label->effectStyle = engine::ui::Label::Effect::Outline8;
  label->effectDistance = Crit ? engine::Vector2{2, 2} : engine::Vector2{1, 1};
  label->effectColor = {0, 0, 0, 1};
  label->width = 300;
  label->height = 50;
  label->SetText(text);
  // 6.
  if (Crit) {
    label->fontSize = CritFontSize;
    // Set after the switch, so a critical text takes this colour whatever its kind.
    label->color = CirtColor;
  } else {
    label->fontSize = NormalFontSize;
  }
  // 8. Stacking within 0.35 s of game time.
  const double now = engine::Time::GameTime();
  entry.offsetY = 0;
  if (now - lastshowTextTime > 0.35) {
    showOffY = 0;
  } else {
    // Each text in a quick series starts one line lower. With a NormalFontSize of 20 the offsets
    // run 0, -21, -42; a critical one drops 5 more, and past -230 the series returns to 0.
    float offset = showOffY - static_cast<float>(NormalFontSize + 1);
    if (Crit) offset -= 5;
    if (offset < -230) offset = 0;
    showOffY = offset;
    entry.offsetY = offset;
  }
  // 9.
  lastshowTextTime = now;
  label->depth = depth;
  // Goes back to 0 at the top of the range, because overflowing a signed int is undefined.
  depth = depth == std::numeric_limits<int>::max() ? 0 : depth + 1;
  // 7. Sorted by movement start, earliest first (stable: equal starts keep their order).
  mList.push_back(entry);
  std::stable_sort(mList.begin(), mList.end(),
                   [](const Entry& a, const Entry& b) { return a.MovementStart() < b.MovementStart(); });
  return label;
}

void HeadText::Update() {
  if (mList.empty()) return;
  const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
  const float end = std::max({offsetCurve.LastKeyTime(), alphaCurve.LastKeyTime(), scaleCurve.LastKeyTime()});
  // Runs backwards so that erasing entry i doesn't shift those still to be visited.
  for (size_t i = mList.size(); i-- > 0;) {
    Entry& entry = mList[i];
    engine::ui::Label* label = entry.label.Get();
    if (label == nullptr) {
      mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    const float s = now - entry.MovementStart();
    entry.offset = offsetCurve.Evaluate(s);
    label->SetAlpha(alphaCurve.Evaluate(s));
    // Scale is timed from the entry's creation, offset and alpha from its movement start; the
    // floor keeps the scale above zero.
    const float scale = std::max(0.001f, (entry.Crit ? critScaleCurve : scaleCurve).Evaluate(now - entry.time));
    label->GetTransform()->SetLocalScale({scale, scale, scale});
    if (s > end) {
      Retire(i);
    } else {
      label->SetEnabled(true);
    }
  }
  float h = 0;
  for (size_t i = mList.size(); i-- > 0;) {
    Entry& entry = mList[i];
    engine::ui::Label* label = entry.label.Get();
    if (label == nullptr) continue;
    // Later starters come first and push earlier ones up. With offsets 10 then 4 at scale 1, the
    // first sits at 10 and the second at 11, before offsetY.
    h = std::max(h, entry.offset);
    label->GetTransform()->SetLocalPosition({0, h + entry.offsetY, 0});
    h += std::nearbyint(label->GetTransform()->LocalScale().y);
  }
}

void HeadText::OnDisable() {
  while (!mList.empty()) Retire(mList.size() - 1);
}

void HeadText::Retire(size_t index) {
  // Copied first, since the erase destroys the list's element.
  Entry entry = mList[index];
  mList.erase(mList.begin() + static_cast<std::ptrdiff_t>(index));
  if (engine::ui::Label* label = entry.label.Get()) label->SetEnabled(false);
  mUnused.push_back(entry);
}
