#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/dormant/EventManager.h"
#include "core/dormant/LogicEventMgr.h"
#include "core/dormant/MessageEventMgr.h"
#include "core/Singleton.h"
#include "engine/core/Log.h"

namespace {

class EventBuses : public ::testing::Test {
 public:
  void SetUp() override { ResetSingletonsForTesting(); }
  void TearDown() override { ResetSingletonsForTesting(); }

  void OnEvent(const std::any& param) {
    calls.push_back(param.has_value() ? std::any_cast<int>(param) : -1);
  }
  std::vector<int> calls;
  engine::LogCapture log;
};

TEST_F(EventBuses, NamedBusKeepsTheFirstCallback) {
  EventManager& bus = EventManager::Instance();
  std::vector<std::string> seen;
  bus.AddEventListener("a", EventCallback([&] { seen.push_back("first"); }));
  bus.AddEventListener("a", EventCallback([&] { seen.push_back("second"); }));
  bus.TriggerEvent("a");
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  EXPECT_TRUE(bus.IsHaveEvent("a"));
  bus.RemoveEventListener("never added");
  EXPECT_TRUE(bus.IsHaveEvent("a"));
  bus.RemoveEventListener("a");
  EXPECT_FALSE(bus.IsHaveEvent("a"));
  bus.TriggerEvent("a");
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(EventBuses, NamedBusChecksTheCallbackForm) {
  EventManager& bus = EventManager::Instance();
  int got = 0;
  bus.AddEventListener<int>("a", EventCallback1<int>([&](int value) { got = value; }));
  bus.TriggerEvent("a");  // the form without arguments does nothing
  EXPECT_EQ(got, 0);
  bus.TriggerEvent("a", 5);
  EXPECT_EQ(got, 5);
  EXPECT_THROW(bus.TriggerEvent("a", 1, 2), EventTypeError);
  EXPECT_THROW(bus.TriggerEvent("a", std::string("x")), EventTypeError);
  bus.TriggerEvent("missing", 1, 2, 3, 4);  // a name without a callback does nothing

  std::string joined;
  bus.AddEventListener<std::string, int, double, char>(
      "four", EventCallback4<std::string, int, double, char>(
                  [&](std::string s, int i, double d, char c) {
                    joined = s + std::to_string(i) + std::to_string(static_cast<int>(d)) + c;
                  }));
  bus.TriggerEvent<std::string, int, double, char>("four", "x", 1, 2.0, 'z');
  EXPECT_EQ(joined, "x12z");
  bus.Cleanup();
  EXPECT_FALSE(bus.IsHaveEvent("four"));
}

TEST_F(EventBuses, NamedBusCallbacksMayTriggerFurtherEventsAndErrorsReachTheCaller) {
  EventManager& bus = EventManager::Instance();
  int inner = 0;
  bus.AddEventListener("inner", EventCallback([&] { ++inner; }));
  bus.AddEventListener("outer", EventCallback([&] { bus.TriggerEvent("inner"); }));
  bus.TriggerEvent("outer");
  EXPECT_EQ(inner, 1);
  bus.AddEventListener("throws", EventCallback([] { throw std::runtime_error("boom"); }));
  EXPECT_THROW(bus.TriggerEvent("throws"), std::runtime_error);
  bus.TriggerEvent("outer");  // the lock was given back
  EXPECT_EQ(inner, 2);
}

TEST_F(EventBuses, LogicBusRunsItsFixedEventsAndLogsOtherValues) {
  LogicEventMgr& bus = LogicEventMgr::Instance();
  EXPECT_EQ(bus.m_LogicEventDic.size(), 5u);
  bus.ExecuteLogicEvent(ELoigc_Event::Camera_Double);
  EXPECT_TRUE(log.Messages().empty());

  HandlerEvent handler(this, &EventBuses::OnEvent);
  bus.RegisterLogicEvent(ELoigc_Event::Camera_HitMove, handler);
  bus.ExecuteLogicEvent(ELoigc_Event::Camera_HitMove, 9);
  bus.UnRegisterLogicEvent(ELoigc_Event::Camera_HitMove, HandlerEvent(this, &EventBuses::OnEvent));
  bus.ExecuteLogicEvent(ELoigc_Event::Camera_HitMove, 10);
  EXPECT_EQ(calls, (std::vector<int>{9}));
  EXPECT_NE(bus.GetLogicEvent(ELoigc_Event::Camera_HitMove), nullptr);

  struct Case {
    void (*call)(LogicEventMgr&, const HandlerEvent&);
    engine::LogLevel level;
    const char* text;
  };
  const auto seven = static_cast<ELoigc_Event>(7);
  const Case cases[] = {
      {[](LogicEventMgr& b, const HandlerEvent& h) { b.RegisterLogicEvent(static_cast<ELoigc_Event>(7), h); },
       engine::LogLevel::Error, "RegisterLogicEvent failed! Event: [7] "},
      {[](LogicEventMgr& b, const HandlerEvent& h) { b.UnRegisterLogicEvent(static_cast<ELoigc_Event>(7), h); },
       engine::LogLevel::Warning, "UnRegisterLogicEvent failed! Event: [7] "},
      {[](LogicEventMgr& b, const HandlerEvent&) { b.ExecuteLogicEvent(static_cast<ELoigc_Event>(7)); },
       engine::LogLevel::Warning, "ExecuteLogicEvent failed! Evnet: [7] "},
  };
  for (const Case& c : cases) {
    log.Clear();
    c.call(bus, handler);
    auto messages = log.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.text;
    EXPECT_EQ(messages[0].text, c.text);
    EXPECT_EQ(messages[0].level, c.level) << c.text;
  }
  EXPECT_EQ(bus.GetLogicEvent(seven), nullptr);
}

TEST_F(EventBuses, MessageBusHasNoEntriesAndLogsEveryUse) {
  MessageEventMgr& bus = MessageEventMgr::Instance();
  EXPECT_TRUE(bus.m_MsgEventDic.empty());
  HandlerEvent handler(this, &EventBuses::OnEvent);
  struct Case {
    int id;
    engine::LogLevel level;
    std::string text;
  };
  for (int id : {0, 1001, -3}) {
    const Case cases[] = {
        {0, engine::LogLevel::Error, "RegisterMsgEvent failed! ID: [" + std::to_string(id) + "] "},
        {1, engine::LogLevel::Warning, "UnRegisterMsgEvent failed! ID: [" + std::to_string(id) + "] "},
        {2, engine::LogLevel::Warning, "ExecuteMsgEvent failed! ID: [" + std::to_string(id) + "] "},
    };
    for (const Case& c : cases) {
      log.Clear();
      if (c.id == 0) bus.RegisterMsgEvent(id, handler);
      if (c.id == 1) bus.UnRegisterMsgEvent(id, handler);
      if (c.id == 2) bus.ExecuteMsgEvent(id, std::any(5));
      auto messages = log.Messages();
      ASSERT_EQ(messages.size(), 1u) << c.text;
      EXPECT_EQ(messages[0].text, c.text);
      EXPECT_EQ(messages[0].level, c.level) << c.text;
    }
    EXPECT_EQ(bus.GetMsgEvent(id), nullptr);
  }
  EXPECT_TRUE(calls.empty());
}

}  // namespace
