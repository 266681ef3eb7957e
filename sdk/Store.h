#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ServiceFrame.h"

namespace sdk {

// The store purchasing module with its Apple store extensions: a catalogue of products, their
// localised prices, purchases and the restore of earlier ones. Its callbacks come on the main
// thread.
class Store {
 public:
  enum class Kind { Unsupported, Apple };  // purchases run on the Apple stores only
  enum class ProductType { Consumable = 0, NonConsumable = 1 };
  enum class InitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
  enum class PurchaseFailure { PurchasingUnavailable, ProductUnavailable, UserCancelled, PaymentDeclined, Unknown };
  struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
  };
  struct Listener {
    std::function<void()> onInitialized;
    std::function<void(InitFailure)> onInitializeFailed;
    // A completed purchase, new or restored; the purchase counts as done when it returns.
    std::function<void(const std::string& productId)> onPurchase;
    std::function<void(const std::string& productId, PurchaseFailure)> onPurchaseFailed;
  };

  virtual ~Store() = default;
  virtual Kind GetKind() = 0;
  virtual void Initialize(const std::vector<ProductDefinition>& products, Listener listener) = 0;
  // The store's price text of a product; nothing before the store is initialised.
  virtual std::optional<std::string> LocalizedPrice(const std::string& productId) = 0;
  virtual void InitiatePurchase(const std::string& productId) = 0;
  virtual void RestoreTransactions(std::function<void(bool)> onResult) = 0;
  virtual void SetDeferredPurchaseHandler(std::function<void(const std::string& productId)> handler) = 0;
};

const char* InitFailureName(Store::InitFailure failure);

// A simulated store (options "store.*"): its kind, an answer to Initialize (ok, fail or never)
// `frames` frames later, localised prices by id, an outcome per product (ok, fail, cancel or
// never) `frames` frames after each purchase, and the products a restore delivers. A later
// Initialize answers with the same setting unless told otherwise (SetInitAnswer).
class StoreSimulator : public Store, public FrameClient {
 public:
  enum class Answer { Ok, Fail, Cancel, Never };
  struct Config {
    Kind kind = Kind::Unsupported;
    Answer init = Answer::Ok;
    int frames = 5;
    std::map<std::string, std::string> prices;
    std::map<std::string, Answer> outcomes;  // missing: Ok
    std::vector<std::string> restore;
    static Config FromOptions();
  };
  static std::shared_ptr<StoreSimulator> Make(Config config);

  Kind GetKind() override { return config_.kind; }
  void Initialize(const std::vector<ProductDefinition>& products, Listener listener) override;
  std::optional<std::string> LocalizedPrice(const std::string& productId) override;
  void InitiatePurchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool)> onResult) override;
  void SetDeferredPurchaseHandler(std::function<void(const std::string&)> handler) override;
  void OnServiceFrame() override;

  void SetInitAnswer(Answer answer) { config_.init = answer; }
  void SetOutcome(const std::string& productId, Answer answer) { config_.outcomes[productId] = answer; }
  int InitializeCalls() const { return initializeCalls_; }
  std::vector<std::string> Purchases() const { return purchases_; }
  int Restores() const { return restores_; }

 private:
  explicit StoreSimulator(Config config) : config_(std::move(config)) {}
  void Later(std::function<void()> work);

  Config config_;
  std::weak_ptr<StoreSimulator> self_;
  Listener listener_;
  bool initialized_ = false;
  std::vector<ProductDefinition> catalogue_;
  std::vector<std::pair<int, std::function<void()>>> scheduled_;
  int initializeCalls_ = 0;
  int restores_ = 0;
  std::vector<std::string> purchases_;
};

Store& GetStore();
void SetStore(std::shared_ptr<Store> store);

}  // namespace sdk
