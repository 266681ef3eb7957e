#pragma once

#include <array>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "battle/screens/PerkOfferRules.h"
#include "ui/UIScreen.h"
#include "ui/WidgetPath.h"

class Timer;
struct BattleSkillConfig;

// The perk offer (EUILogicType 41), opened by the battle between stages and every fifth round of
// the boss challenge: three perks drawn from the offer pool (SelectSkillPool, DrawSkillOffers),
// one tap takes one (a new perk or one more level) and hands the run back to the controller
// (Battlelogic::SelectSkillBack); a rewarded video re-rolls the three once per opening, at most
// ShowAdMaxTimes per run. A slot the draw could not fill is hidden and refuses taps; when no slot
// holds an offer at all the run goes on without a perk. Its rules are PerkOfferRules.
class SelectSkillUI : public UIScreen<SelectSkillUI, EUILogicType::SelectSkillUI> {
 public:
  // Widget paths below the screen root; a slot's widgets are the slot's path and one of the
  // paths below it.
  static constexpr std::string_view kInfo = "info";
  static constexpr std::string_view kSlot0 = "info/Grid/0";
  static constexpr std::string_view kSlot1 = "info/Grid/1";
  static constexpr std::string_view kSlot2 = "info/Grid/2";
  static constexpr std::array kSlotPaths = {kSlot0, kSlot1, kSlot2};
  static constexpr std::string_view kReRollRow = "info/ad";
  static constexpr std::string_view kReRollButton = "info/ad/bg";
  static constexpr std::string_view kReRollLabel = "info/ad/Label";
  static constexpr std::string_view kButton = "Button";
  static constexpr std::string_view kButtonLabel = "Button/Label";
  static constexpr std::string_view kName = "name";
  static constexpr std::string_view kDesc = "desc";
  static constexpr std::string_view kTexture = "Texture";
  static constexpr std::string_view kNum = "num";
  static constexpr std::array kWidgets = {kInfo,
                                          kReRollRow,
                                          kReRollButton,
                                          kReRollLabel,
                                          kSlot0,
                                          WidgetPath::Below<kSlot0, kButton>,
                                          WidgetPath::Below<kSlot0, kButtonLabel>,
                                          WidgetPath::Below<kSlot0, kName>,
                                          WidgetPath::Below<kSlot0, kDesc>,
                                          WidgetPath::Below<kSlot0, kTexture>,
                                          WidgetPath::Below<kSlot0, kNum>,
                                          kSlot1,
                                          WidgetPath::Below<kSlot1, kButton>,
                                          WidgetPath::Below<kSlot1, kButtonLabel>,
                                          WidgetPath::Below<kSlot1, kName>,
                                          WidgetPath::Below<kSlot1, kDesc>,
                                          WidgetPath::Below<kSlot1, kTexture>,
                                          WidgetPath::Below<kSlot1, kNum>,
                                          kSlot2,
                                          WidgetPath::Below<kSlot2, kButton>,
                                          WidgetPath::Below<kSlot2, kButtonLabel>,
                                          WidgetPath::Below<kSlot2, kName>,
                                          WidgetPath::Below<kSlot2, kDesc>,
                                          WidgetPath::Below<kSlot2, kTexture>,
                                          WidgetPath::Below<kSlot2, kNum>};

  static constexpr int kButtonText = 10072;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr int kPictures = 99;
  static inline const std::string kClickSound = "ui_dianji_soundpkg";

  // ---- the screen ----

  // The record ids of the three offers shown, 0 for none.
  std::array<int, PerkOfferRules::kSlotCount> sid{};
  // The pool of the last draw.
  std::vector<std::shared_ptr<BattleSkillConfig>> configList;

  void Awake(UIBehaviourBase* ui) override;
  // Draws the offers and fills the slots and the re-roll row.
  void ResetSkill();
  // A tap on a slot's button: takes its offer, hands back to the controller, closes. Refused
  // for a slot without an offer and after a pick (the screen is closing).
  void ClickItem(engine::GameObject* go);
  // The re-roll's reward: one used, three new offers, the row hidden. Nothing once the screen
  // closed or a perk was taken.
  void movieBack();
  // Shrinks "info" and closes 0.2 s later; at once when that fails.
  void close(engine::GameObject* go);

  // Whether a perk was taken on this opening.
  bool Taken() const { return taken_; }

 private:
  void FillSlot(int slot, const BattleSkillConfig& record);
  void OnCloseTimer(Timer* timer);
  // Goes on without a perk when no slot holds an offer.
  void SkipWithoutOffers();
  bool taken_ = false;
  // The cards' pictures are decoration: they come from a source of their own, so an offer shown
  // on screen draws from the battle's random source exactly what the offer without a screen draws.
  std::minstd_rand pictures_{20250101u};
};
