#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/ServiceFrame.h"

namespace sdk {

// The store platform's age-check kit (real-name check and play-time limit): set up with a
// configuration and a result handler, then started for a user. The handler gets a code and a
// message, on the main thread.
class AgeCheckKit {
 public:
  struct Config {
    std::string clientId;
    bool storeLogin = true;     // log in with the store platform's account
    bool showSwitchAccount = true;
  };
  using ResultHandler = std::function<void(int code, const std::string& message)>;

  virtual ~AgeCheckKit() = default;
  virtual void Init(const Config& config, ResultHandler handler) = 0;
  virtual void Start(const std::string& userId) = 0;
};

// Deterministic (options "kit.*"): each Start reports, `frames` frames later and through the
// main-thread queue, the next code of the sequence; after the last code the last one repeats.
// A Start before Init reports nothing.
class AgeCheckKitSimulator : public AgeCheckKit, public FrameClient {
 public:
  struct Settings {
    std::vector<int> codes{500};
    int frames = 10;
    static Settings FromOptions();
  };
  static std::shared_ptr<AgeCheckKitSimulator> Make(Settings settings);

  void Init(const Config& config, ResultHandler handler) override;
  void Start(const std::string& userId) override;
  void OnServiceFrame() override;
  int Starts() const { return starts_; }

 private:
  explicit AgeCheckKitSimulator(Settings settings) : settings_(std::move(settings)) {}
  Settings settings_;
  ResultHandler handler_;
  std::vector<int> waiting_;  // frames left of each start not yet answered
  size_t next_ = 0;
  int starts_ = 0;
};

// For tests: records the set-up and the starts; Report calls the handler at once.
class RecordingAgeCheckKit : public AgeCheckKit {
 public:
  Config config;
  int initCalls = 0;
  std::vector<std::string> startedUsers;
  ResultHandler handler;

  void Init(const Config& c, ResultHandler h) override {
    ++initCalls;
    config = c;
    handler = std::move(h);
  }
  void Start(const std::string& userId) override { startedUsers.push_back(userId); }
  void Report(int code, const std::string& message) {
    if (handler) handler(code, message);
  }
};

AgeCheckKit& GetAgeCheckKit();
void SetAgeCheckKit(std::shared_ptr<AgeCheckKit> kit);

}  // namespace sdk
