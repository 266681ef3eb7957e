#pragma once

// The services behind the main screen's agreement gate: attaches AnalyticsBridge and then
// AdMediationManager to "AppMain", each only when "AppMain" does not carry one yet, so that every
// later build of the main screen leaves the one pair in place and the SDKs are set up once.
// Called by the main screen's set-up (and the agreement's "agree"). Logged and skipped without an
// "AppMain".
namespace ServiceComponents {
void Attach();
}
