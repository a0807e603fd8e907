#pragma once

#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "engine/reflect/type.h"

namespace engine {

struct JsonOptions {
  /// Enumerations are written as names rather than numbers. Either is read.
  bool enumNames = false;
  /// "$type" is written for, and heeded in, an object of another class than the declared one.
  bool typeNames = false;
};

/// Reads JSON into described values. This one is for saves and messages: it skips unknown members and throws a
/// JsonError that names the field at the first fault. ContentReader is the strict one.
class JsonReader {
 public:
  explicit JsonReader(JsonOptions options = {}) : options(options) {}
  virtual ~JsonReader() = default;

  /// Runs `read` as the reading of a member or an item, so that a fault in it is reported under that name.
  void Within(std::string_view field, FunctionRef<void()> read);
  /// The same for the item at `index` of a list, whose name is spelt only when it is part of a fault.
  void WithinItem(size_t index, FunctionRef<void()> read);
  /// Reads the stored members that `json` mentions, then runs the after-load hooks.
  void ReadRecord(const TypeInfo& type, void* address, const Json& json);
  /// Reads one member without running the hooks.
  void ReadMember(const TypeInfo& type, void* address, std::string_view name, const Json& json);
  /// The class that `json` names in "$type", which must be `declared` or derive from it; else `declared`.
  const TypeInfo& ClassOf(const Json& json, const TypeInfo& declared) const;

  /// Content is held to its types, and merges into maps rather than replacing them.
  virtual bool IsContent() const { return false; }
  virtual Instance ResolveLink(const std::string& path, const LinkShape& shape);
  virtual Instance ResolveAsset(const std::string& path, const TypeInfo& type);

 protected:
  /// Throws, or records the fault and lets the reading go on with the next member.
  virtual void Report(const std::string& field, const std::string& message);

 private:
  /// Runs `read` with `field` grown by a name, and gives `field` back its `outerLength` after.
  void Run(size_t outerLength, FunctionRef<void()> read);

  JsonOptions options;
  std::string field;
};

/// The stored members of a described class.
Json WriteRecord(const TypeInfo& type, const void* address, const JsonOptions& options = {});
void CopyRecord(const TypeInfo& type, void* to, const void* from, Relinker& relinker);

template <class T>
Json WriteJson(const T& value, const JsonOptions& options = {}) {
  return ShapeOf<T>().Write(&value, options);
}

/// Members that the JSON does not mention keep their values.
template <class T>
void ReadJson(T& value, const Json& json, const JsonOptions& options = {}) {
  JsonReader reader(options);
  reader.Within("", [&] { ShapeOf<T>().Read(&value, json, reader); });
}

}  // namespace engine
