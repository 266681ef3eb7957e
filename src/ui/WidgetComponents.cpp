/*
 * Ties component type names to readers that fill a component's fields from a screen template. A
 * reader with several fields chains its reads with &&, so the first one that fails ends the reader
 * and the fields after it stay as they were. Lists of objects are filled in two steps: the reader
 * queues the paths, and a callback stores each target later. The three groups are registered
 * together, once, either during static initialisation or by an earlier call.
 */
#include "ui/WidgetComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "engine/render/RenderComponents.h"
#include "ui/DrezUIBlur.h"
#include "ui/DrezUIBlurHelper.h"
#include "ui/RVUIRenderQueue.h"
#include "ui/ELabel.h"
#include "ui/LabelWaveEffectBehaviour.h"
#include "ui/ShadowLabelEffect.h"
#include "ui/UILabelCount.h"
#include "ui/UILabelLoadingEffect.h"
#include "ui/UILabelTimeCount.h"
#include "ui/UILabelTimeUpDownCount.h"
#include "ui/RandomFaceBehaviour.h"
#include "ui/UIBlinkBehaviour.h"
#include "ui/UIBroadcastBehaviour.h"
#include "ui/UIBulletScreenBehaviour.h"
#include "ui/UIButtonPosition.h"
#include "ui/UIFixSceneSprite.h"
#include "ui/UIShakeBehaviour.h"

namespace {

using engine::ComponentRegistry;
using engine::FieldSource;

// The quoted names are the keys looked up in the template, odd spellings such as "mspeicalstr"
// included. A member may be renamed freely, but its key has to stay as the templates spell it.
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

// A list of object references: ["#a", "#b/c", ...].
bool ReadObjectList(FieldSource& f, const char* key, std::vector<engine::Ref<engine::GameObject>>& out) {
  const nlohmann::json* value = f.Raw(key);
  // A missing or null key leaves the list as the component had it, while an empty array clears it.
  if (value == nullptr || value->is_null()) return true;
  if (!value->is_array()) return f.Fail(std::string(key) + ": a list of references \"#path\" is needed");
  // The list gets its final size before any slot's address is taken. The callbacks below keep
  // pointers into it, so growing the list later could move the elements and leave those pointers
  // dangling. For the same reason the component has to stay in place until the references are
  // resolved.
  out.assign(value->size(), nullptr);
  for (size_t i = 0; i < value->size(); ++i) {
    const nlohmann::json& entry = (*value)[i];
    // The type is tested first because get<std::string> throws on a value that is not a string.
    if (!entry.is_string() || entry.get<std::string>().empty() || entry.get<std::string>()[0] != '#') {
      return f.Fail(std::string(key) + ": a reference must be a string \"#path\"");
    }
    engine::Ref<engine::GameObject>* slot = &out[i];
    // The '#' only marks a reference and is cut off: ["#a", "#b/c"] queues "a" and "b/c", and both
    // slots stay null until their callbacks run. The pointer is captured by value, since `slot`
    // itself ends with each pass of the loop.
    f.PendingRefs().push_back({std::string(key), entry.get<std::string>().substr(1),
                               [slot](engine::GameObject* target) {
                                 *slot = target;
                                 return true;
                               }});
  }
  return true;
}

bool ReadScalcType(FieldSource& f, UIFixSceneSprite::ScalcType& out) {
  // A name's position is the number cast to ScalcType, so "StretchHeight" gives 2. The order must
  // therefore match the enum's values, and a sixth name would also need the limits 4 and 5 below
  // raised.
  static const char* const kNames[] = {"ScaleByHeight", "ScaleByWidth", "StretchHeight", "StretchFull",
                                       "StretchWidth"};
  const nlohmann::json* value = f.Raw("m_scalcType");
  // Without the key the component keeps its default. A null value is not taken as missing here,
  // unlike in ReadObjectList: it falls through to the failure at the end.
  if (value == nullptr) return true;
  if (value->is_number_integer()) {
    const long long number = value->get<long long>();
    // The range is checked before the cast, so a number outside the table never becomes an enum
    // value. A number with a fraction part, such as 2.0, is not an integer to the parser and fails
    // at the end.
    if (number < 0 || number > 4) return f.Fail("m_scalcType: 0 to 4 expected");
    out = static_cast<UIFixSceneSprite::ScalcType>(number);
    return true;
  }
  if (value->is_string()) {
    for (int i = 0; i < 5; ++i) {
      // The match is exact, including case; an unknown name leaves the loop and fails below.
      if (value->get<std::string>() == kNames[i]) {
        out = static_cast<UIFixSceneSprite::ScalcType>(i);
        return true;
      }
    }
  }
  return f.Fail("m_scalcType: one of ScaleByHeight, ScaleByWidth, StretchHeight, StretchFull, StretchWidth");
}

void RegisterEffectWidgets() {
  // ShakeTime is not read from the template because it is running state: Awake sets it to 0 and
  // Shake sets it to the length. Shake also overwrites the maxtime read here.
  ComponentRegistry::Register<UIShakeBehaviour>("UIShakeBehaviour", [](UIShakeBehaviour& c, FieldSource& f) {
    return f.Read("maxtime", c.maxtime) && f.Read("shakex", c.shakex) && f.Read("shakey", c.shakey);
  });
  ComponentRegistry::Register<RandomFaceBehaviour>(
      "RandomFaceBehaviour", [](RandomFaceBehaviour& c, FieldSource& f) { return f.Read("ctime", c.ctime); });
  ComponentRegistry::Register<UIBlinkBehaviour>("UIBlinkBehaviour", [](UIBlinkBehaviour& c, FieldSource& f) {
    return ReadObjectList(f, "objList", c.objList) && f.Read("changeTime", c.changeTime);
  });
  ComponentRegistry::Register<UIBroadcastBehaviour>(
      "UIBroadcastBehaviour", [](UIBroadcastBehaviour& c, FieldSource& f) {
        return f.Read("speed", c.speed) && f.Read("startx", c.startx);
      });
  ComponentRegistry::Register<UIBulletScreenBehaviour>(
      "UIBulletScreenBehaviour", [](UIBulletScreenBehaviour& c, FieldSource& f) {
        return f.Read("from", c.from) && f.Read("to", c.to) && f.Read("speed", c.speed);
      });
  ComponentRegistry::Register<UIButtonPosition>("UIButtonPosition", [](UIButtonPosition& c, FieldSource& f) {
    return f.ReadRef("tweenTarget", c.tweenTarget) && f.Read("hover", c.hover) &&
           f.Read("pressed", c.pressed) && f.Read("duration", c.duration);
  });
  // This field goes through ReadScalcType because a template may give it as a number or as a name.
  ComponentRegistry::Register<UIFixSceneSprite>(
      "UIFixSceneSprite", [](UIFixSceneSprite& c, FieldSource& f) { return ReadScalcType(f, c.m_scalcType); });
}

void RegisterRenderWidgets() {
  engine::RegisterRenderComponents();
  // The shader is defined beside the registrations, so it falls under the same once-only guard in
  // RegisterWidgetComponents.
  DrezUIBlur::DefineShader();
  // No reader is passed for this type, so no template field is read into it here.
  ComponentRegistry::Register<DrezUIBlur>("DrezUIBlur");
  ComponentRegistry::Register<DrezUIBlurHelper>("DrezUIBlurHelper", [](DrezUIBlurHelper& c, FieldSource& f) {
    return f.Read("width", c.width) && f.Read("height", c.height) && f.Read("blurTimes", c.blurTimes) &&
           f.ReadRef("OwnerCamera", c.OwnerCamera) && f.Read("UseAllCamerasCapture", c.UseAllCamerasCapture);
  });
  ComponentRegistry::Register<RVUIRenderQueue>("RVUIRenderQueue", [](RVUIRenderQueue& c, FieldSource& f) {
    return f.Read("renderQueue", c.renderQueue) && f.Read("sortingOrder", c.sortingOrder);
  });
}

}  // namespace

void RegisterWidgetComponents() {
  // The initialiser of a local static runs once, even when threads call together, and the comma
  // operator keeps the groups in this order. If one of them throws, the static stays unset and the
  // next call starts again from the first group.
  static const bool done = (RegisterLabelWidgets(), RegisterEffectWidgets(), RegisterRenderWidgets(), true);
  (void)done;
}

namespace {
// Also when this library's object is linked in.
const bool kRegistered = (RegisterWidgetComponents(), true);
}  // namespace
