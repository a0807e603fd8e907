/*
 * Loads the game's content in an engine on a headless host and reports what is wrong with it.
 * Static Check objects put their functions into AllChecks as they are constructed. ContentCheck
 * then loads the assets, goes through the templates and scenes, and runs those functions, while
 * its log sink collects the error lines as faults. The exit code follows from whether there were
 * any.
 */
#include <cstdio>
#include <filesystem>
#include <optional>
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

// The list is built on first use, so a static Check in another file can add to it whatever the
// order in which the files' statics are constructed.
Checks& AllChecks() {
  static Checks checks;
  return checks;
}

/// The developer tools' own templates and scene name classes that only a build with the tools has.
bool IsForThisBuild(std::string_view path) {
#if WYRMVALE_DEBUG_TOOLS
  static_cast<void>(path);
  return true;
#else
  return !path.starts_with("Debug/Tools/") && path != "DebugTools";
#endif
}

/// Loads all content and prints each distinct fault once.
class ContentCheck {
 public:
  bool Run() {
    // Has to come before any loading, since faults are known only from the log. The sink refers to
    // this object, so it is taken out again before Run returns.
    Log::SetSink([this](Log::Severity severity, const std::string& line) { Print(severity, line); });
    LoadAssets();
    for (const std::string& path : Content::List("templates")) {
      // The template is loaded before CheckTree sets the current file, so errors from loading are
      // printed without the prefix.
      if (IsForThisBuild(path)) CheckTree(Templates::Load(path), fmt::format("templates/{}.json", path));
    }
    for (const std::string& name : Content::List("scenes")) {
      if (!IsForThisBuild(name)) continue;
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
    // Lines of lower severity are neither printed nor counted. The file is part of the fault, so
    // the same message from two trees counts as two faults, but twice from one tree as one.
    if (severity == Log::Severity::Error && faults.insert(fault).second) fmt::print("{}\n", fault);
  }

  void LoadAssets() {
    LoadFolder(AssetKind().folder, TypeOf<Asset>());
    for (const TypeInfo* type : TypeInfo::Registered()) {
      const AssetKind* kind = type->Annotation<AssetKind>();
      // The default folder has been loaded above; skipping it here keeps its files from being
      // counted again.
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
    // A tree that could not be built still counts as a file, but there is nothing to go through.
    if (!root) return;
    currentFile = file;
    // Inactive objects are included, so parts that start out hidden are checked too.
    for (const Ref<Component>& component : root->GetComponentsInChildren<Component>(Inactive::Include)) {
      component->CheckContent();
    }
    for (const auto run : AllChecks().perTree) Guarded(nullptr, [&] { run(*root, file); });
    // Later faults, such as those of the whole-content checks, must not be put down to this file.
    currentFile.clear();
  }

  std::string currentFile;
  std::set<std::string> faults;
  int fileCount = 0;
};

// Turns false as soon as a folder is named on the command line, even if it is the one beside the
// program.
bool shippedContent = true;

constexpr char kUsage[] = R"(Usage: wyrmvale-check [CONTENT_FOLDER]

Loads all of the game's content and prints each fault with its file, and its row and field where it has them.

  CONTENT_FOLDER  the content to check, in place of the "content" folder beside the program
  -h, --help      prints this

Exits with 0 when the content is sound, 1 when it has faults and 2 when the command line is wrong.
)";

/// Nothing when the check is to run; else the exit code.
std::optional<int> ReadCommandLine(int argc, char** argv) {
  std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const bool help = std::ranges::count(arguments, "-h") || std::ranges::count(arguments, "--help");
  if (help && arguments.size() == 1) {
    fmt::print("{}", kUsage);
    return 0;
  }
  // Help together with another argument counts as a mistake: "-h" alone gives 0, "-h content"
  // gives 2.
  if (help || arguments.size() > 1 || (arguments.size() == 1 && arguments[0].starts_with("-"))) {
    fmt::print(stderr, "{}", kUsage);
    return 2;
  }
  if (arguments.empty()) return std::nullopt;
  // Made absolute, so that it no longer depends on the working directory.
  const std::string folder = std::filesystem::absolute(arguments[0]).lexically_normal().string();
  if (!Files::IsDirectory(folder)) {
    fmt::print(stderr, "There is no content folder {}\n", folder);
    return 2;
  }
  Content::SetSourceDirectory(folder);
  shippedContent = false;
  return std::nullopt;
}

}  // namespace

bool ChecksShippedContent() { return shippedContent; }

Check::Check(void (*run)()) { AllChecks().whole.push_back(run); }

Check::Check(void (*runOnTree)(SceneObject&, const std::string&)) { AllChecks().perTree.push_back(runOnTree); }

}  // namespace check

int main(int argc, char** argv) {
  using namespace engine;
  // Comes before the engine is built, so that the engine starts with the chosen content folder.
  // Help and mistakes end here, before there is a temporary directory to remove.
  if (const std::optional<int> exitCode = check::ReadCommandLine(argc, argv)) return *exitCode;
  const std::string dataDirectory = Files::CreateTemporaryDirectory();
  bool isSound = false;
  {
    // The inner block destroys the engine before the data directory that its host was given is
    // removed.
    const Engine engine(std::make_unique<HeadlessHost>(HeadlessHost::Settings{dataDirectory}));
    isSound = check::ContentCheck().Run();
  }
  Files::Remove(dataDirectory);
  return isSound ? 0 : 1;
}
