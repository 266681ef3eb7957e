/*
 * Simulates a store whose answers arrive some frames after each request. Requests schedule a
 * closure through Later; OnServiceFrame counts the delays down and posts the due closures to the
 * main-thread queue, where they call the stored listener. Purchases, restores and prices work only
 * once an Ok answer to Initialize has been delivered. The schedule has no lock of its own, so
 * requests must come from the thread that runs the frames.
 */
#include "sdk/Store.h"

#include "engine/core/Log.h"
#include "sdk/CurrentInstance.h"
#include "sdk/SimulatorOptions.h"

namespace sdk {

const char* InitFailureName(Store::InitFailure failure) {
  switch (failure) {
    case Store::InitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
    case Store::InitFailure::NoProductsAvailable: return "NoProductsAvailable";
    case Store::InitFailure::AppNotKnown: return "AppNotKnown";
  }
  return "Unknown";
}

namespace {

// Blanks around a part are trimmed and empty parts dropped: "a, b,," gives "a" and "b". With no
// separator left, start moves to size + 1, which ends the loop.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    std::string part = text.substr(start, end - start);
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    while (!part.empty() && part.back() == ' ') part.pop_back();
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

StoreSimulator::Answer AnswerOf(const std::string& text) {
  if (text == "fail") return StoreSimulator::Answer::Fail;
  if (text == "cancel") return StoreSimulator::Answer::Cancel;
  if (text == "never") return StoreSimulator::Answer::Never;
  if (text != "ok" && !text.empty()) engine::Log::Error("Simulated store: answer '" + text + "' unknown; taken as ok");
  return StoreSimulator::Answer::Ok;
}

}  // namespace

StoreSimulator::Config StoreSimulator::Config::FromOptions() {
  Config config;
  config.kind = SimulatorOptions::Get("store.platform") == "apple" ? Kind::Apple : Kind::Unsupported;
  config.init = AnswerOf(SimulatorOptions::Get("store.init"));
  // The member's default doubles as the fallback for text that is not a whole number.
  config.frames = static_cast<int>(SimulatorOptions::GetInt("store.frames", config.frames));
  if (config.frames < 0) config.frames = 0;
  for (const std::string& pair : Split(SimulatorOptions::Get("store.prices"), ',')) {
    const size_t eq = pair.find('=');
    // Only the first '=' splits, so a price may contain one; a pair without '=' is skipped, and a
    // repeated id keeps the last text.
    if (eq != std::string::npos) config.prices[pair.substr(0, eq)] = pair.substr(eq + 1);
  }
  for (const std::string& pair : Split(SimulatorOptions::Get("store.outcomes"), ',')) {
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) config.outcomes[pair.substr(0, eq)] = AnswerOf(pair.substr(eq + 1));
  }
  config.restore = Split(SimulatorOptions::Get("store.restore"), ',');
  return config;
}

std::shared_ptr<StoreSimulator> StoreSimulator::Make(Config config) {
  // make_shared cannot reach the private constructor, hence the plain new. self_ has to be set
  // before anything is scheduled, or Later's check would find no store and drop the work.
  std::shared_ptr<StoreSimulator> simulator(new StoreSimulator(std::move(config)));
  simulator->self_ = simulator;
  AddFrameClient(simulator);
  return simulator;
}

void StoreSimulator::Later(std::function<void()> work) {
  // Run only while the store still exists: a store replaced meanwhile answers nothing.
  scheduled_.emplace_back(config_.frames, [self = self_, work = std::move(work)] {
    if (self.lock()) work();
  });
}

void StoreSimulator::Initialize(const std::vector<ProductDefinition>& products, Listener listener) {
  ++initializeCalls_;
  catalogue_ = products;
  listener_ = std::move(listener);
  // The answer is fixed now, so SetInitAnswer affects later calls only. The listener is replaced
  // at once, so answers still under way go to the new one.
  const Answer answer = config_.init;
  if (answer == Answer::Never) return;
  Later([this, answer] {
    if (answer == Answer::Ok) {
      initialized_ = true;
      if (listener_.onInitialized) listener_.onInitialized();
    } else if (listener_.onInitializeFailed) {
      listener_.onInitializeFailed(InitFailure::PurchasingUnavailable);
    }
  });
}

std::optional<std::string> StoreSimulator::LocalizedPrice(const std::string& productId) {
  if (!initialized_) return std::nullopt;
  auto it = config_.prices.find(productId);
  if (it == config_.prices.end()) return std::nullopt;
  return it->second;
}

void StoreSimulator::InitiatePurchase(const std::string& productId) {
  purchases_.push_back(productId);
  auto it = config_.outcomes.find(productId);
  // The catalogue is not consulted: a product without a set outcome succeeds, even one never
  // passed to Initialize. The request has been recorded above even when no answer will come.
  const Answer answer = it == config_.outcomes.end() ? Answer::Ok : it->second;
  if (!initialized_ || answer == Answer::Never) return;
  Later([this, productId, answer] {
    if (answer == Answer::Ok) {
      if (listener_.onPurchase) listener_.onPurchase(productId);
    } else if (listener_.onPurchaseFailed) {
      listener_.onPurchaseFailed(productId, answer == Answer::Cancel ? PurchaseFailure::UserCancelled
                                                                     : PurchaseFailure::PaymentDeclined);
    }
  });
}

void StoreSimulator::RestoreTransactions(std::function<void(bool)> onResult) {
  ++restores_;
  if (!initialized_) return;
  Later([this, onResult = std::move(onResult)] {
    // Restored products go through the same callback as new purchases, all of them before the
    // result is reported.
    for (const std::string& id : config_.restore) {
      if (listener_.onPurchase) listener_.onPurchase(id);
    }
    if (onResult) onResult(true);
  });
}

void StoreSimulator::SetDeferredPurchaseHandler(std::function<void(const std::string&)> handler) { (void)handler; }

void StoreSimulator::OnServiceFrame() {
  std::vector<std::function<void()>> due;
  // With a delay of 5 an entry is due on the fifth pass; 0 and 1 are both due on the next. As
  // clients run before the queue, the callback follows in that same frame.
  for (auto it = scheduled_.begin(); it != scheduled_.end();) {
    if (it->first > 0) --it->first;
    if (it->first > 0) {
      ++it;
      continue;
    }
    due.push_back(std::move(it->second));
    it = scheduled_.erase(it);
  }
  // On the main thread, in the frame's queue, like the real store's callbacks.
  for (auto& work : due) PostToMainThread(std::move(work));
}

namespace {
CurrentInstance<Store>& TheCurrent() {
  static CurrentInstance<Store> current;
  return current;
}
}  // namespace

Store& GetStore() {
  // The factory reads the options when it runs; values set later do not reach the store it made.
  return TheCurrent().Get([]() -> std::shared_ptr<Store> { return StoreSimulator::Make(StoreSimulator::Config::FromOptions()); });
}

void SetStore(std::shared_ptr<Store> store) { TheCurrent().Set(std::move(store)); }

}  // namespace sdk
