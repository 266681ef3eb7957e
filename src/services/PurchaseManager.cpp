/*
 * Runs store purchases and restores, and turns a completed purchase into a grant by the shop.
 * Awake starts the store's set-up; a request starts it again if needed, then waits in a coroutine,
 * frame by frame, until the store answers or the time is up. The store's callbacks and the
 * coroutines meet in initPending_ and waitingFor_, which the callbacks clear to end a wait. The
 * grant itself does not depend on a waiting request.
 */
#include "services/PurchaseManager.h"

#include <climits>

#include "core/KeychainCount.h"
#include "data/save/GameData.h"
#include "data/text/Language.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "sdk/Keychain.h"
#include "core/AppMainComponent.h"
#include "services/ServiceSdk.h"
#include "ui/WaitLoadingUI.h"

namespace Purchase {

namespace {

std::shared_ptr<PurchaseGrants>& Grants() {
  // Kept outside the component, so the shop can hand over its grants before a manager exists, and
  // they do not go away with one.
  static std::shared_ptr<PurchaseGrants> grants;
  return grants;
}

bool TimedOut(double start) {
  return engine::Time::RealtimeSinceStartup() - start > PurchaseManager::StoreTimeoutSeconds;
}

void LogTimeOut(const std::string& what) {
  engine::Log::Error("PurchaseManager: the store did not answer " + what + " within " +
                     std::to_string(static_cast<int>(PurchaseManager::StoreTimeoutSeconds)) +
                     " s; the request ends and the busy panel is hidden");
}

}  // namespace

PurchaseManager* PurchaseManager::GetInstance() { return AppMainComponent(instance_, "PurchaseManager"); }

void PurchaseManager::SetGrants(std::shared_ptr<PurchaseGrants> grants) { Grants() = std::move(grants); }

PurchaseGrants* PurchaseManager::GetGrants() { return Grants().get(); }

void PurchaseManager::ResetForTesting() {
  isInited = false;
  instance_ = nullptr;
  Grants() = nullptr;
}

void PurchaseManager::Awake() {
  // The list has to be filled before InitPurchase, which builds the store's definitions from it.
  products.assign(kProducts.begin(), kProducts.end());
  instance_ = this;
  if (!isInited) InitPurchase();
}

void PurchaseManager::HideBusy() { WaitLoadingUI::Instance().Hide(); }

void PurchaseManager::InitPurchase() {
  if (initPending_) return;  // one set-up at a time; its answer serves every waiting request
  ServiceSdk::PrepareSimulators();
  std::vector<sdk::Store::ProductDefinition> definitions;
  for (const Products& product : products) {
    definitions.push_back({product.id, product.productType == 1 ? sdk::Store::ProductType::NonConsumable
                                                                : sdk::Store::ProductType::Consumable});
  }
  engine::Ref<PurchaseManager> self(this);
  sdk::Store::Listener listener;
  listener.onInitialized = [self] {
    if (PurchaseManager* manager = self.Get()) manager->OnInitialized();
  };
  listener.onInitializeFailed = [self](sdk::Store::InitFailure reason) {
    if (PurchaseManager* manager = self.Get()) manager->OnInitializeFailed(reason);
  };
  listener.onPurchase = [self](const std::string& id) {
    if (PurchaseManager* manager = self.Get()) manager->ProcessPurchase(id);
  };
  listener.onPurchaseFailed = [self](const std::string& id, sdk::Store::PurchaseFailure reason) {
    if (PurchaseManager* manager = self.Get()) manager->OnPurchaseFailed(id, reason);
  };
  // Raised before Initialize: a store that answers within the call clears it in the callback, and
  // raising it afterwards would leave a finished set-up marked as pending.
  initPending_ = true;
  sdk::GetStore().Initialize(definitions, std::move(listener));
}

void PurchaseManager::OnInitialized() {
  initPending_ = false;
  sdk::Store& store = sdk::GetStore();
  m_Controller = &store;
  m_AppleExtensions = &store;
  store.SetDeferredPurchaseHandler([](const std::string&) {});
  isInited = true;
  // A later set-up that succeeds lets purchases through again.
  isInitFailed = false;
  std::string* prices[] = {&PriceStr1, &PriceStr2, &PriceStr3};
  // Only the first three products, the diamond packs, have a price text here. When the store has
  // no price for one, its text stays as it was.
  for (int i = 0; i < 3; ++i) {
    if (auto price = store.LocalizedPrice(products[i].id)) *prices[i] = *price;
  }
  // Restores once; a repeated set-up finds the flag raised. As isInited is already true,
  // RestorePurchases goes straight to its coroutine and starts no further set-up.
  if (!brestore) {
    brestore = true;
    RestorePurchases();
  }
}

void PurchaseManager::OnInitializeFailed(sdk::Store::InitFailure reason) {
  // Clearing this ends the loops of the requests waiting for the set-up; isInitFailed then turns
  // them away.
  initPending_ = false;
  isInitFailed = true;
  engine::Log::Error(std::string("IAPInitializeFailed!!!Reason：") + sdk::InitFailureName(reason));
}

void PurchaseManager::OnPurchase(int index) {
  engine::Log::Error("OnPurchase   " + std::to_string(index));
  WaitLoadingUI::Instance().Show();
  // PurchaseRoutine indexes the product list without a check of its own, so a bad index must stop
  // here. The busy panel is already up, which is why each early return hides it.
  if (index < 0 || index >= static_cast<int>(products.size())) {
    engine::Log::Error("PurchaseManager: no product " + std::to_string(index));
    HideBusy();
    return;
  }
  if (sdk::GetStore().GetKind() != sdk::Store::Kind::Apple) {
    HideBusy();
    return;
  }
  if (!isInited) InitPurchase();
  StartCoroutine(PurchaseRoutine(index));
}

void PurchaseManager::RestorePurchases() {
  if (sdk::GetStore().GetKind() != sdk::Store::Kind::Apple) return;
  if (!isInited) InitPurchase();
  StartCoroutine(RestoreRoutine());
}

engine::Coroutine PurchaseManager::PurchaseRoutine(int index) {
  const std::string id = products[index].id;
  engine::Log::Error("InitAndPurchase   " + id);
  // One clock covers both waits below: a set-up that takes 5 s leaves the store 5 s less to answer
  // the purchase.
  const double start = engine::Time::RealtimeSinceStartup();
  while (initPending_ && !StoreReady() && !TimedOut(start)) co_await engine::NextFrame();
  if (!StoreReady() || isInitFailed) {
    // Only a wait that ran out is logged here; a failed set-up was already logged by
    // OnInitializeFailed. Without the reset, InitPurchase would keep returning early.
    if (!isInitFailed && initPending_) {
      initPending_ = false;  // the next request starts the set-up again
      LogTimeOut("its set-up");
    }
    HideBusy();
    co_return;
  }
  const int request = ++requests_;
  // Set before InitiatePurchase, because the store may answer within that call; set afterwards, it
  // would overwrite the callback's 0 and the wait would run to its time limit. The number tells
  // requests apart: when request 2 starts while 1 waits, 1's loop ends and it neither logs a
  // time-out nor hides the panel that 2 still needs.
  waitingFor_ = request;
  m_Controller->InitiatePurchase(id);
  while (waitingFor_ == request && !TimedOut(start)) co_await engine::NextFrame();
  if (waitingFor_ == request) {
    waitingFor_ = 0;
    LogTimeOut("the purchase of " + id);
    HideBusy();
  }
}

engine::Coroutine PurchaseManager::RestoreRoutine() {
  const double start = engine::Time::RealtimeSinceStartup();
  while (initPending_ && !StoreReady() && !TimedOut(start)) co_await engine::NextFrame();
  if (!StoreReady() || isInitFailed) co_return;
  // The result is only logged and grants nothing by itself.
  m_AppleExtensions->RestoreTransactions([](bool result) {
    engine::Log::Error(std::string("RestorePurchases continuing: ") + (result ? "True" : "False") +
                       ". If no further messages, no purchases available to restore.");
  });
}

// Does not ask whether a request is waiting, so a purchase reported after its time-out, or without
// any request, is still granted.
void PurchaseManager::ProcessPurchase(const std::string& productId) {
  HideBusy();
  waitingFor_ = 0;
  for (size_t i = 0; i < products.size(); ++i) {
    if (products[i].id == productId) PurchaseSuccess(static_cast<int>(i));
  }
  // Always reported complete, also for an id that matches no product.
}

void PurchaseManager::OnPurchaseFailed(const std::string& productId, sdk::Store::PurchaseFailure reason) {
  (void)productId;
  (void)reason;
  waitingFor_ = 0;
  HideBusy();
}

void PurchaseManager::PurchaseSuccess(int index) {
  HideBusy();
  if (index < 0 || index >= static_cast<int>(products.size())) return;
  // Written before the grants are looked up, so the purchase is on record even when no shop is
  // there to grant it. Index 3 is stored under "pay3".
  engine::PlayerPrefs::SetInt("pay" + std::to_string(index), 1);
  PurchaseGrants* grants = Grants().get();
  if (grants == nullptr) {
    engine::Log::Error("PurchaseManager: no shop to grant " + products[index].id);
  }
  if (index == 4) {
    // Skipped once bBuyfirst is set, so a repeated report of the first-purchase pack grants
    // nothing more.
    if (!GameData::Instance().bBuyfirst && grants != nullptr) grants->BuyfirstBack();
  } else if (index == 3) {
    if (grants != nullptr) grants->BuyHero8Back();
  } else {
    if (grants != nullptr) grants->BuyGemBack(index);
    CountPack(index);
  }
}

// The keychain's text is outside input: read checked, a text that is no count is kept as it is,
// and the count stops at the largest int. A failing keychain leaves the count as it was; the
// diamonds stay granted.
void PurchaseManager::CountPack(int index) {
  const std::string key = Language::iosBuyGemCloudKey + std::to_string(index);
  sdk::Keychain& keychain = sdk::GetKeychain();
  const sdk::Keychain::Read read = keychain.Get(key);
  // A failed read is not the same as a missing entry: going on as if nothing were stored would
  // replace an existing count with 1.
  if (!read.ok) {
    engine::Log::Error("PurchaseManager: the pack count cannot be read (" + read.error + "); left as it was");
    return;
  }
  // A missing or empty entry makes this the first pack, so 1 is written; a stored "4" becomes "5".
  int count = 1;
  if (read.value && !read.value->empty()) {
    const std::optional<int> stored = ParseKeychainCount(*read.value);
    if (!stored) {
      engine::Log::Error("PurchaseManager: the pack count under " + key + " is no number; left as it was");
      return;
    }
    // Tested before adding, because INT_MAX + 1 is undefined for a signed int.
    count = *stored == INT_MAX ? INT_MAX : *stored + 1;
  }
  std::string error;
  if (!keychain.Set(key, std::to_string(count), &error)) {
    engine::Log::Error("PurchaseManager: the pack count cannot be written (" + error + "); left as it was");
  }
}

}  // namespace Purchase
