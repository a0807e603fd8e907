#include "foundation/serialization/file_utility.h"

namespace foundation::FileUtility {

void PrepareOutputPath(const std::string& path) {
  // The slash is kept, so "saves/a/b.json" creates "saves/a/" and "/b.json" gives "/" rather than
  // an empty path. A bare file name needs no folder.
  const size_t lastSlash = path.rfind('/');
  if (lastSlash != path.npos) Files::CreateDirectories(path.substr(0, lastSlash + 1));
}

std::string ReadText(const std::string& path) {
  std::optional<std::string> text = Files::Read(path);
  if (!text) throw FileError(fmt::format("Cannot read {}: there is no such file", path));
  return std::move(*text);
}

void GetFileListFromDirectory(const std::string& targetDirectory, std::vector<std::string>& fileList) {
  if (!Files::IsDirectory(targetDirectory))
    throw FileError(fmt::format("Cannot list {}: there is no such folder", targetDirectory));
  for (const std::string& file : Files::List(targetDirectory)) {
    const std::string path = targetDirectory + "/" + file;
    // Paths are compared as text, so the same folder listed twice under one spelling adds nothing
    // the second time.
    if (std::ranges::find(fileList, path) == fileList.end()) fileList.push_back(path);
  }
}

}  // namespace foundation::FileUtility
