#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/json.h"
#include "engine/reflect/serialize.h"

namespace engine {

/// The files of content/ and, behind them, those of the bake, named like "templates/UI/Button.json".
namespace Content {

bool Exists(std::string_view file);
/// Nothing when the file is missing.
std::optional<std::string> Read(std::string_view file);
/// The first `bytes` of a file, for a header that tells whether the rest is worth reading.
std::optional<std::string> ReadStart(std::string_view file, size_t bytes);
/// Parsed once. Null when the file is missing, or malformed, which is logged.
std::shared_ptr<const Json> ReadJson(std::string_view file);
/// A digest of the file's text, the same on every device and build: what a baked file checks its sources by. Worked out
/// once. Nothing when the file is missing.
std::optional<uint64_t> Digest(std::string_view file);
/// Why ReadJson gives null, with the file's name and, when it is malformed, the place; empty when it does not.
std::string ReadFault(std::string_view file);
/// The files at any depth below `folder` that end in `ending`, as sorted resource paths: without folder or ending.
std::vector<std::string> List(std::string_view folder, std::string_view ending = ".json");
/// Runs `work` and answers the files, sorted, that the assets which it loaded were read from, with those of all that
/// they loaded in turn; an asset that was loaded before counts as well.
std::vector<std::string> FilesBehind(FunctionRef<void()> work);
/// Lays a file over the shipped ones until the Engine ends.
void Mount(std::string file, std::string contents);

/// "content" beside the program, unless a tool has chosen another folder.
std::string SourceDirectory();
void SetSourceDirectory(std::string folder);
std::string BakedDirectory();

}  // namespace Content

/// Reads content strictly. Each fault is logged with its file and field, and the reading goes on after it.
class ContentReader : public JsonReader {
 public:
  explicit ContentReader(std::string file) : JsonReader({.typeNames = true}), file(std::move(file)) {}

  /// Tells whether all of it was sound.
  template <class T>
  bool Read(T& value, const Json& json) {
    Within("", [&] { ShapeOf<T>().Read(&value, json, *this); });
    return !failed;
  }
  bool HasFailed() const { return failed; }
  /// The first fault, with its file and field.
  const std::string& FirstFault() const { return firstFault; }

  bool IsContent() const override { return true; }
  /// "@Effects/Hit" is a template's root; a "/Child" path and a ":Class" may follow a second "@".
  Instance ResolveLink(const std::string& path, const LinkShape& shape) override;
  Instance ResolveAsset(const std::string& path, const TypeInfo& type) override;

 protected:
  void Report(const std::string& field, const std::string& message) override;

 private:
  std::string file;
  bool failed = false;
  std::string firstFault;
};

namespace Content {

/// Reads a whole file into a described value. False when the file is missing or has faults.
template <class T>
bool Load(const std::string& file, T& value) {
  const std::shared_ptr<const Json> json = ReadJson(file);
  return json && ContentReader(file).Read(value, *json);
}

}  // namespace Content

}  // namespace engine
