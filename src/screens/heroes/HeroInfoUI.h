#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "data/config/GameConfig_types.h"
#include "data/save/HeroData.h"
#include "data/save/HeroRules.h"
#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The hero detail screen (EUILogicType 18): one hero, owned or not, with its name, profession
// and rank, its attributes (HeroRules::GetAtt), its five skills with a pop-up, the party skill it
// gives as leader and, when owned, its five card slots and the entries to rank-up and training.
// A party member can be made leader or taken out of the party; hero 8, while not owned, is
// offered for three rewarded videos (a purchase in the paid build).
//
// Open(id) with the screen still there (shown, or fading out after a close) builds it for the new
// hero: a shown screen runs its set-up again at once, a fading one is first let go and then made
// anew, so what it shows and what its buttons act on are always the same hero.
class HeroInfoUI : public UIScreen<HeroInfoUI, EUILogicType::HeroInfoUI> {
 public:
  static constexpr std::string_view kPanel = "B/info";
  static constexpr std::string_view kClose = "B/info/Sprite2/Button";
  static constexpr std::string_view kUnlock = "B/info/Sprite4";
  static constexpr std::string_view kUnlockButton = "B/info/Sprite4/Button";
  static constexpr std::string_view kUnlockLabel = "B/info/Sprite4/Button/Label";
  static constexpr std::string_view kRankUp = "B/info/Sprite6";
  static constexpr std::string_view kRankUpButton = "B/info/Sprite6/Button";
  static constexpr std::string_view kTrain = "B/info/Sprite7";
  static constexpr std::string_view kTrainButton = "B/info/Sprite7/Button";
  static constexpr std::string_view kTitle = "info/title";
  static constexpr std::string_view kProfession = "info/hero/profession/info";
  static constexpr std::string_view kAtt1 = "info/hero/att/1";
  static constexpr std::string_view kAtt2 = "info/hero/att/2";
  static constexpr std::string_view kAtt3 = "info/hero/att/3";
  static constexpr std::string_view kAttLine = "info/attLabel";
  static constexpr std::string_view kCards = "info/hero/card";  // + "/" + slot 0 to 4
  static constexpr std::string_view kCard0 = "info/hero/card/0";
  static constexpr std::string_view kCard1 = "info/hero/card/1";
  static constexpr std::string_view kCard2 = "info/hero/card/2";
  static constexpr std::string_view kCard3 = "info/hero/card/3";
  static constexpr std::string_view kCard4 = "info/hero/card/4";
  static constexpr std::string_view kCardItem = "info/hero/card/carditem";
  static constexpr std::string_view kCardItemSprite = "info/hero/card/carditem/Sprite";
  static constexpr std::string_view kCardItemBg = "info/hero/card/carditem/bg";
  static constexpr std::string_view kCardItemGrid = "info/hero/card/carditem/Grid";
  static constexpr std::string_view kCardItemStar1 = "info/hero/card/carditem/Grid/1";
  static constexpr std::string_view kCardItemStar2 = "info/hero/card/carditem/Grid/2";
  static constexpr std::string_view kCardItemStar3 = "info/hero/card/carditem/Grid/3";
  static constexpr std::string_view kCardItemUp = "info/hero/card/carditem/up";
  static constexpr std::string_view kModelHolder = "info/hero/model/heromodel";
  static constexpr std::string_view kTeamSkill = "info/skill/teamskill/desc";
  static constexpr std::string_view kSkills = "info/skill/skill";  // + "/" + position 0 to 4
  static constexpr std::string_view kSkill0 = "info/skill/skill/0";
  static constexpr std::string_view kSkill0Sprite = "info/skill/skill/0/Sprite";
  static constexpr std::string_view kSkill0Label = "info/skill/skill/0/Label";
  static constexpr std::string_view kSkill1 = "info/skill/skill/1";
  static constexpr std::string_view kSkill1Sprite = "info/skill/skill/1/Sprite";
  static constexpr std::string_view kSkill1Label = "info/skill/skill/1/Label";
  static constexpr std::string_view kSkill2 = "info/skill/skill/2";
  static constexpr std::string_view kSkill2Sprite = "info/skill/skill/2/Sprite";
  static constexpr std::string_view kSkill2Label = "info/skill/skill/2/Label";
  static constexpr std::string_view kSkill3 = "info/skill/skill/3";
  static constexpr std::string_view kSkill3Sprite = "info/skill/skill/3/Sprite";
  static constexpr std::string_view kSkill3Label = "info/skill/skill/3/Label";
  static constexpr std::string_view kSkill4 = "info/skill/skill/4";
  static constexpr std::string_view kSkill4Sprite = "info/skill/skill/4/Sprite";
  static constexpr std::string_view kSkill4Label = "info/skill/skill/4/Label";
  static constexpr std::string_view kSkillInfo = "skillinfo";
  static constexpr std::string_view kSkillInfoBg = "skillinfo/bg";
  static constexpr std::string_view kSkillInfoPanel = "skillinfo/info";
  static constexpr std::string_view kSkillInfoFade = "skillinfo/info/bg/Sprite";
  static constexpr std::string_view kSkillInfoIcon = "skillinfo/info/item/Sprite";
  static constexpr std::string_view kSkillInfoName = "skillinfo/info/item/name";
  static constexpr std::string_view kSkillInfoType = "skillinfo/info/item/type";
  static constexpr std::string_view kSkillInfoDesc = "skillinfo/info/desc";
  static constexpr std::string_view kSkillInfoTip = "skillinfo/info/tip";
  static constexpr std::string_view kButtons = "info/btnGrid";
  static constexpr std::string_view kLeader = "info/btnGrid/leader";
  static constexpr std::string_view kRemove = "info/btnGrid/remove";
  // The diamond unlock that no flow starts.
  static constexpr std::string_view kLock = "info/hero/lock";
  static constexpr std::string_view kPicture = "info/hero/model/Texture";
  static constexpr std::string_view kLightTop = "info/hero/model/lighttop";
  static constexpr std::array kWidgets = {
      kPanel,         kClose,         kUnlock,        kUnlockButton,   kUnlockLabel,    kRankUp,
      kRankUpButton,  kTrain,         kTrainButton,   kTitle,          kProfession,     kAtt1,
      kAtt2,          kAtt3,          kAttLine,       kCard0,          kCard1,          kCard2,
      kCard3,         kCard4,         kCardItem,      kCardItemSprite, kCardItemBg,     kCardItemGrid,
      kCardItemStar1, kCardItemStar2, kCardItemStar3, kCardItemUp,     kModelHolder,    kTeamSkill,
      kSkill0,        kSkill0Sprite,  kSkill0Label,   kSkill1,         kSkill1Sprite,   kSkill1Label,
      kSkill2,        kSkill2Sprite,  kSkill2Label,   kSkill3,         kSkill3Sprite,   kSkill3Label,
      kSkill4,        kSkill4Sprite,  kSkill4Label,   kSkillInfo,      kSkillInfoBg,    kSkillInfoPanel,
      kSkillInfoFade, kSkillInfoIcon, kSkillInfoName, kSkillInfoType,  kSkillInfoDesc,  kSkillInfoTip,
      kButtons,       kLeader,        kRemove,        kLock,           kPicture,        kLightTop};

  static constexpr int kUnlockDiamonds = 288;

  int heroID = 0;
  bool bhave = false;
  std::shared_ptr<HeroConfig> heroconfig;
  std::shared_ptr<HeroData> hdata;
  engine::Ref<engine::GameObject> heroobj;

  // Shows the hero `id`; an id without a hero record is refused (logged).
  using UILogicBase::Open;
  void Open(int id);
  void OpenFor(int id) override { Open(id); }
  void Awake(UIBehaviourBase* ui) override;
  void Destroy() override;

  // The attribute array of the shown hero; lowers over-maximum training counts in its record.
  HeroRules::AttArray GetAtt();
  // Shows the attributes (also after training).
  void updateAtt();
  // Rebuilds the five card views, the model's weapons and the attributes.
  void UpdateEquipCard();
  // The follow-up after a rank-up.
  void HeroUpShow();
  void initSkill();
  void InitBtn();
  void skillClick(engine::GameObject* go);
  void ShowSkillInfo(int skillid, int index);
  void CloseSkillInfo(engine::GameObject* go);
  void EquipPosClick(engine::GameObject* go);
  // The unlock entry: rank-up for an owned hero; for hero 8 not owned the purchase (paid build)
  // or the videos; nothing for another hero.
  void UnlockClick(engine::GameObject* go);
  void ShowHero8Movie();
  // One video watched: counts (also after the screen closed) and grants the hero at three.
  void ShowHero8Back();
  // The diamond unlock (no widget is bound to it).
  void UnlockHero(engine::GameObject* o);
  void MakeLeader(engine::GameObject* go);
  void RemoveFromParty(engine::GameObject* go);
  void Close(engine::GameObject* obj);

 private:
  // The screen's life ended (closed, fading out) while its object is still there.
  bool Closing() const;
  // Builds the screen for heroID on the screen object of `ui`.
  void SetUp(UIBehaviourBase* ui);
  void openEffect();
  void InitNotHaveHero(engine::GameObject* model);
  void SetProfessionLine();
  void SetUnlockLabel();
};
