#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

// The analytics SDK's bridge, a component on "AppMain". Attached once per process behind the
// main screen's agreement gate (ServiceComponents::Attach); never removed. Until its first frame
// (or when its settings "analytics.appId" and "analytics.channel" are missing) the reports send
// nothing. Main thread only.
class AnalyticsBridge : public engine::Behaviour {
 public:
  // Set at its first frame; empty until then.
  static inline engine::Ref<AnalyticsBridge> Instance;

  // One charge-success event for a rewarded-video reward (amount 100) or an error caught on the
  // perk offer screen (amount 1): order id = game time + device id, product and payment = info,
  // currency "CNY". Nothing while there is no Instance.
  static void AddAD(const std::string& info);
  static void ErrorAD(const std::string& info);
  // Passes a player level to the service; nothing calls it.
  void SetLevel(int le);

  // The order id of an event sent now: the game time in seconds as the shortest decimal text of
  // at most 7 significant digits ("12.5"), followed by the device id.
  static std::string OrderId();
  // A game time as the order id writes it: "12.5", "0", "0.3333333".
  static std::string TimeText(float seconds);

 protected:
  void Start() override;

 private:
  static void Charge(const std::string& info, int amount);
  bool on_ = false;
};
