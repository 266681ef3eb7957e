/*
 * Checks how text ids turn into strings for the selected language type, and how that selection
 * reaches the names stored in other config tables. Most cases load the small text table, set
 * Language::Type and then look up. The type is global state that the fixture puts back, so a case
 * may leave it changed.
 */
#include "data/text/Language.h"

#include <gtest/gtest.h>

#include "LanguageFixture.h"

#include "data/config/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace {

using languagetest::LanguageTest;
using languagetest::Put;
using languagetest::Text;

TEST_F(LanguageTest, TextLookupByTypeWithTheEmptyCases) {
  PutTexts();
  struct Row {
    int type;
    int id;
    std::string text;
  };
  // Type 2 picks the traditional text and type 3 the English one; 0, 1 and 7 give the simplified
  // text. A language missing from a record gives an empty string and does not fall back to
  // another. The two characters backslash and n come out as a line break.
  const std::vector<Row> rows = {
      {1, 2000, "取消"},          {2, 2000, "取消"},        {3, 2000, "Cancel"},
      {1, 2001, "第一行\n第二行"}, {3, 2001, "Line\none"},  {2, 2001, ""},  // no traditional text
      {3, 2002, ""},              {1, 2002, "真\n行"},     {0, 3001, "铁剑"},
      {7, 3001, "铁剑"},           {2, 3001, "鐵劍"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.type) + "/" + std::to_string(row.id));
    Language::Type = row.type;
    EXPECT_EQ(Language::GetLanguage(row.id), row.text);
  }
}

TEST_F(LanguageTest, IdZeroAndAMissingRecordGiveNothing) {
  PutTexts();
  bed.log().Clear();
  // Id 0 means no text and stays silent, while an unknown id is logged. Both give an empty string.
  EXPECT_EQ(Language::GetLanguage(0), "");
  EXPECT_EQ(bed.log().Messages().size(), 0u);
  EXPECT_EQ(Language::GetLanguage(4242), "");
  EXPECT_TRUE(bed.log().Contains("GetLanguage config=null id=4242"));
}

TEST_F(LanguageTest, WithoutTheTableEveryIdIsMissing) {
  EXPECT_EQ(Language::GetLanguage(2000), "");
  EXPECT_TRUE(bed.log().Contains("GetLanguage config=null id=2000"));
}

TEST_F(LanguageTest, BuiltInStringsAndNames) {
  Language::Type = 3;
  // The built-in string stays Chinese even with English selected.
  EXPECT_EQ(Language::GetLanguage(Language::shengli), "胜利");
  EXPECT_EQ(Language::GetLanguageName(), "English");
  Language::Type = 2;
  EXPECT_EQ(Language::GetLanguageName(), "繁体中文");
  Language::Type = 0;
  EXPECT_EQ(Language::GetLanguageName(), "简体中文");
}

TEST_F(LanguageTest, TextIdStaticsAndArrays) {
  // These ids point into the text table, so a shifted number would show another record's text
  // without an error.
  EXPECT_EQ(Language::Cancle, 2000);
  EXPECT_EQ(Language::gutoubuzu, 2052);
  EXPECT_EQ(Language::duiwurenshubuzu6ren, 2116);
  EXPECT_EQ(Language::cishubuzu, 2113);
  EXPECT_EQ(Language::tipinfos.back(), 2104);
  EXPECT_EQ(Language::profession, (std::array<int, 5>{0, 2058, 2059, 2060, 2061}));
  EXPECT_EQ(Language::attName[0], 0);
  EXPECT_EQ(Language::attName[1], 2062);
  EXPECT_EQ(Language::attName[30], 2091);
  for (int id = 0; id <= 30; ++id) {
    const bool percent = id == 8 || (id >= 10 && id <= 13) || id == 15 || (id >= 17 && id <= 28) || id == 30;
    EXPECT_EQ(Language::attName2[static_cast<size_t>(id)], percent ? "%" : "") << id;
    // The two suffix arrays differ only at attributes 18 and 19, which are shown as multiples
    // instead of percentages.
    const std::string three = id == 18 || id == 19 ? "倍" : (percent ? "%" : "");
    EXPECT_EQ(Language::attName3[static_cast<size_t>(id)], three) << id;
  }
  EXPECT_EQ(Language::LevelN1[1], "");
  EXPECT_EQ(Language::LevelN[5], "Ⅴ");
}

TEST_F(LanguageTest, RecordsAreRelabelledIntoTheCurrentLanguage) {
  PutTexts();
  ItemConfigTable items;
  ItemConfig sword;
  sword.__set_Id(1);
  sword.__set_Name("old");
  sword.__set_Nameid(3001);
  sword.__set_Descid(2001);
  // Without a name id the old name is not kept: relabelling leaves it empty.
  ItemConfig nameless;
  nameless.__set_Id(2);
  nameless.__set_Name("old");
  items.Data = {sword, nameless};
  Put(ETXT_NAME::ItemConfig, items);
  MonsterConfigTable monsters;
  // Only the id and the old name are set, yet the name below must come from text 2139, "Dragon".
  MonsterConfig boss;
  boss.__set_Id(1000);
  boss.__set_Name("old");
  monsters.Data = {boss};
  Put(ETXT_NAME::MonsterConfig, monsters);

  Language::Type = 3;
  // Rewrites the names and descriptions of the records in the store, so it has to run after the
  // tables are loaded and the type is set.
  Language::ChangeTableLanguage();
  EXPECT_EQ(DataManager::Instance().GetItemConfig(1)->Name, "Iron Sword");
  EXPECT_EQ(DataManager::Instance().GetItemConfig(1)->Desc, "Line\none");
  EXPECT_EQ(DataManager::Instance().GetItemConfig(2)->Name, "");
  EXPECT_EQ(DataManager::Instance().GetMonsterConfig(1000)->Name, "Dragon");
}

}  // namespace
