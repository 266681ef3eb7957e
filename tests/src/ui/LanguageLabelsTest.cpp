/*
 * Checks how Language replaces label texts: ChangLanguage walks a whole hierarchy and CheckLabel
 * handles one object, both looking up the current text in the table that PutTexts fills and using
 * Language::Type to choose the result.
 */
#include <gtest/gtest.h>

#include "data/text/Language.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "tests/src/data/text/LanguageFixture.h"

namespace {

using languagetest::LanguageTest;

TEST_F(LanguageTest, ScreenLabelsFromRecordsOfTenThousandAndAbove) {
  PutTexts();
  engine::GameObject* root = engine::GameObject::Create("root");
  auto* ok = engine::GameObject::Create("ok", root->GetTransform())->AddComponent<engine::ui::Label>();
  // Sits one level deeper than ok, to show that the walk reaches nested labels.
  auto* deep = engine::GameObject::Create(
                   "deep", engine::GameObject::Create("panel", root->GetTransform())->GetTransform())
                   ->AddComponent<engine::ui::Label>();
  auto* low = engine::GameObject::Create("low", root->GetTransform())->AddComponent<engine::ui::Label>();
  ok->SetText("确定");
  deep->SetText("确定");
  low->SetText("九九");

  Language::ChangLanguage(root);  // type 1: nothing
  EXPECT_EQ(ok->Text(), "确定");
  EXPECT_TRUE(Language::changList.empty());

  Language::Type = 2;
  Language::ChangLanguage(root);
  EXPECT_EQ(ok->Text(), "確定");
  EXPECT_EQ(deep->Text(), "確定");
  EXPECT_EQ(low->Text(), "九九");
  EXPECT_EQ(Language::changList.size(), 1u);
  // A null root must simply be accepted.
  Language::ChangLanguage(nullptr);
}

TEST_F(LanguageTest, ALabelCheckedBeforeTheTableLoadsKeepsItsText) {
  Language::Type = 3;
  engine::GameObject* root = engine::GameObject::Create("root");
  auto* label = root->AddComponent<engine::ui::Label>();
  label->SetText("确定");
  // The table is still empty, so nothing matches and the text stays. The miss must not be
  // remembered, because the same call succeeds once the texts are there.
  Language::CheckLabel(root);
  EXPECT_EQ(label->Text(), "确定");
  PutTexts();
  Language::CheckLabel(root);
  EXPECT_EQ(label->Text(), "OK");
}

}  // namespace
