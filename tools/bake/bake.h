#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct BakedFile {
  /// Below the baked folder.
  std::string path;
  std::string contents;
};

/// One piece of baking. It is redone only when its sources or its revision have changed.
struct Recipe {
  /// Unique among all recipes, and shown with its errors.
  std::string name;
  /// Below the content folder.
  std::vector<std::string> sources;
  /// Raise it when `make` gives something new for the same sources.
  int revision = 1;
  /// Runs on any thread, beside other recipes. Throws on bad content.
  std::function<std::vector<BakedFile>()> make;
  /// For a recipe that learns what it reads only as it makes its files: asked after `make`, it answers the sources
  /// that the files came from, which stand in for `sources` until the next run.
  std::function<std::vector<std::string>()> madeFrom;
};

/// Collects recipes and keeps a baked folder up to date with a content folder.
class Baker {
 public:
  Baker(std::string contentFolder, std::string bakedFolder);

  /// The files at any depth below a folder of the content that have `ending`, sorted: "sounds/Coin.json".
  std::vector<std::string> Sources(std::string_view folder, std::string_view ending) const;
  /// The contents of a source. Safe on any thread.
  std::string Read(const std::string& source) const;
  /// What the last run made of a file below the baked folder; nothing when there is no such file.
  std::optional<std::string> ReadBaked(const std::string& file) const;
  void Add(Recipe recipe);

  /// Makes what is stale and removes what no recipe makes any more. Answers one line for each recipe that failed.
  std::vector<std::string> Run();

 private:
  std::string Fingerprint(const Recipe& recipe) const;

  std::string contentFolder;
  std::string bakedFolder;
  std::vector<Recipe> recipes;
};

/// A step adds its recipes to the baker. Define one in a file of its own: `const Step kSounds(AddSounds);`
class Step {
 public:
  using Function = void (*)(Baker&);

  explicit Step(Function addRecipes);
  static void AddAll(Baker& baker);
};

}  // namespace bake
