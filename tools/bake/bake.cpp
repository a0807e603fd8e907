/*
 * Bakes content by running recipes, skipping those whose sources and results are unchanged. Steps
 * register themselves during static initialisation, and AddAll later lets them add their recipes
 * to a Baker. Run compares each recipe's fingerprint with the ledger, makes what is out of date on
 * several threads, then removes files that no entry claims and writes the new ledger. A failing
 * recipe yields an error message and does not stop the others.
 */
#include "bake.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/core/json.h"
#include "engine/system/files.h"

namespace bake {
namespace {

using engine::Json;
namespace Files = engine::Files;

/// Records, for each recipe, the fingerprint that it was last made from and the files that it made.
constexpr std::string_view kLedgerFile = "/ledger.json";

std::vector<Step::Function>& Steps() {
  // Local to the function, so it exists by the first registration, whatever order the files are
  // initialised in.
  static std::vector<Step::Function> steps;
  return steps;
}

Json ReadLedger(const std::string& path) {
  try {
    return Json::Parse(Files::Read(path).value_or("{}"));
  } catch (const engine::JsonError&) {
    // A ledger that cannot be parsed counts as empty, as does a missing one, so everything is made
    // again.
    return Json::Members{};
  }
}

std::set<std::string> FilesOf(const Json& ledger) {
  std::set<std::string> files;
  for (const auto& [name, entry] : ledger.AsObject()) {
    for (const Json& file : entry.At("files").AsArray()) files.insert(file.AsText());
  }
  return files;
}

// Checks that the files exist, not what they hold: a deleted result is made again, an edited one
// is not noticed.
bool IsCurrent(const Json& entry, const std::string& fingerprint, const std::string& bakedFolder) {
  return entry.At("fingerprint").AsText() == fingerprint &&
         std::ranges::all_of(entry.At("files").AsArray(),
                             [&](const Json& file) { return Files::Exists(bakedFolder + "/" + file.AsText()); });
}

Json::Array Make(const Recipe& recipe, const std::string& bakedFolder) {
  Json::Array files;
  for (const BakedFile& file : recipe.make()) {
    const std::string path = bakedFolder + "/" + file.path;
    Files::CreateDirectories(path.substr(0, path.rfind('/')));
    Files::WriteAtomically(path, file.contents);
    files.emplace_back(file.path);
  }
  return files;
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  // Declared after `next`, so the threads are joined before the counter goes away. The count of
  // processors may be reported as 0, hence the minimum of 1.
  std::vector<std::jthread> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (std::jthread& worker : workers) {
    worker = std::jthread([&] {
      // Taking the index and raising it is one atomic step, so no two threads get the same one.
      // `work` must not throw, as an exception that leaves a thread ends the program.
      for (size_t i = next++; i < count; i = next++) work(i);
    });
  }
}

}  // namespace

Baker::Baker(std::string contentFolder, std::string bakedFolder)
    : contentFolder(std::move(contentFolder)), bakedFolder(std::move(bakedFolder)) {}

std::vector<std::string> Baker::Sources(std::string_view folder, std::string_view ending) const {
  std::vector<std::string> sources;
  for (const std::string& file : Files::List(fmt::format("{}/{}", contentFolder, folder))) {
    // The paths are relative to the content folder, as Read and Fingerprint expect them.
    if (file.ends_with(ending)) sources.push_back(fmt::format("{}/{}", folder, file));
  }
  return sources;
}

std::string Baker::Read(const std::string& source) const {
  std::optional<std::string> contents = Files::Read(contentFolder + "/" + source);
  if (!contents) throw engine::FileError(source + " is missing");
  return *std::move(contents);
}

std::optional<std::string> Baker::ReadBaked(const std::string& file) const {
  return Files::Read(bakedFolder + "/" + file);
}

void Baker::Add(Recipe recipe) { recipes.push_back(std::move(recipe)); }

std::string Baker::Fingerprint(const Recipe& recipe) const {
  std::string all;
  // A learned source may have gone since; that, too, is a change.
  for (const std::string& source : recipe.sources) {
    // The zero bytes keep names and contents apart, so "ab" with "c" differs from "a" with "bc". A
    // missing file counts as "\1", which differs from an empty one.
    all += source + '\0' + Files::Read(contentFolder + "/" + source).value_or("\1") + '\0';
  }
  return fmt::format("{}-{:x}", recipe.revision, std::hash<std::string>()(all));
}

std::vector<std::string> Baker::Run() {
  const std::string ledgerPath = bakedFolder + std::string(kLedgerFile);
  const Json before = ReadLedger(ledgerPath);

  // One slot per recipe, so the threads write without a lock and the results keep the order of the
  // recipes.
  std::vector<Json> entries(recipes.size());
  std::vector<std::string> errors(recipes.size());
  ForEachInParallel(recipes.size(), [&](size_t i) {
    try {
      const std::string fingerprint = Fingerprint(recipes[i]);
      const Json* entry = before.Find(recipes[i].name);
      const bool current = entry && IsCurrent(*entry, fingerprint, bakedFolder);
      if (current) {
        entries[i] = *entry;
      } else {
        Json::Array files = Make(recipes[i], bakedFolder);
        const Recipe& made = recipes[i];
        // `madeFrom` is asked only after the making, and its sources replace the listed ones in
        // the fingerprint that is kept.
        const std::string kept =
            made.madeFrom ? Fingerprint({.sources = made.madeFrom(), .revision = made.revision}) : fingerprint;
        entries[i] = Json::Members{{"fingerprint", kept}, {"files", std::move(files)}};
      }
    } catch (const std::exception& error) {
      errors[i] = fmt::format("{}: {}", recipes[i].name, error.what());
    }
  });

  Json after = Json::Members{};
  for (size_t i = 0; i < recipes.size(); ++i) {
    // A failed recipe left its entry null and stays out of the ledger. It is therefore tried again
    // next time, and its earlier files are removed below unless another recipe claims them.
    if (!entries[i].IsNull()) after.Set(recipes[i].name, std::move(entries[i]));
  }
  // Collected over all recipes first, so a file that moved from one recipe to another survives.
  const std::set<std::string> kept = FilesOf(after);
  for (const std::string& file : FilesOf(before)) {
    if (!kept.contains(file)) Files::Remove(bakedFolder + "/" + file);
  }
  Files::CreateDirectories(bakedFolder);
  if (after != before) Files::WriteAtomically(ledgerPath, after.Dump(true));

  std::erase(errors, "");
  return errors;
}

Step::Step(Function addRecipes) { Steps().push_back(addRecipes); }

void Step::AddAll(Baker& baker) {
  for (Function addRecipes : Steps()) addRecipes(baker);
}

}  // namespace bake
