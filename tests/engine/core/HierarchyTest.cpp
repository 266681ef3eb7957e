#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/testing/TestBed.h"

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using engine::testing::Recorder;
using engine::testing::TestBed;

namespace {

// A component that points at another object, to check that copies point into the copy.
class Pointer : public engine::Behaviour {
 public:
  Ref<GameObject> target;
  int value = 0;

 protected:
  void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }
};

}  // namespace

TEST(Hierarchy, GlobalFindSeesActiveObjectsOnlyRelativeFindSeesInactive) {
  TestBed bed;
  GameObject* root = GameObject::Create("UIRoot");
  GameObject* camera = GameObject::Create("Camera", root->GetTransform());
  GameObject* parent = GameObject::Create("UIParent", camera->GetTransform());
  parent->SetActive(false);
  GameObject::Create("Inner", parent->GetTransform());

  EXPECT_EQ(GameObject::Find("UIRoot/Camera"), camera);
  EXPECT_EQ(GameObject::Find("/UIRoot/Camera"), camera);
  EXPECT_EQ(GameObject::Find("Camera"), camera);       // a bare name matches anywhere
  EXPECT_EQ(GameObject::Find("/Camera"), nullptr);     // anchored at the top level
  EXPECT_EQ(GameObject::Find("UIRoot/Camera/UIParent"), nullptr);
  EXPECT_EQ(GameObject::Find("Inner"), nullptr);       // under an inactive parent

  Transform* found = root->GetTransform()->Find("Camera/UIParent/Inner");
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->GetGameObject()->Name(), "Inner");
  EXPECT_EQ(root->GetTransform()->Find("Camera/Missing"), nullptr);
  EXPECT_EQ(camera->FindChild("UIParent"), parent);   // direct child, inactive included
  EXPECT_EQ(root->FindChild("UIParent"), nullptr);     // not a direct child
  EXPECT_EQ(found->GetGameObject()->Path(), "UIRoot/Camera/UIParent/Inner");
}

TEST(Hierarchy, InstantiateCopiesFieldsChildrenAndInnerReferences) {
  TestBed bed;
  GameObject* original = GameObject::Create("Card");
  original->SetLayer(engine::Layers::NameToLayer("UI"));
  GameObject* icon = GameObject::Create("Icon", original->GetTransform());
  icon->GetTransform()->SetLocalPosition({3, 4, 0});
  GameObject* outside = GameObject::Create("Outside");
  auto* inner = original->AddComponent<Pointer>();
  inner->target = icon;
  inner->value = 7;
  auto* external = icon->AddComponent<Pointer>();
  external->target = outside;

  GameObject* copy = GameObject::Instantiate(*original);
  EXPECT_EQ(copy->Name(), "Card(Clone)");
  EXPECT_EQ(copy->Layer(), 5);
  GameObject* copiedIcon = copy->FindChild("Icon");
  ASSERT_NE(copiedIcon, nullptr);
  EXPECT_NE(copiedIcon, icon);
  EXPECT_EQ(copiedIcon->GetTransform()->LocalPosition(), (Vector3{3, 4, 0}));
  auto* copiedInner = copy->GetComponent<Pointer>();
  ASSERT_NE(copiedInner, nullptr);
  EXPECT_EQ(copiedInner->value, 7);
  EXPECT_EQ(copiedInner->target.Get(), copiedIcon);                      // remapped into the copy
  EXPECT_EQ(copiedIcon->GetComponent<Pointer>()->target.Get(), outside);  // left pointing outside
}

TEST(Hierarchy, InstantiatedBehavioursWakeAndStartOnTheirOwn) {
  std::vector<std::string> journal;
  TestBed bed;
  GameObject* original = GameObject::Create("Template");
  original->SetActive(false);
  original->AddComponent<Recorder>(&journal, "t");
  GameObject* copy = GameObject::Instantiate(*original);
  EXPECT_TRUE(journal.empty());  // copied inactive
  copy->SetActive(true);
  bed.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update",
                                               "t.LateUpdate"}));
}

TEST(Hierarchy, SetParentKeepsWorldPositionAndReordersSiblings) {
  TestBed bed;
  GameObject* a = GameObject::Create("a");
  a->GetTransform()->SetLocalPosition({10, 0, 0});
  a->GetTransform()->SetLocalScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->GetTransform()->SetLocalPosition({14, 6, 0});
  b->GetTransform()->SetParent(a->GetTransform());
  EXPECT_EQ(b->GetTransform()->LocalPosition(), (Vector3{2, 3, 0}));
  EXPECT_EQ(b->GetTransform()->Position(), (Vector3{14, 6, 0}));

  GameObject* c = GameObject::Create("c", a->GetTransform());
  c->GetTransform()->SetParent(a->GetTransform(), false);  // already there: no change
  EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 1);
  c->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(a->GetTransform()->GetChild(0)->GetGameObject(), c);
  EXPECT_EQ(a->GetTransform()->GetChild(5), nullptr);

  a->GetTransform()->SetParent(b->GetTransform());  // under its own child: refused
  EXPECT_EQ(a->GetTransform()->Parent(), nullptr);
  EXPECT_TRUE(bed.log().Contains("descendant"));
}

TEST(Hierarchy, MovingUnderAnInactiveParentDisables) {
  std::vector<std::string> journal;
  TestBed bed;
  GameObject* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  GameObject* object = GameObject::Create("object");
  object->AddComponent<Recorder>(&journal, "o");
  object->GetTransform()->SetParent(hidden->GetTransform());
  EXPECT_EQ(journal.back(), "o.OnDisable");
  EXPECT_FALSE(object->ActiveInHierarchy());
  EXPECT_TRUE(object->ActiveSelf());
}

TEST(Hierarchy, ComponentLookupsInChildren) {
  TestBed bed;
  GameObject* root = GameObject::Create("root");
  GameObject* off = GameObject::Create("off", root->GetTransform());
  off->SetActive(false);
  off->AddComponent<Pointer>();
  EXPECT_EQ(root->GetComponentInChildren<Pointer>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Pointer>(true), nullptr);
  GameObject::Create("on", root->GetTransform())->AddComponent<Pointer>();
  EXPECT_EQ(root->GetComponentsInChildren<Pointer>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Pointer>(true).size(), 2u);
  EXPECT_NE(root->GetComponent<Transform>(), nullptr);
}

TEST(Hierarchy, LayersByName) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::Layers::NameToLayer("HeadBar"), 8);
  EXPECT_EQ(engine::Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(engine::Layers::LayerToName(5), "UI");
  EXPECT_EQ(engine::Layers::LayerToName(99), "");
}
