/*
 * Wraps POSIX calls and std::filesystem, with Fail building a FileError from the action, the path
 * and the system's reason. File contents go through OpenFile, which owns the descriptor and
 * carries on after short or interrupted transfers. Durable writing is built in layers: WriteToDisk
 * syncs the data, Rename puts the name in place and syncs its folder, and WriteAtomically joins
 * the two. Writing, renaming and removing are first announced to an optional watcher, which
 * threads share under a mutex.
 */
#include "engine/system/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace engine::Files {
namespace {

namespace fs = std::filesystem;

std::mutex watcherMutex;

// A static inside a function, so it exists from the first call on, even one made before main.
// Touch it only while holding watcherMutex.
WriteWatcher& Watcher() {
  static WriteWatcher watcher;
  return watcher;
}

void Announce(std::string_view step, const std::string& path) {
  std::unique_lock lock(watcherMutex);
  // A copy is called after unlocking, so a watcher may itself write files or replace the watcher
  // without a deadlock.
  const WriteWatcher watcher = Watcher();
  lock.unlock();
  if (watcher) watcher(step, path);
}

std::error_code LastError() { return {errno, std::generic_category()}; }

// The default error is read from errno at the call, so nothing that could change errno may come
// between the failed system call and Fail.
[[noreturn]] void Fail(std::string_view action, const std::string& path, std::error_code error = LastError()) {
  throw FileError(fmt::format("Cannot {} {}: {}", action, path, error.message()));
}

/// Owns a file descriptor.
class OpenFile {
 public:
  OpenFile(const std::string& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
  OpenFile(const OpenFile&) = delete;
  ~OpenFile() {
    if (IsOpen()) close(descriptor);
  }

  bool IsOpen() const { return descriptor >= 0; }
  bool Sync() const { return fsync(descriptor) == 0; }

  bool ReadAll(std::string& contents) const {
    // Straight into a string of the file's size, without growing it as it fills; what a file that grows meanwhile
    // has added is read on after that.
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_size > 0 &&
        !ReadSome(contents, static_cast<size_t>(status.st_size))) {
      return false;
    }
    char chunk[16 * 1024];
    // Ends at 0, the end of the file. A file that reports size 0 but has contents, as many in
    // /proc do, is read wholly here.
    while (const ssize_t count = read(descriptor, chunk, sizeof chunk)) {
      if (count > 0) contents.append(chunk, count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

  /// Up to `bytes`, fewer only at the file's end.
  bool ReadSome(std::string& contents, size_t bytes) const {
    contents.resize(bytes);
    size_t filled = 0;
    while (filled < bytes) {
      const ssize_t count = read(descriptor, contents.data() + filled, bytes - filled);
      if (count == 0) break;
      if (count > 0) filled += count;
      if (count < 0 && errno != EINTR) return false;
    }
    contents.resize(filled);
    return true;
  }

  bool WriteAll(std::string_view contents) const {
    while (!contents.empty()) {
      const ssize_t count = write(descriptor, contents.data(), contents.size());
      // One write may take only a part: if 4 of 10 bytes go, the next round offers the other 6.
      if (count > 0) contents.remove_prefix(count);
      if (count < 0 && errno != EINTR) return false;
    }
    return true;
  }

 private:
  int descriptor;
};

void WriteToDisk(const std::string& path, std::string_view contents) {
  Announce("create", path);
  // O_TRUNC empties an existing file at once, before any new byte is written.
  const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail("create", path);
  Announce("write", path);
  if (!file.WriteAll(contents)) Fail("write", path);
  Announce("sync", path);
  if (!file.Sync()) Fail("write", path);
}

/// Makes a rename outlast a power cut. Some file systems cannot, and the file is in place either way.
void SyncFolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  // A bare name such as "save" has an empty parent path, which means the current folder.
  SyncFolder(folder.empty() ? "." : folder.string());
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return fs::exists(path, error);
}

bool IsDirectory(const std::string& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

std::optional<std::string> Read(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  // ENOTDIR means that a file stands where the path needs a folder, as in "a.txt/b", so the wanted
  // file cannot exist either.
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  std::string contents;
  if (!file.IsOpen() || !file.ReadAll(contents)) Fail("read", path);
  return contents;
}

std::optional<std::string> ReadStart(const std::string& path, size_t bytes) {
  const OpenFile file(path, O_RDONLY);
  if (!file.IsOpen() && (errno == ENOENT || errno == ENOTDIR)) return std::nullopt;
  if (!file.IsOpen()) Fail("read", path);
  std::string start;
  if (!file.ReadSome(start, bytes)) Fail("read", path);
  return start;
}

// The data is synced under the temporary name before the rename; the other way round, a power cut
// could leave the final name on incomplete data. The temporary lies in the same folder, as a
// rename cannot cross file systems.
void WriteAtomically(const std::string& path, std::string_view contents) {
  // One name per file, so that what a crash leaves behind is used up by the next write.
  const std::string temporary = path + ".partial";
  try {
    WriteToDisk(temporary, contents);
    Rename(temporary, path);
  } catch (...) {
    // Its own failure is ignored, so that the caller hears of the first one.
    unlink(temporary.c_str());
    throw;
  }
}

void WriteInPlace(const std::string& path, std::string_view contents) { WriteToDisk(path, contents); }

void SyncFolder(const std::string& folder) {
  const OpenFile entries(folder, O_RDONLY | O_DIRECTORY);
  if (entries.IsOpen()) entries.Sync();
}

void Rename(const std::string& from, const std::string& to) {
  RenameUnsynced(from, to);
  SyncFolderOf(to);
}

void RenameUnsynced(const std::string& from, const std::string& to) {
  Announce("rename", to);
  if (rename(from.c_str(), to.c_str()) != 0) Fail("rename", from);
}

void Remove(const std::string& path) {
  Announce("remove", path);
  std::error_code error;
  fs::remove_all(path, error);
  if (error) Fail("remove", path, error);
}

void CreateDirectories(const std::string& path) {
  if (IsDirectory(path)) return;
  Announce("create folder", path);
  std::error_code error;
  fs::create_directories(path, error);
  if (error) Fail("create", path, error);
}

std::vector<std::string> List(const std::string& folder) {
  std::vector<std::string> files;
  if (!IsDirectory(folder)) return files;
  try {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      // For the folder "content", the file "content/ui/a.png" is listed as "ui/a.png".
      if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder).generic_string());
    }
  } catch (const fs::filesystem_error& error) {
    Fail("list", folder, error.code());
  }
  std::ranges::sort(files);
  return files;
}

std::string CreateTemporaryDirectory() {
  std::error_code error;
  std::string path = fs::temp_directory_path(error) / "engine-XXXXXX";
  if (error) Fail("find", "the temporary folder", error);
  // mkdtemp replaces the six X in place, so `path` then holds the name of the new folder.
  if (!mkdtemp(path.data())) Fail("create", path);
  return path;
}

std::string ProgramDirectory() {
  // Every content file's path starts from it, and it cannot change while the program runs: asked of the system once.
  static const std::string folder = [] {
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    if (error) Fail("find", "the program's folder", error);
    return program.parent_path().string();
  }();
  return folder;
}

std::string UserDataDirectory(std::string_view application) {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is ignored: with "share" there and "/home/user" in HOME, the result
  // for "game" is "/home/user/.local/share/game".
  if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / application;
  const char* home = std::getenv("HOME");
  if (!home || !*home) throw FileError("Cannot find the data folder: neither XDG_DATA_HOME nor HOME is set");
  return fs::path(home) / ".local/share" / application;
}

// An empty watcher turns the announcements off.
void SetWriteWatcher(WriteWatcher watcher) {
  const std::lock_guard lock(watcherMutex);
  Watcher() = std::move(watcher);
}

}  // namespace engine::Files
