// Template names and fields of the battle's own components: "HeadText" (the floating texts, on the
// template GlobalVariable::HeadTextName), "ChangeMatColor" (a colour flash on a renderer),
// "ParabolaBehaviour" (the arrow asset's flight) and "BattleGoldFlyManager" (the battle screen's
// pickups).

#include "battle/BattleComponents.h"

#include <string>

#include "battle/BattleGoldFlyManager.h"
#include "battle/ChangeMatColor.h"
#include "battle/HeadText.h"
#include "battle/ParabolaBehaviour.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"

namespace {

using engine::ComponentRegistry;
using engine::FieldSource;

// The local starts from the component's present state, so a read that succeeds without storing a
// value leaves that state unchanged. SetEnabled runs only after a successful read.
bool ReadEnabled(FieldSource& f, engine::Behaviour& b) {
  bool enabled = b.IsEnabled();
  if (!f.Read("enabled", enabled)) return false;
  b.SetEnabled(enabled);
  return true;
}

// Matches the name exactly, case included, so "shadow" ends in Fail. An empty name counts as
// success and leaves out untouched, which keeps the effect the component already had. A new Effect
// value needs its own branch here and a place in the message.
bool ReadEffect(FieldSource& f, engine::ui::Label::Effect& out) {
  std::string name;
  if (!f.Read("effect", name)) return false;
  if (name.empty()) return true;
  using Effect = engine::ui::Label::Effect;
  if (name == "None") {
    out = Effect::None;
  } else if (name == "Shadow") {
    out = Effect::Shadow;
  } else if (name == "Outline") {
    out = Effect::Outline;
  } else if (name == "Outline8") {
    out = Effect::Outline8;
  } else {
    return f.Fail("effect: \"" + name + "\" is not None, Shadow, Outline or Outline8");
  }
  return true;
}

void RegisterAll() {
  // The && chain reads fields in the written order and stops at the first failure. Fields before
  // that point have already been stored in the component, so a false result can leave it partly
  // filled. The quoted keys must match the template's spelling exactly, "CirtColor" included.
  ComponentRegistry::Register<HeadText>("HeadText", [](HeadText& h, FieldSource& f) {
    return ReadEnabled(f, h) && f.Read("fontSize", h.fontSize) && f.Read("stayDuration", h.stayDuration) &&
           f.Read("font", h.font) && ReadEffect(f, h.effect) && f.Read("offsetCurve", h.offsetCurve) &&
           f.Read("alphaCurve", h.alphaCurve) && f.Read("scaleCurve", h.scaleCurve) &&
           f.Read("critScaleCurve", h.critScaleCurve) && f.Read("AddHP", h.AddHP) && f.Read("DecHP", h.DecHP) &&
           f.Read("Miss", h.Miss) && f.Read("MPColor", h.MPColor) && f.Read("CirtColor", h.CirtColor) &&
           f.Read("IncBuff", h.IncBuff) && f.Read("DeBuff", h.DeBuff) && f.Read("AddGoldColor", h.AddGoldColor) &&
           f.Read("NormalFontSize", h.NormalFontSize) && f.Read("CritFontSize", h.CritFontSize);
  });
  ComponentRegistry::Register<ChangeMatColor>("ChangeMatColor", [](ChangeMatColor& c, FieldSource& f) {
    return ReadEnabled(f, c) && f.Read("StartColor", c.StartColor) && f.Read("MaxColor", c.MaxColor) &&
           f.Read("StayColor", c.StayColor) && f.Read("EndColor", c.EndColor) &&
           f.Read("StartTiling", c.StartTiling) && f.Read("StayTiling", c.StayTiling) &&
           f.Read("EndTiling", c.EndTiling) && f.Read("StartOffset", c.StartOffset) &&
           f.Read("StayOffset", c.StayOffset) && f.Read("EndOffset", c.EndOffset) &&
           f.Read("FadeInTime", c.FadeInTime) && f.Read("MaxStayTime", c.MaxStayTime) &&
           f.Read("MaxFadeStayTime", c.MaxFadeStayTime) && f.Read("Durtime", c.Durtime) &&
           f.Read("FadeOutTime", c.FadeOutTime);
  });
  // Only ShotSpeed is read; unlike the two registrations above, this one does not go through
  // ReadEnabled.
  ComponentRegistry::Register<ParabolaBehaviour>(
      "ParabolaBehaviour", [](ParabolaBehaviour& c, FieldSource& f) { return f.Read("ShotSpeed", c.ShotSpeed); });
  // These members are engine references to objects and a transform, so they go through ReadRef and
  // not the plain Read used for values.
  ComponentRegistry::Register<BattleGoldFlyManager>(
      "BattleGoldFlyManager", [](BattleGoldFlyManager& c, FieldSource& f) {
        return f.ReadRef("golditem", c.golditem) && f.ReadRef("gutouItem", c.gutouItem) &&
               f.ReadRef("xuepingitem", c.xuepingitem) && f.ReadRef("mopingitem", c.mopingitem) &&
               f.ReadRef("fuhuoshiitem", c.fuhuoshiitem) && f.ReadRef("parent", c.parent);
      });
}

}  // namespace

void RegisterBattleComponents() {
  // A function-local static is initialised once, on the first call, and later calls skip
  // RegisterAll. The comma expression runs the registration and then yields true as the value to
  // store.
  static const bool done = (RegisterAll(), true);
  (void)done;
}
