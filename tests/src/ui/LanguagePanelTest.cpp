/*
 * Drives the language panel through taps and checks what a choice changes: the stored preference,
 * Language::Type, the names in the config records and the open screens. Storing happens at once,
 * while relabelling and rebuilding follow in steps of game time, so the main test stops between
 * those steps. Each test starts from SetUp with the panel open and language 1 active.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "core/TimerManager.h"
#include "engine/core/PlayerPrefs.h"
#include "ui/LanguageUI.h"

// The game booted to its main screen, with the language panel opened on top.
class LanguagePanelTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    LanguageUI::Instance().Open();
    // The panel loads over some frames; the limit of 10 turns a panel that never comes into a
    // failed assertion instead of an endless loop.
    for (int i = 0; i < 10 && Screen("LanguageUI") == nullptr; ++i) bed.step();
    ASSERT_NE(Screen("LanguageUI"), nullptr);
    bed.step();
  }
  std::string Button(int type) { return std::string(kLayer) + "LanguageUI/setting/Grid/" + std::to_string(type); }
  static std::string ItemName(int id) { return DataManager::Instance().GetItemConfig(id)->Name; }
  // Looks a text up in another language by switching the global type for the length of the call.
  // It must be restored, or the lookup itself would change the language under test.
  static std::string Text(int id, int type) {
    const int saved = Language::Type;
    Language::Type = type;
    std::string text = Language::GetLanguage(id);
    Language::Type = saved;
    return text;
  }
};

TEST_F(LanguagePanelTest, ChoosingEnglishStoresRelabelsAndRebuildsTheInterface) {
  const int nameId = DataManager::Instance().GetItemConfig(1)->Nameid;
  // The English text must exist and differ from the current name; otherwise the later comparisons
  // would hold without any relabelling.
  ASSERT_NE(Text(nameId, 3), "");
  ASSERT_NE(Text(nameId, 3), ItemName(1));
  const double chosenAt = engine::Time::GameTime();
  ASSERT_TRUE(bed.tap(Button(3)));
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 3);
  EXPECT_EQ(Language::Type, 3);
  EXPECT_TRUE(Screen("ChangeDayEffectUI") != nullptr || Tip("ChangeDayEffectUI") != nullptr);

  // Until 0.3 s of game time nothing else changes.
  while (engine::Time::GameTime() - chosenAt < 0.28) bed.step();
  // The choice is already stored, but the old screens and the old record names are still in place.
  EXPECT_NE(Screen("LanguageUI"), nullptr);
  EXPECT_NE(Screen("MainUI"), nullptr);
  EXPECT_NE(ItemName(1), Text(nameId, 3));

  while (engine::Time::GameTime() - chosenAt < 0.34) bed.step();
  // Just past 0.3 s the records carry the new texts and both screens are closed. MainUI is still
  // missing at 0.49 s and is back by 0.6 s, so it is built from the new records.
  EXPECT_EQ(ItemName(1), Text(nameId, 3));
  EXPECT_EQ(DataManager::Instance().GetMonsterConfig(1000)->Name, Text(2139, 3));
  EXPECT_EQ(ScreenCount("LanguageUI"), 0);
  EXPECT_EQ(ScreenCount("MainUI"), 0);

  while (engine::Time::GameTime() - chosenAt < 0.49) bed.step();
  EXPECT_EQ(ScreenCount("MainUI"), 0);
  while (engine::Time::GameTime() - chosenAt < 0.6) bed.step();
  EXPECT_EQ(ScreenCount("MainUI"), 1);
  EXPECT_EQ(ScreenCount("LanguageUI"), 0);

  // Back to simplified Chinese once the fade is over: the records take their simplified texts again.
  bed.run(1.0f);
  LanguageUI::Instance().Open();
  for (int i = 0; i < 10 && Screen("LanguageUI") == nullptr; ++i) bed.step();
  bed.step();
  ASSERT_TRUE(bed.tap(Button(1)));
  bed.run(0.6f);
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Language"), 1);
  EXPECT_EQ(ItemName(1), Text(nameId, 1));
  EXPECT_EQ(ScreenCount("MainUI"), 1);
}

TEST_F(LanguagePanelTest, ChoosingTheCurrentLanguageOnlyCloses) {
  ASSERT_TRUE(bed.tap(Button(1)));
  bed.run(1.0f);
  EXPECT_EQ(ScreenCount("LanguageUI"), 0);
  // Choosing the active language stores nothing, so the key must not even exist.
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Language"));
  EXPECT_EQ(Language::Type, 1);
  bed.run(1.0f);
  EXPECT_EQ(ScreenCount("MainUI"), 1);
}

TEST_F(LanguagePanelTest, TheBackgroundCloses) {
  // A corner of the background, outside the panel in its middle.
  bed.tapAt({10, 10});
  bed.run(1.0f);
  EXPECT_EQ(ScreenCount("LanguageUI"), 0);
  EXPECT_EQ(ScreenCount("MainUI"), 1);
  EXPECT_FALSE(engine::PlayerPrefs::HasKey("Language"));
}

TEST_F(LanguagePanelTest, AButtonThatNamesNoLanguageIsRefused) {
  // The type is read from the object's name, as with the real buttons, whose paths end in their
  // type number. An unknown number is logged and leaves both the language and the panel as they
  // are.
  engine::GameObject* odd = engine::GameObject::Create("7");
  LanguageUI::Instance().choice(odd);
  LanguageUI::Instance().choice(nullptr);
  EXPECT_TRUE(bed.log().Contains("LanguageUI choice: no language type 7"));
  EXPECT_EQ(Language::Type, 1);
  EXPECT_NE(Screen("LanguageUI"), nullptr);
}
