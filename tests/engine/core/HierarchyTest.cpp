/*
 * Builds small object trees and checks lookup by path, copying, reparenting, activity, world
 * positions and release. Most tests change one node and then read another above, below or beside
 * it, since the tree has to keep derived state such as activity, world position and sibling index
 * right for all of them. Destroyed objects leave the tree during the next bed step, whereas
 * activation and moves take effect at once. Helper behaviours record what they see from inside the
 * engine's callbacks.
 */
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
  // A reference that survives copying as it is: until OnCloned runs, the copy's target is still
  // the original's.
  Ref<GameObject> target;
  // Needs no code in OnCloned, so it shows that plain fields are copied by themselves.
  int value = 0;

 protected:
  // Remap gives the counterpart if the target was copied too, and otherwise returns the same
  // target.
  void OnCloned(const engine::CloneMap& map) override { target = map.Remap(target); }
};

}  // namespace

// The global search passes over anything inactive or below something inactive, even with the full
// path given. The search from a transform walks the names below it regardless of activity. Inner
// is itself active and hidden only by its parent, which separates the two.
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
  // FindChild looks one level down only, unlike the path search.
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
  // Two pointers cover both cases: one to an object inside the copied tree, one to an object
  // outside it.
  auto* inner = original->AddComponent<Pointer>();
  inner->target = icon;
  inner->value = 7;
  auto* external = icon->AddComponent<Pointer>();
  external->target = outside;

  GameObject* copy = GameObject::Instantiate(*original);
  EXPECT_EQ(copy->Name(), "Card(Clone)");
  EXPECT_EQ(copy->Layer(), 5);
  // Found under its plain name: "(Clone)" is added to the top of the copy only.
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
  // Declared before the bed and so destroyed after it, because the recorders are handed its
  // address.
  std::vector<std::string> journal;
  TestBed bed;
  GameObject* original = GameObject::Create("Template");
  original->SetActive(false);
  original->AddComponent<Recorder>(&journal, "t");
  // The copy's recorder writes to the same journal under the same label. The original stays
  // inactive throughout, so every entry comes from the copy.
  GameObject* copy = GameObject::Instantiate(*original);
  EXPECT_TRUE(journal.empty());  // copied inactive
  copy->SetActive(true);
  bed.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"t.Awake", "t.OnEnable", "t.Start", "t.Update",
                                               "t.LateUpdate"}));
}

// Reparenting normally recomputes the local position so that the object stays where it is in the
// world; passing false keeps the local values instead. Sibling order is the order of joining until
// it is changed.
TEST(Hierarchy, SetParentKeepsWorldPositionAndReordersSiblings) {
  TestBed bed;
  GameObject* a = GameObject::Create("a");
  a->GetTransform()->SetLocalPosition({10, 0, 0});
  a->GetTransform()->SetLocalScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->GetTransform()->SetLocalPosition({14, 6, 0});
  b->GetTransform()->SetParent(a->GetTransform());
  // World (14, 6) under a parent at (10, 0) with scale 2 becomes ((14 - 10) / 2, 6 / 2) = (2, 3).
  EXPECT_EQ(b->GetTransform()->LocalPosition(), (Vector3{2, 3, 0}));
  EXPECT_EQ(b->GetTransform()->Position(), (Vector3{14, 6, 0}));

  GameObject* c = GameObject::Create("c", a->GetTransform());
  c->GetTransform()->SetParent(a->GetTransform(), false);  // already there: no change
  EXPECT_EQ(c->GetTransform()->GetSiblingIndex(), 1);
  c->GetTransform()->SetAsFirstSibling();
  EXPECT_EQ(a->GetTransform()->GetChild(0)->GetGameObject(), c);
  // An index past the end gives null.
  EXPECT_EQ(a->GetTransform()->GetChild(5), nullptr);

  // Accepting this would close a loop in which neither object has a root. The refusal leaves the
  // parent as it was and logs the reason.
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
  // No frame has run: the callback comes from within SetParent itself. The object's own switch
  // stays on, so only the state inherited from above has changed.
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
  // Without the argument, components on inactive objects are passed over; true includes them.
  EXPECT_EQ(root->GetComponentInChildren<Pointer>(), nullptr);
  EXPECT_NE(root->GetComponentInChildren<Pointer>(true), nullptr);
  GameObject::Create("on", root->GetTransform())->AddComponent<Pointer>();
  // There are two by now, one on an active child and one on an inactive child.
  EXPECT_EQ(root->GetComponentsInChildren<Pointer>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Pointer>(true).size(), 2u);
  // Every object has a transform without adding one, and it is found like any other component.
  EXPECT_NE(root->GetComponent<Transform>(), nullptr);
}

TEST(Hierarchy, LayersByName) {
  EXPECT_EQ(engine::Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(engine::Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::Layers::NameToLayer("HeadBar"), 8);
  // Unknown names give -1, which is no layer index, and unknown indices give an empty name.
  EXPECT_EQ(engine::Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(engine::Layers::LayerToName(5), "UI");
  EXPECT_EQ(engine::Layers::LayerToName(99), "");
}

namespace {

// Reads its parent's children while it goes, as a list that tidies up after a removal would.
class SiblingCounter : public engine::Behaviour {
 public:
  // Set by the test right after the component is added; the vector belongs to the test.
  std::vector<int>* counts = nullptr;

 protected:
  // Runs in the middle of a release, when the parent's child list is most likely to be out of
  // step. The count shows which siblings have already left, and the loop checks that none of those
  // still listed is destroyed.
  void OnDestroy() override {
    Transform* parent = GetTransform()->Parent();
    counts->push_back(parent != nullptr ? parent->ChildCount() : -1);
    for (auto& child : parent->Children()) EXPECT_FALSE(child->IsDestroyed());
  }
};

}  // namespace

// The position is asked for after every single change, so a stored result that was not renewed
// would show up at the next check. The changes come from two levels up, one level up and the leaf
// itself.
TEST(Hierarchy, WorldPositionsFollowEveryChangeAboveThemOnceAsked) {
  TestBed bed;
  GameObject* top = GameObject::Create("top");
  GameObject* middle = GameObject::Create("middle", top->GetTransform());
  GameObject* leaf = GameObject::Create("leaf", middle->GetTransform());
  Transform* t = leaf->GetTransform();
  t->SetLocalPosition({1, 0, 0});
  EXPECT_EQ(t->Position(), (Vector3{1, 0, 0}));
  top->GetTransform()->SetLocalPosition({10, 0, 0});
  EXPECT_EQ(t->Position(), (Vector3{11, 0, 0})) << "a move two levels up";
  middle->GetTransform()->SetLocalScale({2, 2, 2});
  // The leaf's local 1 is doubled and added to 10.
  EXPECT_EQ(t->Position(), (Vector3{12, 0, 0})) << "a scale one level up";
  middle->GetTransform()->SetLocalEulerAngles({0, 0, 90});
  // The quarter turn carries the offset (2, 0) to (0, 2), giving (10, 2). Rotation brings
  // rounding, hence the tolerance.
  EXPECT_NEAR(t->Position().x, 10, 1e-5);
  EXPECT_NEAR(t->Position().y, 2, 1e-5);
  middle->GetTransform()->SetLocalEulerAngles({0, 0, 0});
  t->SetLocalPosition({3, 0, 0});
  // 10 + 2 * 3 = 16.
  EXPECT_EQ(t->Position(), (Vector3{16, 0, 0})) << "its own move after a turn was undone";

  GameObject* other = GameObject::Create("other");
  other->GetTransform()->SetLocalPosition({0, 100, 0});
  // Passing false keeps middle's local position and scale, so the leaf lands at (0 + 2 * 3, 100).
  middle->GetTransform()->SetParent(other->GetTransform(), false);
  EXPECT_EQ(t->Position(), (Vector3{6, 100, 0})) << "a new parent above";
  t->SetPosition({0, 0, 0});
  // Setting a world position works backwards through the parents: (0 - 100) / 2 = -50.
  EXPECT_EQ(t->LocalPosition(), (Vector3{0, -50, 0}));
  EXPECT_EQ(t->Position(), (Vector3{0, 0, 0}));
}

TEST(Hierarchy, TheActiveStateFollowsActivationsMovesAndCopies) {
  TestBed bed;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a->GetTransform());
  GameObject* c = GameObject::Create("c", b->GetTransform());
  EXPECT_TRUE(c->ActiveInHierarchy());
  a->SetActive(false);
  EXPECT_FALSE(c->ActiveInHierarchy());
  EXPECT_FALSE(b->ActiveInHierarchy());
  // A new object takes its state from the parent it is created under, not from a later update.
  GameObject* d = GameObject::Create("d", c->GetTransform());
  EXPECT_FALSE(d->ActiveInHierarchy()) << "made under an inactive object";
  // Leaving the inactive branch turns on c and, through it, d, although d itself was not moved.
  c->GetTransform()->SetParent(nullptr);
  EXPECT_TRUE(c->ActiveInHierarchy());
  EXPECT_TRUE(d->ActiveInHierarchy());
  // The original is active but the new parent is not, and the place of the copy decides, down to
  // its children.
  GameObject* copy = GameObject::Instantiate(*c, b->GetTransform());
  EXPECT_FALSE(copy->ActiveInHierarchy());
  EXPECT_FALSE(copy->GetTransform()->GetChild(0)->GetGameObject()->ActiveInHierarchy());
  a->SetActive(true);
  EXPECT_TRUE(copy->GetTransform()->GetChild(0)->GetGameObject()->ActiveInHierarchy());
  // Switching off the middle affects what lies below it and leaves a alone.
  b->SetActive(false);
  EXPECT_TRUE(a->ActiveInHierarchy());
  EXPECT_FALSE(copy->ActiveInHierarchy());
}

TEST(Hierarchy, ReleasedSiblingsAreGoneForEveryReaderAtOnce) {
  std::vector<int> counts;  // outlives the bed: the last children count at its teardown
  TestBed bed;
  GameObject* parent = GameObject::Create("parent");
  std::vector<GameObject*> children;
  for (int i = 0; i < 5; ++i) {
    GameObject* child = GameObject::Create("c" + std::to_string(i), parent->GetTransform());
    child->AddComponent<SiblingCounter>()->counts = &counts;
    children.push_back(child);
  }
  std::vector<GameObject*> roots;
  for (int i = 0; i < 3; ++i) roots.push_back(GameObject::Create("root" + std::to_string(i)));
  // Taken after all roots are made, so the checks below hold whatever other roots the bed has.
  const size_t rootCount = bed.engine().Roots().size();
  // Destroyed out of order and from both ends, so the remaining indices cannot come out right by
  // chance.
  engine::Destroy(children[1]);
  engine::Destroy(children[3]);
  engine::Destroy(children[0]);
  engine::Destroy(roots[0]);
  engine::Destroy(roots[2]);
  bed.step();
  // Each one going sees the ones released before it gone, itself still there.
  EXPECT_EQ(counts, (std::vector<int>{5, 4, 3}));
  ASSERT_EQ(parent->GetTransform()->ChildCount(), 2);
  // c2 and c4 are left and close up to indices 0 and 1.
  EXPECT_EQ(parent->GetTransform()->GetChild(0)->GetGameObject(), children[2]);
  EXPECT_EQ(children[4]->GetTransform()->GetSiblingIndex(), 1);
  EXPECT_EQ(bed.engine().Roots().size(), rootCount - 2);
  // roots[1] is now the last of rootCount - 2 roots, so its index is rootCount - 3. Roots have
  // sibling indices too, although they have no parent.
  EXPECT_EQ(roots[1]->GetTransform()->GetSiblingIndex(), static_cast<int>(rootCount) - 3);
  EXPECT_EQ(bed.find("c3"), nullptr);
  GameObject* again = GameObject::Create("again", parent->GetTransform());
  // A new child joins at the end of the closed-up list, not in a gap left by a released one.
  EXPECT_EQ(again->GetTransform()->GetSiblingIndex(), 2);
}
