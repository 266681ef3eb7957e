#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/save/HeroData.h"
#include "ui/UIScreen.h"

// The rank-up screen (EUILogicType 30): raises an owned hero's rank by one for refining stones
// and gold (HeroRules::RankUp), showing the skill the next rank teaches and the attributes before
// and after. At the top rank nothing more is taught: the skill shows empty and the button refuses.
class HeroUpUI : public UIScreen<HeroUpUI, EUILogicType::HeroUpUI> {
 public:
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kEntry = "B/info/Sprite4";
  static constexpr std::string_view kButton = "B/info/Sprite4/Button";
  static constexpr std::string_view kModelHolder = "info/hero/model/model";
  static constexpr std::string_view kSkillIcon = "info/skill/Sprite";
  static constexpr std::string_view kSkillName = "info/skill/name";
  static constexpr std::string_view kSkillDesc = "info/skill/des";
  static constexpr std::string_view kStones = "info/use/Label";
  static constexpr std::string_view kGold = "info/use/m/Label";
  static constexpr std::string_view kAtt = "info/att";  // + "/" + 1 to 3, then "/num" for the next rank
  static constexpr std::string_view kAtt1 = "info/att/1";
  static constexpr std::string_view kAtt1Next = "info/att/1/num";
  static constexpr std::string_view kAtt2 = "info/att/2";
  static constexpr std::string_view kAtt2Next = "info/att/2/num";
  static constexpr std::string_view kAtt3 = "info/att/3";
  static constexpr std::string_view kAtt3Next = "info/att/3/num";
  static constexpr std::string_view kProfessionNow = "info/profession/1";
  static constexpr std::string_view kProfessionNext = "info/profession/2";
  static constexpr std::array kWidgets = {kClose,     kEntry, kButton, kModelHolder, kSkillIcon, kSkillName,
                                          kSkillDesc, kStones, kGold,  kAtt1,        kAtt1Next,  kAtt2,
                                          kAtt2Next,  kAtt3,   kAtt3Next, kProfessionNow, kProfessionNext};


  int heroid = 0;
  std::shared_ptr<HeroData> hdata;

  using UILogicBase::Open;
  void Open(int id);
  void Awake(UIBehaviourBase* ui) override;
  // The rank-up: refused with a toast at the top rank, without stones (checked first) or gold.
  void Jinjie(engine::GameObject* go);
};
