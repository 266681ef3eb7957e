/*
 * Walks the live object tree and turns it into a flat list of things to draw, in screen pixels.
 * CollectDrawList builds the world-to-screen matrix, then a Collector visits each root and its
 * children depth first, handing panel state (sorting, alpha, clip, disabled) down by value. An
 * object that holds a widget yields widget items; another may yield an animated figure, a particle
 * or trail burst, or both. Each item passes through Place for its corners and Add for culling and
 * numbering. The list is sorted only after the whole walk, since a panel met late may belong
 * behind one met early.
 */
#include "engine/window/DrawList.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletalAnimation.h"
#include "engine/anim/SpriteAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/Widget.h"

namespace engine::window {
namespace {

constexpr float kPi = 3.14159265358979f;

std::string WithoutClone(std::string name) {
  for (const std::string_view mark : {"(Clone)", " (Clone)"}) {
    size_t at;
    while ((at = name.find(mark)) != std::string::npos) name.erase(at, mark.size());
  }
  return name;
}

std::string Lower(std::string text) {
  // tolower is undefined for negative values, and a plain char may be negative for non-ASCII
  // bytes, hence the cast to unsigned char first.
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// A plain substring test that minds case: callers pass text already lowered by Lower and give
// their words in lower case.
bool Has(const std::string& text, std::initializer_list<std::string_view> words) {
  for (std::string_view w : words) {
    if (text.find(w) != std::string::npos) return true;
  }
  return false;
}

// The main colour of the object's first renderer's first material (a hit flash tints it), white
// without one.
Color MaterialTint(const GameObject& object) {
  for (Renderer* renderer : object.GetComponents<Renderer>()) {
    // A renderer with no materials, or with a null first one, is passed over and the next is
    // tried.
    if (!renderer->sharedMaterials.empty() && renderer->sharedMaterials.front() != nullptr) {
      return renderer->sharedMaterials.front()->GetColor();
    }
  }
  return {};
}

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A button held down is drawn darker; a disabled one, with everything on it (its caption too),
// without colour and half faded, so that it plainly does not look tappable.
constexpr Color kPressedTint{0.75f, 0.75f, 0.75f, 1};
// Each channel goes 60% of the way to the luminance, then loses a fifth of its brightness. Pure
// red has grey 0.3, so its red becomes (0.4 + 0.18) * 0.8 = 0.464 and its green and blue 0.18 *
// 0.8 = 0.144; alpha 1 becomes 0.55.
Color Greyed(Color c) {
  const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
  auto mix = [grey](float v) { return (0.4f * v + 0.6f * grey) * 0.8f; };
  return {mix(c.r), mix(c.g), mix(c.b), c.a * 0.55f};
}

// What an object inherits from the panels and buttons above it. Visit takes it by value, so a
// change made for one subtree never reaches its siblings. `clip` has a meaning only while
// `clipped` is set.
struct PanelState {
  int sortingOrder = 0;
  int depth = 0;
  float alpha = 1;
  bool clipped = false;
  PixelRect clip;
  bool disabled = false;  // on or below a disabled button
};

// The state of one walk. worldToScreen, time and pressed have to be set before the first Visit,
// because items are placed and tinted as they are met.
struct Collector {
  Matrix4 worldToScreen;
  double time = 0;
  const GameObject* pressed = nullptr;  // the object the pointer holds down
  std::vector<DrawItem> items;
  size_t order = 0;

  Vector2 Screen(const Matrix4& toScreen, float x, float y) const {
    const Vector3 p = toScreen.MultiplyPoint({x, y, 0});
    return {p.x, p.y};
  }

  // Fills the corners of a local rectangle and the pixels per unit.
  void Place(DrawItem& item, const Matrix4& toWorld, Vector2 min, Vector2 max) const {
    // The rightmost matrix applies first: local to world, then world to screen.
    const Matrix4 toScreen = worldToScreen * toWorld;
    // Corners run top left, top right, bottom right, bottom left for an unrotated item. Local y
    // points up and screen y down, so max.y gives the top edge; AxisAligned relies on this order.
    item.corner[0] = Screen(toScreen, min.x, max.y);
    item.corner[1] = Screen(toScreen, max.x, max.y);
    item.corner[2] = Screen(toScreen, max.x, min.y);
    item.corner[3] = Screen(toScreen, min.x, min.y);
    const Vector2 o = Screen(toScreen, 0, 0), ux = Screen(toScreen, 1, 0), uy = Screen(toScreen, 0, 1);
    // Measured as the on-screen length of one local unit along each axis, so rotation leaves the
    // scale unchanged and mirroring does not make it negative.
    item.unitPixels = {(ux - o).Length(), (uy - o).Length()};
  }

  void Add(DrawItem item, const PanelState& panel) {
    // Written as a negated comparison so that a NaN alpha is dropped together with zero and
    // negative ones.
    if (!(item.color.a > 0.0f)) return;
    item.sortingOrder = panel.sortingOrder;
    item.panelDepth = panel.depth;
    item.clipped = panel.clipped;
    item.clip = panel.clip;
    const PixelRect bounds = item.Bounds();
    // Text is let through with an empty rectangle, while other kinds without an area are dropped.
    if (bounds.Empty() && item.kind != DrawItem::Kind::Text) return;
    if (item.clipped && bounds.Intersect(item.clip).Empty()) return;
    // Only kept items take a number, which records the order of the walk and later settles ties in
    // the sort.
    item.order = order++;
    items.push_back(std::move(item));
  }

  // A sprite or texture without a picture name: a button is a frame in its object's colours; a
  // coloured one is a grey panel its colour tints (the colour is what the template means); a
  // plain white one waits for a picture that code sets at run time, shown meanwhile as an icon
  // made from where it sits.
  static void Unnamed(DrawItem& item, const GameObject& object, bool button) {
    const bool white = item.color.r == 1 && item.color.g == 1 && item.color.b == 1;
    if (button) {
      item.kind = DrawItem::Kind::Sliced;
      item.art = ArtKind::Frame;
      item.name = ArtName(object);
    } else if (!white) {
      item.kind = DrawItem::Kind::Sliced;
      item.art = ArtKind::Plain;
    } else {
      item.kind = DrawItem::Kind::Art;
      item.art = ArtKind::Icon;
      item.name = ArtName(object);
    }
  }

  void Widgets(GameObject& object, const Matrix4& toWorld, const PanelState& panel) {
    const ui::Button* buttonPart = object.GetComponent<ui::Button>();
    const bool button = buttonPart != nullptr;
    for (const auto& component : object.Components()) {
      auto* widget = dynamic_cast<ui::Widget*>(component.get());
      if (widget == nullptr || widget->IsDestroyed() || !widget->IsEnabled()) continue;
      DrawItem item;
      item.width = static_cast<float>(widget->width);
      item.height = static_cast<float>(widget->height);
      item.color = widget->color;
      // Disabled comes before pressed, so a disabled button never shows the pressed tint. The
      // greying reaches the whole subtree through the panel state, while the pressed tint touches
      // only widgets on the pressed object itself.
      if (panel.disabled) {
        item.color = Greyed(item.color);
      } else if (button && &object == pressed) {
        item.color = Times(item.color, kPressedTint);
      }
      item.color.a *= panel.alpha;
      item.depth = widget->depth;
      if (auto* label = dynamic_cast<ui::Label*>(widget)) {
        if (label->Text().empty()) continue;
        item.kind = DrawItem::Kind::Text;
        TextLook& t = item.text;
        t.text = label->Text();
        t.encoded = label->supportEncoding;
        t.fontSize = label->fontSize;
        t.style = label->fontStyle;
        t.effect = label->effectStyle;
        t.effectColor = label->effectColor;
        t.effectDistance = label->effectDistance;
        t.spacingX = label->spacingX;
        t.spacingY = label->spacingY;
        t.maxLines = label->maxLines;
        t.overflow = label->overflow;
        t.align = ui::PivotFraction(label->pivot);
      } else if (auto* sprite = dynamic_cast<ui::Sprite*>(widget)) {
        std::string spriteName = sprite->spriteName;
        if (auto* frames = object.GetComponent<SpriteAnimation>(); frames != nullptr && frames->IsEnabled()) {
          // A current animation frame replaces the sprite's own name; the prefix serves only when
          // there is neither a frame nor a sprite name.
          if (std::string frame = frames->CurrentFrame(); !frame.empty()) {
            spriteName = std::move(frame);
          } else if (spriteName.empty() && !frames->NamePrefix().empty()) {
            spriteName = frames->NamePrefix();  // no frames to show: the animation's own name
          }
        }
        if (spriteName.empty()) {
          Unnamed(item, object, button);
        } else {
          // The atlas qualifies the name when there is one: atlas "ui" with sprite "ok" gives
          // "ui:ok".
          item.name = sprite->atlas.empty() ? spriteName : sprite->atlas + ":" + spriteName;
          switch (sprite->type) {
            case ui::Sprite::Type::Simple:
              // A simple sprite on a button object becomes a nine-sliced frame instead of an icon.
              item.kind = button ? DrawItem::Kind::Sliced : DrawItem::Kind::Art;
              item.art = button ? ArtKind::Frame : ArtKind::Icon;
              break;
            case ui::Sprite::Type::Sliced:
              item.kind = DrawItem::Kind::Sliced;
              item.art = ArtKind::Frame;
              break;
            case ui::Sprite::Type::Tiled:
              item.kind = DrawItem::Kind::Tiled;
              item.art = ArtKind::Icon;
              break;
            case ui::Sprite::Type::Filled:
              item.kind = DrawItem::Kind::Sliced;
              item.art = ArtKind::Bar;
              break;
          }
        }
        if (sprite->type == ui::Sprite::Type::Filled) {
          // clamp would let a NaN through, so a fill that is not finite counts as 0. An empty bar
          // is then skipped altogether.
          item.fill = std::isfinite(sprite->fillAmount) ? std::clamp(sprite->fillAmount, 0.0f, 1.0f) : 0.0f;
          if (item.fill <= 0) continue;
        }
      } else if (auto* texture = dynamic_cast<ui::Texture*>(widget)) {
        if (texture->mainTexture.empty()) {
          Unnamed(item, object, button);
        } else {
          item.kind = DrawItem::Kind::Art;
          item.art = ArtKind::Picture;
          item.name = texture->mainTexture;
        }
      } else {
        continue;  // a bare widget is a rectangle only: nothing to see
      }
      Place(item, toWorld, widget->LocalMin(), widget->LocalMax());
      // A weak reference: the item does not keep its object alive, so whoever reads it must expect
      // the object to be gone, as Path does.
      item.object = object.weak_from_this();
      Add(std::move(item), panel);
    }
  }

  // The name an animated model or effect is drawn by: its own name, and its parent's when the
  // object is only called "model" or the like; a holder only called "m" brings its own parent
  // ("hero0/m/model").
  static std::string ArtName(const GameObject& object) {
    std::string name = WithoutClone(object.Name());
    Transform* parent = object.GetTransform()->Parent();
    // Names of seven or more characters stand alone. "model" has five, so under "m" it becomes
    // "m/model", and with "hero0" above that "hero0/m/model".
    if (parent == nullptr || name.size() > 6) return name;
    std::string holder = WithoutClone(parent->GetGameObject()->Name());
    name = holder + "/" + name;
    if (Transform* above = parent->Parent(); above != nullptr && holder == "m") {
      name = WithoutClone(above->GetGameObject()->Name()) + "/" + name;
    }
    return name;
  }

  void Model(GameObject& object, const Matrix4& toWorld, const PanelState& panel) {
    std::string pose;
    float progress = 0;  // 0..1 through the current animation
    bool still = false;
    // An enabled skeleton comes first; a missing or disabled one leaves the choice to the
    // animator. An object with neither is no model and adds nothing.
    if (auto* skeleton = object.GetComponent<SkeletalAnimation>(); skeleton != nullptr && skeleton->IsEnabled()) {
      pose = skeleton->CurrentAnimation(0);
      const float duration = skeleton->Duration(pose);
      // Wraps a looping track: 5 seconds into a 2 second animation leaves 1, so progress is 0.5.
      // The duration test also guards the division. The animator branch sets no progress, so it
      // stays 0 there.
      if (duration > 0) progress = std::fmod(skeleton->TrackTime(0), duration) / duration;
    } else if (auto* animator = object.GetComponent<Animator>(); animator != nullptr) {
      // A stopped animator (a model shown as a picture, as in a party panel) stands still.
      if (animator->IsEnabled()) {
        pose = animator->CurrentState();
      } else {
        still = true;
      }
    } else {
      return;
    }
    pose = Lower(pose);
    DrawItem item;
    item.kind = DrawItem::Kind::Art;
    item.art = ArtKind::Figure;
    // A model is drawn by the template it was made from, whatever the code renamed it to.
    item.name = object.TemplateName().empty() ? ArtName(object) : object.TemplateName();
    item.width = kModelWidth;
    item.height = kModelHeight;
    item.color.a = panel.alpha;
    const auto t = static_cast<float>(time);
    Matrix4 posed = toWorld;
    // The first match wins, so a state naming both death and a hit is shown as death. The extra
    // transform is multiplied on the right, which puts it in the model's own units and axes, under
    // its scale and rotation.
    if (Has(pose, {"die", "dead", "death"})) {
      posed = toWorld * Matrix4::TRS({0, 0, 0}, {0, 0, -90}, Vector3::One());
      item.color.a *= 0.6f;
    } else if (Has(pose, {"attack", "atk", "skill", "cast"})) {
      // The sine is 0 at both ends of the animation and 1 in the middle: the figure lunges 28
      // units and leans 8 degrees at progress 0.5, then returns without a jump.
      posed = toWorld * Matrix4::TRS({28 * std::sin(kPi * progress), 0, 0}, {0, 0, -8 * std::sin(kPi * progress)},
                                     Vector3::One());
    } else if (Has(pose, {"hit", "hurt", "damage"})) {
      item.color = {1, 0.55f, 0.55f, item.color.a};
      posed = toWorld * Matrix4::TRS({-6 * std::sin(kPi * progress), 0, 0}, {}, Vector3::One());
    } else if (Has(pose, {"run", "walk", "move"})) {
      posed = toWorld * Matrix4::TRS({0, 6 * std::fabs(std::sin(t * 10)), 0}, {}, Vector3::One());
    } else if (!still) {
      // Everything else, an empty pose included, bobs gently by the clock; only a stopped animator
      // skips this.
      posed = toWorld * Matrix4::TRS({0, 3 * std::sin(t * 3), 0}, {}, Vector3::One());
    }
    // Multiplied in after the pose has chosen its colour, because the hit pose overwrites red,
    // green and blue.
    item.color = Times(item.color, MaterialTint(object));
    // The local origin is the middle of the bottom edge, so the figure stands on its object's
    // position and the death pose tips it over around its feet.
    Place(item, posed, {-kModelWidth / 2, 0}, {kModelWidth / 2, kModelHeight});
    item.object = object.weak_from_this();
    if (auto* renderer = object.GetComponent<Renderer>()) item.depth = renderer->sortingOrder;
    Add(std::move(item), panel);
  }

  void Effect(GameObject& object, const Matrix4& toWorld, const PanelState& panel) {
    Renderer* renderer = nullptr;
    for (Renderer* r : object.GetComponents<Renderer>()) {
      // Only particle and trail renderers make a burst; the first one found also gives the depth,
      // so an object adds at most one burst.
      if (dynamic_cast<ParticleRenderer*>(r) != nullptr || dynamic_cast<TrailRenderer*>(r) != nullptr) {
        renderer = r;
        break;
      }
    }
    if (renderer == nullptr) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Art;
    item.art = ArtKind::Burst;
    item.name = ArtName(object);
    item.width = item.height = kEffectSize;
    item.color.a = panel.alpha;
    item.color = Times(item.color, MaterialTint(object));
    item.depth = renderer->sortingOrder;
    // A quarter turn a second: at 5 seconds, 450 wraps to 90 degrees. The wrap is done in double
    // before the narrowing to float, so the angle stays precise as the clock grows.
    const float spin = static_cast<float>(std::fmod(time * 90.0, 360.0));
    // Swings the size between 0.70 and 1.00.
    const float pulse = 0.85f + 0.15f * std::sin(static_cast<float>(time) * 8);
    const Matrix4 posed = toWorld * Matrix4::TRS({}, {0, 0, spin}, {pulse, pulse, 1});
    Place(item, posed, {-kEffectSize / 2, -kEffectSize / 2}, {kEffectSize / 2, kEffectSize / 2});
    item.object = object.weak_from_this();
    Add(std::move(item), panel);
  }

  void Visit(GameObject& object, const Matrix4& parentToWorld, PanelState panel) {
    // Returning here leaves out the whole subtree, not just this object.
    if (object.IsDestroyed() || !object.ActiveSelf()) return;
    const Matrix4 toWorld = parentToWorld * ui::LocalMatrix(*object.GetTransform());
    if (auto* own = object.GetComponent<ui::Panel>()) {
      // A nested panel replaces the sorting order and depth, but its alpha multiplies the
      // inherited one: 0.5 inside 0.5 draws at 0.25.
      panel.sortingOrder = own->sortingOrder;
      panel.depth = own->depth;
      panel.alpha *= own->alpha;
      if (own->clipping) {
        DrawItem box;
        const Vector2 c = own->clipCenter + own->clipOffset;
        const Vector2 h = own->clipSize * 0.5f;
        Place(box, toWorld, c - h, c + h);
        // The clip is the upright bounding box of the panel's rectangle on screen, so a rotated
        // panel clips to that larger box. Intersecting it with the inherited clip means a nested
        // panel can only narrow the area.
        const PixelRect rect = box.Bounds();
        panel.clip = panel.clipped ? panel.clip.Intersect(rect) : rect;
        panel.clipped = true;
      }
    }
    // Children can be skipped too, since nothing below can raise a zero alpha or widen an empty
    // clip.
    if (!(panel.alpha > 0.0f) || (panel.clipped && panel.clip.Empty())) return;
    // The flag is only ever set on the way down, so an enabled button below a disabled one is
    // still greyed.
    if (const auto* button = object.GetComponent<ui::Button>(); button != nullptr && !button->isEnabled) {
      panel.disabled = true;
    }
    // A widget rules out the figure and the burst on the same object, even when that widget is
    // disabled and draws nothing.
    if (object.GetComponent<ui::Widget>() != nullptr) {
      Widgets(object, toWorld, panel);
    } else {
      Model(object, toWorld, panel);
      Effect(object, toWorld, panel);
    }
    // Children come after their parent, so at equal sorting keys they are drawn over it.
    for (const auto& child : object.GetTransform()->Children()) Visit(*child, toWorld, panel);
  }
};

}  // namespace

PixelRect PixelRect::Intersect(const PixelRect& o) const {
  const float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
  const float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
  // Rectangles that do not meet get size 0 rather than a negative one: spans 0 to 10 and 20 to 30
  // give x0 = 20 and x1 = 10, hence width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

std::string DrawItem::Path() const {
  // The lock keeps the object alive while its path is built. An object that has expired or is
  // marked destroyed gives an empty string.
  auto held = object.lock();
  auto* owner = dynamic_cast<const GameObject*>(held.get());
  return owner != nullptr && !owner->IsDestroyed() ? owner->Path() : std::string();
}

bool DrawItem::AxisAligned() const {
  // Checks that the top edge is level and the left edge upright, to a hundredth of a pixel. A
  // quarter turn fails although its edges are straight, as the corners have changed places; a
  // mirrored item passes.
  return std::fabs(corner[0].y - corner[1].y) < 0.01f && std::fabs(corner[0].x - corner[3].x) < 0.01f;
}

PixelRect DrawItem::Bounds() const {
  float x0 = corner[0].x, x1 = corner[0].x, y0 = corner[0].y, y1 = corner[0].y;
  for (const Vector2& c : corner) {
    x0 = std::min(x0, c.x);
    x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y);
    y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// The pointer state and the clock are read once, so all items of a list show the same moment. A
// null pressed object matches nothing.
std::vector<DrawItem> CollectDrawList(Engine& engine, int width, int height) {
  Collector collector;
  collector.time = engine.Clock().time;
  collector.pressed = ui::UiSystem::For(engine).Pressed();
  // Screen pixels (y down) from the UI root's plane: units / adjustment around the centre.
  ui::UiRoot* root = ui::UiSystem::For(engine).Root();
  const float adjust =
      root != nullptr ? ui::UiRoot::Adjustment(root->manualWidth, root->manualHeight, width, height)
                      : ui::UiRoot::Adjustment(720, 1280, width, height);
  Matrix4 toScreen;
  // With an adjustment of 2 in a 400 by 800 window, the point (100, 100) lands at x = 100 / 2 +
  // 200 = 250 and y = -100 / 2 + 400 = 350.
  toScreen.m[0][0] = 1.0f / adjust;
  toScreen.m[1][1] = -1.0f / adjust;
  toScreen.m[0][3] = static_cast<float>(width) * 0.5f;
  toScreen.m[1][3] = static_cast<float>(height) * 0.5f;
  // The root's inverse matrix first brings world positions into the root's own units, which the
  // scaling above expects. Without a root, world units are used directly.
  collector.worldToScreen =
      root != nullptr ? toScreen * root->GetTransform()->WorldToLocal() : toScreen;
  const auto roots = engine.Roots();  // a copy: nothing may change the list under the walk
  for (const auto& object : roots) collector.Visit(*object, Matrix4::Identity(), PanelState{});
  // Back to front: sorting order, then panel depth, then the item's own depth. The walk number is
  // unique, so no two items compare equal and overlapping items at the same depth do not swap from
  // frame to frame while the tree stays the same.
  std::stable_sort(collector.items.begin(), collector.items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.panelDepth != b.panelDepth) return a.panelDepth < b.panelDepth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return a.order < b.order;
  });
  return collector.items;
}

}  // namespace engine::window
