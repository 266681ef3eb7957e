/*
 * Turns a JSON document into a tree of nodes, and that tree into live objects. MakeTemplateAsset
 * parses the whole document at load: TreeParser tries each component's fields on a throwaway
 * instance, then checks that references name nodes of the same tree. BuildTree reads the
 * components again onto real objects through TreeBuilder, assigns the references and activates the
 * root last. The nodes point into the JSON document, so the document is handed to the asset along
 * with them. Both phases stop at the first failure, kept as a Refusal naming the node.
 */
#include "engine/assets/ObjectTemplate.h"

#include "engine/assets/StrictJson.h"

#include <exception>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/FieldSource.h"
#include "engine/core/HierarchyPath.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Bounds the recursion of TreeParser::Parse, and through it that of the functions that walk a
// parsed tree. The root is depth 0, so a node at depth 64 is still accepted.
constexpr int kMaxDepth = 64;

std::string Join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// A failure: the node it concerns and why.
struct Refusal {
  std::string node;
  std::string reason;
  // Returns false so that a caller can record the failure and leave in one statement.
  bool Set(std::string atNode, std::string why) {
    node = std::move(atNode);
    reason = std::move(why);
    return false;
  }
  std::string Text() const { return "node '" + node + "': " + reason; }
};

// Runs the component type's reader over the component's fields; "enabled" is the loader's own
// field for behaviours. The references the reader asked for are appended to `refs`.
bool ReadComponent(const TemplateComponent& entry, Component& component,
                   std::vector<FieldSource::PendingRef>& refs, std::string& error) {
  FieldSource fields(*entry.fields);
  bool ok = true;
  // A component's reader is code of its own type; an exception from it becomes an ordinary
  // refusal, so loading one bad template does not unwind through the loader.
  try {
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
      bool enabled = true;
      ok = fields.Read("enabled", enabled);
      // Only false needs acting on; an absent field leaves `enabled` true and the behaviour as
      // created.
      if (ok && !enabled) behaviour->SetEnabled(false);
    }
    if (ok && entry.type->readFields) ok = entry.type->readFields(component, fields);
    if (ok) ok = fields.Finish();
  } catch (const std::exception& e) {
    fields.Fail(std::string("its reader failed: ") + e.what());
    ok = false;
  }
  if (!ok) {
    // A reader may return false without giving a reason, so a general text stands in for an empty
    // one.
    error = "component " + entry.type->name + ": " +
            (fields.Error().empty() ? std::string("its fields were refused") : fields.Error());
    return false;
  }
  // Reached only on success, so `refs` gains nothing from a refused component.
  for (auto& ref : fields.PendingRefs()) refs.push_back(std::move(ref));
  return true;
}

// Reads [x, y(, z)] (at least `minSize` parts; z is `missingZ` when absent).
bool ReadTriple(const nlohmann::json& value, size_t minSize, float missingZ, Vector3& out) {
  float parts[3] = {0, 0, missingZ};
  if (!value.is_array() || value.size() < minSize || value.size() > 3) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!JsonFloat(value[i], parts[i])) return false;
  }
  // Written once all parts have been read, so a bad part leaves `out` as it was.
  out = {parts[0], parts[1], parts[2]};
  return true;
}

// An absent value keeps the default. A number scales all axes alike: 2 gives (2, 2, 2), while [2,
// 3] gives (2, 3, 1).
bool ReadScale(const nlohmann::json* value, Vector3& out) {
  if (value == nullptr) return true;
  if (float s = 0; JsonFloat(*value, s)) {
    out = {s, s, s};
    return true;
  }
  return ReadTriple(*value, 2, 1.0f, out);
}

// A single number turns about z: 90 gives (0, 0, 90). A list must have all three parts, as two
// angles would be ambiguous.
bool ReadRotation(const nlohmann::json* value, Vector3& out) {
  if (value == nullptr) return true;
  if (float z = 0; JsonFloat(*value, z)) {
    out = {0, 0, z};
    return true;
  }
  return ReadTriple(*value, 3, 0.0f, out);
}

bool ReadLayer(const nlohmann::json* value, int& out) {
  if (value == nullptr) return true;
  if (value->is_string()) {
    out = Layers::NameToLayer(value->get<std::string>());
    // A negative result from the name lookup is refused, so a layer name must already be known
    // when the template loads.
    return out >= 0;
  }
  if (!value->is_number_integer()) return false;
  const int64_t layer = value->get<int64_t>();
  // Checked as 64-bit before narrowing, so a huge number cannot wrap into the range.
  if (layer < 0 || layer > 31) return false;
  out = static_cast<int>(layer);
  return true;
}

// A reference noted while parsing, with the node and "Component.field" it came from for the
// message. It is checked once the whole tree is known.
struct RefCheck {
  std::string node;
  std::string key;
  std::string path;
};

// Builds the TemplateNode tree and collects its references. Parse must finish for a root before
// CheckRefs runs on it, since a reference may name a node further on in the document.
class TreeParser {
 public:
  std::vector<RefCheck> refs;
  Refusal refusal;

  // `parent` is the parent's path ("" for a root); `label` names the node until its name is known.
  bool Parse(const nlohmann::json& json, TemplateNode& node, const std::string& parent,
             const std::string& label, int depth, bool sceneRoot) {
    // Until the name is read, a position stands in for it, as in "panel/<child 2>".
    const std::string where = parent.empty() ? label : Join(parent, label);
    if (depth > kMaxDepth) {
      return refusal.Set(where, "nodes nest deeper than " + std::to_string(kMaxDepth) + " levels");
    }
    if (!json.is_object()) return refusal.Set(where, "a node must be an object");
    auto name = json.find("name");
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) {
      return refusal.Set(where, "a node needs a \"name\" (a non-empty string)");
    }
    node.name = name->get<std::string>();
    // Paths are joined and split at '/', so a name holding one could not be reached by a
    // reference.
    if (node.name.find('/') != std::string::npos) {
      return refusal.Set(where, "a node name cannot hold '/': \"" + node.name + "\"");
    }
    const std::string path = Join(parent, node.name);
    // A component object carries "type" and goes through FieldSource as well; a node has no such
    // field, so it is refused here by name.
    if (json.contains("type")) return refusal.Set(path, "unknown field \"type\"");

    FieldSource fields(json);
    std::string ignored;
    // The name was checked above; it is read again so that `fields` has been asked for it before
    // Finish.
    fields.Read("name", ignored);
    if (!fields.Read("active", node.active)) return refusal.Set(path, fields.Error());
    if (const nlohmann::json* pos = fields.Raw("pos"); pos != nullptr && !ReadTriple(*pos, 2, 0.0f, node.pos)) {
      return refusal.Set(path, "pos: expected [x, y] or [x, y, z]");
    }
    if (!ReadScale(fields.Raw("scale"), node.scale)) {
      return refusal.Set(path, "scale: expected a number, [x, y] or [x, y, z]");
    }
    if (!ReadRotation(fields.Raw("rot"), node.rot)) {
      return refusal.Set(path, "rot: expected a number (degrees about z) or [x, y, z]");
    }
    if (!ReadLayer(fields.Raw("layer"), node.layer)) {
      return refusal.Set(path, "layer: expected a layer name or a whole number 0 to 31");
    }
    // Asked for on scene roots only; children and object templates do not read it.
    if (sceneRoot && !fields.Read("persistent", node.persistent)) {
      return refusal.Set(path, fields.Error());
    }
    const nlohmann::json* components = fields.Raw("components");
    const nlohmann::json* children = fields.Raw("children");
    // The node's own fields are settled before descending, so an error in them is reported ahead
    // of any in its components or children.
    if (!fields.Finish()) return refusal.Set(path, fields.Error());

    if (components != nullptr) {
      if (!components->is_array()) return refusal.Set(path, "components: expected a list");
      for (auto& entry : *components) {
        if (!ParseComponent(entry, node, path)) return false;
      }
    }
    if (children != nullptr) {
      if (!children->is_array()) return refusal.Set(path, "children: expected a list");
      // The child is added first and filled in place. The recursion grows only the child's own
      // lists, so the reference from back() stays valid.
      node.children.reserve(children->size());
      for (size_t i = 0; i < children->size(); ++i) {
        node.children.emplace_back();
        if (!Parse((*children)[i], node.children.back(), path,
                   "<child " + std::to_string(i) + ">", depth + 1, false)) {
          return false;
        }
      }
    }
    return true;
  }

  // Every reference of the tree names a node of it.
  bool CheckRefs(const TemplateNode& root) {
    for (auto& ref : refs) {
      // Catches "/a", "a/" and "a//b" before the lookup, so they get a message about their form
      // and not about a missing node.
      if (!ref.path.empty() && (ref.path.front() == '/' || ref.path.back() == '/' ||
                                ref.path.find("//") != std::string::npos)) {
        return refusal.Set(ref.node, ref.key + ": \"#" + ref.path + "\" is not a path below the root");
      }
      if (root.Find(ref.path) == nullptr) {
        return refusal.Set(ref.node, ref.key + ": the reference \"#" + ref.path + "\" does not resolve");
      }
    }
    // Emptied so that the next root of a scene is checked against its own references only.
    refs.clear();
    return true;
  }

 private:
  bool ParseComponent(const nlohmann::json& json, TemplateNode& node, const std::string& path) {
    if (!json.is_object()) return refusal.Set(path, "a component must be an object {\"type\": ...}");
    auto type = json.find("type");
    if (type == json.end() || !type->is_string()) {
      return refusal.Set(path, "a component needs a \"type\" (a string)");
    }
    const std::string name = type->get<std::string>();
    // Given its own message because the transform is set through node fields, not listed as a
    // component.
    if (name == "Transform") {
      return refusal.Set(path, "the Transform is given by \"pos\", \"scale\" and \"rot\"");
    }
    const ComponentType* registered = ComponentRegistry::FindByName(name);
    if (registered == nullptr) return refusal.Set(path, "unknown component type \"" + name + "\"");
    if (!registered->create) {
      return refusal.Set(path, "component type \"" + name + "\" cannot be made from a template");
    }
    // Holds a pointer to the JSON, not a copy, so the document must stay alive and unchanged as
    // long as the node.
    TemplateComponent entry{registered, &json};
    // Read the fields once into a scratch component, so that a bad field refuses the template now.
    std::shared_ptr<Component> scratch = registered->create();
    std::vector<FieldSource::PendingRef> pending;
    std::string error;
    if (!ReadComponent(entry, *scratch, pending, error)) return refusal.Set(path, error);
    // Only the key and path are kept. The assign function belongs to the scratch component, which
    // goes away at the end of this call.
    for (auto& ref : pending) refs.push_back({path, name + "." + ref.key, ref.path});
    node.components.push_back(entry);
    return true;
  }
};

// A reference waiting for the tree to be complete, with the function that stores its target in the
// component.
struct PendingAssign {
  std::string node;
  std::string key;
  FieldSource::PendingRef ref;
};

// Makes the live objects. Build creates them and gathers references, then Resolve assigns those;
// Root gives what was built even when Build failed partway, so that the caller can remove it.
class TreeBuilder {
 public:
  std::vector<PendingAssign> pending;
  Refusal refusal;

  GameObject* Build(const TemplateNode& node, Transform* parent, const std::string& path) {
    GameObject* object = GameObject::Create(node.name, parent);
    // The first call makes the root. It is switched off before any component is added, so nothing
    // below it is active in the hierarchy while the tree is incomplete.
    if (built_ == nullptr) {
      built_ = object;
      object->SetActive(false);  // built inactive; activated once whole
    } else {
      object->SetActive(node.active);
    }
    Transform* transform = object->GetTransform();
    transform->SetLocalPosition(node.pos);
    transform->SetLocalScale(node.scale);
    transform->SetLocalEulerAngles(node.rot);
    object->SetLayer(node.layer);
    for (const TemplateComponent& entry : node.components) {
      std::shared_ptr<Component> component = entry.type->create();
      std::vector<FieldSource::PendingRef> refs;
      std::string error;
      // The fields are set before the component joins its object, so it is never attached with
      // only part of them.
      if (!ReadComponent(entry, *component, refs, error)) {
        refusal.Set(path, error);
        return nullptr;
      }
      object->AddComponent(std::move(component));
      // Braces evaluate left to right, so the key is read before `ref` is moved from.
      for (auto& ref : refs) pending.push_back({path, entry.type->name + "." + ref.key, std::move(ref)});
    }
    for (const TemplateNode& child : node.children) {
      if (Build(child, transform, Join(path, child.name)) == nullptr) return nullptr;
    }
    return object;
  }

  // Runs after the whole tree exists, since a component may refer to a node created later than its
  // own.
  bool Resolve(GameObject* root) {
    for (auto& entry : pending) {
      Transform* target = root->GetTransform()->Find(entry.ref.path);
      if (target == nullptr) {
        return refusal.Set(entry.node, entry.key + ": the reference \"#" + entry.ref.path +
                                           "\" does not resolve");
      }
      // The assign function returns false when the target object does not have what the field
      // needs. This shows only on live objects; at load just the node's existence is checked.
      if (!entry.ref.assign(target->GetGameObject())) {
        return refusal.Set(entry.node, entry.key + ": \"#" + entry.ref.path +
                                           "\" lacks the component this field needs");
      }
    }
    return true;
  }

  GameObject* Root() const { return built_; }

 private:
  GameObject* built_ = nullptr;
};

}  // namespace

// Walks down one name at a time from this node. Among children of the same name the first is
// taken, so later ones cannot be reached by path.
const TemplateNode* TemplateNode::Find(std::string_view path) const {
  const TemplateNode* node = this;
  for (std::string_view part : SplitHierarchyPath(path)) {
    const TemplateNode* next = nullptr;
    for (const TemplateNode& child : node->children) {
      if (child.name == part) {
        next = &child;
        break;
      }
    }
    if (next == nullptr) return nullptr;
    node = next;
  }
  return node;
}

// Counts this node too, so a node without children gives 1.
int TemplateNode::NodeCount() const {
  int count = 1;
  for (const TemplateNode& child : children) count += child.NodeCount();
  return count;
}

// A top-level "roots" key makes the document a scene; anything else is parsed as a single node.
// Returns nullptr with `error` set on the first refusal.
std::shared_ptr<Asset> MakeTemplateAsset(std::string path, std::string file,
                                         std::shared_ptr<const nlohmann::json> document,
                                         std::string& error) {
  TreeParser parser;
  const nlohmann::json& json = *document;
  if (json.is_object() && json.contains("roots")) {
    for (auto& [key, value] : json.items()) {
      if (key != "roots") {
        error = "node '<scene>': unknown field \"" + key + "\"";
        return nullptr;
      }
    }
    const nlohmann::json& list = json["roots"];
    if (!list.is_array()) {
      error = "node '<scene>': roots: expected a list of nodes";
      return nullptr;
    }
    // Sized up front, so each root is parsed directly into its final slot.
    std::vector<TemplateNode> roots(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
      // Each root is checked right after it is parsed, so a reference cannot lead from one root
      // into another.
      if (!parser.Parse(list[i], roots[i], "", "<root " + std::to_string(i) + ">", 0, true) ||
          !parser.CheckRefs(roots[i])) {
        error = parser.refusal.Text();
        return nullptr;
      }
    }
    // Moving the shared pointer does not move the document itself, so the components' pointers
    // into it stay good.
    return std::make_shared<SceneAsset>(std::move(path), std::move(file), std::move(document),
                                        std::move(roots));
  }
  TemplateNode root;
  if (!parser.Parse(json, root, "", "<root>", 0, false) || !parser.CheckRefs(root)) {
    error = parser.refusal.Text();
    return nullptr;
  }
  return std::make_shared<ObjectTemplate>(std::move(path), std::move(file), std::move(document),
                                          std::move(root));
}

namespace {
// Builds the tree; `name` (when not empty) replaces the root's name before anything wakes, so
// nothing of the template is read once Awake may have let it go.
GameObject* BuildTree(const TemplateNode& node, const std::string& file, Transform* parent,
                      bool activate, const std::string& name) {
  if (Engine::Current() == nullptr) {
    Log::Error("Template '" + file + "' cannot be built: no engine is running");
    return nullptr;
  }
  TreeBuilder builder;
  GameObject* root = builder.Build(node, parent, node.name);
  if (root == nullptr || !builder.Resolve(builder.Root())) {
    Log::Error("Template '" + file + "' refused at " + builder.refusal.Text());
    // Build returned nullptr on failure, so the half-built tree has to be fetched from the
    // builder.
    if (GameObject* partial = builder.Root()) {
      partial->GetTransform()->SetParent(nullptr, false);  // out of the parent's children now
      Destroy(partial);
    }
    return nullptr;
  }
  if (!name.empty()) root->SetName(name);
  // Comes last because activation may run component code, which must find fields and references in
  // place. A template marked inactive stays off whatever `activate` says.
  if (node.active && activate) root->SetActive(true);
  return root;
}
}  // namespace

// Keeps the node's own name, and lets the caller hold the tree inactive with `activate` false.
GameObject* BuildTemplateNode(const TemplateNode& node, const std::string& file, Transform* parent,
                              bool activate) {
  return BuildTree(node, file, parent, activate, std::string());
}

GameObject* Instantiate(const ObjectTemplate& original, Transform* parent) {
  // Taken first: the template may be let go while the copy wakes.
  const std::string& path = original.Path();
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is taken.
  std::string templateName = path.substr(path.rfind('/') + 1);
  GameObject* root = BuildTree(original.Root(), original.File(), parent, true, original.Root().name + "(Clone)");
  if (root != nullptr) root->SetTemplateName(std::move(templateName));
  return root;
}

}  // namespace engine
