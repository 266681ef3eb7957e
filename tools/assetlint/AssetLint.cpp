/*
 * Lints asset folders by loading their contents with the engine's own readers and collecting what
 * goes wrong in a Report. Lint points the process-wide resource roots at the given folders, starts
 * an engine on a scratch folder, walks each root and then checks the assets that code has
 * declared. CheckRoot sorts files by name and extension and hands templates to CheckTemplate,
 * which reads one, compares sibling names and builds it once on trial. Problems are added and the
 * walk goes on, so one run can list many. The previous roots are put back at the end.
 */
#include "tools/assetlint/AssetLint.h"

#include <algorithm>
#include <random>
#include <set>

#include "engine/assets/AssetRequirements.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Resources.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace assetlint {
namespace {

namespace fs = std::filesystem;

// Names are compared within one child list only, so a/x and b/x may both exist. A name used three
// times is reported twice, once for each repeat. The path grows with the recursion and serves the
// message.
void CheckSiblings(const engine::TemplateNode& node, const std::string& path, const std::string& file,
                   Report& report) {
  std::set<std::string> names;
  for (const engine::TemplateNode& child : node.children) {
    if (!names.insert(child.name).second) {
      report.problems.push_back({file, "node '" + path + "' has two children named '" + child.name + "'"});
    }
  }
  for (const engine::TemplateNode& child : node.children) {
    CheckSiblings(child, path + "/" + child.name, file, report);
  }
}

// Builds each root once, inactive, to find references whose target lacks the component.
void TrialBuild(const std::vector<const engine::TemplateNode*>& roots, const std::string& file,
                engine::Engine& engine, Report& report) {
  for (const engine::TemplateNode* root : roots) {
    // A new capture for each root keeps the messages of one build from being reported again for
    // the next.
    engine::LogCapture capture;
    engine::GameObject* built = engine::BuildTemplateNode(*root, file, nullptr, false);
    if (built == nullptr) {
      for (const engine::LogMessage& message : capture.Messages()) {
        // A failed build returns only null; its reasons are in the log, and lower levels than
        // Error are left out.
        if (message.level == engine::LogLevel::Error) report.problems.push_back({file, message.text});
      }
    } else {
      engine::Destroy(built);
    }
    engine.Step(0);  // releases the trial objects
  }
}

void CheckTemplate(const fs::path& file, const std::string& path, engine::Engine& engine, Report& report) {
  std::string error;
  auto asset = engine::ReadTemplateFile(file, path, error);
  if (!asset) {
    report.problems.push_back({file.string(), "refused" + error});
    return;
  }
  // The pointers lead into nodes held by asset, so asset has to stay alive until TrialBuild has
  // returned.
  std::vector<const engine::TemplateNode*> roots;
  if (auto* scene = dynamic_cast<const engine::SceneAsset*>(asset.get())) {
    // Scene roots have no parent node, so CheckSiblings, which looks at children, cannot compare
    // them with each other.
    std::set<std::string> names;
    for (const engine::TemplateNode& root : scene->Roots()) {
      if (!names.insert(root.name).second) {
        report.problems.push_back({file.string(), "the scene has two roots named '" + root.name + "'"});
      }
      roots.push_back(&root);
    }
  } else if (auto* object = dynamic_cast<const engine::ObjectTemplate*>(asset.get())) {
    roots.push_back(&object->Root());
  }
  for (const engine::TemplateNode* root : roots) CheckSiblings(*root, root->name, file.string(), report);
  TrialBuild(roots, file.string(), engine, report);
}

void CheckManifest(const fs::path& file, Report& report) {
  // The parsed manifest is thrown away; only whether it can be read matters here.
  engine::Manifest manifest;
  std::string error;
  if (!engine::Manifest::ReadFile(file, manifest, error)) {
    report.problems.push_back({file.string(), "manifest refused: " + error});
  }
}

void CheckRoot(const fs::path& root, engine::Engine& engine, Report& report) {
  std::error_code ec;
  std::vector<fs::path> files;
  for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (it->is_regular_file(ec)) files.push_back(it->path());
  }
  // Directory order is unspecified; sorting gives the same report order on each run.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    ++report.files;
    const std::string relative = fs::relative(file, root, ec).generic_string();
    const std::string extension = file.extension().string();
    // Tested before the extension, because _index.json also ends in .json and would otherwise be
    // read as a template.
    if (file.filename() == "_index.json") {
      CheckManifest(file, report);
      continue;
    }
    if (extension == ".bytes") continue;
    if (extension != ".json") {
      report.problems.push_back({file.string(), "not an asset: only .json, .bytes and _index.json belong here"});
      continue;
    }
    // The asset path is the path below the root without its extension: ui/Bag.json becomes ui/Bag.
    const std::string path = relative.substr(0, relative.size() - extension.size());
    std::string reason;
    if (!engine::Resources::IsValidPath(path, &reason)) {
      report.problems.push_back({file.string(), "its path cannot be asked for: " + reason});
      continue;
    }
    CheckTemplate(file, path, engine, report);
  }
}

void CheckRequirements(Report& report) {
  for (const engine::AssetRequirement& need : engine::AssetRequirements::All()) {
    // A requirement without a node is met by the asset's existence; one with a node has the
    // template loaded and searched.
    if (need.node.empty()) {
      if (!engine::Resources::Exists(need.path)) {
        report.problems.push_back({need.where, "needs the asset '" + need.path + "', which no root has"});
      }
      continue;
    }
    auto object = engine::Resources::Load<engine::ObjectTemplate>(need.path);
    if (!object) {
      report.problems.push_back({need.where, "needs the template '" + need.path + "', which no root has"});
    } else if (object->Root().Find(need.node) == nullptr) {
      report.problems.push_back({need.where, "needs the node '" + need.node + "' in '" + need.path + "'"});
    }
  }
}

fs::path ScratchFolder() {
  // A random name keeps two runs at the same time from sharing a scratch folder.
  std::random_device seed;
  return fs::temp_directory_path() / ("assetlint-" + std::to_string(seed()));
}

}  // namespace

Report Lint(const std::vector<fs::path>& roots) {
  Report report;
  const auto previous = engine::Resources::Roots();
  engine::Resources::SetRoots(roots);
  const fs::path scratch = ScratchFolder();
  {
    // The engine lives in this inner block so that it is gone before its scratch folder is deleted
    // and the old roots return.
    engine::Engine engine(engine::EngineOptions{scratch});
    bool any = false;
    for (const fs::path& root : roots) {
      std::error_code ec;
      if (!fs::is_directory(root, ec)) continue;  // e.g. a build tree with no compiled content yet
      any = true;
      CheckRoot(root, engine, report);
    }
    if (!any) report.problems.push_back({"", "none of the roots is a folder"});
    // Runs once after the walk, not per root, since a declared asset may lie in any of the roots.
    CheckRequirements(report);
  }
  std::error_code ec;
  fs::remove_all(scratch, ec);
  engine::Resources::SetRoots(previous);
  return report;
}

}  // namespace assetlint
