#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"
#include "engine/reflect/type.h"
#include "foundation/namespaces.h"

namespace data {

/// Reads the files of content/tables/Data/, each once. A text "@Key" in one is replaced by the text of that key.
/// A malformed file throws, after each of its faults has been logged.
class DataManager : public Service<DataManager> {
 public:
  enum class FileFormat { Json, Bson, Binary };

  static constexpr char BaseDirectory[] = "Data";

  /// `path` is like "Common/RuneData". Null when there is no such file, or it was loaded as another type.
  engine::Instance Load(const std::string& path, const TypeInfo& type);
  template <class T>
  std::shared_ptr<T> Load(const std::string& path) {
    std::shared_ptr<T> loaded = Share<T>(Load(path, TypeOf<T>()));
    if constexpr (std::is_copy_assignable_v<T>) {
      if (loaded)
        assigners.TryAdd(path, [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); });
    }
    return loaded;
  }

  /// Has `asset`, the bytes of a newer file, stand in for the shipped one.
  void PreLoad(const std::string& path, const TypeInfo& type, std::string_view asset);
  /// The same for a newer file that `Parse` has read already.
  void PreLoadParsed(const std::string& path, const TypeInfo& type, Json parsed);
  /// Reads the bytes of a file written in `format`; a fault names `name`. It touches nothing of the manager's, so that
  /// a worker may parse a large file while the game plays.
  static Json Parse(std::string_view asset, FileFormat format, std::string_view name);

  /// Reads the shipped file afresh, for a caller that is going to change the result.
  engine::Instance LoadFromResources(const std::string& path, const TypeInfo& type) const;
  template <class T>
  std::shared_ptr<T> LoadData(const std::string& path) const {
    return Share<T>(LoadFromResources(path, TypeOf<T>()));
  }

  /// `name` is what faults are reported under.
  engine::Instance Deserialize(std::string_view asset, const TypeInfo& type, const std::string& name) const;

  /// Brings the texts of every kept file into the player's language. A file is read afresh and assigned over the kept
  /// one, whose lists keep their storage, so that what points at a row keeps pointing at it.
  void Retranslate();

  FileFormat fileFormat = FileFormat::Json;

 private:
  template <class T>
  static std::shared_ptr<T> Share(const engine::Instance& loaded) {
    return loaded ? std::shared_ptr<T>(loaded.GetShare(), loaded.As<T>()) : nullptr;
  }

  /// `untranslated` is given the JSON as it was before its texts were put in, if it has texts; else it is left null.
  engine::Instance Build(Json json, const TypeInfo& type, const std::string& name, Json* untranslated) const;
  engine::Instance Keep(const std::string& path, Json json, const TypeInfo& type, const std::string& name);

  OrderedMap<std::string, engine::Instance> dataDictionary;
  /// The kept files that have texts, as they are written, for a change of language.
  OrderedMap<std::string, Json> untranslatedFiles;
  /// How a kept file of a known class is overwritten.
  OrderedMap<std::string, void (*)(void* to, const void* from)> assigners;
};

}  // namespace data
