/*
 * Runs the content checker over the game's compiled tables, first as shipped, where no fault may
 * come up, then deliberately broken, where a fault naming the broken record must. The tables are
 * loaded once and shared; changes are made on copies, so the tests do not depend on their order.
 * Most cases call the checker in process, as rows of a parameterised fault table. The rest work on
 * files: they copy the compiled folder to a scratch folder, may overwrite or remove a file there,
 * and run the checker's executable, which exits with 0 for a pass, 1 for faults and 2 for tables
 * it cannot read.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <ostream>
#include <string>
#include <vector>
#include "QuesselPaths.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "data/config/ThriftSerialize.h"
#include "tools/contentcheck/ContentCheck.h"

namespace {

using contentcheck::Tables;

// The build's output, not the source tree, so the build has to have made the tables before these
// tests run.
const std::filesystem::path kCompiled = std::filesystem::path(QUESSEL_BINARY_DIR) / "assets" / "ResTxt";

// Loads the tables on the first call and keeps them for the whole run. The reference is const
// because the tests share it: a test that wants to change a record copies the tables first.
const Tables& Real() {
  static const Tables tables = contentcheck::LoadTables(kCompiled);
  return tables;
}

// Puts each fault on its own line, the last one included, so the number of newlines equals the
// number of faults. The missing-asset test counts them that way.
std::string Joined(const std::vector<std::string>& faults) {
  std::string all;
  for (const std::string& fault : faults) all += fault + "\n";
  return all;
}

// Returns the first record with that id for changing in place. An unknown id throws, so a case
// whose record has left the shipped tables fails with that id instead of quietly changing nothing.
// The reference points into the vector and does not outlast an insertion that makes it grow.
template <typename Record>
Record& Find(std::vector<Record>& records, int id) {
  auto found = std::find_if(records.begin(), records.end(), [id](const Record& r) { return r.Id == id; });
  if (found == records.end()) throw std::runtime_error("no record " + std::to_string(id));
  return *found;
}

// Removes each record with that id. Unlike Find it says nothing when there is none; the case then
// fails because the expected fault does not appear.
template <typename Record>
void Erase(std::vector<Record>& records, int id) {
  std::erase_if(records, [id](const Record& r) { return r.Id == id; });
}

// The other checks rest on this one: with no faults in the shipped tables, a fault that shows up
// after a change comes from that change.
TEST(ContentCheck, TheShippedTablesPass) {
  const std::vector<std::string> faults = contentcheck::Check(Real());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// The asset roots in the game's search order: the compiled content, then the source assets.
std::vector<std::filesystem::path> Roots() {
  return {std::filesystem::path(QUESSEL_BINARY_DIR) / "assets", std::filesystem::path(QUESSEL_SOURCE_DIR) / "assets"};
}

// Looks for the assets themselves in the roots, which Check on its own is not given.
TEST(ContentCheck, EveryAssetNameOfTheShippedTablesAndTemplatesIsThere) {
  const std::vector<std::string> faults = contentcheck::CheckAssetNames(Real(), Roots());
  EXPECT_TRUE(faults.empty()) << Joined(faults);
}

// Plants three names without an asset, one in each place that can ask for one: a hero's icon, a
// monster's model and a texture in a screen template. A fault has to say who asks, for what, and
// under which path it was looked for.
TEST(ContentCheck, AMissingIconModelOrTextureIsNamedWithWhoAsksForIt) {
  namespace fs = std::filesystem;
  Tables t = Real();
  Find(t.hero.Data, 4).Icon = "hero404_iconpkg";
  Find(t.monster.Data, 1101).Model = "boss_9999_modelpkg";
  Find(t.skill.Data, 1000).Icon = "skill_1000";  // a sprite name: not an asset, not checked
  // The process id keeps test processes that run at the same time out of each other's folder.
  const fs::path extra = fs::temp_directory_path() / ("contentcheck-assets-" + std::to_string(::getpid()));
  fs::create_directories(extra / "BuildResData/ResUI/UIPKG");
  // The stream is a temporary, so the file is written and closed at the end of this statement,
  // before the check reads it.
  std::ofstream(extra / "BuildResData/ResUI/UIPKG/Probe_uipkg.json")
      << R"({"name": "Probe", "components": [{"type": "UITexture", "mainTexture": "nothere_texpkg"}]})";
  // The extra root is added to the real ones, not used alone. Otherwise the names the shipped
  // tables ask for would be reported missing as well.
  std::vector<fs::path> roots = Roots();
  roots.push_back(extra);
  const std::string all = Joined(contentcheck::CheckAssetNames(t, roots));
  // The folder goes before the expectations, which need just the collected text.
  fs::remove_all(extra);
  EXPECT_NE(all.find("HeroConfig 4: asks for \"hero404_iconpkg\", which no asset root has at ResIcon/hero404_iconpkg"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find("MonsterConfig 1101: asks for \"boss_9999_modelpkg\""), std::string::npos) << all;
  EXPECT_NE(all.find("BuildResData/ResUI/UIPKG/Probe_uipkg.json: asks for \"nothere_texpkg\", which no asset root "
                     "has at BuildResData/ResUI/Texture/nothere_texpkg"),
            std::string::npos)
      << all;
  EXPECT_EQ(all.find("skill_1000"), std::string::npos) << all;
  // Exactly the three planted faults: the real roots add none, and the skill's sprite name does
  // not count as an asset.
  EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 3) << all;
}

TEST(ContentCheck, TheShippedSpriteTablePassesAndItsFaultsAreNamed) {
  std::ifstream file(kCompiled / ".." / "ResArt" / "SpriteTable.bytes");
  // Stops here when the file is missing, since an empty text would give a misleading fault list
  // below.
  ASSERT_TRUE(file) << "the build copies the sprite table beside the tables";
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const std::vector<std::string> faults = contentcheck::CheckSpriteTable(text);
  EXPECT_TRUE(faults.empty()) << Joined(faults);
  // The picture has an atlas and a rectangle but lacks "shows", the text saying what it depicts.
  // Its key also stands under "generated", and still exactly one fault is expected.
  const std::vector<std::string> damaged = contentcheck::CheckSpriteTable(
      R"({"pictures": {"n120": {"atlas": "player.png", "rect": [0, 0, 32, 32]}}, "generated": {"n120": "x"}})");
  ASSERT_EQ(damaged.size(), 1u);
  EXPECT_EQ(damaged[0], "SpriteTable: picture \"n120\": does not say what it shows");
}

// Catches a table that was cut short or read only in part. Heroes, trial layers and achievements
// have fixed numbers, so adding one means changing this test; scenes have a lower bound and may
// grow.
TEST(ContentCheck, TheShippedTablesHoldTheExpectedRecordCounts) {
  const Tables& t = Real();
  EXPECT_EQ(t.hero.Data.size(), 21u);
  EXPECT_EQ(t.shiLian.Data.size(), 100u);
  EXPECT_EQ(t.chengjiu.Data.size(), 10u);
  EXPECT_GE(t.scene.Data.size(), 16u);
}

// One way to break the tables and the message it must lead to.
struct Fault {
  // Becomes the last part of the test's name, so it has to be unique within kFaults and made of
  // letters and digits only.
  const char* name;
  // Receives the test's own copy of the tables and may change it freely.
  std::function<void(Tables&)> change;
  const char* expected;  // a part of one reported fault
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Fault. Without it
// a failing case would be printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class ContentFault : public ::testing::TestWithParam<Fault> {};

// Breaks a copy of the shipped tables and looks for the expected text in the faults. Further
// faults are allowed, because one change can break several rules, as when a removed record is also
// referred to elsewhere.
TEST_P(ContentFault, IsReported) {
  Tables tables = Real();
  GetParam().change(tables);
  const std::vector<std::string> faults = contentcheck::Check(tables);
  // GetParam is static, so the lambda can call it without capturing the test.
  const bool found = std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
    return f.find(GetParam().expected) != std::string::npos;
  });
  EXPECT_TRUE(found) << "expected \"" << GetParam().expected << "\" among:\n" << Joined(faults);
}

// Each row starts from the shipped tables, so a row's ids must exist there and the rows do not
// affect one another. Many values sit just past a limit: quality 4 where 0-3 is allowed, 46 stages
// where map 6 has at most 45. Rows that add a record push a copy of an existing one and, unless
// the double id is the point, give the copy a new id through back().
const Fault kFaults[] = {
    // Ids the code names.
    {"MissingBox", [](Tables& t) { Erase(t.item.Data, 1000); }, "ItemConfig 1000: named by the code"},
    {"MissingStone", [](Tables& t) { Erase(t.item.Data, 2000); }, "ItemConfig 2000: named by the code"},
    {"PartyCardOfWrongType", [](Tables& t) { Find(t.item.Data, 92).Type = 4; }, "ItemConfig 92: party card named by the code must be type 5"},
    {"MissingTrialExclusion", [](Tables& t) { Erase(t.item.Data, 82); }, "ItemConfig 82: card named by the code"},
    {"CardIdOfGoods", [](Tables& t) { Find(t.item.Data, 1003).Type = 3; }, "ItemConfig 1003: an id from 1000 on"},
    {"QualityFour", [](Tables& t) { Find(t.item.Data, 60).Quality = 4; }, "ItemConfig 60: quality must be 0-3"},
    // The draw pools: a box pool without a card, an event shop of fewer than four offers.
    {"NoCommonCard", [](Tables& t) { for (auto& i : t.item.Data) if (i.Type == 3 && i.Quality <= 2) i.Quality = 3; }, "ItemConfig: no common equipment card"},
    {"NoRareCard", [](Tables& t) { for (auto& i : t.item.Data) if (i.Type == 3 && i.Quality == 3) i.Quality = 2; }, "ItemConfig: no rare equipment card"},
    {"NoSlotCard", [](Tables& t) { std::erase_if(t.item.Data, [](const ItemConfig& i) { return i.Type == 4; }); }, "ItemConfig: no slot card"},
    {"NoPartyCard", [](Tables& t) { for (auto& i : t.item.Data) if (i.Type == 5) i.Type = 4; }, "ItemConfig: no party card"},
    {"ThreeEventShopCards", [](Tables& t) {
       // Thins the event shop's pool to three cards: types above 3, and type 3 cards of quality 3
       // with an odd id. The count goes up only for a card of that pool, because && stops before
       // ++kept for the others. The first three give 1, 2 and 3 and stay; the fourth gives 4 and
       // is erased, like those after it. kept is captured by reference, so copies of the predicate
       // share one count.
       int kept = 0;
       std::erase_if(t.item.Data, [&kept](const ItemConfig& i) { return (i.Type > 3 || (i.Type == 3 && i.Quality == 3 && i.Id % 2 != 0)) && ++kept > 3; });
     }, "ItemConfig: the event shop needs at least 4 cards"},
    {"MissingHero", [](Tables& t) { Erase(t.hero.Data, 17); }, "HeroConfig 17: missing"},
    {"ExtraHero", [](Tables& t) { t.hero.Data.push_back(t.hero.Data.front()); t.hero.Data.back().Id = 22; }, "HeroConfig 22: only heroes 1-21"},
    {"PackHeroPartySkill", [](Tables& t) { Find(t.hero.Data, 8).Team_skill = 1; }, "HeroConfig 8: the shop's hero pack"},
    {"FourSkills", [](Tables& t) { Find(t.hero.Data, 4).Skill_list.pop_back(); }, "HeroConfig 4: skill_list needs exactly 5"},
    {"PassiveFirst", [](Tables& t) { auto& h = Find(t.hero.Data, 6); std::swap(h.Skill_list[0], h.Skill_list[1]); }, "HeroConfig 6: skill_list[0] must be an active"},
    {"ClassSkillAsPassive", [](Tables& t) { Find(t.skill.Data, 69).Cast_type = 2; }, "HeroConfig 12: skill 69 joins the battle only as an active"},
    {"TrialSplit", [](Tables& t) { for (auto& h : t.hero.Data) h.Profession = 3; }, "the trial needs 3 heroes"},
    {"MissingBasicAttack", [](Tables& t) { Erase(t.skill.Data, 1000); }, "SkillConfig 1000: every unit's basic attack"},
    {"CostlyBasicAttack", [](Tables& t) { Find(t.skill.Data, 1000).Mp = 25; }, "SkillConfig 1000: the basic attack needs"},
    {"MissingBossSkill", [](Tables& t) { Erase(t.skill.Data, 1104); }, "SkillConfig 1104: boss skill"},
    {"MissingPartySkill43", [](Tables& t) { Erase(t.skill.Data, 43); }, "SkillConfig 43: shown by the shop's hero pack"},
    {"OneEntryOnTwoEntrySkill", [](Tables& t) {
       // Cuts the six parallel lists to the same length, so that the fault is the missing entry 1
       // and not lists of unequal length. ShortEntryList below covers the unequal case by emptying
       // one list.
       auto& s = Find(t.skill.Data, 8);
       for (auto* l : {&s.Skill_type, &s.Skill_target_list, &s.Skill_value1, &s.Skill_value2, &s.Skill_value3, &s.Skill_target_pct}) l->resize(1);
     }, "SkillConfig 8: this skill applies its entries 0 and 1"},
    {"ShortEntryList", [](Tables& t) { Find(t.skill.Data, 2).Skill_target_pct.clear(); }, "SkillConfig 2: an entry list is shorter"},
    {"MissingPoison", [](Tables& t) { Erase(t.buff.Data, 113); }, "BuffConfig 113: added by the code"},
    {"PoisonWithoutTicks", [](Tables& t) { Find(t.buff.Data, 113).Tick_time = 0; }, "BuffConfig 113: periodic damage"},
    {"TimedBequest", [](Tables& t) { Find(t.buff.Data, 202).Time = 3; }, "BuffConfig 202: kind 25 must be endless"},
    {"MissingArenaElite", [](Tables& t) { Erase(t.monster.Data, 513); }, "MonsterConfig 513: arena elite"},
    {"MissingSlime", [](Tables& t) { Erase(t.monster.Data, 606); }, "MonsterConfig 606: slime of the hunt"},
    {"BossWithoutItsAnimationSkill", [](Tables& t) { Find(t.monster.Data, 1101).Skill_list = {1100}; }, "MonsterConfig 1101: needs skill 1106"},
    {"SpriteSlime", [](Tables& t) { Find(t.monster.Data, 602).Type = 1; }, "MonsterConfig 602: a slime must not be type 1"},
    {"MissingMap", [](Tables& t) { Erase(t.scene.Data, 9); }, "SceneConfig 9: adventure map"},
    {"MissingMode", [](Tables& t) { Erase(t.scene.Data, 300); }, "SceneConfig 300: mode map"},
    {"LongMap6", [](Tables& t) { Find(t.scene.Data, 6).Stagenum = 46; }, "SceneConfig 6: map 6 has at most 45"},
    {"LongBossChallenge", [](Tables& t) { Find(t.scene.Data, 200).Stagenum = 3; }, "SceneConfig 200: stagenum must be 1"},
    {"OneEntryRange", [](Tables& t) { Find(t.scene.Data, 2).Monster_back_id.pop_back(); }, "SceneConfig 2: a monster range needs 2"},
    {"MissingAchievement", [](Tables& t) { Erase(t.chengjiu.Data, 5); }, "ChengjiuConfig 5: missing"},
    {"ThreeDiamondTiers", [](Tables& t) { Find(t.chengjiu.Data, 5).Diamondnum.pop_back(); }, "ChengjiuConfig 5: diamondnum needs 4"},
    {"AchievementWithoutTarget", [](Tables& t) { Find(t.chengjiu.Data, 2).Desc = "no target"; }, "ChengjiuConfig 2: desc shows the target"},
    {"MissingLayer", [](Tables& t) { Erase(t.shiLian.Data, 57); }, "ShiLianConfig 57: trial layer"},
    {"RankSix", [](Tables& t) { Find(t.shiLian.Data, 99).Hero_level_max = 6; }, "ShiLianConfig 99: hero_level range"},
    {"DrawsPastTheSlots", [](Tables& t) { Find(t.shiLian.Data, 5).Equip_num_max = 2000000000; }, "ShiLianConfig 5: equip_num range"},
    {"NoWeaponOfQuality", [](Tables& t) {
       // Moves the first weapons of quality 3 to another subtype instead of erasing them. Cards of
       // that quality still exist, so the fault has to come from the weapon slot and not from an
       // empty quality.
       for (auto& i : t.item.Data) if (i.Type == 3 && i.Quality == 3 && i.Subtype == 1) i.Subtype = 3;
     }, "no first-weapon card of quality 3"},
    {"MissingPerkType", [](Tables& t) { std::erase_if(t.battleSkill.Data, [](const auto& p) { return p.Type == 17; }); }, "no perk of type 17"},
    // Four lasting rows are too many for the top-up and too few for a re-roll.
    {"ThinPerkGroup", [](Tables& t) {
       // The first four rows of group 3 keep their Maxnum. From the fifth on it becomes 2, and
       // such rows stay in the table but must no longer count as lasting, which leaves at most
       // four where six are needed.
       int kept = 0;
       for (auto& p : t.battleSkill.Data) if (p.Show_type == 3 && ++kept > 4) p.Maxnum = 2;
     }, "map 1 offers fewer than 6 lasting perks of group 3"},
    // With three or fewer rows the top-up adds group 1, so an empty group 3 still offers.
    {"EmptyGroupTenWithThinGroupOne", [](Tables& t) {
       // Group 1 goes together with group 10 because the top-up would otherwise fill the offer
       // from it.
       std::erase_if(t.battleSkill.Data, [](const auto& p) { return p.Show_type == 10 || p.Show_type == 1; });
     }, "lasting perks of group 10"},
    {"ThinBossPerks", [](Tables& t) { for (auto& p : t.battleSkill.Data) if (p.Limitstage == 200) p.Maxnum = 2; }, "the boss challenge needs 3 lasting perks"},
    {"SlotCardWithSubtype", [](Tables& t) { Find(t.item.Data, 75).Subtype = 1; }, "ItemConfig 75: slot and party cards take subtype 0"},
    {"BoxNameDiffers", [](Tables& t) { Find(t.language.Data, 2031).Cn = "changed"; }, "ItemConfig 1001: the bag names this box by text 2031"},
    {"BossNameDiffers", [](Tables& t) { Find(t.monster.Data, 1004).Name = "changed"; }, "MonsterConfig 1004: its name in the other languages is text 2142"},
    {"ManaTooLow", [](Tables& t) { Find(t.hero.Data, 5).Att_value[1] = 20; }, "HeroConfig 5: max mana below 25"},
    {"UnknownBuffKind", [](Tables& t) { Find(t.buff.Data, 103).Buff_type = 99; }, "BuffConfig 103: buff_type 99"},
    {"ImmunityNamesAnId", [](Tables& t) { Find(t.buff.Data, 204).Value1 = 113; }, "BuffConfig 204: kind 29 names the kinds"},
    {"ArenaTipWithoutItsNumber", [](Tables& t) { Find(t.language.Data, 10120).En = "The arena is long."; }, "LanguageConfig 10120: the tip shows"},
    {"PerkNeverOffered", [](Tables& t) { t.battleSkill.Data.front().Show_type = 2; }, "never offered"},
    {"UnreachableHeroTarget", [](Tables& t) { Find(t.chengjiu.Data, 5).Neednum[2] = 30; }, "ChengjiuConfig 5: counts owned heroes"},
    {"NoCardOfQuality", [](Tables& t) {
       // Cards of quality 0 and 1 stay, so this is narrower than NoCommonCard above, which empties
       // the whole pool up to quality 2.
       std::erase_if(t.item.Data, [](const auto& i) { return i.Type == 3 && i.Quality == 2; });
     }, "no equipment card of quality 2"},
    {"PassiveEffectToAFoe", [](Tables& t) {
       // Rewrites the skill as a single entry. The six lists all get length one, so no fault about
       // list lengths gets in the way. The fault is expected on the hero who owns the skill, not
       // on the skill's own record.
       auto& s = Find(t.skill.Data, 7);  // hero 2's party skill
       s.Skill_type = {3}; s.Skill_target_list = {4}; s.Skill_value1 = {104}; s.Skill_value2 = {0}; s.Skill_value3 = {0}; s.Skill_target_pct = {100};
     }, "HeroConfig 2: skill 7 adds a status effect"},
    // Dangling cross-references.
    {"HeroSkillDangling", [](Tables& t) { Find(t.hero.Data, 3).Skill_list[2] = 9999; }, "HeroConfig 3: skill_list 9999 is not a skill"},
    {"TeamSkillDangling", [](Tables& t) { Find(t.hero.Data, 3).Team_skill = 9998; }, "HeroConfig 3: team_skill 9998"},
    {"MonsterSkillDangling", [](Tables& t) { Find(t.monster.Data, 1003).Skill_list.push_back(9997); }, "MonsterConfig 1003: skill_list 9997"},
    {"SkillBuffDangling", [](Tables& t) { Find(t.skill.Data, 2).Skill_value1[1] = 9996; }, "SkillConfig 2: skill_value1 of an add-effect entry 9996"},
    {"CardBuffDangling", [](Tables& t) { Find(t.item.Data, 80).Buffid = 9995; }, "ItemConfig 80: buffid 9995"},
    {"BuffBuffDangling", [](Tables& t) { Find(t.buff.Data, 210).Value2 = 9994; }, "BuffConfig 210: value2 9994"},
    {"PerkBuffDangling", [](Tables& t) {
       // Changes each perk of type 5 instead of one known id, so the row does not depend on perk
       // ids. For the same reason the expected text starts after the record's name.
       for (auto& p : t.battleSkill.Data) if (p.Type == 5) p.Att_value[0] = 9993;
     }, "att_value[0] 9993 is not a status effect"},
    {"RangeMonsterMissing", [](Tables& t) { Erase(t.monster.Data, 122); }, "SceneConfig 1: monster 122 of a range"},
    {"BossDangling", [](Tables& t) { Find(t.scene.Data, 4).Bossid = 9992; }, "SceneConfig 4: bossid 9992"},
    {"EliteDangling", [](Tables& t) { Find(t.scene.Data, 5).Monster_elite_id.push_back(9991); }, "SceneConfig 5: elite 9991"},
    {"AttributeOutOfRange", [](Tables& t) { Find(t.item.Data, 1).Att_type[0] = 31; }, "ItemConfig 1: att_type 31"},
    {"NameTextDangling", [](Tables& t) { Find(t.skill.Data, 20).Nameid = 99990; }, "SkillConfig 20: nameid 99990 is not a text"},
    {"NameTextZero", [](Tables& t) { Find(t.scene.Data, 100).Nameid = 0; }, "SceneConfig 100: nameid is 0"},
    {"NameTextDiffers", [](Tables& t) { Find(t.hero.Data, 2).Name = "changed"; }, "HeroConfig 2: nameid"},
    {"PerkPlaceholderWithoutValue", [](Tables& t) {
       // Keeps att_value[0] and drops the rest, so a description containing "{1}" points past the
       // end of the list.
       for (auto& p : t.battleSkill.Data) if (p.Type == 10) p.Att_value.resize(1);
     }, "\"{1}\" needs att_value[1]"},
    // Texts.
    {"MissingTraditional", [](Tables& t) { Find(t.language.Data, 2019).Cn_hk.clear(); }, "LanguageConfig 2019: cn_hk"},
    {"MissingEnglish", [](Tables& t) { Find(t.language.Data, 10072).En.clear(); }, "LanguageConfig 10072: en"},
    {"MissingSimplified", [](Tables& t) { Find(t.language.Data, 2139).Cn.clear(); }, "LanguageConfig 2139: cn"},
    {"MissingCodeText", [](Tables& t) { Erase(t.language.Data, 2018); }, "LanguageConfig 2018: named by the code"},
    {"MissingLabelText", [](Tables& t) { Erase(t.language.Data, 10120); }, "LanguageConfig 10120: named by the code"},
    {"TextIdZero", [](Tables& t) { t.language.Data.push_back(t.language.Data.front()); t.language.Data.back().Id = 0; }, "LanguageConfig 0: id 0"},
    {"LabelTwice", [](Tables& t) { Find(t.language.Data, 10082).Cn = Find(t.language.Data, 10072).Cn; }, "relabels the same screen text"},
    {"DuplicateId", [](Tables& t) { t.buff.Data.push_back(Find(t.buff.Data, 111)); }, "BuffConfig 111: the id comes twice"},
};

// Names each case after its row, so the first one runs as
// Faults/ContentFault.IsReported/MissingBox and can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Faults, ContentFault, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& info) { return std::string(info.param.name); });

TEST(ContentCheck, AnEquipmentCardWithoutProfessionLimitIsReported) {
  Tables tables = Real();
  ItemConfig& card = Find(tables.item.Data, 10);
  card.Professionlimit.clear();
  // The flag tells whether the optional field was present. Clearing it along with the list gives
  // the card the state it would have if it had been read from data without the field.
  card.__isset.Professionlimit = false;
  const std::string all = Joined(contentcheck::Check(tables));
  EXPECT_NE(all.find("ItemConfig 10: equipment card without professionlimit"), std::string::npos) << all;
}

// Ranges that end at the top of the int range are walked without stepping past it, and a
// quality range far wider than the four qualities is reported without walking every number.
TEST(ContentCheck, AMonsterRangeEndingAtTheLargestIdIsReportedWithoutOverflow) {
  Tables tables = Real();
  // The range holds two ids, the largest int and the one before it. Expecting a fault for the last
  // one shows that the upper end belongs to the range; a loop that steps an int while it is <= the
  // end would overflow there.
  Find(tables.scene.Data, 1).Monster_pro_id = {std::numeric_limits<int>::max() - 1,
                                               std::numeric_limits<int>::max()};
  const std::string all = Joined(contentcheck::Check(tables));
  EXPECT_NE(all.find("SceneConfig 1: monster " + std::to_string(std::numeric_limits<int>::max()) +
                     " of a range is missing"),
            std::string::npos)
      << all;
}

// The same edge for a trial layer's card qualities. Both bounds lie far above 3, the highest
// quality, so the range itself is the fault.
TEST(ContentCheck, ATrialQualityRangeEndingAtTheLargestIntIsReportedWithoutOverflow) {
  Tables tables = Real();
  ShiLianConfig& layer = Find(tables.shiLian.Data, 3);
  layer.Equip_star_min = std::numeric_limits<int>::max() - 1;
  layer.Equip_star_max = std::numeric_limits<int>::max();
  const std::string all = Joined(contentcheck::Check(tables));
  EXPECT_NE(all.find("ShiLianConfig 3: equip_star range"), std::string::npos) << all;
}

TEST(ContentCheck, AVeryWideTrialQualityRangeIsReportedOnce) {
  Tables tables = Real();
  ShiLianConfig& layer = Find(tables.shiLian.Data, 4);
  // The range starts at a valid quality and takes in 0-3, so only its upper end is wrong. One
  // fault for each number without cards would add about a hundred thousand lines.
  layer.Equip_star_min = 0;
  layer.Equip_star_max = 100000;
  const std::vector<std::string> faults = contentcheck::Check(tables);
  const auto about = std::count_if(faults.begin(), faults.end(), [](const std::string& f) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The colon after the 4 keeps layers 40 to 49 out of the count.
    return f.rfind("ShiLianConfig 4: ", 0) == 0;
  });
  EXPECT_EQ(about, 1) << Joined(faults);
}

// The tool over files: the shipped tables pass, a fixture folder with one fault fails, a folder
// without the tables cannot be read.
class ContentCheckTool : public ::testing::Test {
 protected:
  // Gives each test its own complete copy of the compiled content, so a test can damage files
  // without touching the build's output or another test's folder.
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("contentcheck_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    dir_ = root_ / "ResTxt";
    // Clears what an interrupted run may have left under the same name; copy_file refuses to
    // overwrite an existing file.
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(dir_);
    for (const auto& entry : std::filesystem::directory_iterator(kCompiled)) {
      std::filesystem::copy_file(entry.path(), dir_ / entry.path().filename());
    }
    // The sprite table beside the tables, as the build lays them out.
    std::filesystem::create_directories(root_ / "ResArt");
    std::filesystem::copy_file(kCompiled / ".." / "ResArt" / "SpriteTable.bytes", root_ / "ResArt" / "SpriteTable.bytes");
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  // Replaces one table in the scratch folder with a changed one, in the serialized form the tool
  // reads. The name must be that of a shipped table: "ItemConfig" overwrites
  // ItemConfig_txtpkg.bytes, while a misspelt name would add a file beside the intact table. The
  // stream closes on return, so the bytes are written before the tool starts.
  template <typename Table>
  void Write(const char* name, const Table& table) {
    const auto bytes = Communication::ThriftSerialize::Serialize(&table);
    std::ofstream out(dir_ / (std::string(name) + "_txtpkg.bytes"), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // Runs the tool on a table folder and returns its exit code, or -1 when it did not exit
  // normally, for example after a crash. The quotes allow spaces in the paths, and the fault
  // messages on stderr are thrown away. An executable that cannot be started makes the shell exit
  // with a code of its own, 127 when it is not found, which matches none of the expected ones.
  int Run(const std::filesystem::path& dir) const {
    const std::string command = std::string("\"") + QUESSEL_CONTENTCHECK_EXE + "\" \"" + dir.string() + "\" 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  std::filesystem::path root_, dir_;
};

// Also shows that the copied folder is complete, without which the failures below would prove
// little.
TEST_F(ContentCheckTool, PassesOnTheShippedTables) { EXPECT_EQ(Run(dir_), 0); }

// Copies a single table out of the shared set, changes it and writes it back; the other files stay
// as shipped.
TEST_F(ContentCheckTool, FailsOnAMissingHardCodedId) {
  ItemConfigTable items = Real().item;
  Erase(items.Data, 1002);
  Write("ItemConfig", items);
  EXPECT_EQ(Run(dir_), 1);
}

TEST_F(ContentCheckTool, FailsOnADanglingReference) {
  SceneConfigTable scenes = Real().scene;
  Find(scenes.Data, 7).Bossid = 4242;
  Write("SceneConfig", scenes);
  EXPECT_EQ(Run(dir_), 1);
}

// Only the English text is emptied; the record and its other languages stay.
TEST_F(ContentCheckTool, FailsOnATextMissingInOneLanguage) {
  LanguageConfigTable texts = Real().language;
  Find(texts.Data, 2001).En.clear();
  Write("LanguageConfig", texts);
  EXPECT_EQ(Run(dir_), 1);
}

// The table folder stays intact here. The tool finds the sprite table through the folder it is
// given, in ResArt beside it.
TEST_F(ContentCheckTool, FailsOnADamagedOrMissingSpriteTable) {
  // This picture does say what it shows; its rect has a 0 in third place, where the picture in the
  // in-process test has 32.
  std::ofstream(root_ / "ResArt" / "SpriteTable.bytes", std::ios::trunc)
      << R"({"pictures": {"hero1_modelpkg": {"atlas": "player.png", "rect": [0, 0, 0, 32], "shows": "x"}}})";
  EXPECT_EQ(Run(dir_), 1);
  // A missing sprite table counts as a content fault with code 1, unlike a missing config table,
  // which gives 2.
  std::filesystem::remove(root_ / "ResArt" / "SpriteTable.bytes");
  EXPECT_EQ(Run(dir_), 1);
}

TEST_F(ContentCheckTool, CannotReadAFolderWithoutTables) {
  // One missing table is enough, although the others are still there. The separate code 2 keeps
  // unreadable input apart from content that was read and found faulty.
  std::filesystem::remove(dir_ / "MonsterConfig_txtpkg.bytes");
  EXPECT_EQ(Run(dir_), 2);
}

}  // namespace
