/*
 * Turns rewards and caught errors into charge events for the analytics SDK. Both kinds pass
 * through Charge, which sends only after Start has set Instance and found the settings.
 */
#include "services/AnalyticsBridge.h"

#include <cstdio>

#include "core/ServiceSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "sdk/Analytics.h"
#include "services/ServiceSdk.h"

void AnalyticsBridge::Start() {
  sdk::Analytics& analytics = sdk::GetAnalytics();
  // Comes before the settings check, so the SDK's own logging is switched off even when analytics
  // stays off.
  analytics.SetLogEnabled(false);
  Instance = this;
  on_ = ServiceSdk::HaveSettings("AnalyticsBridge", {"analytics.appId", "analytics.channel"}, "analytics");
  if (!on_) return;
  analytics.Start(ServiceSettings::Get("analytics.appId"), ServiceSettings::Get("analytics.channel"),
                  engine::Application::Version());
  analytics.SetUser(engine::Application::DeviceUniqueIdentifier());
}

std::string AnalyticsBridge::TimeText(float seconds) {
  char text[32];
  // %g drops trailing zeros, and from 10000000 on it changes to exponent form: 12.5 gives "12.5",
  // 12345678 gives "1.234568e+07".
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
  return text;
}

std::string AnalyticsBridge::OrderId() {
  return TimeText(static_cast<float>(engine::Time::GameTime())) + engine::Application::DeviceUniqueIdentifier();
}

void AnalyticsBridge::Charge(const std::string& info, int amount) {
  AnalyticsBridge* bridge = Instance.Get();
  if (bridge == nullptr || !bridge->on_) return;
  sdk::GetAnalytics().ChargeSuccess({OrderId(), info, amount, "CNY", info});
}

void AnalyticsBridge::AddAD(const std::string& info) { Charge(info, 100); }

void AnalyticsBridge::ErrorAD(const std::string& info) { Charge(info, 1); }

void AnalyticsBridge::SetLevel(int le) {
  if (on_) sdk::GetAnalytics().SetLevel(le);
}
