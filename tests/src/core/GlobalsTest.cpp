/*
 * Calls the static helpers directly and compares their results with fixed values: number text,
 * cooldowns, parsing, the object tree, the screen ratio and stored settings. Tests that touch
 * objects, the screen size or preferences run on a TestBed. The settings flags and the screen size
 * are process-wide state, so the tests that use them set them first and reset them at the end.
 */
#include <gtest/gtest.h>

#include "core/Function.h"
#include "core/GlobalFunction.h"
#include "core/GlobalScripts.h"
#include "core/GlobalVariable.h"
#include "core/resources/FilePath.h"
#include "data/config/GameConfig_types.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestBed.h"

namespace {

// Digits are cut, not rounded: 2147483647 is 2147.48 million and shows as 2147.4M. The form
// changes at 1,000, 10,000 and 10,000,000, and the table holds the values just below and at these
// limits. A negative number stays plain, as -5000 shows.
TEST(Function, GetNumShowStrCompactsLargeNumbers) {
  struct Case {
    int num;
    const char* text;
  };
  const Case cases[] = {
      {0, "0"},           {999, "999"},           {-5000, "-5000"},
      {1000, "1,000"},    {1234, "1,234"},        {9999, "9,999"},
      {10000, "10.0K"},   {12345, "12.3K"},       {9999999, "9999.9K"},
      {10000000, "10.0M"}, {12345678, "12.3M"},   {2147483647, "2147.4M"},
  };
  for (const auto& c : cases) EXPECT_EQ(Function::GetNumShowStr(c.num), c.text) << c.num;
}

TEST(Function, GetSkillCDIsTenthsOfTheRecord) {
  SkillConfig skill;
  skill.__set_Cd(25);
  EXPECT_FLOAT_EQ(Function::GetSkillCD(skill, 3), 2.5f);
}

TEST(GlobalVariable, HeadTextNameIsAnEffectAsset) {
  EXPECT_EQ(FilePath::GetAssetType(GlobalVariable::HeadTextName), EAssetType::Effect);
  EXPECT_EQ(GlobalVariable::g_fAssetKeepTime, 30.0f);
}

// The result is the distance itself, not its square: the offsets 3 and 4 on X and Z give 5, and
// the 12 between the heights does not count.
TEST(GlobalFunction, XZSqrMagnitudeIsTheGroundDistance) {
  EXPECT_FLOAT_EQ(GlobalFunction::XZSqrMagnitude({0, 5, 0}, {3, -7, 4}), 5.0f);
}

TEST(GlobalFunction, ChildrenAreClearedAndFound) {
  engine::testing::TestBed bed;
  auto* root = engine::GameObject::Create("root");
  GlobalFunction::ClearChild(root->GetTransform());  // no children: nothing
  GlobalFunction::ClearChild(nullptr);
  auto* a = engine::GameObject::Create("a", root->GetTransform());
  // A grandchild, so the search and the layer change below must go deeper than the direct
  // children.
  engine::GameObject::Create("deep", a->GetTransform());
  engine::GameObject::Create("b", root->GetTransform());
  // The search begins with the given transform itself, so a root is found by its own name.
  EXPECT_EQ(GlobalFunction::FindChild(root->GetTransform(), "root"), root->GetTransform());
  ASSERT_NE(GlobalFunction::FindChild(root->GetTransform(), "deep"), nullptr);
  EXPECT_EQ(GlobalFunction::FindChild(root->GetTransform(), "none"), nullptr);
  EXPECT_EQ(GlobalFunction::FindChild(nullptr, "a"), nullptr);

  GlobalFunction::SetLayerRecurrence(root, 5);
  EXPECT_EQ(GlobalFunction::FindChild(root->GetTransform(), "deep")->GetGameObject()->Layer(), 5);

  GlobalFunction::ClearChild(root->GetTransform());
  // The children are counted after a frame step, since destroyed objects are released at the end
  // of a frame.
  bed.step();
  EXPECT_EQ(root->GetTransform()->ChildCount(), 0);
}

// A failed parse still writes the output: white for a colour, zero for a vector. The text needs
// its brackets and the exact number of components, four or three, and an empty or non-numeric
// component fails.
TEST(GlobalFunction, TryParseReadsColoursAndVectors) {
  engine::Color c;
  EXPECT_TRUE(GlobalFunction::TryParse("RGBA(1.000, 0.500, 0.000, 0.250)", c));
  EXPECT_EQ(c, (engine::Color{1.0f, 0.5f, 0.0f, 0.25f}));
  EXPECT_FALSE(GlobalFunction::TryParse("RGBA(1, 0, 0)", c));
  EXPECT_EQ(c, (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(GlobalFunction::TryParse("RGB", c));
  EXPECT_FALSE(GlobalFunction::TryParse("RGBA(1, x, 0, 1)", c));

  engine::Vector3 v;
  EXPECT_TRUE(GlobalFunction::TryParse("(1.5, -2, 3)", v));
  EXPECT_EQ(v, (engine::Vector3{1.5f, -2.0f, 3.0f}));
  EXPECT_FALSE(GlobalFunction::TryParse("(1, 2, 3, 4)", v));
  EXPECT_EQ(v, (engine::Vector3{}));
  EXPECT_FALSE(GlobalFunction::TryParse("1, 2, 3", v));
  EXPECT_FALSE(GlobalFunction::TryParse("(1,,3)", v));
}

TEST(GlobalFunction, IsIphoneXNeedsAScreenWidth) {
  engine::testing::TestBed bed;
  GlobalScripts::Forget();
  // No UI root: the screen reads as 0 wide, and the test answers false without a division.
  EXPECT_FALSE(GlobalFunction::IsIphoneX());
  // With a width of 1 the height is the ratio itself; the limit lies between 1.8277777 and 1.8278.
  GlobalScripts::SetScreenWidth(1);
  GlobalScripts::SetScreenHeight(1.8277777f);
  EXPECT_FALSE(GlobalFunction::IsIphoneX());
  GlobalScripts::SetScreenHeight(1.8278f);
  EXPECT_TRUE(GlobalFunction::IsIphoneX());
  GlobalScripts::Forget();
}

TEST(GlobalFunction, IosModelListHasNoDuplicates) {
  GlobalFunction::IphoneXInit();
  EXPECT_EQ(GlobalFunction::IosXRModelList.size(), 9u);
  // Two models are added but the size grows by one, from 9 to 10, because a model that is already
  // listed is skipped.
  GlobalFunction::AddIosModel("iPhone10,3");
  GlobalFunction::AddIosModel("iPhone13,1");
  EXPECT_EQ(GlobalFunction::IosXRModelList.size(), 10u);
}

}  // namespace

namespace {

TEST(GlobalFunction, InitSettingReadsTheShakeAndBloomPreferences) {
  engine::testing::TestBed bed;
  GlobalVariable::BShake = true;
  GlobalVariable::BBloom = true;
  // Just one of the two preferences is stored, so the first call must change BBloom and leave
  // BShake as it was.
  engine::PlayerPrefs::SetString("bloom", "0");
  GlobalFunction::InitSetting();
  EXPECT_TRUE(GlobalVariable::BShake);  // not stored: unchanged
  EXPECT_FALSE(GlobalVariable::BBloom);
  engine::PlayerPrefs::SetString("shake", "0");
  engine::PlayerPrefs::SetString("bloom", "1");
  GlobalFunction::InitSetting();
  EXPECT_FALSE(GlobalVariable::BShake);
  EXPECT_TRUE(GlobalVariable::BBloom);
  // The flags outlive the test; BBloom is already back at true.
  GlobalVariable::BShake = true;
}

}  // namespace
