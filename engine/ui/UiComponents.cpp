/*
 * Enters the UI components in the ComponentRegistry under their names, most of them with a reader
 * that fills the component from JSON fields. A reader chains its reads with &&, so it stops at the
 * first failure and returns false, while the fields read before that stay written. Shared parts
 * have their own readers: ReadWidget serves the widget kinds and ReadTweener the tween kinds.
 * Values whose setter does more than store them, such as a label's text or a slider's value, are
 * read into a local and handed over last, once the other fields are in place.
 */
#include "engine/ui/UiComponents.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldSource.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/CurrencyFlyer.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/EventListener.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Typewriter.h"
#include "engine/ui/UiRoot.h"

namespace engine::ui {
namespace {

// N must match the number of entries. A larger N would still compile and leave pairs with a null
// name, which ReadEnum would then compare with a string.
template <class E, size_t N>
using Names = std::array<std::pair<const char*, E>, N>;

// An enumeration field written as its name.
template <class E, size_t N>
bool ReadEnum(FieldSource& f, std::string_view key, E& out, const Names<E, N>& names) {
  // Raw gives the JSON value itself. With no value under the key the read still succeeds and `out`
  // keeps what it had, so enumeration fields are optional.
  const nlohmann::json* value = f.Raw(key);
  if (value == nullptr) return true;
  std::string expected;
  for (auto& [name, member] : names) {
    // Names match exactly, case included; a number or any other JSON type falls through to the
    // failure.
    if (value->is_string() && value->get<std::string>() == name) {
      out = member;
      return true;
    }
    // The list for the message grows with each name that did not match, so a failure can show them
    // all: "style: expected one of Once, Loop, PingPong".
    expected += expected.empty() ? name : std::string(", ") + name;
  }
  return f.Fail(std::string(key) + ": expected one of " + expected);
}

// SetEnabled is called only when the state really changes, so repeating the current state in the
// fields sets off no enabling or disabling. For a tween this field decides whether it plays, as
// playing is being enabled.
bool ReadEnabled(FieldSource& f, Behaviour& behaviour) {
  bool enabled = behaviour.IsEnabled();
  if (!f.Read("enabled", enabled)) return false;
  if (enabled != behaviour.IsEnabled()) behaviour.SetEnabled(enabled);
  return true;
}

// Shared by ReadWidget, the grid's pivot and the anchor's side, so a name added here is accepted
// in all three.
const Names<Pivot, 9> kPivots{{{"TopLeft", Pivot::TopLeft},
                               {"Top", Pivot::Top},
                               {"TopRight", Pivot::TopRight},
                               {"Left", Pivot::Left},
                               {"Center", Pivot::Center},
                               {"Right", Pivot::Right},
                               {"BottomLeft", Pivot::BottomLeft},
                               {"Bottom", Pivot::Bottom},
                               {"BottomRight", Pivot::BottomRight}}};

bool ReadWidget(Widget& w, FieldSource& f) {
  // Taken before "color" is read, so this is the widget's earlier alpha and not the one that comes
  // with the new colour.
  float alpha = w.color.a;
  bool ok = ReadEnabled(f, w) && f.Read("color", w.color) && f.Read("alpha", alpha) &&
            f.Read("depth", w.depth) && f.Read("width", w.width) && f.Read("height", w.height) &&
            ReadEnum(f, "pivot", w.pivot, kPivots);
  if (!ok) return false;
  // An explicit "alpha" wins over the colour's own, wherever it stands in the JSON. Without the
  // test, a colour read with alpha 0.5 would get the widget's earlier alpha back.
  if (f.Raw("alpha") != nullptr) w.color.a = alpha;
  // Zero is allowed. The check comes after the writes, so a refused widget already holds the
  // negative size.
  if (w.width < 0 || w.height < 0) return f.Fail("width and height must not be negative");
  bool pixelPerfect = false;
  if (!f.Read("pixelPerfect", pixelPerfect)) return false;
  // Last, because it may replace the width and height just read. The call is virtual: a Sprite
  // looks its size up by atlas, name and type, a Texture by its asset name, so those must be set
  // before ReadWidget runs.
  if (pixelPerfect) w.MakePixelPerfect();
  return true;
}

bool ReadLabel(Label& l, FieldSource& f) {
  std::string text = l.Text();
  static const Names<Label::FontStyle, 4> styles{{{"Normal", Label::FontStyle::Normal},
                                                  {"Bold", Label::FontStyle::Bold},
                                                  {"Italic", Label::FontStyle::Italic},
                                                  {"BoldAndItalic", Label::FontStyle::BoldAndItalic}}};
  static const Names<Label::Effect, 4> effects{{{"None", Label::Effect::None},
                                                {"Shadow", Label::Effect::Shadow},
                                                {"Outline", Label::Effect::Outline},
                                                {"Outline8", Label::Effect::Outline8}}};
  static const Names<Label::Overflow, 4> overflows{
      {{"ShrinkContent", Label::Overflow::ShrinkContent},
       {"ClampContent", Label::Overflow::ClampContent},
       {"ResizeFreely", Label::Overflow::ResizeFreely},
       {"ResizeHeight", Label::Overflow::ResizeHeight}}};
  if (!(ReadWidget(l, f) && f.Read("text", text) && f.Read("font", l.font) &&
        f.Read("fontSize", l.fontSize) && ReadEnum(f, "fontStyle", l.fontStyle, styles) &&
        ReadEnum(f, "effectStyle", l.effectStyle, effects) &&
        f.Read("effectColor", l.effectColor) && f.Read("effectDistance", l.effectDistance) &&
        f.Read("spacingX", l.spacingX) && f.Read("spacingY", l.spacingY) &&
        f.Read("maxLines", l.maxLines) && ReadEnum(f, "overflow", l.overflow, overflows) &&
        f.Read("supportEncoding", l.supportEncoding))) {
    return false;
  }
  // The text goes in after the font, the size, the overflow and supportEncoding, so SetText meets
  // the label with its final settings.
  l.SetText(std::move(text));
  return true;
}

bool ReadTweener(Tweener& t, FieldSource& f) {
  static const Names<Tweener::Style, 3> styles{{{"Once", Tweener::Style::Once},
                                                {"Loop", Tweener::Style::Loop},
                                                {"PingPong", Tweener::Style::PingPong}}};
  static const Names<Tweener::Method, 4> methods{{{"Linear", Tweener::Method::Linear},
                                                  {"EaseIn", Tweener::Method::EaseIn},
                                                  {"EaseOut", Tweener::Method::EaseOut},
                                                  {"EaseInOut", Tweener::Method::EaseInOut}}};
  // The curve is written as a flat list of times and values: [0, 0, 0.5, 1, 1, 0] makes the keys
  // (0, 0), (0.5, 1) and (1, 0).
  std::vector<float> keys;
  if (!(ReadEnabled(f, t) && ReadEnum(f, "style", t.style, styles) &&
        ReadEnum(f, "method", t.method, methods) && f.Read("duration", t.duration) &&
        f.Read("delay", t.delay) && f.Read("tweenGroup", t.tweenGroup) &&
        f.Read("ignoreTimeScale", t.ignoreTimeScale) && f.Read("curve", keys))) {
    return false;
  }
  if (keys.size() % 2 != 0) return f.Fail("curve: expected pairs of time and value");
  // The list replaces the old keys instead of adding to them. An empty one leaves no curve, and
  // Evaluate then uses the method.
  t.curve.clear();
  for (size_t i = 0; i + 1 < keys.size(); i += 2) {
    // Evaluate takes the first key at or past the factor, which needs times in rising order. Equal
    // times are allowed and make a jump: with (0.5, 0) and (0.5, 1) the value is 0 at 0.5 and
    // starts from 1 just after it.
    if (!t.curve.empty() && keys[i] < t.curve.back().x) {
      return f.Fail("curve: key times must not go down");
    }
    t.curve.push_back({keys[i], keys[i + 1]});
  }
  if (t.duration < 0 || t.delay < 0) return f.Fail("duration and delay must not be negative");
  return true;
}

// The string given to Register is the component's name in the registry and need not match the C++
// type, as "UIRoot" for UiRoot shows.
void RegisterAll() {
  ComponentRegistry::Register<UiRoot>("UIRoot", [](UiRoot& r, FieldSource& f) {
    return f.Read("manualWidth", r.manualWidth) && f.Read("manualHeight", r.manualHeight);
  });
  ComponentRegistry::Register<Panel>("Panel", [](Panel& p, FieldSource& f) {
    return f.Read("depth", p.depth) && f.Read("sortingOrder", p.sortingOrder) &&
           f.Read("alpha", p.alpha) && f.Read("clipping", p.clipping) &&
           f.Read("clipCenter", p.clipCenter) && f.Read("clipSize", p.clipSize);
  });
  ComponentRegistry::Register<Widget>("Widget", ReadWidget);
  ComponentRegistry::Register<Label>("Label", ReadLabel);
  ComponentRegistry::Register<Sprite>("Sprite", [](Sprite& s, FieldSource& f) {
    static const Names<Sprite::Type, 4> types{{{"Simple", Sprite::Type::Simple},
                                               {"Sliced", Sprite::Type::Sliced},
                                               {"Tiled", Sprite::Type::Tiled},
                                               {"Filled", Sprite::Type::Filled}}};
    // The names first, so "pixelPerfect" can look the size up.
    return f.Read("atlas", s.atlas) && f.Read("spriteName", s.spriteName) &&
           ReadEnum(f, "spriteType", s.type, types) && f.Read("fillAmount", s.fillAmount) &&
           ReadWidget(s, f);
  });
  ComponentRegistry::Register<Texture>("Texture", [](Texture& t, FieldSource& f) {
    return f.Read("mainTexture", t.mainTexture) && ReadWidget(t, f);
  });
  ComponentRegistry::Register<BoxCollider>("BoxCollider", [](BoxCollider& b, FieldSource& f) {
    // "enabled" is a plain field of the collider here, written directly and not through
    // ReadEnabled and SetEnabled.
    return f.Read("center", b.center) && f.Read("size", b.size) && f.Read("enabled", b.enabled);
  });
  ComponentRegistry::Register<EventListener>("EventListener");
  ComponentRegistry::Register<Button>("Button", [](Button& b, FieldSource& f) {
    // Two separate switches: "enabled" is the state of the behaviour, "isEnabled" a field of the
    // button itself.
    return ReadEnabled(f, b) && f.Read("isEnabled", b.isEnabled) &&
           f.Read("ButtonDataID", b.ButtonDataID) && f.Read("AudioName", b.AudioName);
  });
  ComponentRegistry::Register<Slider>("Slider", [](Slider& s, FieldSource& f) {
    float value = s.Value();
    if (!(ReadEnabled(f, s) && f.ReadRef("foreground", s.foreground) && f.Read("value", value) &&
          f.Read("AimValue", s.AimValue) && f.Read("AimSpeed", s.AimSpeed))) {
      return false;
    }
    // SetValue clamps, so 1.5 in the JSON becomes 1, and it draws the foreground. If the reference
    // yields no widget yet, the value is still stored and Awake applies it.
    s.SetValue(value);
    return true;
  });
  ComponentRegistry::Register<Grid>("Grid", [](Grid& g, FieldSource& f) {
    static const Names<Grid::Arrangement, 2> arrangements{
        {{"Horizontal", Grid::Arrangement::Horizontal}, {"Vertical", Grid::Arrangement::Vertical}}};
    return ReadEnabled(f, g) && ReadEnum(f, "arrangement", g.arrangement, arrangements) &&
           f.Read("cellWidth", g.cellWidth) && f.Read("cellHeight", g.cellHeight) &&
           f.Read("maxPerLine", g.maxPerLine) && f.Read("hideInactive", g.hideInactive) &&
           ReadEnum(f, "pivot", g.pivot, kPivots) && f.Read("repositionNow", g.repositionNow);
  });
  ComponentRegistry::Register<ScrollView>("ScrollView", [](ScrollView& s, FieldSource& f) {
    static const Names<ScrollView::Movement, 3> movements{
        {{"Horizontal", ScrollView::Movement::Horizontal},
         {"Vertical", ScrollView::Movement::Vertical},
         {"Unrestricted", ScrollView::Movement::Unrestricted}}};
    // overscrollResistance and springRate are not read, so they keep the values set in code.
    return ReadEnabled(f, s) && ReadEnum(f, "movement", s.movement, movements);
  });
  ComponentRegistry::Register<DragScrollView>("DragScrollView");
  ComponentRegistry::Register<Anchor>("Anchor", [](Anchor& a, FieldSource& f) {
    return ReadEnabled(f, a) && ReadEnum(f, "side", a.side, kPivots) &&
           f.ReadRef("container", a.container) && f.Read("relativeOffset", a.relativeOffset) &&
           f.Read("pixelOffset", a.pixelOffset) && f.Read("runOnlyOnce", a.runOnlyOnce);
  });
  ComponentRegistry::Register<Typewriter>("Typewriter", [](Typewriter& t, FieldSource& f) {
    return ReadEnabled(f, t) && f.Read("charsPerSecond", t.charsPerSecond);
  });
  ComponentRegistry::Register<InputField>("InputField", [](InputField& i, FieldSource& f) {
    std::string value = i.Value();
    if (!(ReadEnabled(f, i) && f.ReadRef("label", i.label) &&
          f.Read("defaultText", i.defaultText) && f.Read("characterLimit", i.characterLimit) &&
          f.Read("multiLine", i.multiLine) && f.Read("value", value))) {
      return false;
    }
    // Handed over after characterLimit and multiLine, so that the field already has its limits
    // when the value arrives.
    i.SetValue(std::move(value));
    return true;
  });
  ComponentRegistry::Register<DragDropItem>("DragDropItem");
  ComponentRegistry::Register<CurrencyFlyer>("CurrencyFlyer", [](CurrencyFlyer& c, FieldSource& f) {
    return ReadEnabled(f, c) && f.ReadRef("icon", c.icon) && f.Read("maxIcons", c.maxIcons) &&
           f.Read("flyTime", c.flyTime) && f.Read("interval", c.interval) &&
           f.Read("spread", c.spread);
  });
  ComponentRegistry::Register<TweenPosition>("TweenPosition", [](TweenPosition& t, FieldSource& f) {
    return ReadTweener(t, f) && f.Read("from", t.from) && f.Read("to", t.to) &&
           f.Read("worldSpace", t.worldSpace);
  });
  ComponentRegistry::Register<TweenScale>("TweenScale", [](TweenScale& t, FieldSource& f) {
    // `from` and `to` both start as Vector3::One() in a new TweenScale, so the fields only need to
    // name the end that differs.
    return ReadTweener(t, f) && f.Read("from", t.from) && f.Read("to", t.to);
  });
  ComponentRegistry::Register<TweenRotation>("TweenRotation", [](TweenRotation& t, FieldSource& f) {
    return ReadTweener(t, f) && f.Read("from", t.from) && f.Read("to", t.to);
  });
  ComponentRegistry::Register<TweenAlpha>("TweenAlpha", [](TweenAlpha& t, FieldSource& f) {
    return ReadTweener(t, f) && f.Read("from", t.from) && f.Read("to", t.to);
  });
  ComponentRegistry::Register<TweenColor>("TweenColor", [](TweenColor& t, FieldSource& f) {
    return ReadTweener(t, f) && f.Read("from", t.from) && f.Read("to", t.to);
  });
}

}  // namespace

// May be called any number of times: the static is initialised on the first call only, and C++
// makes that initialisation run once even with several threads. The comma expression is there
// because RegisterAll returns nothing and the static needs a value.
void RegisterComponents() {
  static const bool done = (RegisterAll(), true);
  (void)done;
}

}  // namespace engine::ui
