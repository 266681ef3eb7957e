#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {

// One component of a template node: its registered type and its fields (inside the template's
// document, which the template keeps).
struct TemplateComponent {
  const ComponentType* type = nullptr;
  const nlohmann::json* fields = nullptr;
};

// One node of a template, checked: every component type is known and read its fields without
// complaint, and every "#a/b" reference names a node of the same tree.
struct TemplateNode {
  std::string name;
  bool active = true;
  int layer = 0;
  Vector3 pos;
  Vector3 scale = Vector3::One();
  Vector3 rot;  // Euler degrees
  bool persistent = false;  // scene roots only: kept across scene loads
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;

  // The descendant at "a/b" (first child of each name), nullptr when there is none; "" is this.
  const TemplateNode* Find(std::string_view path) const;
  int NodeCount() const;  // this node and every descendant
};

// An object template, `<path>.json`:
//   {"name": "Panel", "active": true, "layer": "UI", "pos": [0, 10], "scale": 1, "rot": 0,
//    "components": [{"type": "AudioSource", "volume": 0.5}, ...],
//    "children": [{"name": "Button", ...}, ...]}
// Child order is kept. "pos" is [x, y] or [x, y, z]; "scale" a number or [x, y(, z)]; "rot" a
// number (about z) or [x, y, z]; "layer" a layer name or 0 to 31. References inside component
// fields are "#a/b", relative to the root ("#" is the root itself).
class ObjectTemplate : public Asset {
 public:
  ObjectTemplate(std::string path, std::string file, std::shared_ptr<const nlohmann::json> document,
                 TemplateNode root)
      : Asset(std::move(path), AssetKind::Template),
        file_(std::move(file)),
        document_(std::move(document)),
        root_(std::move(root)) {}

  const std::string& File() const { return file_; }  // the file it was read from
  const TemplateNode& Root() const { return root_; }

 private:
  std::string file_;
  std::shared_ptr<const nlohmann::json> document_;
  TemplateNode root_;
};

// A scene file, `scenes/<Name>.json`: {"roots": [node, ...]}; a root may say "persistent": true.
class SceneAsset : public Asset {
 public:
  SceneAsset(std::string path, std::string file, std::shared_ptr<const nlohmann::json> document,
             std::vector<TemplateNode> roots)
      : Asset(std::move(path), AssetKind::Scene),
        file_(std::move(file)),
        document_(std::move(document)),
        roots_(std::move(roots)) {}

  const std::string& File() const { return file_; }
  const std::vector<TemplateNode>& Roots() const { return roots_; }

 private:
  std::string file_;
  std::shared_ptr<const nlohmann::json> document_;
  std::vector<TemplateNode> roots_;
};

// Checks a parsed document and makes the template or the scene (by its top level: "roots" makes
// a scene). On refusal returns nullptr and fills `error` with "node '<path>': <reason>".
std::shared_ptr<Asset> MakeTemplateAsset(std::string path, std::string file,
                                         std::shared_ptr<const nlohmann::json> document,
                                         std::string& error);

// Builds a copy of the template under `parent` (or at the top level), named as the template's
// root + "(Clone)". The tree is built inactive, its references are resolved once every node
// exists, and then it is activated (Awake, OnEnable). A reference to an object that lacks the
// component the field needs refuses the copy: it is logged, the half-built tree leaves the parent
// at once (and the scene at the end of the frame; it never wakes), and the result is nullptr.
GameObject* Instantiate(const ObjectTemplate& original, Transform* parent = nullptr);

// Builds one node tree of a template or scene with the node's own name; for scene builders.
// Without `activate` the tree stays inactive (nothing wakes), as the asset lint's trial builds.
GameObject* BuildTemplateNode(const TemplateNode& node, const std::string& file, Transform* parent,
                              bool activate = true);

}  // namespace engine
