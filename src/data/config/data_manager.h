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
    return Share<T>(Load(path, TypeOf<T>()));
  }

  /// Has `asset`, the bytes of a newer file, stand in for the shipped one.
  void PreLoad(const std::string& path, const TypeInfo& type, std::string_view asset);

  /// Reads the shipped file afresh, for a caller that is going to change the result.
  engine::Instance LoadFromResources(const std::string& path, const TypeInfo& type) const;
  template <class T>
  std::shared_ptr<T> LoadData(const std::string& path) const {
    return Share<T>(LoadFromResources(path, TypeOf<T>()));
  }

  /// `name` is what faults are reported under.
  engine::Instance Deserialize(std::string_view asset, const TypeInfo& type, const std::string& name) const;

  FileFormat fileFormat = FileFormat::Json;

 private:
  template <class T>
  static std::shared_ptr<T> Share(const engine::Instance& loaded) {
    return loaded ? std::shared_ptr<T>(loaded.GetShare(), loaded.As<T>()) : nullptr;
  }

  Json Parse(std::string_view asset) const;

  OrderedMap<std::string, engine::Instance> dataDictionary;
};

}  // namespace data
