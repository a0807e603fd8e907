#include <cstdio>
#include <set>

#include "check.h"
#include "engine/assets/asset.h"
#include "engine/assets/content.h"
#include "engine/engine.h"
#include "engine/scene/component.h"
#include "engine/scene/templates.h"
#include "engine/system/files.h"
#include "engine/system/headless_host.h"

namespace check {
namespace {

struct Checks {
  std::vector<void (*)()> whole;
  std::vector<void (*)(SceneObject&, const std::string&)> perTree;
};

Checks& AllChecks() {
  static Checks checks;
  return checks;
}

/// Loads all content and prints each distinct fault once.
class ContentCheck {
 public:
  bool Run() {
    Log::SetSink([this](Log::Severity severity, const std::string& line) { Print(severity, line); });
    LoadAssets();
    for (const std::string& path : Content::List("templates")) {
      CheckTree(Templates::Load(path), fmt::format("templates/{}.json", path));
    }
    for (const std::string& name : Content::List("scenes")) {
      const std::string file = fmt::format("scenes/{}.json", name);
      if (const auto description = Content::ReadJson(file)) CheckTree(Templates::Build(*description, file), file);
    }
    for (const auto run : AllChecks().whole) Guarded(nullptr, run);
    Log::SetSink(nullptr);
    fmt::print("{} files checked, {} faults\n", fileCount, faults.size());
    return faults.empty();
  }

 private:
  void Print(Log::Severity severity, const std::string& line) {
    const std::string fault = currentFile.empty() ? line : currentFile + ": " + line;
    if (severity == Log::Severity::Error && faults.insert(fault).second) fmt::print("{}\n", fault);
  }

  void LoadAssets() {
    LoadFolder(AssetKind().folder, TypeOf<Asset>());
    for (const TypeInfo* type : TypeInfo::Registered()) {
      const AssetKind* kind = type->Annotation<AssetKind>();
      if (kind && kind->folder != AssetKind().folder) LoadFolder(kind->folder, *type);
    }
  }

  void LoadFolder(const std::string& folder, const TypeInfo& type) {
    for (const std::string& path : Content::List(folder)) {
      ++fileCount;
      ContentReader(fmt::format("{}/{}.json", folder, path)).Within("", [&] { Assets::Load(path, type); });
    }
  }

  void CheckTree(const Ref<SceneObject>& root, const std::string& file) {
    ++fileCount;
    if (!root) return;
    currentFile = file;
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
      component->CheckContent();
    }
    for (const auto run : AllChecks().perTree) Guarded(nullptr, [&] { run(*root, file); });
    currentFile.clear();
  }

  std::string currentFile;
  std::set<std::string> faults;
  int fileCount = 0;
};

}  // namespace

Check::Check(void (*run)()) { AllChecks().whole.push_back(run); }

Check::Check(void (*runOnTree)(SceneObject&, const std::string&)) { AllChecks().perTree.push_back(runOnTree); }

}  // namespace check

int main() {
  using namespace engine;
  const std::string dataDirectory = Files::CreateTemporaryDirectory();
  bool isSound = false;
  {
    const Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{dataDirectory}));
    isSound = check::ContentCheck().Run();
  }
  Files::Remove(dataDirectory);
  return isSound ? 0 : 1;
}
