/*
 * Counts a cool-down down once per frame and writes it to the label on its own object.
 */
#include "battle/legacy/SkillCDLabelBehaviour.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

std::string SkillCDLabelBehaviour::Shown(float cdTime) {
  // The 0.9 sets the rounding: 2.05 becomes 2.95 and shows 2, while 2.3 becomes 3.2 and shows 3.
  const int whole = static_cast<int>(std::floor(cdTime + 0.9f));
  return whole > 0 ? std::to_string(whole) : "";
}

void SkillCDLabelBehaviour::Start() {
  labelText = GetGameObject()->GetComponent<engine::ui::Label>();
  if (labelText.Get() == nullptr) engine::Log::Error("SkillCDLabelBehaviour   labelText=null ");
}

void SkillCDLabelBehaviour::Update() {
  if (CDTime > 0) CDTime -= engine::Time::DeltaTime();
  if (engine::ui::Label* label = labelText.Get()) label->SetText(Shown(CDTime));
}
