#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "core/Singleton.h"
#include "engine/core/Log.h"
#include "services/net/ClientSession.h"

namespace services_test {

// A fresh session on fake clocks, stepped by hand. Handlers registered with Capture record every
// body they get.
class SessionFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetSingletonsForTesting();
    session = &ClientSession::Instance();
    session->SetClocks([this] { return game; }, [this] { return real; });
    session->Awake();
  }
  void TearDown() override { ResetSingletonsForTesting(); }

  // Records the bodies of msgID.
  void Capture(uint16_t msgID) {
    session->Register(msgID, MsgHandler::Keyed(this, "capture", [this, msgID](MsgStream& body) {
                        got[msgID].push_back(body.Data());
                      }));
  }
  // Steps the session until done() holds; false after the wall-clock wait.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds wait = 3000ms) {
    const auto end = std::chrono::steady_clock::now() + wait;
    for (;;) {
      session->Update();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(2ms);
    }
  }
  // Steps for a while, for things that must not happen.
  void PumpFor(std::chrono::milliseconds wait) {
    Pump([] { return false; }, wait);
  }

  double game = 0;  // scaled game seconds
  double real = 0;  // real seconds since start-up
  engine::LogCapture log;
  ClientSession* session = nullptr;
  std::map<uint16_t, std::vector<std::vector<uint8_t>>> got;
};

}  // namespace services_test
