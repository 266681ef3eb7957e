/*
 * Checks the texts, sprites and colours that UITools derives from card and perk configs. Small
 * builders make a config from parallel lists of attribute ids and values, a helper is run on it,
 * and the returned text or the changed widget is compared. Values scale with the level, and the
 * attribute id decides how they are shown. Expected card texts use names from the language table,
 * so the fixture loads that table before each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "data/save/CardData.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/UITools.h"

namespace {

// ids and values are parallel: values[i] belongs to ids[i], and a shorter values list stands for
// missing data. The id matters to the tests that count log lines per config.
ItemConfig Card(int type, std::vector<int> ids, std::vector<int> values, int id = 1) {
  ItemConfig config;
  config.Id = id;
  config.Type = type;
  config.Name = "card";
  config.Desc = "desc of the card";
  config.Att_type = std::move(ids);
  config.Att_value = std::move(values);
  return config;
}

BattleSkillConfig Perk(std::string desc, int type, std::vector<int> ids, std::vector<int> values,
                       int id = 1) {
  BattleSkillConfig config;
  config.Id = id;
  config.Desc = std::move(desc);
  config.Type = type;
  config.Att_type = std::move(ids);
  config.Att_value = std::move(values);
  return config;
}

// Indexes attName directly, so the attribute must lie within that table.
std::string Name(int attribute) { return Language::GetLanguage(Language::attName[attribute]); }

}  // namespace

// The game's language table is loaded, so attribute names resolve.
class UIToolsTest : public WidgetFixture {
 protected:
  // A fatal failure here keeps the test body from running, so a table that fails to load is not
  // reported as a string of wrong texts.
  void SetUp() override { ASSERT_TRUE(LoadTable(ETXT_NAME::LanguageConfig)); }
  engine::GameObject* LabelObject() {
    engine::GameObject* go = engine::GameObject::Create("desc");
    go->AddComponent<engine::ui::Label>();
    return go;
  }
  std::string Text(engine::GameObject* go) { return go->GetComponent<engine::ui::Label>()->Text(); }
};

TEST_F(UIToolsTest, CardDescriptionsByLevelAndAttribute) {
  struct Case {
    int type;
    std::vector<int> ids, values;
    int level;
    std::string expected;
  };
  // Each value is multiplied by the level: 15 at level 2 gives 30. Attribute 8 gets a percent
  // sign; 18 and 19 are divided by 100, so 15 at level 3 is 45 and shows as 0.45, while 100 at
  // level 2 shows as 2 without decimals. Ids 0 and -1 are left out together with their values.
  // Types 4 and 5 show the config's own description instead.
  const std::vector<Case> cases = {
      {3, {3, 8}, {15, 5}, 2, Name(3) + ":+30," + Name(8) + ":+10%"},
      {3, {18}, {15}, 3, Name(18) + ":+0.45倍"},
      {3, {18}, {33}, 3, Name(18) + ":+0.99倍"},
      {3, {19}, {50}, 1, Name(19) + ":+0.5倍"},
      {3, {19}, {100}, 2, Name(19) + ":+2倍"},
      {3, {18}, {35}, 1, Name(18) + ":+0.35倍"},
      {3, {0, 3}, {7, 4}, 1, Name(3) + ":+4"},
      {3, {-1, 8, 3}, {1, 2, 3}, 5, Name(8) + ":+10%," + Name(3) + ":+15"},
      {3, {}, {}, 1, ""},
      {4, {3}, {15}, 2, "desc of the card"},
      {5, {3}, {15}, 2, "desc of the card"},
  };
  engine::GameObject* go = LabelObject();
  for (const Case& c : cases) {
    CardData card;
    card.Config = std::make_shared<ItemConfig>(Card(c.type, c.ids, c.values));
    card.Level = c.level;
    // One label serves all cases, so the case expecting an empty text also proves that the
    // previous text is cleared.
    UITools::SetCardDesc(go, &card);
    EXPECT_EQ(Text(go), c.expected) << "level " << c.level;
  }
  // The expected texts come from the same name lookup as the results, so one name is pinned to a
  // literal; otherwise a lookup that returned nothing would go unnoticed.
  EXPECT_EQ(Name(3), "攻击");
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UIToolsTest, NotOwnedCardsShowLevelOne) {
  engine::GameObject* go = LabelObject();
  // There is no level to pass for a card that is not owned: 15 stays 15, and 33 divided by 100
  // shows as 0.33.
  ItemConfig config = Card(3, {3, 18}, {15, 33});
  UITools::SetCardDesc2(go, &config);
  EXPECT_EQ(Text(go), Name(3) + ":+15," + Name(18) + ":+0.33倍");
  ItemConfig other = Card(6, {3}, {15});
  UITools::SetCardDesc2(go, &other);
  EXPECT_EQ(Text(go), "desc of the card");
}

TEST_F(UIToolsTest, MissingAttributeValuesReadAsZeroAndLogOnce) {
  engine::GameObject* go = LabelObject();
  CardData card;
  // Three ids but one value: attributes 8 and 18 have none and read as zero, still with their
  // usual suffixes. Two gaps and two calls together leave a single log line for this config.
  card.Config = std::make_shared<ItemConfig>(Card(3, {3, 8, 18}, {15}, 77));
  card.Level = 2;
  UITools::SetCardDesc(go, &card);
  EXPECT_EQ(Text(go), Name(3) + ":+30," + Name(8) + ":+0%," + Name(18) + ":+0倍");
  UITools::SetCardDesc(go, &card);
  EXPECT_EQ(bed.log().Count("ItemConfig id=77"), 1);
  // An attribute id beyond the name tables shows no name and no suffix, never a read past them.
  card.Config = std::make_shared<ItemConfig>(Card(3, {99}, {4}, 78));
  UITools::SetCardDesc(go, &card);
  EXPECT_EQ(Text(go), ":+8");
}

TEST_F(UIToolsTest, PerkDescriptions) {
  struct Case {
    BattleSkillConfig perk;
    int level;
    std::string expected;
  };
  // Every %s takes the first value, while {0} and {1} pick by position: 5 and 7 at level 2 give 10
  // and 14. Division by 100 needs both type 1 and attribute 18 or 19, so 15 at level 2 reads 0.3
  // there but 30 under type 2. A percent sign that is not part of %s is kept as text.
  const std::vector<Case> cases = {
      {Perk("attack +%s", 0, {3}, {10}), 2, "attack +20"},
      {Perk("%s and %s", 0, {3}, {10}), 3, "30 and 30"},
      {Perk("from {0} to {1}, {1} again", 0, {3, 4}, {5, 7}), 2, "from 10 to 14, 14 again"},
      {Perk("%s then {1}", 0, {3, 4}, {5, 7}), 1, "5 then 7"},
      {Perk("nothing to fill", 1, {18}, {10}), 4, "nothing to fill"},
      {Perk("crit x{0}", 1, {18}, {15}), 2, "crit x0.3"},
      {Perk("crit x{0}", 1, {19}, {15}), 3, "crit x0.45"},
      {Perk("crit x{0}", 1, {19}, {33}), 3, "crit x0.99"},
      {Perk("crit x{0}", 2, {18}, {15}), 2, "crit x30"},
      {Perk("hp {0}%", 1, {3}, {15}), 2, "hp 30%"},
      {Perk("", 0, {}, {}), 1, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UITools::GetBattleSkillDesc(&c.perk, c.level), c.expected) << c.perk.Desc;
  }
  EXPECT_EQ(Errors(), 0);
}

TEST_F(UIToolsTest, PerkTextsWithOtherBracesAndMissingValues) {
  // Braces that are not placeholders stay as they are; nothing throws.
  BattleSkillConfig braces = Perk("{a} {0} {{0}} {2} }{", 0, {3}, {6}, 90);
  // Doubled braces are no escape: the inner {0} is filled and the outer pair stays. {2} is left as
  // text, unlike {1} below, which turns into 0 when its value is missing.
  EXPECT_EQ(UITools::GetBattleSkillDesc(&braces, 1), "{a} 6 {6} {2} }{");
  BattleSkillConfig lonely = Perk("{ %s", 0, {3}, {6}, 91);
  EXPECT_EQ(UITools::GetBattleSkillDesc(&lonely, 2), "{ 12");

  BattleSkillConfig one = Perk("{0} and {1}", 0, {3}, {6}, 92);
  EXPECT_EQ(UITools::GetBattleSkillDesc(&one, 2), "12 and 0");
  BattleSkillConfig none = Perk("+%s", 0, {}, {}, 93);
  EXPECT_EQ(UITools::GetBattleSkillDesc(&none, 2), "+0");
  // The repeated call must give the same text without adding a second log line for id 93. Each
  // config here has its own id, which keeps the counts apart.
  EXPECT_EQ(UITools::GetBattleSkillDesc(&none, 2), "+0");
  EXPECT_EQ(bed.log().Count("BattleSkillConfig id=92"), 1);
  EXPECT_EQ(bed.log().Count("BattleSkillConfig id=93"), 1);
  EXPECT_EQ(UITools::GetBattleSkillDesc(nullptr, 1), "");
}

TEST_F(UIToolsTest, BackgroundsAndNameColours) {
  engine::GameObject* go = engine::GameObject::Create("card");
  auto* sprite = go->AddComponent<engine::ui::Sprite>();
  auto* label = go->AddComponent<engine::ui::Label>();
  // Types 3, 4 and 5 have backgrounds of their own; 1 and 6 share the same one.
  const std::vector<std::pair<int, std::string>> backgrounds = {
      {4, "c26"}, {3, "c27"}, {5, "c28"}, {1, "c277"}, {6, "c277"}};
  for (const auto& [type, name] : backgrounds) {
    ItemConfig config = Card(type, {}, {});
    UITools::SetCardBg(go, &config);
    EXPECT_EQ(sprite->spriteName, name);
  }
  // An unusual colour is set first, so that it can be seen to survive a type that has no name
  // colour. The later cases then overwrite it on the same label.
  label->color = engine::Color{0.1f, 0.2f, 0.3f, 1};
  ItemConfig plain = Card(6, {}, {});
  UITools::SetCardName(go, &plain);
  EXPECT_EQ(label->Text(), "card");
  EXPECT_FLOAT_EQ(label->color.r, 0.1f);
  EXPECT_FLOAT_EQ(label->color.b, 0.3f);
  ItemConfig green = Card(3, {}, {});
  UITools::SetCardName(go, &green);
  EXPECT_FLOAT_EQ(label->color.g, 1);
  EXPECT_FLOAT_EQ(label->color.r, 0);
  ItemConfig yellow = Card(5, {}, {});
  UITools::SetCardName(go, &yellow);
  EXPECT_FLOAT_EQ(label->color.g, 0.92156863f);
  EXPECT_FLOAT_EQ(label->color.b, 0.015686275f);
  // No object, no label: logged, nothing else.
  UITools::SetCardName(nullptr, &green);
  // Each of the two calls has to log at least one error, hence the minimum of two.
  UITools::SetCardDesc(nullptr, nullptr);
  EXPECT_GE(Errors(), 2);
}

TEST_F(UIToolsTest, UnusedHelpers) {
  // At most two decimals are kept and trailing zeros go, along with the point when nothing follows
  // it: 2.0 becomes "2".
  EXPECT_EQ(UITools::setNum(1.234f), "1.23");
  EXPECT_EQ(UITools::setNum(0.99f), "0.99");
  EXPECT_EQ(UITools::setNum(2.0f), "2");
  EXPECT_EQ(UITools::GetSprite(""), nullptr);
  EXPECT_EQ(UITools::GetSprite("BuildResData/ResUI/Texture/no_such_picture"), nullptr);
  EXPECT_TRUE(bed.log().Contains("not find sprite path=BuildResData/ResUI/Texture/no_such_picture"));
}
