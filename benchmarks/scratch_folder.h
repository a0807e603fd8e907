#pragma once

#include <string>

#include "engine/system/files.h"

namespace engine {

/// A new temporary folder for the saves and settings of one benchmark, removed with it, so that benchmarks run at once
/// never share a file or delete each other's. Declared before the Engine whose host keeps its data there.
class ScratchFolder {
 public:
  ScratchFolder() = default;
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    try {
      Files::Remove(path);
    } catch (const FileError&) {  // the system cleans its temporary folder in the end
    }
  }

  const std::string& Path() const { return path; }
  /// The folder emptied, for a new save.
  const std::string& Emptied() const {
    Files::Remove(path);
    Files::CreateDirectories(path);
    return path;
  }

 private:
  std::string path = Files::CreateTemporaryDirectory();
};

}  // namespace engine
