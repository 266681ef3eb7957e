/*
 * Reads animation lengths straight from a model's template, without instantiating the model. The
 * asset name is resolved to a path, the template loaded and its node tree searched for the
 * skeletal component's raw JSON fields.
 */
#include "battle/ModelTemplates.h"

#include "core/resources/FilePath.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"

namespace {

// Checks a node's own components before its children, so a parent's component wins over a deeper
// one; one without fields is passed over and the search goes on.
const nlohmann::json* SkeletalFields(const engine::TemplateNode& node) {
  for (const engine::TemplateComponent& c : node.components) {
    if (c.type != nullptr && c.type->name == "SkeletalAnimation" && c.fields != nullptr) return c.fields;
  }
  for (const engine::TemplateNode& child : node.children) {
    if (const nlohmann::json* found = SkeletalFields(child)) return found;
  }
  return nullptr;
}

}  // namespace

namespace ModelTemplates {

std::map<std::string, float, std::less<>> SkeletalAnimations(const std::string& modelAsset) {
  std::map<std::string, float, std::less<>> out;
  if (modelAsset.empty()) return out;
  const std::string path = FilePath::GetBuiltinPath(FilePath::GetAssetType(modelAsset), modelAsset);
  auto model = engine::Resources::Load<engine::ObjectTemplate>(path);
  if (!model) return out;
  const nlohmann::json* fields = SkeletalFields(model->Root());
  if (fields == nullptr || !fields->contains("animations")) return out;
  const nlohmann::json& animations = (*fields)["animations"];
  if (!animations.is_object()) return out;
  for (const auto& [name, seconds] : animations.items()) {
    // An entry whose length is not a number is left out; the others are still returned.
    if (seconds.is_number()) out.emplace(name, seconds.get<float>());
  }
  return out;
}

}  // namespace ModelTemplates
