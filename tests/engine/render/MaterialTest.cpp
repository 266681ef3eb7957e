/*
 * Checks that a Material answers with defaults until a value is stored, and that a Renderer hands
 * out a private copy of its shared material. The second test shares one named material between two
 * renderers, then follows the first one's copy through repeated calls, through instantiating its
 * object, and through a renderer that starts with no material.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/TestBed.h"

using engine::Color;
using engine::Material;
using engine::Vector2;

TEST(Material, ColoursAndTexturePlacementReadTheirDefaultsUntilSet) {
  Material material(nullptr, "flash");
  EXPECT_EQ(material.GetColor(), (Color{1, 1, 1, 1}));
  // GetColor has just answered white, yet no colour counts as set: reading a default does not
  // store it.
  EXPECT_FALSE(material.HasColor("_Color"));
  material.SetColor({1, 0, 0, 0.5f});
  EXPECT_EQ(material.GetColor("_Color"), (Color{1, 0, 0, 0.5f}));
  material.SetColor("_TintColor", {0, 1, 0, 1});
  EXPECT_EQ(material.GetColor("_TintColor"), (Color{0, 1, 0, 1}));
  // The overload without a name works on _Color, so storing _TintColor leaves its result alone.
  EXPECT_EQ(material.GetColor(), (Color{1, 0, 0, 0.5f}));

  EXPECT_EQ(material.GetTextureScale(), (Vector2{1, 1}));
  EXPECT_EQ(material.GetTextureOffset(), (Vector2{0, 0}));
  material.SetTextureScale({2, 3});
  material.SetTextureOffset({0.25f, 0.5f});
  EXPECT_EQ(material.GetTextureScale("_MainTex"), (Vector2{2, 3}));
  EXPECT_EQ(material.GetTextureOffset("_MainTex"), (Vector2{0.25f, 0.5f}));
  EXPECT_EQ(material.GetTextureScale("_Detail"), (Vector2{1, 1}));
}

TEST(Material, ARenderersOwnMaterialTintsThatRendererOnly) {
  engine::testing::TestBed bed;
  std::shared_ptr<Material> shared = Material::Named("unit_skin");
  shared->SetColor({0.5f, 0.5f, 0.5f, 1});
  auto* a = engine::GameObject::Create("a")->AddComponent<engine::Renderer>();
  auto* b = engine::GameObject::Create("b")->AddComponent<engine::Renderer>();
  a->sharedMaterials = {shared};
  b->sharedMaterials = {shared};

  // This call makes the copy; later calls must return the same pointer, or a tint set through an
  // earlier one would be lost.
  Material* own = a->GetMaterial();
  EXPECT_EQ(own->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "a copy of the shared one";
  own->SetColor({1, 1, 1, 1});
  EXPECT_EQ(a->GetMaterial(), own) << "the same copy every time";
  EXPECT_EQ(shared->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_EQ(b->sharedMaterials[0], shared);

  auto* copy = engine::GameObject::Instantiate(*a->GetGameObject())->GetComponent<engine::Renderer>();
  ASSERT_NE(copy, nullptr);
  EXPECT_NE(copy->GetMaterial(), own) << "a copied renderer makes its own again";
  // The new copy starts from the tinted white, not from the shared grey of 0.5.
  EXPECT_EQ(copy->GetMaterial()->GetColor(), (Color{1, 1, 1, 1}));

  auto* bare = engine::GameObject::Create("bare")->AddComponent<engine::Renderer>();
  ASSERT_NE(bare->GetMaterial(), nullptr);
  // Asking a renderer without materials for one also fills its first slot, so the list grows from
  // 0 to 1.
  EXPECT_EQ(bare->sharedMaterials.size(), 1u);
}
