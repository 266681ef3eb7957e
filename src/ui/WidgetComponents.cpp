#include "ui/WidgetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "ui/ELabel.h"
#include "ui/LabelWaveEffectBehaviour.h"
#include "ui/ShadowLabelEffect.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"

namespace {

using engine::ComponentRegistry;
using engine::FieldSource;

void RegisterLabelWidgets() {
  ComponentRegistry::Register<ELabel>("ELabel", [](ELabel& e, FieldSource& f) {
    return f.ReadRef("mLabel", e.mLabel) && f.ReadRef("mSprite", e.mSprite) &&
           f.Read("muppercase", e.muppercase) && f.Read("mlowcase", e.mlowcase) &&
           f.Read("mnumber", e.mnumber) && f.Read("mspeicalstr", e.mspeicalstr) &&
           f.Read("muppersize", e.muppersize) && f.Read("mlowsize", e.mlowsize) &&
           f.Read("mnumbersize", e.mnumbersize) && f.Read("mspecialsize", e.mspecialsize) &&
           f.Read("mETextCode", e.mETextCode) && f.Read("mSpecialStr", e.mSpecialStr) &&
           f.Read("mFontSize_w", e.mFontSize_w) && f.Read("mFontSize_h", e.mFontSize_h) &&
           f.Read("mSpriteSize", e.mSpriteSize) && f.Read("mPadding", e.mPadding) &&
           f.Read("mNextline", e.mNextline) && f.Read("mIsme", e.mIsme) &&
           f.Read("mIsEquipment", e.mIsEquipment) && f.Read("mEquipmentStr", e.mEquipmentStr) &&
           f.Read("mEquipmentQuality", e.mEquipmentQuality);
  });
  ComponentRegistry::Register<UILabelTimeUpDownCount>(
      "UILabelTimeUpDownCount", [](UILabelTimeUpDownCount& c, FieldSource& f) {
        return f.ReadRef("label", c.label) && f.Read("countTime", c.countTime) &&
               f.Read("isUp", c.isUp) && f.Read("isRun", c.isRun) &&
               f.Read("bOnlySecond", c.bOnlySecond) && f.Read("bOnlyMinute", c.bOnlyMinute) &&
               f.Read("tipStr", c.tipStr) && f.Read("maxNum", c.maxNum) &&
               f.Read("updateTime", c.updateTime);
      });
  ComponentRegistry::Register<UILabelTimeCount>("UILabelTimeCount", [](UILabelTimeCount& c, FieldSource& f) {
    return f.ReadRef("label", c.label) && f.Read("bUp", c.bUp) && f.Read("downTime", c.downTime) &&
           f.Read("updateTime", c.updateTime);
  });
  ComponentRegistry::Register<UILabelCount>("UILabelCount", [](UILabelCount& c, FieldSource& f) {
    return f.ReadRef("label", c.label) && f.Read("AimNum", c.AimNum) && f.Read("Speed", c.Speed);
  });
  ComponentRegistry::Register<UILabelLoadingEffect>(
      "UILabelLoadingEffect",
      [](UILabelLoadingEffect& c, FieldSource& f) { return f.ReadRef("label", c.label); });
  ComponentRegistry::Register<ShadowLabelEffect>("ShadowLabelEffect", [](ShadowLabelEffect& c, FieldSource& f) {
    return f.ReadRef("parentLabel", c.parentLabel) && f.Read("offsetY", c.offsetY) &&
           f.Read("shadowColor", c.shadowColor);
  });
  ComponentRegistry::Register<LabelWaveEffectBehaviour>(
      "LabelWaveEffectBehaviour", [](LabelWaveEffectBehaviour& c, FieldSource& f) {
        return f.ReadRef("label", c.label) && f.Read("freq", c.freq) && f.Read("phase", c.phase) &&
               f.Read("amplitude", c.amplitude) && f.Read("basey", c.basey) && f.Read("speed", c.speed);
      });
}

}  // namespace

void RegisterWidgetComponents() {
  static const bool done = (RegisterLabelWidgets(), true);
  (void)done;
}

namespace {
// Also when this library's object is linked in.
const bool kRegistered = (RegisterWidgetComponents(), true);
}  // namespace
