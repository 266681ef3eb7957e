#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "sdk/Store.h"
#include "services/Products.h"

namespace Purchase {

// The shop's grant operations that a completed purchase calls (BuyUI's in the shop); they credit
// the player and save the game themselves.
class PurchaseGrants {
 public:
  virtual ~PurchaseGrants() = default;
  virtual void BuyGemBack(int index) = 0;  // diamond pack 0 to 2
  virtual void BuyHero8Back() = 0;
  virtual void BuyfirstBack() = 0;
};

// Sells the five products through the store and hands each completed purchase to the shop's
// grants; counts the diamond packs bought in the keychain ("BuyGem1key" + index) so that a
// reinstalled paid game can credit them again. A component on "AppMain", created by the paid
// shop at its first price read or purchase (GetInstance); never removed. Purchases run on the
// Apple stores only; elsewhere a request ends at once. The store's callbacks arrive on the main
// thread. Every request shows the busy panel and every end of it hides the panel again, also a
// store that does not answer within StoreTimeoutSeconds.
class PurchaseManager : public engine::Behaviour {
 public:
  static PurchaseManager* GetInstance();
  static void SetGrants(std::shared_ptr<PurchaseGrants> grants);
  // The shop's grants once the main screen has set them (the hero detail's third hero-8 video
  // grants through them too); null before.
  static PurchaseGrants* GetGrants();

  // Real seconds a request waits for the store before it ends with the busy panel hidden.
  static inline float StoreTimeoutSeconds = 30.0f;
  static inline bool isInited = false;

  std::vector<Products> products;
  bool isInitFailed = false;
  bool brestore = false;
  std::string PriceStr1 = "$1", PriceStr2 = "$2", PriceStr3 = "$4";
  // Set when the store reports itself initialised.
  sdk::Store* m_Controller = nullptr;
  sdk::Store* m_AppleExtensions = nullptr;

  void InitPurchase();
  void OnPurchase(int index);
  void RestorePurchases();
  // The grant of product `index`: the preference "pay" + index, the shop's grant, the pack count.
  void PurchaseSuccess(int index);

  // The store listener.
  void OnInitializeFailed(sdk::Store::InitFailure reason);
  void ProcessPurchase(const std::string& productId);
  void OnPurchaseFailed(const std::string& productId, sdk::Store::PurchaseFailure reason);
  void OnInitialized();

  // Tests: forgets the process-wide state (the store's set-up, the instance, the grants).
  static void ResetForTesting();

 protected:
  void Awake() override;

 private:
  engine::Coroutine PurchaseRoutine(int index);
  engine::Coroutine RestoreRoutine();
  bool StoreReady() const { return m_Controller != nullptr && m_AppleExtensions != nullptr; }
  static void HideBusy();
  void CountPack(int index);

  static inline engine::Ref<PurchaseManager> instance_;
  bool initPending_ = false;
  int waitingFor_ = 0;  // the purchase request awaiting the store's answer; 0 none
  int requests_ = 0;
};

}  // namespace Purchase
