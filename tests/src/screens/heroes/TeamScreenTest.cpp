/*
 * Checks the party of six slots from its rules on plain data up to drags made with a pointer on
 * the built screen. The working party (TeamIdList and its leader) and three stored presets live in
 * the shared GameData: opening the screen loads the current preset over the working party, while
 * switching tabs or hiding the screen stores the party back. Tests therefore set data first and
 * open the screen second. The two pickers and the hero detail screen change the same data and have
 * the party screen refresh itself. The drag tests also follow the item objects, since data, item
 * positions and leader mark must agree after a drop.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "data/save/CardData.h"
#include "data/save/GameData.h"
#include "data/save/HeroData.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/InputDriver.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiSystem.h"
#include "ui/UIDrawOrder.h"
#include "screens/heroes/HeroInfoUI.h"
#include "screens/heroes/SelectCardUI.h"
#include "screens/heroes/SelectHeroUI.h"
#include "screens/heroes/TeamHeroDrageDropItem.h"
#include "screens/heroes/TeamUI.h"
#include "data/save/PartyRules.h"

namespace {

using Party = std::array<int, 6>;

// The game on its main screen with a new game's state (hero 1 in slot 1, leading, preset 0).
class TeamScreenTest : public UiFixture {
 public:
  void SetUp() override {
    // Goes before the base set-up, so that the game comes up with the main screen free for taps.
    engine::PlayerPrefs::SetInt("tapshiming", 100);  // a returning player: no agreement dialog
    UiFixture::SetUp();
  }
  GameData& data() { return GameData::Instance(); }
  // Turns a path below the party screen into the full one the test bed wants; other screens are
  // reached with kLayer and their own name.
  std::string Path(const std::string& below) { return std::string(kLayer) + "TeamUI/" + below; }
  engine::GameObject* At(const std::string& below) { return bed.find(Path(below)); }
  std::string Text(const std::string& below) {
    engine::GameObject* go = At(below);
    auto* label = go != nullptr ? go->GetComponent<engine::ui::Label>() : nullptr;
    // "(none)" marks a missing object or label, so it cannot pass for an empty text.
    return label != nullptr ? label->Text() : "(none)";
  }
  // An object below a screen's root, shown or not.
  engine::GameObject* Below(const std::string& screen, const std::string& path) {
    engine::GameObject* root = Screen(screen);
    engine::Transform* found = root != nullptr ? root->GetTransform()->Find(path) : nullptr;
    return found != nullptr ? found->GetGameObject() : nullptr;
  }
  // Unlike an object's own flag, this takes the parents into account: an item below a hidden
  // parent is not shown. A missing object is not shown either.
  bool Shown(const std::string& below) {
    engine::GameObject* go = At(below);
    return go != nullptr && go->ActiveInHierarchy();
  }
  void Own(std::initializer_list<int> ids) {
    // Heroes are added in the order given, and the hero picker later offers them in that order.
    for (int id : ids) data().AddHero(id);
  }
  // Sets the party and the current preset to the same ids and leader.
  void SetParty(const Party& ids, int leader) {
    data().TeamIdList = ids;
    data().TeamLeaderID = leader;
    // Both copies are needed. Opening the screen loads the current preset over the working party,
    // so a party set in TeamIdList alone would be replaced. TeamTagIndex must point at a real
    // preset here, as it is used as an index without a check.
    data().TeamTag[static_cast<size_t>(data().TeamTagIndex)]->TeamID = ids;
    data().TeamTag[static_cast<size_t>(data().TeamTagIndex)]->TeamLeader = leader;
  }
  // Opens the party screen and runs until it is built and its models have arrived.
  void OpenTeam() {
    TeamUI::Instance().Show();
    // Gives the screen up to 40 frames to be built. A failed assertion below ends this helper
    // only, and the calling test goes on with the failure recorded.
    for (int i = 0; i < 40 && !TeamUI::Instance().IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(TeamUI::Instance().IsBuilt());
    // Models arrive some frames after the screen is built, and tests that count them or read their
    // depth need them in place.
    bed.run(0.3f);
  }
  // The models under a slot's hero item.
  int SlotModels(int slot) {
    engine::GameObject* holder = At("info/teamGrid/" + std::to_string(slot) + "/hero/model");
    int count = 0;
    if (holder == nullptr) return 0;
    // Children already destroyed may still be in the list and are left out, so a replaced model is
    // not counted next to its successor.
    for (auto& child : holder->GetTransform()->Children()) count += !child->IsDestroyed();
    return count;
  }
  // The hero items below a slot object, shown or not.
  int SlotItems(int slot) {
    engine::GameObject* go = At("info/teamGrid/" + std::to_string(slot));
    int count = 0;
    if (go == nullptr) return 0;
    // Hidden items count too. That is what shows whether a drag left two items in one slot or
    // none.
    for (auto& child : go->GetTransform()->Children()) count += !child->IsDestroyed() && child->Name() == "hero";
    return count;
  }
  int GiveCard(int id) {
    data().AddItem(id, 1);
    // Takes the UID of the newest card, which relies on AddItem appending to the list. Read it
    // right after adding, because the card picker sorts this same list. The id names the kind of
    // card, the UID this one copy.
    return data().CardList.back()->UID;
  }
  bool Drag(const std::string& from, const std::string& to) {
    // Tells whether the press reached something, not whether the drop changed the party; tests
    // check the party themselves.
    const bool pressed = bed.drag(Path(from), Path(to));
    bed.run(0.5f);  // the glides end
    return pressed;
  }
};

// ---- the party's rules ---------------------------------------------------------------------

TEST_F(TeamScreenTest, LoadingAPresetKeepsOwnedHeroesAndFindsALeader) {
  // Together with hero 1 from the new game this makes heroes 1, 2 and 3 owned; 7, 8 and 9 in the
  // table below stand for heroes not owned.
  Own({2, 3});
  struct Case {
    const char* what;
    Party ids;
    int leader;
    Party party;
    int partyLeader;
  };
  // In the second row the stored leader 9 is not owned, so the lead goes to the lowest filled
  // slot: slot 2, with hero 3. In the third, heroes 7 and 8 turn into 0 while 1 and 2 keep their
  // slots. With nobody left the leader is 0.
  const Case cases[] = {
      {"as stored", {0, 1, 2, 0, 0, 0}, 2, {0, 1, 2, 0, 0, 0}, 2},
      {"leader not owned: the lowest filled slot", {0, 0, 3, 0, 1, 0}, 9, {0, 0, 3, 0, 1, 0}, 3},
      {"heroes not owned are dropped", {7, 1, 0, 8, 0, 2}, 1, {0, 1, 0, 0, 0, 2}, 1},
      {"no owned hero: empty, no leader", {7, 8, 0, 0, 0, 0}, 7, {0, 0, 0, 0, 0, 0}, 0},
      {"no leader stored", {0, 0, 0, 0, 0, 2}, 0, {0, 0, 0, 0, 0, 2}, 2},
  };
  for (const Case& c : cases) {
    // Every row rewrites preset 1 and loads it again, so no row builds on the result of the one
    // before.
    data().TeamTag[1]->TeamID = c.ids;
    data().TeamTag[1]->TeamLeader = c.leader;
    PartyRules::LoadPreset(data(), 1);
    EXPECT_EQ(data().TeamIdList, c.party) << c.what;
    EXPECT_EQ(data().TeamLeaderID, c.partyLeader) << c.what;
  }
  const Party before = data().TeamIdList;
  // Presets run from 0 to 2, so -1 and 3 lie just outside and must leave the party as it was.
  PartyRules::LoadPreset(data(), -1);
  PartyRules::LoadPreset(data(), 3);
  EXPECT_EQ(data().TeamIdList, before);
}

TEST_F(TeamScreenTest, PresetIndexAndSwitchRules) {
  // Pairs of stored index and the one to open: valid indices stay, anything outside 0 to 2 falls
  // back to 0.
  for (auto [stored, opened] : std::vector<std::pair<int, int>>{{0, 0}, {2, 2}, {-1, 0}, {3, 0}, {-7, 0}}) {
    data().TeamTagIndex = stored;
    EXPECT_EQ(PartyRules::PresetToOpen(data()), opened) << stored;
  }
  // Saving under an index outside the presets writes none of them.
  data().TeamTagIndex = -1;
  // Hero 5 in all six slots matches no preset, so a save that landed in any of them would show.
  data().TeamIdList = {5, 5, 5, 5, 5, 5};
  PartyRules::SaveCurrentTeam(data());
  for (auto& preset : data().TeamTag) EXPECT_NE(preset->TeamID, (Party{5, 5, 5, 5, 5, 5}));

  data().TeamTagIndex = 0;
  // Back to a valid index and a known party, after the marker values above.
  SetParty({0, 1, 0, 0, 0, 0}, 1);
  // The preset already open counts as no switch, and indices outside the three are refused; the
  // current index stays 0.
  EXPECT_FALSE(PartyRules::SwitchPreset(data(), 0));
  EXPECT_FALSE(PartyRules::SwitchPreset(data(), 3));
  EXPECT_FALSE(PartyRules::SwitchPreset(data(), -1));
  EXPECT_EQ(data().TeamTagIndex, 0);
  data().TeamIdList = {1, 0, 0, 0, 0, 0};  // changed since the preset was stored
  EXPECT_TRUE(PartyRules::SwitchPreset(data(), 2));
  // Switching stores the working party into the preset being left before loading the new one. In
  // the other order the change to slot 0 would be lost.
  EXPECT_EQ(data().TeamTag[0]->TeamID, (Party{1, 0, 0, 0, 0, 0}));  // the old preset took it
  // Preset 2 is still empty in a new game, so the party is empty and has no leader.
  EXPECT_EQ(data().TeamIdList, (Party{}));
  EXPECT_EQ(data().TeamLeaderID, 0);
  EXPECT_EQ(data().TeamTagIndex, 2);
}

TEST_F(TeamScreenTest, PuttingAPickedHeroIntoASlot) {
  Own({2, 3});
  // Starts from no party at all, so that the first hero put in has to become the leader.
  SetParty({}, 0);
  EXPECT_TRUE(PartyRules::PutHero(data(), 4, 2));
  EXPECT_EQ(data().TeamLeaderID, 2);  // the first hero of an empty party leads
  EXPECT_TRUE(PartyRules::PutHero(data(), 0, 3));
  // The second hero goes into a lower slot, yet the lead stays with hero 2: the rule looks at who
  // came first, not at the slot number.
  EXPECT_EQ(data().TeamLeaderID, 2);
  struct Case {
    const char* what;
    int slot, id;
  };
  // One refusal for each precondition: the slot must be empty and within 0 to 5, the hero must be
  // owned and not in the party yet, and 0 means nobody.
  for (const Case& c : {Case{"filled slot", 4, 1}, Case{"slot -1", -1, 1}, Case{"slot 6", 6, 1},
                        Case{"not owned", 1, 9}, Case{"already in the party", 1, 3}, Case{"id 0", 1, 0}}) {
    EXPECT_FALSE(PartyRules::PutHero(data(), c.slot, c.id)) << c.what;
  }
  // Holds just the two accepted heroes; none of the refused calls left a trace.
  EXPECT_EQ(data().TeamIdList, (Party{3, 0, 0, 0, 2, 0}));
  EXPECT_FALSE(PartyRules::SwapSlots(data(), 0, 6));
  EXPECT_FALSE(PartyRules::SwapSlots(data(), -1, 2));
  EXPECT_TRUE(PartyRules::SwapSlots(data(), 0, 5));
  // Swapping with an empty slot is a move: hero 3 goes to slot 5 and slot 0 receives the 0 that
  // was there.
  EXPECT_EQ(data().TeamIdList, (Party{0, 0, 0, 0, 2, 3}));
}

TEST_F(TeamScreenTest, MarkersAndThePartySkillLine) {
  // In the rows below, the add marker shows while an owned hero is outside the party and a slot is
  // free. The guide asks for more: fewer than two heroes in the party and at least two owned. With
  // two of three heroes in, the marker stays and the guide goes.
  struct Case {
    Party party;
    std::vector<int> owned;  // besides hero 1
    bool add, guide;
  };
  const Case cases[] = {
      {{0, 1, 0, 0, 0, 0}, {}, false, false},          // every owned hero in the party
      {{0, 1, 0, 0, 0, 0}, {2}, true, true},           // one in, two owned
      {{0, 1, 2, 0, 0, 0}, {2, 3}, true, false},       // two in
      {{0, 0, 0, 0, 0, 0}, {2}, true, true},           // none in
      {{1, 2, 3, 4, 5, 6}, {2, 3, 4, 5, 6, 7}, false, false},  // six in
  };
  for (const Case& c : cases) {
    // Replaces the list of owned heroes outright, so rows with fewer heroes can follow rows with
    // more.
    data().HeroDataList = {std::make_shared<HeroData>(1)};
    for (int id : c.owned) data().HeroDataList.push_back(std::make_shared<HeroData>(id));
    data().TeamIdList = c.party;
    EXPECT_EQ(PartyRules::ShowAddMarker(data()), c.add) << c.party[1] << " owned " << data().HeroDataList.size();
    EXPECT_EQ(PartyRules::ShowGuide(data()), c.guide) << c.party[1] << " owned " << data().HeroDataList.size();
  }
  // No leader and a leader without a table record give the same dashes, so the line is not blank.
  EXPECT_EQ(PartyRules::TeamSkillText(0), "--");
  EXPECT_EQ(PartyRules::TeamSkillText(1), "齐锋:队长：全队攻击提高9%。");
  EXPECT_EQ(PartyRules::TeamSkillText(99), "--");  // no such hero: logged
  HeroData hero(2);
  // Rank 3 appends its sign. Rank 1 has none, and a rank beyond the known signs, such as 9, is
  // written like rank 1. The space after the name stays in all of them, which is why other checks
  // here expect a name ending in a space.
  for (auto [level, name] : std::vector<std::pair<int, std::string>>{{1, "石垣 "}, {3, "石垣 Ⅲ"}, {9, "石垣 "}}) {
    hero.Level = level;
    EXPECT_EQ(PartyRules::HeroItemName(hero), name);
  }
}

// ---- the screen ----------------------------------------------------------------------------

TEST_F(TeamScreenTest, ANewGameOpensWithHeroOneLeadingInSlotOne) {
  OpenTeam();
  EXPECT_TRUE(Shown("info/teamGrid/1/hero"));
  EXPECT_TRUE(Shown("info/teamGrid/1/hero/leader"));
  EXPECT_EQ(Text("info/teamGrid/1/hero/name"), "林风 ");
  EXPECT_EQ(SlotModels(1), 1);
  EXPECT_TRUE(Shown("info/teamGrid/1/hero/model/hero"));
  // The model is drawn just above its item, not above the screens opened over the party.
  const int itemDepth = At("info/teamGrid/1/hero")->GetComponent<engine::ui::Panel>()->depth;
  // One step above the item is enough to be seen over it. A model with a depth of its own could
  // cover the screens that open on top of the party.
  EXPECT_EQ(At("info/teamGrid/1/hero/model/hero")->GetComponent<engine::ui::Panel>()->depth, itemDepth + 1);
  // The roster's picture draws over its own tiles, still below the screens opened over the party.
  const auto* listPanel = At("info2/ScrollView/Grid/1/model/hero")->GetComponent<engine::ui::Panel>();
  ASSERT_NE(listPanel, nullptr);
  // A list item has tiles of its own to clear, so its picture's depth is worked out from the item
  // by ModelDepth.
  EXPECT_EQ(listPanel->depth, UIDrawOrder::ModelDepth(At("info2/ScrollView/Grid/1")));
  // An empty slot of a newly opened screen has no hero object at all. One that was filled and then
  // emptied keeps a hidden one, so other tests ask whether it is shown.
  EXPECT_EQ(At("info/teamGrid/0/hero"), nullptr);
  // This mark on a list entry stands for a hero who is in the party; it goes when the hero leaves
  // or another preset without the hero is opened.
  EXPECT_TRUE(Shown("info2/ScrollView/Grid/1/chuzhan"));
  EXPECT_TRUE(Shown("info2/ScrollView/Grid/1/model/hero"));
  EXPECT_FALSE(Shown("info/teamAdd"));  // the only owned hero is in
  EXPECT_FALSE(Shown("info/guild"));
  EXPECT_FALSE(Shown("info/item"));
  EXPECT_FALSE(Shown("info/carditem"));
  EXPECT_EQ(Text("info/teamskill/Label"), "队长技能");
  EXPECT_EQ(Text("info/teamskill/desc"), "齐锋:队长：全队攻击提高9%。");
  EXPECT_EQ(data().TeamTagIndex, 0);
  // Opening the screen has loaded preset 0 without altering it.
  EXPECT_EQ(data().TeamTag[0]->TeamID, (Party{0, 1, 0, 0, 0, 0}));
  // The chosen tab stands out.
  EXPECT_EQ(At("info/tag/Grid/0")->GetTransform()->LocalPosition().x, 0);
  // The chosen tab sits at x 0 and the others are set back by 12; the font sizes below, 25 against
  // 23, mark the same difference.
  EXPECT_EQ(At("info/tag/Grid/1")->GetTransform()->LocalPosition().x, -12);
  EXPECT_EQ(At("info/tag/Grid/2")->GetTransform()->LocalPosition().y, -180);
  EXPECT_EQ(At("info/tag/Grid/0/Label")->GetComponent<engine::ui::Label>()->fontSize, 25);
  EXPECT_EQ(At("info/tag/Grid/1/Label")->GetComponent<engine::ui::Label>()->fontSize, 23);
}

TEST_F(TeamScreenTest, APresetIndexOfMinusOneOpensPresetZero) {
  Own({2});
  // Filled with something other than the new game's party, so the checks can tell that preset 0
  // was really loaded.
  data().TeamTag[0]->TeamID = {2, 0, 0, 0, 0, 0};
  data().TeamTag[0]->TeamLeader = 2;
  data().TeamTagIndex = -1;  // as a save may hold it
  OpenTeam();
  // The index is corrected in the save data too. Left at -1, a later save of the party would go
  // into no preset.
  EXPECT_EQ(data().TeamTagIndex, 0);
  EXPECT_EQ(data().TeamIdList, (Party{2, 0, 0, 0, 0, 0}));
  EXPECT_TRUE(Shown("info/teamGrid/0/hero/leader"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(TeamScreenTest, PresetsSwitchAndKeepTheirParties) {
  Own({2, 3});
  // Preset 1 is left empty on purpose, so the three tabs hold three different parties.
  data().TeamTag[2]->TeamID = {0, 0, 0, 3, 0, 0};
  data().TeamTag[2]->TeamLeader = 3;
  // A change made while the screen was not built gives way to the stored current preset.
  data().TeamIdList = {2, 0, 0, 0, 0, 0};
  OpenTeam();
  // The stored preset 0 has won: hero 1 is back in slot 1, and the hero 2 set just before opening
  // is gone.
  EXPECT_EQ(data().TeamIdList, (Party{0, 1, 0, 0, 0, 0}));
  EXPECT_TRUE(Shown("info/teamAdd"));

  ASSERT_TRUE(bed.tap(Path("info/tag/Grid/1")));
  // Moving to the empty preset 1 clears the slots, the leader, the skill line and the marks in the
  // list together.
  EXPECT_EQ(data().TeamIdList, (Party{}));
  EXPECT_EQ(data().TeamLeaderID, 0);
  EXPECT_EQ(Text("info/teamskill/desc"), "--");
  EXPECT_FALSE(Shown("info/teamGrid/1/hero"));
  EXPECT_FALSE(Shown("info2/ScrollView/Grid/1/chuzhan"));
  // Preset 1 gets hero 2 through the picker's way in; it leads an empty party.
  TeamUI::Instance().addindex = 5;
  // The slot to fill is the one in addindex, which has to be set before this call; a tap on an
  // empty slot does the same in normal play.
  TeamUI::Instance().TeamSelectHeroBack(2);
  bed.run(0.2f);
  EXPECT_EQ(data().TeamLeaderID, 2);
  EXPECT_TRUE(Shown("info/teamGrid/5/hero/leader"));
  EXPECT_EQ(SlotModels(5), 1);

  // Leaving tab 1 stores hero 2 in slot 5 there, although nothing is asked to save. The return to
  // tab 1 further down relies on it.
  ASSERT_TRUE(bed.tap(Path("info/tag/Grid/2")));
  EXPECT_EQ(data().TeamIdList, (Party{0, 0, 0, 3, 0, 0}));
  EXPECT_FALSE(Shown("info/teamGrid/5/hero"));
  EXPECT_TRUE(Shown("info/teamGrid/3/hero/leader"));
  ASSERT_TRUE(bed.tap(Path("info/tag/Grid/0")));
  EXPECT_EQ(data().TeamIdList, (Party{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(data().TeamLeaderID, 1);
  ASSERT_TRUE(bed.tap(Path("info/tag/Grid/1")));
  // Preset 1 comes back with the pick made earlier, so it was stored when its tab was left.
  EXPECT_EQ(data().TeamIdList, (Party{0, 0, 0, 0, 0, 2}));
  EXPECT_EQ(data().TeamLeaderID, 2);
  // The selected tab again changes nothing.
  data().TeamIdList = {0, 0, 0, 0, 3, 2};
  ASSERT_TRUE(bed.tap(Path("info/tag/Grid/1")));
  EXPECT_EQ(data().TeamIdList, (Party{0, 0, 0, 0, 3, 2}));
  // Tapping the open tab neither reloads the party nor stores it: the preset still lacks the hero
  // 3 that was added to the working party.
  EXPECT_EQ(data().TeamTag[1]->TeamID, (Party{0, 0, 0, 0, 0, 2}));
  // Leaving the tab stores the party into its preset.
  TeamUI::Instance().Hide();
  EXPECT_EQ(data().TeamTag[1]->TeamID, (Party{0, 0, 0, 0, 3, 2}));
  // Hiding switches the screen off but keeps its object, so the next Show has nothing to build.
  EXPECT_FALSE(Screen("TeamUI")->ActiveSelf());
  TeamUI::Instance().Show();
  EXPECT_TRUE(Screen("TeamUI")->ActiveSelf());
  // A new set-up would load the preset again, as the first opening did. The party is kept, with
  // the lists and slots already built.
  EXPECT_EQ(data().TeamIdList, (Party{0, 0, 0, 0, 3, 2}));  // no new set-up
}

TEST_F(TeamScreenTest, AnEmptySlotOpensTheHeroPickerWhosePickFillsIt) {
  Own({2, 3});
  OpenTeam();
  // Remembers slot 4 as the one to fill, then opens the picker.
  ASSERT_TRUE(bed.tap(Path("info/teamGrid/4")));
  for (int i = 0; i < 40 && !SelectHeroUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(SelectHeroUI::Instance().IsBuilt());
  const std::string picker = std::string(kLayer) + "SelectHeroUI/";
  EXPECT_NE(bed.find(picker + "info/ScrollView/Grid/2"), nullptr);
  EXPECT_NE(bed.find(picker + "info/ScrollView/Grid/3"), nullptr);
  // Heroes already in the party are not offered, so one hero cannot stand in two slots.
  EXPECT_EQ(bed.find(picker + "info/ScrollView/Grid/1"), nullptr);  // in the party
  EXPECT_FALSE(Below("SelectHeroUI", "info/tipLabel")->ActiveSelf());
  ASSERT_TRUE(bed.tap(picker + "info/ScrollView/Grid/3"));
  bed.run(0.3f);
  EXPECT_EQ(Screen("SelectHeroUI"), nullptr);
  EXPECT_EQ(data().TeamIdList, (Party{0, 1, 0, 0, 3, 0}));
  // The party was not empty, so the new hero does not take the lead.
  EXPECT_EQ(data().TeamLeaderID, 1);
  EXPECT_TRUE(Shown("info/teamGrid/4/hero"));
  EXPECT_FALSE(Shown("info/teamGrid/4/hero/leader"));
  EXPECT_TRUE(Shown("info2/ScrollView/Grid/3/chuzhan"));
  EXPECT_EQ(SlotModels(4), 1);
  // A pick for a slot that was filled meanwhile is ignored.
  TeamUI::Instance().TeamSelectHeroBack(2);
  // The slot remembered is still 4, which hero 3 holds by now. Hero 2 must not push him out.
  EXPECT_EQ(data().TeamIdList, (Party{0, 1, 0, 0, 3, 0}));
}

TEST_F(TeamScreenTest, TheHeroPickerWithEveryHeroInThePartyShowsItsHint) {
  // Owned heroes outside the party are the candidates; a new game has its single hero in the
  // party, hence none.
  EXPECT_TRUE(SelectHeroUI::Candidates(data()).empty());
  Own({4, 2});
  EXPECT_EQ(SelectHeroUI::Candidates(data()), (std::vector<int>{4, 2}));  // in the order obtained
  // Written straight into the working party, which is what the picker looks at; the party screen
  // is not needed for it.
  data().TeamIdList = {4, 1, 2, 0, 0, 0};
  SelectHeroUI::Instance().Open();
  for (int i = 0; i < 40 && !SelectHeroUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(SelectHeroUI::Instance().IsBuilt());
  EXPECT_TRUE(Below("SelectHeroUI", "info/tipLabel")->ActiveSelf());
  // The object the list entries are copied from has to stay hidden, or the empty list would seem
  // to hold one hero.
  EXPECT_FALSE(Below("SelectHeroUI", "info/ScrollView/item")->ActiveSelf());
  bed.tapAt({10, 10});  // the backdrop beside the panel
  bed.step(2);
  EXPECT_EQ(Screen("SelectHeroUI"), nullptr);
}

TEST_F(TeamScreenTest, ASlotBuiltTwiceBeforeItsModelArrivesShowsOneModel) {
  OpenTeam();
  // Both rebuilds ask for the model before the first arrives (arrivals come a frame later).
  TeamUI::Instance().UpdateTeam();
  // Run in the same frame as the first call, so two requests for one model are under way. The late
  // arrival of the first must not add a second model.
  TeamUI::Instance().UpdateTeam();
  bed.run(0.3f);
  EXPECT_EQ(SlotModels(1), 1);
  // The same across a preset switch and back before any arrival.
  ASSERT_TRUE(PartyRules::SwitchPreset(data(), 1));
  TeamUI::Instance().UpdateTeam();
  // Switches back without a frame in between, so hero 1 has left slot 1 and returned while the
  // earlier requests are still open.
  TeamUI::Instance().TagClick(At("info/tag/Grid/0"));
  TeamUI::Instance().UpdateTeam();
  bed.run(0.3f);
  EXPECT_EQ(SlotModels(1), 1);
  // The item itself must be reused as well, not only the model below it.
  EXPECT_EQ(SlotItems(1), 1);
}

TEST_F(TeamScreenTest, RefreshCallsWhileTheScreenIsNotBuiltChangeNothing) {
  ASSERT_FALSE(TeamUI::Instance().IsBuilt());
  // On a built screen UpdateEquipCard clears such a UID to 0, so the value surviving shows that
  // the call did nothing.
  data().TeamEquipCardUIDs[0] = 12345;  // no such card
  TeamUI::Instance().Hide();
  TeamUI::Instance().UpdateEquipCard();
  TeamUI::Instance().UpdateTeam();
  TeamUI::Instance().UpdateHeroShow(1);
  TeamUI::Instance().TeamRemoveHero(1);
  TeamUI::Instance().showTeamGuild();
  TeamUI::Instance().AddHero(2);
  EXPECT_EQ(data().TeamEquipCardUIDs[0], 12345);
  // Hide stores the party when the screen is built; before that it must leave the presets alone.
  EXPECT_EQ(data().TeamTag[0]->TeamID, (Party{0, 1, 0, 0, 0, 0}));
  EXPECT_EQ(Screen("TeamUI"), nullptr);
}

TEST_F(TeamScreenTest, ANewHeroJoinsTheListAndTheRefreshesFollowTheHero) {
  OpenTeam();
  data().AddHero(2);
  // The hero has to be in the save first: this call adds the list entry for a hero already owned.
  TeamUI::Instance().AddHero(2);
  TeamUI::Instance().AddHero(2);  // once only
  bed.run(0.2f);
  engine::GameObject* grid = At("info2/ScrollView/Grid");
  int items = 0;
  // List entries are named after the hero's id, so two entries for hero 2 would be counted as 2.
  for (auto& child : grid->GetTransform()->Children()) items += child->Name() == "2" && !child->IsDestroyed();
  EXPECT_EQ(items, 1);
  EXPECT_TRUE(Shown("info2/ScrollView/Grid/2/model/hero"));
  EXPECT_FALSE(Shown("info2/ScrollView/Grid/2/chuzhan"));
  // Hero 2 is owned but not in the party and five slots are free, so the add marker comes up.
  EXPECT_TRUE(Shown("info/teamAdd"));
  data().GetHeroData(1)->Level = 2;
  // Renews both places that show the hero, the list entry and the item in the party slot; the
  // checks below read the new rank from each.
  TeamUI::Instance().UpdateHeroShow(1);
  EXPECT_EQ(Text("info2/ScrollView/Grid/1/name"), "林风 Ⅱ");
  EXPECT_EQ(Text("info/teamGrid/1/hero/name"), "林风 Ⅱ");
  TeamUI::Instance().TeamRemoveHero(1);
  EXPECT_FALSE(Shown("info2/ScrollView/Grid/1/chuzhan"));
  TeamUI::Instance().showTeamGuild();
  EXPECT_TRUE(Shown("info/guild"));
  ASSERT_TRUE(bed.tap(Path("info/teamGrid/0")));  // an empty slot hides the guide
  EXPECT_FALSE(Shown("info/guild"));
}

TEST_F(TeamScreenTest, APartyHeroOpensItsDetailWhoseButtonsRefreshTheParty) {
  Own({2, 3});
  SetParty({0, 1, 2, 3, 0, 0}, 1);
  OpenTeam();
  // An assertion that fails in here leaves the lambda alone. The wait at its end lets the detail
  // screen's buttons slide into reach before the caller taps one.
  auto openDetail = [this](const std::string& item) {
    ASSERT_TRUE(bed.tap(Path(item)));
    for (int i = 0; i < 40 && !HeroInfoUI::Instance().IsBuilt(); ++i) bed.step();
    ASSERT_TRUE(HeroInfoUI::Instance().IsBuilt());
    bed.run(0.5f);
  };
  auto closed = [this] {
    // Waits out the fade before looking; asked straight after the tap, the screen would still be
    // there.
    bed.run(1.0f);
    return Screen("HeroInfoUI") == nullptr;
  };
  openDetail("info/teamGrid/2/hero");
  EXPECT_EQ(HeroInfoUI::Instance().heroID, 2);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "HeroInfoUI/" + std::string(HeroInfoUI::kLeader)));
  EXPECT_TRUE(closed());
  EXPECT_EQ(data().TeamLeaderID, 2);
  // The leader mark moves from slot 1 to slot 2 and the skill line changes with it, while the
  // heroes keep their slots.
  EXPECT_TRUE(Shown("info/teamGrid/2/hero/leader"));
  EXPECT_FALSE(Shown("info/teamGrid/1/hero/leader"));
  EXPECT_EQ(Text("info/teamskill/desc"), PartyRules::TeamSkillText(2));

  openDetail("info2/ScrollView/Grid/3");  // from the owned-hero list
  EXPECT_EQ(HeroInfoUI::Instance().heroID, 3);
  // Hero 3 does not lead, which is why the remove button can be used.
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "HeroInfoUI/" + std::string(HeroInfoUI::kRemove)));
  EXPECT_TRUE(closed());
  EXPECT_EQ(data().TeamIdList, (Party{0, 1, 2, 0, 0, 0}));
  EXPECT_FALSE(Shown("info/teamGrid/3/hero"));
  EXPECT_FALSE(Shown("info2/ScrollView/Grid/3/chuzhan"));
  // With hero 3 outside again there is someone to add, so the marker returns.
  EXPECT_TRUE(Shown("info/teamAdd"));
}

// ---- party cards ---------------------------------------------------------------------------

TEST_F(TeamScreenTest, AStalePartyCardIsClearedAndItsPictureHidden) {
  const int uid = GiveCard(88);
  data().CardList.back()->Level = 3;
  data().CardList.back()->bEquip = true;
  // The slot holds the card's UID, and the card itself carries bEquip; both are set here because
  // no picker was involved.
  data().TeamEquipCardUIDs[2] = uid;
  OpenTeam();
  EXPECT_TRUE(Shown("info/card/2/card"));
  EXPECT_EQ(Text("info/card/2/card/up"), "Lv.3");
  EXPECT_FALSE(Shown("info/card/0/card"));
  // Removing the card does not touch the party slot, which goes on naming a UID without a card
  // until the next refresh finds it out and clears it.
  data().RemoveItemByUID(uid, 1);  // the card went elsewhere
  TeamUI::Instance().UpdateEquipCard();
  EXPECT_EQ(data().TeamEquipCardUIDs[2], 0);
  EXPECT_FALSE(Shown("info/card/2/card"));
}

TEST_F(TeamScreenTest, TheCardPickerFillsAPartyCardSlotAndMarksTheCard) {
  // One card of each type goes into the save, so the picker has two to sort out and one to offer.
  const int party = GiveCard(89);
  GiveCard(3);   // an equipment card: not for the party
  GiveCard(73);  // a slot card: not for the party
  OpenTeam();
  ASSERT_TRUE(bed.tap(Path("info/card/1")));
  for (int i = 0; i < 40 && !SelectCardUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(SelectCardUI::Instance().IsBuilt());
  const std::string picker = std::string(kLayer) + "SelectCardUI/";
  engine::GameObject* list = bed.find(picker + "info/ScrollView/Grid");
  ASSERT_NE(list, nullptr);
  std::vector<std::string> listed;
  for (auto& child : list->GetTransform()->Children()) listed.push_back(child->Name());
  // Entries are named after the UID and not the card's id, so two copies of one card could still
  // be told apart.
  EXPECT_EQ(listed, std::vector<std::string>{std::to_string(party)});
  EXPECT_FALSE(Below("SelectCardUI", "info/tipLabel")->ActiveSelf());
  EXPECT_FALSE(Below("SelectCardUI", "info/ScrollView/Grid/" + std::to_string(party) + "/Grid")->ActiveSelf());
  ASSERT_TRUE(bed.tap(picker + "info/ScrollView/Grid/" + std::to_string(party)));
  EXPECT_EQ(data().TeamEquipCardUIDs[1], party);
  // The slot's UID and the card's mark have to change together: the mark keeps the card out of
  // later picks, the UID says where it is.
  EXPECT_TRUE(data().GetItemData(party)->bEquip);
  EXPECT_TRUE(Shown("info/card/1/card"));
  // The pick takes effect at once, while the picker needs a moment to shrink away. Its effect can
  // be checked before it is gone.
  EXPECT_NE(Screen("SelectCardUI"), nullptr);  // shrinking
  bed.run(0.4f);
  EXPECT_EQ(Screen("SelectCardUI"), nullptr);
}

TEST_F(TeamScreenTest, AHerosEmptyCardSlotPicksAFittingCardThatDressesItsModel) {
  Own({2});  // profession type 3
  SetParty({0, 1, 2, 0, 0, 0}, 1);
  const int weapon = GiveCard(4);  // equipment, subtype 2 (second weapon), professions [3]
  GiveCard(5);                     // subtype 2 for profession 4 only: not offered
  OpenTeam();
  // Opened by call and not by tap; the party screen is up underneath, so its slot can be seen to
  // change.
  HeroInfoUI::Instance().Open(2);
  for (int i = 0; i < 40 && !HeroInfoUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(HeroInfoUI::Instance().IsBuilt());
  bed.run(0.5f);
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "HeroInfoUI/" + std::string(HeroInfoUI::kCards) + "/0"));
  for (int i = 0; i < 40 && !SelectCardUI::Instance().IsBuilt(); ++i) bed.step();
  ASSERT_TRUE(SelectCardUI::Instance().IsBuilt());
  engine::GameObject* list = Below("SelectCardUI", "info/ScrollView/Grid");
  ASSERT_NE(list, nullptr);
  // Card 4 is for the hero's profession type and card 5 is not, so one entry is left.
  ASSERT_EQ(list->GetTransform()->ChildCount(), 1);
  EXPECT_EQ(list->GetTransform()->Children()[0]->Name(), std::to_string(weapon));
  EXPECT_EQ(Below("SelectCardUI", "info/ScrollView/Grid/" + std::to_string(weapon) + "/up")
                ->GetComponent<engine::ui::Label>()
                ->Text(),
            "Lv.1");
  ASSERT_TRUE(bed.tap(std::string(kLayer) + "SelectCardUI/info/ScrollView/Grid/" + std::to_string(weapon)));
  EXPECT_EQ(data().GetHeroData(2)->EquipCardUID[0], weapon);
  EXPECT_TRUE(data().GetItemData(weapon)->bEquip);
  EXPECT_TRUE(Below("HeroInfoUI", std::string(HeroInfoUI::kCards) + "/0/card")->ActiveSelf());
  // The party slot's model shows the card as its second weapon.
  engine::GameObject* second = At("info/teamGrid/2/hero/model/hero/weapon2/Sprite");
  ASSERT_NE(second, nullptr);
  // Subtype 2 is drawn as the second weapon, and the picture's name carries the card's id, 4. The
  // model in the party slot changes without the party screen being opened again.
  EXPECT_EQ(second->GetComponent<engine::ui::Sprite>()->spriteName, "card_4_iconpkg");
  bed.run(0.4f);
  EXPECT_EQ(Screen("SelectCardUI"), nullptr);
}

// ---- the pickers' rules ------------------------------------------------------------------------

TEST_F(TeamScreenTest, TheCardPickersEligibilityTable) {
  Own({2, 4});
  std::shared_ptr<HeroData> hero2 = data().GetHeroData(2);  // profession type 3
  std::shared_ptr<HeroData> hero4 = data().GetHeroData(4);  // profession type 2
  const int worn = GiveCard(1);  // subtype 1, on hero 2's slot 1
  data().GetItemData(worn)->bEquip = true;
  // Makes the card worn in both senses, slot and mark. From here on hero 2 is closed to cards of
  // the same id and to others of subtype 1.
  hero2->EquipCardUID[1] = worn;
  const int partyWorn = GiveCard(90);
  data().GetItemData(partyWorn)->bEquip = true;
  // The same for the party: card 90 sits in party slot 0, so a second copy must not be offered for
  // another party slot.
  data().TeamEquipCardUIDs[0] = partyWorn;
  struct Card {
    int id;
    bool equipped;
  };
  // A null hero means that the slot belongs to the party and not to a hero.
  struct Case {
    const char* what;
    Card card;
    HeroData* hero;
    int slot;
    bool listed;
  };
  // A hero's slots 0 to 2 take equipment cards and 3 and 4 take slot cards; index 5 does not
  // exist. Professions are matched by type: card 6 is for types 1 and 2, so hero 2 with type 3 is
  // refused and hero 4 with type 2 is not. Card 8 names zeros only, which bars nobody. A card
  // equipped elsewhere is out even if the rest fits.
  const Case cases[] = {
      {"a second card of a worn kind", {1, false}, hero2.get(), 0, false},
      {"a worn subtype", {19, false}, hero2.get(), 0, false},
      {"another subtype for its profession", {4, false}, hero2.get(), 2, true},
      {"another profession", {5, false}, hero2.get(), 0, false},
      {"professions 1 and 2, hero of 3", {6, false}, hero2.get(), 0, false},
      {"professions 1 and 2, hero of 2", {6, false}, hero4.get(), 0, true},
      {"only zeros: every hero", {8, false}, hero2.get(), 1, true},
      {"equipped elsewhere", {8, true}, hero4.get(), 0, false},
      {"a slot card in an equipment slot", {73, false}, hero2.get(), 0, false},
      {"a slot card in slot 3", {73, false}, hero2.get(), 3, true},
      {"a slot card in slot 4", {74, false}, hero4.get(), 4, true},
      {"an equipment card in slot 4", {8, false}, hero4.get(), 4, false},
      {"a party card on a hero", {88, false}, hero2.get(), 3, false},
      {"a party card in a party slot", {88, false}, nullptr, 2, true},
      {"a second party card of a kind in the slots", {90, false}, nullptr, 2, false},
      {"an equipment card in a party slot", {8, false}, nullptr, 1, false},
      {"a slot index past the hero's slots", {8, false}, hero4.get(), 5, false},
  };
  for (const Case& c : cases) {
    // Built by hand and not put into the save, so a row changes nothing for the rows after it.
    CardData card(c.card.id);
    card.UID = 999;
    card.bEquip = c.card.equipped;
    // Collects what is already worn, by this hero or in the party slots when the hero is null, and
    // Eligible then tests one card against it.
    const SelectCardUI::Exclusions exclusions = SelectCardUI::ExclusionsFor(data(), c.hero);
    EXPECT_EQ(SelectCardUI::Eligible(card, c.hero, c.slot, exclusions), c.listed) << c.what;
  }
}

TEST_F(TeamScreenTest, TheCardPickerSortsTheCardListAndKeepsTheOrder) {
  const int low = GiveCard(1);    // quality 0
  const int high = GiveCard(37);  // quality 2
  const int slot = GiveCard(73);
  Own({2});
  // Asks for slot 3, which takes slot cards, so the two equipment cards drop out of the result.
  // The call also sorts the save's own card list, not a copy.
  const std::vector<std::shared_ptr<CardData>> listed = SelectCardUI::Candidates(data(), data().GetHeroData(2).get(), 3);
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->UID, slot);
  // The list itself was sorted: higher types first, then better equipment cards (then the new
  // game's items).
  std::vector<int> order;
  for (auto& card : data().CardList) order.push_back(card->UID);
  ASSERT_GE(order.size(), 3u);
  // The order differs from the one in which the cards were given: slot card first for its higher
  // type, then quality 2 before quality 0.
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + 3), (std::vector<int>{slot, high, low}));
}

TEST_F(TeamScreenTest, APickPutsTheCardAndItsMarkTogetherOrNeither) {
  Own({2});
  std::shared_ptr<HeroData> hero = data().GetHeroData(2);
  const int first = GiveCard(8);
  const int second = GiveCard(9);
  struct Case {
    const char* what;
    HeroData* hero;
    int slot, uid;
  };
  // Each call has one thing wrong: an index past a hero's five slots, a negative party slot, and a
  // UID that belongs to no card.
  for (const Case& c : {Case{"slot 5", hero.get(), 5, first}, Case{"slot -1", nullptr, -1, first},
                        Case{"no such card", hero.get(), 0, 4242}}) {
    EXPECT_FALSE(SelectCardUI::Assign(data(), c.hero, c.slot, c.uid)) << c.what;
  }
  // The refused calls that named this card must not have marked it, or it would be lost to later
  // picks while sitting in no slot.
  EXPECT_FALSE(data().GetItemData(first)->bEquip);
  EXPECT_EQ(hero->EquipCardUID, (std::array<int, 5>{}));
  EXPECT_TRUE(SelectCardUI::Assign(data(), hero.get(), 0, first));
  EXPECT_EQ(hero->EquipCardUID[0], first);
  EXPECT_TRUE(data().GetItemData(first)->bEquip);
  // A second pick into the filled slot would leave the first card marked in no slot.
  EXPECT_FALSE(SelectCardUI::Assign(data(), hero.get(), 0, second));
  EXPECT_EQ(hero->EquipCardUID[0], first);
  // The refused card stays free for another slot.
  EXPECT_FALSE(data().GetItemData(second)->bEquip);
  // An equipped card is not put into a second slot.
  EXPECT_FALSE(SelectCardUI::Assign(data(), hero.get(), 1, first));
}

// ---- drag and drop with the real hit test --------------------------------------------------------

class TeamDragTest : public TeamScreenTest {
 public:
  void SetUp() override {
    TeamScreenTest::SetUp();
    // The order counts: loading a preset drops heroes who are not owned, so they are added before
    // the party is set, and the party is stored before the screen opens. The result is heroes 1, 3
    // and 2 in slots 0, 2 and 4, with slots 1, 3 and 5 empty and the leader in slot 4.
    Own({2, 3});
    SetParty({1, 0, 3, 0, 2, 0}, 2);
    OpenTeam();
  }
  engine::GameObject* Item(int slot) { return At("info/teamGrid/" + std::to_string(slot) + "/hero"); }
  // Reads the slot from the item's parent object and not from the party data, so tests can compare
  // where an item really hangs with what the data says.
  int SlotOfItem(engine::GameObject* item) { return TeamNameIndex(item->GetTransform()->Parent()->GetGameObject()); }
  std::string Name(int slot) { return Text("info/teamGrid/" + std::to_string(slot) + "/hero/name"); }
};

TEST_F(TeamDragTest, OntoAnotherHeroTheTwoSwapAndTheLeaderMarkTravels) {
  // Kept from before the drag, because afterwards the same path leads to the other item.
  engine::GameObject* dragged = Item(0);
  engine::GameObject* other = Item(4);
  ASSERT_TRUE(Drag("info/teamGrid/0/hero", "info/teamGrid/4/hero"));
  // Heroes 1 and 2 trade slots 0 and 4, and hero 3 in slot 2 is not touched.
  EXPECT_EQ(data().TeamIdList, (Party{2, 0, 3, 0, 1, 0}));
  // The lead belongs to the hero and not to the slot, so the mark is now seen in slot 0.
  EXPECT_EQ(data().TeamLeaderID, 2);
  EXPECT_EQ(SlotOfItem(dragged), 4);
  EXPECT_EQ(SlotOfItem(other), 0);
  EXPECT_EQ(Name(0), "石垣 ");
  EXPECT_TRUE(Shown("info/teamGrid/0/hero/leader"));
  EXPECT_FALSE(Shown("info/teamGrid/4/hero/leader"));
  for (engine::GameObject* item : {dragged, other}) {
    const engine::Vector3 p = item->GetTransform()->LocalPosition();
    // After the glide each item rests at the origin of its new slot.
    EXPECT_NEAR(p.x, 0, 0.01);
    EXPECT_NEAR(p.y, 0, 0.01);
    EXPECT_FALSE(item->FindChild("effect")->ActiveSelf());  // no highlight left
  }
  // The preset keeps the old order until the tab is left or the screen is hidden.
  EXPECT_EQ(data().TeamTag[0]->TeamID, (Party{1, 0, 3, 0, 2, 0}));  // no preset written yet
}

TEST_F(TeamDragTest, OntoAnEmptySlotTheHeroMovesThere) {
  engine::GameObject* dragged = Item(2);
  ASSERT_TRUE(Drag("info/teamGrid/2/hero", "info/teamGrid/5"));
  // Slot 5 takes hero 3 and slot 2 becomes 0.
  EXPECT_EQ(data().TeamIdList, (Party{1, 0, 0, 0, 2, 3}));
  EXPECT_EQ(SlotOfItem(dragged), 5);
  EXPECT_EQ(Name(5), "铁骁 ");
  EXPECT_FALSE(Shown("info/teamGrid/2/hero"));
  EXPECT_NEAR(dragged->GetTransform()->LocalPosition().x, 0, 0.01);
  // The emptied slot takes the next hero the usual way.
  ASSERT_TRUE(bed.tap(Path("info/teamGrid/2")));
  bed.run(0.2f);
  ASSERT_TRUE(SelectHeroUI::Instance().IsBuilt());
  // All three owned heroes are in the party, so the picker opens for the emptied slot with nobody
  // to offer. It has to be closed before the next drag, as it lies over the slots.
  EXPECT_TRUE(SelectHeroUI::Candidates(data()).empty());
  bed.tapAt({10, 10});  // the backdrop beside the panel
  bed.step(2);
  // A hero dragged onto a slot whose item is hidden (its hero was taken out) leaves one item per slot.
  data().TeamIdList[0] = 0;
  // Emptying the slot in the data hides its item but keeps the object, which is the state the next
  // drag needs.
  TeamUI::Instance().UpdateTeam();
  ASSERT_FALSE(Shown("info/teamGrid/0/hero"));
  ASSERT_TRUE(Drag("info/teamGrid/5/hero", "info/teamGrid/0"));
  EXPECT_EQ(data().TeamIdList, (Party{3, 0, 0, 0, 2, 0}));
  // The hidden item has changed places with the dragged one. Had it stayed, slot 0 would hold two
  // items and slot 5 none.
  EXPECT_EQ(SlotItems(0), 1);
  EXPECT_EQ(SlotItems(5), 1);
  EXPECT_TRUE(Shown("info/teamGrid/0/hero"));
  EXPECT_EQ(Name(0), "铁骁 ");
  EXPECT_FALSE(Shown("info/teamGrid/5/hero"));
}

TEST_F(TeamDragTest, OntoAFilledSlotsOwnObjectBothItemsMoveWithTheData) {
  // The release lands on slot 4's own object, not on its hero (its item lets the pointer through).
  engine::GameObject* dragged = Item(0);
  engine::GameObject* other = Item(4);
  // With the item's collider off, the pointer meets the slot object behind it. The drop thus looks
  // like one on an empty slot although the slot holds hero 2.
  other->GetComponent<engine::ui::BoxCollider>()->enabled = false;
  ASSERT_TRUE(Drag("info/teamGrid/0/hero", "info/teamGrid/4"));
  EXPECT_EQ(data().TeamIdList, (Party{2, 0, 3, 0, 1, 0}));
  EXPECT_EQ(SlotOfItem(dragged), 4);
  // The other item has moved as well, so neither slot is left with two items and the names agree
  // with the data.
  EXPECT_EQ(SlotOfItem(other), 0);
  EXPECT_EQ(Name(0), "石垣 ");
  EXPECT_EQ(Name(4), "林风 ");
  EXPECT_EQ(SlotItems(0), 1);
  EXPECT_EQ(SlotItems(4), 1);
}

TEST_F(TeamDragTest, OutsideEverySlotOrOnItselfTheHeroGlidesBack) {
  engine::GameObject* dragged = Item(4);
  // A party card, a preset tab and the hero's own place: none of them is another slot, so neither
  // data nor parent may change.
  for (const char* target : {"info/card/0", "info/tag/Grid/2", "info/teamGrid/4/hero"}) {
    ASSERT_TRUE(Drag("info/teamGrid/4/hero", target)) << target;
    EXPECT_EQ(data().TeamIdList, (Party{1, 0, 3, 0, 2, 0})) << target;
    EXPECT_EQ(SlotOfItem(dragged), 4) << target;
    const engine::Vector3 p = dragged->GetTransform()->LocalPosition();
    EXPECT_NEAR(p.x, 0, 0.01) << target;
    EXPECT_NEAR(p.y, 0, 0.01) << target;
  }
  struct Case {
    engine::Vector3 from;
    float seconds;
  };
  // The time depends on the distance back to the origin. 149 still takes 0.2 s; (90, 120) is 150
  // away, since 8100 + 14400 = 22500, and takes 0.4 s. The last row shows that a negative offset
  // counts by its length.
  for (const Case& c : {Case{{0, 0, 0}, 0.2f}, Case{{149, 0, 0}, 0.2f}, Case{{90, 120, 0}, 0.4f},
                        Case{{0, -400, 0}, 0.4f}}) {
    EXPECT_EQ(TeamHeroDrageDropItem::BackSeconds(c.from), c.seconds) << c.from.x << "," << c.from.y;
  }
}

TEST_F(TeamDragTest, MovingOverHeroesHighlightsOnlyTheOneUnderThePointer) {
  using engine::ui::InputDriver;
  using engine::ui::UiSystem;
  auto effect = [this](int slot) { return Item(slot)->FindChild("effect")->ActiveSelf(); };
  auto moveTo = [this](engine::GameObject* go) {
    // A queued event is handled during the next step, so the highlight can be read once this
    // returns.
    UiSystem::Current().QueuePointer(UiSystem::PointerKind::Move, InputDriver::ScreenPointOf(*go));
    bed.step();
  };
  // The targets are looked up before the press, so the moves do not depend on finding them by path
  // while a drag is under way.
  engine::GameObject* over2 = Item(2);
  engine::GameObject* over4 = Item(4);
  engine::GameObject* empty1 = At("info/teamGrid/1");
  auto depth = [this](const std::string& below) { return At(below)->GetComponent<engine::ui::Panel>()->depth; };
  const int itemDepth = depth("info/teamGrid/0/hero");
  const int modelDepth = depth("info/teamGrid/0/hero/model/hero");
  // Pressed and held: the drag goes on through all the moves until the release is queued further
  // down.
  ASSERT_TRUE(bed.press(Path("info/teamGrid/0/hero")));
  moveTo(over2);
  EXPECT_TRUE(effect(2));
  // The dragged hero, model included, is drawn above the other slots.
  EXPECT_EQ(depth("info/teamGrid/0/hero"), itemDepth + 10);
  // Item and model rise by the same 10, which keeps the model one step above its item. If the item
  // alone were raised, it would cover its own model.
  EXPECT_EQ(depth("info/teamGrid/0/hero/model/hero"), modelDepth + 10);
  EXPECT_FALSE(effect(4));
  moveTo(over4);
  EXPECT_FALSE(effect(2));
  EXPECT_TRUE(effect(4));
  EXPECT_FALSE(effect(0));  // never on the dragged hero
  // An empty slot has no hero to light up, so the highlight left on slot 4 has to go out.
  moveTo(empty1);
  EXPECT_FALSE(effect(2));
  EXPECT_FALSE(effect(4));
  moveTo(over4);
  EXPECT_TRUE(effect(4));
  UiSystem::Current().QueuePointer(UiSystem::PointerKind::Up, InputDriver::ScreenPointOf(*over4));
  bed.step();
  bed.run(0.3f);
  EXPECT_EQ(data().TeamIdList, (Party{2, 0, 3, 0, 1, 0}));
  for (int slot : {0, 2, 4}) EXPECT_FALSE(effect(slot)) << slot;
  // The dragged hero now hangs in slot 4, back at the depth it had before the press. A rise that
  // stayed would add up with every drag.
  EXPECT_EQ(depth("info/teamGrid/4/hero"), itemDepth);
  EXPECT_EQ(depth("info/teamGrid/4/hero/model/hero"), modelDepth);
}

TEST_F(TeamDragTest, TheLiftedLookRisesWhileDraggedAndSettlesOnBack) {
  // A template may carry the generic lifted look: here on an owned-hero list item.
  engine::GameObject* item = At("info2/ScrollView/Grid/2");
  ASSERT_NE(item, nullptr);
  // The lifted look needs a child of this name; it is put in place, hidden, before the component
  // is added.
  engine::GameObject* mark = engine::GameObject::Create("drag", item->GetTransform());
  mark->SetActive(false);
  auto* lifted = item->AddComponent<HeroDragDropItem>();
  auto* panel = item->GetComponent<engine::ui::Panel>();
  ASSERT_NE(panel, nullptr);
  // Remembered before the press, as the rise is measured from here and Back has to return to it.
  const int resting = panel->depth;
  ASSERT_TRUE(bed.press(Path("info2/ScrollView/Grid/2")));
  engine::ui::UiSystem::Current().QueuePointer(engine::ui::UiSystem::PointerKind::Move,
                                               engine::ui::InputDriver::ScreenPointOf(*At("info/card/0")));
  bed.step();
  EXPECT_EQ(panel->depth, resting + TeamHeroDrageDropItem::kDragDepthRise) << "raised over the other items";
  EXPECT_TRUE(mark->ActiveSelf());
  // The growth is animated, so the full size is reached after some frames and not on the first
  // move.
  bed.run(0.3f);
  EXPECT_NEAR(item->GetTransform()->LocalScale().x, lifted->scalesize, 0.001);
  bed.release();
  // Called directly to bring the item home, as no party slot takes it in.
  lifted->Back();
  bed.run(0.6f);
  // Everything the drag changed is undone: depth, mark, size and place. The wait above covers the
  // 0.4 s glide of a long way back.
  EXPECT_EQ(panel->depth, resting);
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_NEAR(item->GetTransform()->LocalScale().x, 1, 0.001);
  EXPECT_NEAR(item->GetTransform()->LocalPosition().y, 0, 0.01);
}

}  // namespace
