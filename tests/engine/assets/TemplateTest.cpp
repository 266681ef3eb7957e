/*
 * Follows an object template from its JSON file to live copies. Loading checks the text, the node
 * fields, the component fields and the reference paths, and refuses the whole template at the
 * first kind of fault it meets, with the node named where there is one. Instantiate then builds
 * the objects, sets the references within the copy, names it and wakes it, in an order that the
 * probe components record. A reference's component type is checked only when a copy is made, so a
 * template can load and still yield no copy.
 */
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/FieldSource.h"
#include "tests/engine/assets/AssetFixture.h"

namespace {

using assets_test::AssetTest;
using engine::GameObject;
using engine::Resources;

// A behaviour with a field of every kind a template can give.
class FieldProbe : public engine::Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float ratio = 0;
  std::string text;
  engine::Vector2 size;
  engine::Vector3 offset;
  engine::Color tint;
  std::vector<std::string> names;
  std::vector<int> ids;
  std::vector<float> weights;
  engine::Ref<GameObject> target;
  // Unlike the target, this refers to a component, so the object at the path must also carry a
  // FieldProbe.
  engine::Ref<FieldProbe> peer;
  bool targetSetWhenAwake = false;

 protected:
  // Runs while the copy is being made, so it keeps what a check after Instantiate could no longer
  // see: whether the reference was already set at this moment.
  void Awake() override { targetSetWhenAwake = static_cast<bool>(target); }
};

// A component that nothing in the templates below carries.
class Marker : public engine::Component {};

class TemplateTest : public AssetTest {
 protected:
  // Runs once before the first test of the suite; the registrations then serve all of its tests.
  static void SetUpTestSuite() {
    engine::ComponentRegistry::Register<FieldProbe>("FieldProbe", [](FieldProbe& p, engine::FieldSource& f) {
      // The chain stops at the first field that fails. A field the template leaves out must read
      // as success and keep its default, as templates below give a FieldProbe with few fields or
      // none.
      return f.Read("flag", p.flag) && f.Read("count", p.count) && f.Read("ratio", p.ratio) &&
             f.Read("text", p.text) && f.Read("size", p.size) && f.Read("offset", p.offset) &&
             f.Read("tint", p.tint) && f.Read("names", p.names) && f.Read("ids", p.ids) &&
             f.Read("weights", p.weights) && f.ReadRef("target", p.target) && f.ReadRef("peer", p.peer);
    });
    // Registered without a reader, so any field besides "type" is unknown to it.
    engine::ComponentRegistry::Register<Marker>("Marker");
  }
};

// Uses the short and the long forms of position, scale and rotation. References are paths from the
// template's root: "#B/Deep" goes down two levels, and "#" alone is the root itself.
constexpr const char* kPanel = R"({
  "name": "Panel", "layer": "UI", "pos": [1, 2, 3], "scale": 2, "rot": 90,
  "components": [{"type": "FieldProbe", "flag": true, "count": -7, "ratio": 0.5, "text": "hi",
                  "size": [4, 5], "offset": [6, 7], "tint": "FF000080", "names": ["a", "b"],
                  "ids": [1, 2], "weights": [0.25], "target": "#B/Deep", "peer": "#C"}],
  "children": [
    {"name": "A", "active": false, "layer": 8, "scale": [2, 3]},
    {"name": "B", "rot": [10, 20, 30], "children": [{"name": "Deep", "pos": [0.5, 0.25]}]},
    {"name": "C", "components": [{"type": "FieldProbe", "enabled": false, "target": "#"},
                                 {"type": "Marker"}]}
  ]})";

TEST_F(TemplateTest, EveryFieldKindRoundTripsThroughInstantiate) {
  Write("ui/Panel_uipkg.json", kPanel);
  auto original = Resources::Load<engine::ObjectTemplate>("ui/Panel_uipkg");
  ASSERT_NE(original, nullptr) << bed.log().Messages().back().text;
  // Panel, A, B, Deep and C: the root counts as a node.
  EXPECT_EQ(original->Root().NodeCount(), 5);

  GameObject* panel = engine::Instantiate(*original);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->Name(), "Panel(Clone)");
  // The layer name "UI" stands for number 5; child A gives its layer as a number instead.
  EXPECT_EQ(panel->Layer(), 5);
  EXPECT_EQ(panel->GetTransform()->LocalPosition(), (engine::Vector3{1, 2, 3}));
  // A single number scales all three axes, and a single rotation below turns about z.
  EXPECT_EQ(panel->GetTransform()->LocalScale(), (engine::Vector3{2, 2, 2}));
  EXPECT_EQ(panel->GetTransform()->LocalEulerAngles(), (engine::Vector3{0, 0, 90}));
  const auto& children = panel->GetTransform()->Children();
  ASSERT_EQ(children.size(), 3u);
  EXPECT_EQ(children[0]->Name(), "A");
  EXPECT_EQ(children[1]->Name(), "B");
  EXPECT_EQ(children[2]->Name(), "C");
  EXPECT_FALSE(children[0]->ActiveSelf());
  EXPECT_EQ(children[0]->Layer(), 8);
  // A scale of two numbers leaves z at 1, whereas a position of two numbers leaves z at 0.
  EXPECT_EQ(children[0]->GetTransform()->LocalScale(), (engine::Vector3{2, 3, 1}));
  EXPECT_EQ(children[1]->GetTransform()->LocalEulerAngles(), (engine::Vector3{10, 20, 30}));
  GameObject* deep = panel->GetTransform()->Find("B/Deep")->GetGameObject();
  EXPECT_EQ(deep->GetTransform()->LocalPosition(), (engine::Vector3{0.5f, 0.25f, 0}));

  auto* probe = panel->GetComponent<FieldProbe>();
  ASSERT_NE(probe, nullptr);
  EXPECT_TRUE(probe->flag);
  EXPECT_EQ(probe->count, -7);
  EXPECT_FLOAT_EQ(probe->ratio, 0.5f);
  EXPECT_EQ(probe->text, "hi");
  EXPECT_EQ(probe->size, (engine::Vector2{4, 5}));
  EXPECT_EQ(probe->offset, (engine::Vector3{6, 7, 0}));
  EXPECT_FLOAT_EQ(probe->tint.r, 1.0f);
  // The last two hex digits are the alpha: 80 is 128 of 255.
  EXPECT_FLOAT_EQ(probe->tint.a, 128.0f / 255.0f);
  EXPECT_EQ(probe->names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(probe->ids, (std::vector<int>{1, 2}));
  EXPECT_EQ(probe->weights, (std::vector<float>{0.25f}));
  EXPECT_TRUE(probe->targetSetWhenAwake) << "references are set before the copy wakes";
  // Compares addresses, so a reference to some other object named "Deep" would fail.
  EXPECT_EQ(probe->target.Get(), deep);
  auto* inner = children[2]->GetComponent<FieldProbe>();
  EXPECT_EQ(probe->peer.Get(), inner);
  EXPECT_FALSE(inner->IsEnabled());
  EXPECT_EQ(inner->target.Get(), panel);
  EXPECT_NE(children[2]->GetComponent<Marker>(), nullptr);

  // A second copy refers to itself, not to the first.
  GameObject* second = engine::Instantiate(*original, children[0]->GetTransform());
  ASSERT_NE(second, nullptr);
  // The parent is node A of the first copy, which is inactive; the references must be set even so.
  EXPECT_EQ(second->GetTransform()->Parent(), children[0]->GetTransform());
  EXPECT_EQ(second->GetComponent<FieldProbe>()->target.Get(),
            second->GetTransform()->Find("B/Deep")->GetGameObject());
  EXPECT_EQ(bed.log().CountAtLevel(engine::LogLevel::Error), 0);
}

TEST_F(TemplateTest, EachStrictnessErrorRefusesTheTemplateWithItsReason) {
  struct Case {
    const char* name;
    const char* json;
    const char* reason;
  };
  // The reason is matched as a part of the logged message, so a case may give just the telling
  // words. Nodes are named by their path from the root, and one without a name by its index, as in
  // "R/<child 0>". A scale of 1e300 is valid JSON but above the largest float, about 3.4e38. A
  // null text marks the case whose JSON is built in the loop.
  const Case cases[] = {
      {"UnknownType", R"({"name": "R", "children": [{"name": "K", "components": [{"type": "Nope"}]}]})",
       "at node 'R/K': unknown component type \"Nope\""},
      {"UnknownField", R"({"name": "R", "components": [{"type": "FieldProbe", "colour": 1}]})",
       "at node 'R': component FieldProbe: unknown field \"colour\""},
      {"FieldOfNoReader", R"({"name": "R", "components": [{"type": "Marker", "x": 1}]})",
       "at node 'R': component Marker: unknown field \"x\""},
      {"WrongValueType", R"({"name": "R", "components": [{"type": "FieldProbe", "count": "7"}]})",
       "at node 'R': component FieldProbe: count: expected a whole number"},
      {"WrongNodeType", R"({"name": "R", "active": 1})", "at node 'R': active: expected true or false"},
      {"UnknownNodeField", R"({"name": "R", "position": [1, 2]})", "at node 'R': unknown field \"position\""},
      {"TypeOnANode", R"({"name": "R", "type": "FieldProbe"})", "at node 'R': unknown field \"type\""},
      {"NoName", R"({"name": "R", "children": [{"active": true}]})", "at node 'R/<child 0>': a node needs a \"name\""},
      {"SlashInName", R"({"name": "a/b"})", "cannot hold '/'"},
      {"BadLayer", R"({"name": "R", "layer": "Nowhere"})", "layer: expected a layer name"},
      {"BadScale", R"({"name": "R", "scale": [1]})", "scale: expected"},
      {"BadRot", R"({"name": "R", "rot": [1, 2]})", "rot: expected"},
      {"ScaleNoFloatHolds", R"({"name": "R", "scale": [1e300, 1]})", "scale: expected"},
      {"BadPos", R"({"name": "R", "pos": [1, "2"]})", "pos: expected [x, y] or [x, y, z]"},
      {"ChildrenNotAList", R"({"name": "R", "children": {"name": "C"}})", "children: expected a list"},
      {"TransformAsComponent", R"({"name": "R", "components": [{"type": "Transform"}]})", "the Transform is given by"},
      {"RefNotAPath", R"({"name": "R", "components": [{"type": "FieldProbe", "target": "C"}]})",
       "target: a reference must be a string \"#path\""},
      {"RefDoesNotResolve", R"({"name": "R", "children": [{"name": "C"}],
                                "components": [{"type": "FieldProbe", "target": "#C/Gone"}]})",
       "at node 'R': FieldProbe.target: the reference \"#C/Gone\" does not resolve"},
      {"RefWithEmptyPart", R"({"name": "R", "children": [{"name": "C"}],
                               "components": [{"type": "FieldProbe", "target": "#C//"}]})", "is not a path below the root"},
      {"DamagedJson", R"({"name": "R",)", "refused: damaged JSON"},
      {"DuplicateKey", R"({"name": "R", "pos": [1, 1], "pos": [2, 2]})", "the key \"pos\" appears twice"},
      {"TooDeep", nullptr, "nest deeper than 64 levels"},
  };
  for (const Case& c : cases) {
    std::string json;
    if (c.json != nullptr) {
      json = c.json;
    } else {
      // Makes 70 nested nodes and a leaf, 71 levels against the limit of 64. Each node adds an
      // object and a list, so the JSON itself is 141 levels deep; the JSON reader must accept that
      // for the template's own limit to be the reason given.
      for (int i = 0; i < 70; ++i) json += R"({"name": "n", "children": [)";
      json += R"({"name": "leaf"})";
      for (int i = 0; i < 70; ++i) json += "]}";
    }
    // A path of its own for each case, so no result of an earlier load can stand in for this one.
    const std::string path = std::string("bad/") + c.name;
    Write(path + ".json", json);
    // Without this, a reason logged for an earlier case could satisfy the check for a later one.
    bed.log().Clear();
    EXPECT_EQ(Resources::Load(path), nullptr) << c.name;
    // The message names the full path of the file, which shows the root it came from.
    const std::string expected = "Template '" + (source_ / path).string() + ".json' refused";
    EXPECT_TRUE(bed.log().Contains(expected)) << c.name << ": " << (bed.log().Messages().empty() ? "" : bed.log().Messages().back().text);
    EXPECT_TRUE(bed.log().Contains(c.reason)) << c.name << ": " << (bed.log().Messages().empty() ? "" : bed.log().Messages().back().text);
  }
}

TEST_F(TemplateTest, AReferenceToAnObjectWithoutTheComponentRefusesTheCopy) {
  Write("ui/Wrong.json", R"({"name": "Wrong", "children": [{"name": "Plain"}],
                           "components": [{"type": "FieldProbe", "peer": "#Plain"}]})");
  auto original = Resources::Load<engine::ObjectTemplate>("ui/Wrong");
  // Loading succeeds because the path "#Plain" resolves; that the object lacks the component comes
  // out only when a copy is made.
  ASSERT_NE(original, nullptr);
  const size_t roots = bed.engine().Roots().size();
  GameObject* holder = GameObject::Create("Holder");
  // The refusal must leave nothing half-built, neither under a given parent nor, in the second
  // attempt, among the scene's roots.
  EXPECT_EQ(engine::Instantiate(*original, holder->GetTransform()), nullptr);
  EXPECT_EQ(holder->GetTransform()->ChildCount(), 0);
  EXPECT_EQ(engine::Instantiate(*original), nullptr);
  EXPECT_TRUE(bed.log().Contains("Wrong.json' refused at node 'Wrong': FieldProbe.peer: \"#Plain\" lacks the component"));
  EXPECT_EQ(GameObject::Find("Wrong"), nullptr);
  // The roots are counted after a step, so that objects whose removal waits for the end of a frame
  // are gone by then.
  bed.step();
  EXPECT_EQ(bed.engine().Roots().size(), roots + 1);  // the holder alone
}

TEST_F(TemplateTest, ACopyWakesOnlyWhenItsTemplateRootIsActive) {
  Write("ui/Off.json", R"({"name": "Off", "active": false, "components": [{"type": "FieldProbe"}]})");
  // The temporary pointer lives until the end of this statement, which is long enough for
  // Instantiate to use the template.
  GameObject* copy = engine::Instantiate(*Resources::Load<engine::ObjectTemplate>("ui/Off"));
  ASSERT_NE(copy, nullptr);
  EXPECT_FALSE(copy->ActiveSelf());
  // The component is enabled, but its object is not active, and both are needed.
  EXPECT_FALSE(copy->GetComponent<FieldProbe>()->IsActiveAndEnabled());
  copy->SetActive(true);
  EXPECT_TRUE(copy->GetComponent<FieldProbe>()->IsActiveAndEnabled());
}


// Records its object's name when it wakes and can drop the last hold on a template then, as a
// screen's start-up may release the load that made it.
std::shared_ptr<engine::ObjectTemplate> g_heldTemplate;
class WakeProbe : public engine::Behaviour {
 public:
  std::string nameWhenAwake;
  bool dropTemplate = false;

 protected:
  void Awake() override {
    nameWhenAwake = GetGameObject()->Name();
    // Runs inside Instantiate, which was handed a reference to this very template. If no one else
    // holds it, the template is destroyed here, so Instantiate must not touch it once the copy
    // starts to wake.
    if (dropTemplate) g_heldTemplate.reset();
  }
};

TEST_F(TemplateTest, ACopyIsNamedBeforeItWakesAndNeedsNoTemplateAfterwards) {
  engine::ComponentRegistry::Register<WakeProbe>("WakeProbe", [](WakeProbe& p, engine::FieldSource& f) {
    return f.Read("dropTemplate", p.dropTemplate);
  });
  Write("ui/Wake.json", R"({"name": "Wake", "components": [{"type": "WakeProbe"}],
                           "children": [{"name": "Inner", "components": [{"type": "WakeProbe"}]}]})");
  GameObject* copy = engine::Instantiate(*Resources::Load<engine::ObjectTemplate>("ui/Wake"));
  ASSERT_NE(copy, nullptr);
  // The root has its final name, "(Clone)" included, by the time it wakes; naming it after the
  // wake would record "Wake". Inner nodes keep their plain names.
  EXPECT_EQ(copy->GetComponent<WakeProbe>()->nameWhenAwake, "Wake(Clone)");
  EXPECT_EQ(copy->GetTransform()->Find("Inner")->GetGameObject()->GetComponent<WakeProbe>()->nameWhenAwake,
            "Inner");

  // The only holder lets the template go while the copy wakes.
  Write("ui/Drop.json", R"({"name": "Drop", "components": [{"type": "WakeProbe", "dropTemplate": true}]})");
  // Held in a global because the component's Awake has to reach it.
  g_heldTemplate = Resources::Load<engine::ObjectTemplate>("ui/Drop");
  ASSERT_NE(g_heldTemplate, nullptr);
  // Must come before the copy is made: with the store still holding the template, the reset in
  // Awake would not destroy it and the test would prove nothing.
  Resources::Clear();  // the store no longer holds it either
  GameObject* dropped = engine::Instantiate(*g_heldTemplate);
  // Shows that Awake ran and really let the template go.
  EXPECT_EQ(g_heldTemplate, nullptr);
  ASSERT_NE(dropped, nullptr);
  // The name is read from the copy, which must not depend on the destroyed template.
  EXPECT_EQ(dropped->Name(), "Drop(Clone)");
}

}  // namespace
