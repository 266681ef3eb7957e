#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

class BUnitbase;

// Where a skill's effect copy goes.
enum class SkillEffectAnchor {
  Head,       // under the unit's head point
  Container,  // in the unit's container object
  AtUnit,     // under the battle root at the world position of the unit's container
  Field,      // under the battle root at a local position
};

// One placed effect copy: its asset, where, its local scale and position and its life (seconds;
// 0 or less: until the skill removes it).
struct SkillEffectPlacement {
  std::string asset;
  SkillEffectAnchor anchor = SkillEffectAnchor::Field;
  BUnitbase* unit = nullptr;  // none for Field
  engine::Vector3 scale = engine::Vector3::One();
  engine::Vector3 position;
  float life = 1.0f;
};

// What skills show. Every decision (targets, hits, rolls, times) is the skill's, made before a
// view hears of it, so a battle gives the same result with any view. The scene view, the
// default, does the work on the battle's scene objects and skips whatever a unit lacks; tests
// put a recording view. Asset requests count as arrived one pump after the request.
class SkillView {
 public:
  virtual ~SkillView() = default;

  // An asset the timeline will need (a request without a callback).
  virtual void Request(const std::string& asset) = 0;
  // Whether a requested asset has arrived.
  virtual bool Arrived(const std::string& asset) const = 0;
  // The cast effect: requested now; on arrival a copy under the caster's container follows its
  // shoot point. Its life in seconds, or 0 to keep it until RemoveCastEffect with the token.
  virtual int CastEffect(BUnitbase& caster, const std::string& asset, float life) = 0;
  virtual void RemoveCastEffect(int token) = 0;
  // A copy of an asset requested earlier; nothing when it has not arrived (or the unit lacks
  // the anchor).
  virtual void Place(const SkillEffectPlacement& placement) = 0;
  // Requests the asset now and places the copies when it arrives (the delayed field effects).
  virtual void PlaceWhenLoaded(const std::vector<SkillEffectPlacement>& placements) = 0;
  // Requests the asset now and runs `arrived` once it has arrived; never when it does not.
  virtual void WhenLoaded(const std::string& asset, std::function<void()> arrived) = 0;
  // BattleFuncion::ShowEffect on the unit's head point.
  virtual void ShowCachedEffect(BUnitbase& unit, const std::string& asset, engine::Vector3 position,
                                float time) = 0;
  // The sorting order of the caster's "m/model" panel.
  virtual void SetSortingOrder(BUnitbase& unit, int order) = 0;
  // The basic attack's lunge of the container from `from` to `to` over `seconds`.
  virtual void Lunge(BUnitbase& unit, engine::Vector3 from, engine::Vector3 to, float seconds) = 0;
  // Skeletal models: the first animation on track 0 without looping, the rest queued after it
  // with no delay, the last looping when `lastLoops`; the playback speed when speed > 0.
  virtual void PlaySkeletal(BUnitbase& unit, const std::vector<std::string>& names, bool lastLoops,
                            float speed) = 0;
  virtual void SetSkeletalSpeed(BUnitbase& unit, float speed) = 0;
  // A step of a skill's timeline, for traces: "entry 0", "end" ...
  virtual void Step(BUnitbase& caster, int skillId, const std::string& what) = 0;

  // The view of the running battle (the scene view unless one is set).
  static SkillView& Current();
  // Sets the view (nullptr: back to the scene view); the caller keeps it alive while set.
  static void SetCurrent(SkillView* view);
};

// The scene view: copies of effect assets under the units' objects and the battle root, through
// the resource manager; a unit without a container (a run without screens) shows nothing.
class SceneSkillView : public SkillView {
 public:
  void Request(const std::string& asset) override;
  bool Arrived(const std::string& asset) const override;
  int CastEffect(BUnitbase& caster, const std::string& asset, float life) override;
  void RemoveCastEffect(int token) override;
  void Place(const SkillEffectPlacement& placement) override;
  void PlaceWhenLoaded(const std::vector<SkillEffectPlacement>& placements) override;
  void WhenLoaded(const std::string& asset, std::function<void()> arrived) override;
  void ShowCachedEffect(BUnitbase& unit, const std::string& asset, engine::Vector3 position,
                        float time) override;
  void SetSortingOrder(BUnitbase& unit, int order) override;
  void Lunge(BUnitbase& unit, engine::Vector3 from, engine::Vector3 to, float seconds) override;
  void PlaySkeletal(BUnitbase& unit, const std::vector<std::string>& names, bool lastLoops,
                    float speed) override;
  void SetSkeletalSpeed(BUnitbase& unit, float speed) override;
  void Step(BUnitbase&, int, const std::string&) override {}
};

// Keeps one line per call with the time of the caster's skill where it has one, for tests:
// "request x_effectpkg", "place head x_effectpkg u3 s0.6 p(0,-20,0) l1", "field ...", "cast ...",
// "shake ..." (from the test's field), "entry 0", "end", "skel skill_1,idle speed 1.6" ...
// Requested assets count as arrived at once unless listed in `missing`.
class RecordingSkillView : public SkillView {
 public:
  void Request(const std::string& asset) override;
  bool Arrived(const std::string& asset) const override;
  int CastEffect(BUnitbase& caster, const std::string& asset, float life) override;
  void RemoveCastEffect(int token) override;
  void Place(const SkillEffectPlacement& placement) override;
  void PlaceWhenLoaded(const std::vector<SkillEffectPlacement>& placements) override;
  void WhenLoaded(const std::string& asset, std::function<void()> arrived) override;
  void ShowCachedEffect(BUnitbase& unit, const std::string& asset, engine::Vector3 position,
                        float time) override;
  void SetSortingOrder(BUnitbase& unit, int order) override;
  void Lunge(BUnitbase& unit, engine::Vector3 from, engine::Vector3 to, float seconds) override;
  void PlaySkeletal(BUnitbase& unit, const std::vector<std::string>& names, bool lastLoops,
                    float speed) override;
  void SetSkeletalSpeed(BUnitbase& unit, float speed) override;
  void Step(BUnitbase& caster, int skillId, const std::string& what) override;

  // Adds a line of the caller's own (a test's shake observer).
  void Add(const std::string& line) { lines_.push_back(line); }
  const std::vector<std::string>& Lines() const { return lines_; }
  std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
  void Clear() { lines_.clear(); }
  std::vector<std::string> missing;  // assets that never arrive

  // The name tests use for a unit in lines ("u" + its ID when not set).
  static std::string UnitName(const BUnitbase* unit);

 private:
  std::vector<std::string> lines_;
  int nextToken_ = 0;
};

// Shortcuts for the skills: one copy of asset on every unit of the list at the anchor, and one
// copy under the battle root at a local position, on the current view.
void PlaceOnUnits(const std::vector<std::shared_ptr<BUnitbase>>& units, SkillEffectAnchor anchor,
                  const std::string& asset, engine::Vector3 scale, engine::Vector3 position, float life);
SkillEffectPlacement FieldPlacement(const std::string& asset, engine::Vector3 scale, engine::Vector3 position,
                                    float life);

// Every effect asset the skills name (declared to the asset lint, which checks that each exists).
const std::vector<std::string>& SkillEffectAssets();

// A number as the recording lines write it: the shortest form that reads back ("0.6", "-20").
std::string SkillViewNumber(float value);
