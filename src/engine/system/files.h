#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;
};

/// The file system. Safe on any thread; what cannot be done throws FileError.
namespace Files {

bool Exists(const std::string& path);
bool IsDirectory(const std::string& path);
/// Nothing when there is no such file.
std::optional<std::string> Read(const std::string& path);
/// The first `bytes` of a file, or all of a shorter one; nothing when there is no such file.
std::optional<std::string> ReadStart(const std::string& path, size_t bytes);
/// A crash at any instant leaves the old file or the new one, whole.
void WriteAtomically(const std::string& path, std::string_view contents);
/// Writes and syncs in place. A crash can leave part of it, so it suits a file that counts only once something
/// written after it says so.
void WriteInPlace(const std::string& path, std::string_view contents);
/// Makes the names made in `folder` so far outlast a power cut, where the file system can.
void SyncFolder(const std::string& folder);
void Rename(const std::string& from, const std::string& to);
/// Leaves the folder unsynced, for a batch of renames that one SyncFolder follows.
void RenameUnsynced(const std::string& from, const std::string& to);
/// Removes a file, or a folder with all in it; a missing one is no error.
void Remove(const std::string& path);
void CreateDirectories(const std::string& path);
/// The files at any depth below `folder`, relative to it and sorted. Empty for a missing folder.
std::vector<std::string> List(const std::string& folder);
std::string CreateTemporaryDirectory();

/// The folder of the running program.
std::string ProgramDirectory();
/// Where the user's system keeps the data of `application`.
std::string UserDataDirectory(std::string_view application);

/// Is called before each step that changes the disk, and may throw or end the process: how tests stage a crash.
using WriteWatcher = std::function<void(std::string_view step, const std::string& path)>;
void SetWriteWatcher(WriteWatcher watcher);

}  // namespace Files

}  // namespace engine
