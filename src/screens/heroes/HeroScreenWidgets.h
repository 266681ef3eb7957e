#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "engine/core/GameObject.h"
#include "data/save/HeroRules.h"
#include "engine/core/Math.h"
#include "ui/WidgetSteps.h"

class UIBehaviourBase;

// Small widget steps the hero screens share. Each does nothing for a missing object or a
// missing widget component (the screen's FindChild has logged the path already).
namespace HeroScreenWidgets {

inline constexpr engine::Color kWhite{1, 1, 1, 1};
inline constexpr engine::Color kGreen{0.3f, 1, 0.3f, 1};
inline constexpr engine::Color kRed{1, 0.2f, 0.2f, 1};
inline constexpr engine::Color kGrey{0.45f, 0.45f, 0.45f, 1};
inline constexpr engine::Color kBlack{0, 0, 0, 1};

using WidgetSteps::SetText;
void SetText(engine::GameObject* go, const std::string& text, engine::Color color);
void SetSprite(engine::GameObject* go, const std::string& name);
void SetColor(engine::GameObject* go, engine::Color color);
using WidgetSteps::Child;
using WidgetSteps::SetActive;

// Tweens started from the beginning (the object's own tween of that kind, or a new one).
void Fade(engine::GameObject* go, float from, float to, float seconds);
void Slide(engine::GameObject* go, engine::Vector3 from, float delay, float seconds);
void Scale(engine::GameObject* go, engine::Vector3 from, engine::Vector3 to, float seconds);
// Plays the alpha or rotation tween the template gave the object again; nothing without one.
void ReplayFade(engine::GameObject* go);
void ReplayTurn(engine::GameObject* go);

using HeroRules::ProfessionText;
using HeroRules::RankNumeral;

// Loads the hero model `model` for the screen and places it under `holder` once it arrives
// (named "hero", scale 1, position 0, its panel at its screen's model depth, animator enabled);
// whatever the holder held before is removed first. `placed` gets the model. Nothing arrives
// after the screen is gone.
void LoadHeroModel(UIBehaviourBase* ui, engine::GameObject* holder, const std::string& model,
                   std::function<void(engine::GameObject*)> placed);

// Requests an effect and places one copy at each of `positions` under `parent` (each destroyed
// 5 s later) once it arrives.
void PlaceEffect(UIBehaviourBase* ui, engine::GameObject* parent, const std::string& effect, float scale,
                 std::initializer_list<engine::Vector3> positions);

}  // namespace HeroScreenWidgets
