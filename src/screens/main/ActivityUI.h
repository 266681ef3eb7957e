#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "screens/main/ActivityRules.h"
#include "ui/UIScreen.h"

// The activity hub (EUILogicType 50), the main screen's fifth tab page: four mode entries
// (1 arena, 2 boss challenge, 3 slime hunt, 4 trial tower) with a selection frame, a play button
// that checks the entry's unlock rule (a red toast refuses) and opens the mode, two info tips, the
// best arena record and a changing picture of the challenge bosses. The arena starts from here;
// the other modes open their own screens.
class ActivityUI : public UIScreen<ActivityUI, EUILogicType::ActivityUI> {
 public:
  static constexpr std::string_view kItem1 = "info/item1";
  static constexpr std::string_view kItem2 = "info/item2";
  static constexpr std::string_view kItem3 = "info/item3";
  static constexpr std::string_view kItem4 = "info/item4";
  static constexpr std::string_view kSelect = "info/select";
  static constexpr std::string_view kPlay = "info/play/Button";
  static constexpr std::string_view kRecord = "info/item1/num";
  static constexpr std::string_view kPicture = "info/item2/s1";
  static constexpr std::string_view kNextPicture = "info/item2/s2";
  static constexpr std::string_view kArenaTip = "info/item1/tip";
  static constexpr std::string_view kBossTip = "info/item2/tip";
  static constexpr std::array kWidgets = {kItem1, kItem2,       kItem3,    kItem4,   kSelect, kPlay,
                                          kRecord, kPicture, kNextPicture, kArenaTip, kBossTip};

  static constexpr float kPictureSeconds = 3;
  static constexpr int kArenaMap = 100;

  // ---- the screen ----
  // Builds the page when it does not exist, else shows it.
  void Show() override;
  void Hide() override;
  void Awake(UIBehaviourBase* ui) override;
  // Selects an entry (1 to 4): the frame moves under it.
  void Select(int index);
  // The play button: the selected entry's checks, then its mode.
  void PlayClick(engine::GameObject* button);
  // The arena launch: with more than 3 party heroes saves, fades and 0.4 s later starts map 100.
  void GotoJingjichang();
  // The per-frame step of the boss picture.
  void Step(float deltaTime);

  int selectIndex = 1;
  int kongjianindex = 1;
  float showtime = 0;
  engine::Ref<engine::Transform> selectTrans;

 private:
  void ShowPicture(std::string_view path, int index);
};
