#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "ui/UIScreen.h"

// The user agreement asked for at the first start (EUILogicType 60): agree closes it, attaches
// the services and 0.1 s later starts the age-check kit; refuse closes it and quits; the link
// opens the online agreement, whose address is the setting "agreement.url".
class XieyiUI : public UIScreen<XieyiUI, EUILogicType::XieyiUI> {
 public:
  static constexpr std::string_view kAgree = "info/btn1";
  static constexpr std::string_view kRefuse = "info/btn2";
  static constexpr std::string_view kLink = "info/url";
  static constexpr std::array kWidgets = {kAgree, kRefuse, kLink};
  static inline const std::string kAddressSetting = "agreement.url";
  static constexpr float kKitDelay = 0.1f;

  void Awake(UIBehaviourBase* ui) override;
  void Agree(engine::GameObject* button);
  void Refuse(engine::GameObject* button);
  void OpenAgreement(engine::GameObject* button);
};
