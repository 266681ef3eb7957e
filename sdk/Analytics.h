#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace sdk {

// The analytics SDK: start, the user, charge-success events, the player level, its own log.
class Analytics {
 public:
  struct Charge {
    std::string orderId;
    std::string product;
    int amount = 0;
    std::string currency;
    std::string payment;
  };
  virtual ~Analytics() = default;
  virtual void SetLogEnabled(bool on) = 0;
  virtual void Start(const std::string& appId, const std::string& channel, const std::string& version) = 0;
  virtual void SetUser(const std::string& userId) = 0;
  virtual void ChargeSuccess(const Charge& charge) = 0;
  virtual void SetLevel(int level) = 0;
};

// Keeps what it was sent, in order, and logs each event at info level without the account's
// ids ("Analytics: charge success 100 CNY"). Safe from any thread.
class RecordingAnalytics : public Analytics {
 public:
  void SetLogEnabled(bool on) override;
  void Start(const std::string& appId, const std::string& channel, const std::string& version) override;
  void SetUser(const std::string& userId) override;
  void ChargeSuccess(const Charge& charge) override;
  void SetLevel(int level) override;

  int StartCalls() const;
  std::string AppId() const;
  std::string Channel() const;
  std::string Version() const;
  std::string User() const;
  std::vector<Charge> Charges() const;
  std::vector<int> Levels() const;
  bool LogEnabled() const;

 private:
  mutable std::mutex mutex_;
  int starts_ = 0;
  std::string appId_, channel_, version_, user_;
  std::vector<Charge> charges_;
  std::vector<int> levels_;
  bool logEnabled_ = true;
};

// The process's analytics: the one set last, else a recording one (the simulator).
Analytics& GetAnalytics();
void SetAnalytics(std::shared_ptr<Analytics> analytics);

}  // namespace sdk
