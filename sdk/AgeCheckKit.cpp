/*
 * Answers age checks from a scripted list of codes instead of a real service. Start queues a
 * countdown, OnServiceFrame runs the countdowns down, and a finished one takes the next code and
 * posts the handler call to the main-thread queue. Init has to come before Start, since a start
 * without a handler is not queued.
 */
#include "sdk/AgeCheckKit.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Log.h"
#include "sdk/CurrentInstance.h"
#include "sdk/SimulatorOptions.h"

namespace sdk {

AgeCheckKitSimulator::Settings AgeCheckKitSimulator::Settings::FromOptions() {
  Settings settings;
  settings.frames = static_cast<int>(SimulatorOptions::GetInt("kit.frames", settings.frames));
  if (settings.frames < 0) settings.frames = 0;
  const std::string text = SimulatorOptions::Get("kit.codes");
  std::vector<int> codes;
  size_t start = 0;
  // Using <= lets an empty last part be visited and skipped: "7,,x,9," yields 7 and 9, and only
  // "x" is logged. Spaces are not trimmed, so " 9" is refused too.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    const std::string part = text.substr(start, comma - start);
    int code = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), code);
    if (error == std::errc() && end == part.data() + part.size() && !part.empty()) {
      codes.push_back(code);
    } else if (!part.empty()) {
      engine::Log::Error("Simulator option kit.codes: '" + part + "' is no code; left out");
    }
    start = comma + 1;
  }
  // The default list stays when no part parsed; OnServiceFrame indexes the list and needs at least
  // one code.
  if (!codes.empty()) settings.codes = codes;
  return settings;
}

std::shared_ptr<AgeCheckKitSimulator> AgeCheckKitSimulator::Make(Settings settings) {
  std::shared_ptr<AgeCheckKitSimulator> simulator(new AgeCheckKitSimulator(std::move(settings)));
  AddFrameClient(simulator);
  return simulator;
}

void AgeCheckKitSimulator::Init(const Config& config, ResultHandler handler) {
  (void)config;
  handler_ = std::move(handler);
}

void AgeCheckKitSimulator::Start(const std::string& userId) {
  (void)userId;
  ++starts_;
  if (handler_) waiting_.push_back(settings_.frames);
}

void AgeCheckKitSimulator::OnServiceFrame() {
  for (size_t i = 0; i < waiting_.size();) {
    if (waiting_[i] > 0) --waiting_[i];
    if (waiting_[i] > 0) {
      ++i;
      continue;
    }
    // The index stays put after an erase, because the next countdown has moved into this slot.
    waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    // With codes 7 and 9, the third report has next_ = 2, clamped to index 1, so 9 repeats.
    const int code = settings_.codes[std::min(next_, settings_.codes.size() - 1)];
    ++next_;
    PostToMainThread([handler = handler_, code] {
      if (handler) handler(code, "simulated result");
    });
  }
}

namespace {
CurrentInstance<AgeCheckKit>& TheCurrent() {
  static CurrentInstance<AgeCheckKit> current;
  return current;
}
}  // namespace

AgeCheckKit& GetAgeCheckKit() {
  return TheCurrent().Get([]() -> std::shared_ptr<AgeCheckKit> {
    return AgeCheckKitSimulator::Make(AgeCheckKitSimulator::Settings::FromOptions());
  });
}

void SetAgeCheckKit(std::shared_ptr<AgeCheckKit> value) { TheCurrent().Set(std::move(value)); }

}  // namespace sdk
