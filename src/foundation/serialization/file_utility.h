#pragma once

#include <string>
#include <vector>

#include "engine/system/files.h"
#include "foundation/serialization/json_extension.h"

/// Described values as JSON files that a person can read. What cannot be done throws FileError or JsonError.
namespace foundation::FileUtility {

/// Creates the folder in which `path` is to lie.
void PrepareOutputPath(const std::string& path);
std::string ReadText(const std::string& path);
/// Appends the files at any depth that the list does not hold yet.
void GetFileListFromDirectory(const std::string& targetDirectory, std::vector<std::string>& fileList);

template <class T>
void SaveToJson(const T& value, const std::string& path) {
  PrepareOutputPath(path);
  Files::WriteAtomically(path,
                         JsonExtension::ToJson(value, JsonExtension::Formatting::Indented, JsonExtension::kEnumNames));
}

template <class T>
T LoadFromJson(const std::string& path) {
  return JsonExtension::FromJson<T>(ReadText(path));
}

}  // namespace foundation::FileUtility
