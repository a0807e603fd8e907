#include "server/saves/save_writer.h"

#include <limits>

#include "engine/system/files.h"
#include "foundation/logging/logger.h"
#include "server/saves/save_helper.h"

namespace server {
namespace {

const EngineLogger logger(typeid(SaveWriter));

constexpr std::array kNames{"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json"};

/// Spelled out, since reflection belongs to the main thread.
std::string MetadataText(const SaveWriter::Counters& counters) {
  const auto [player, inventory, state, version] = counters;
  return fmt::format(
      R"({{"playerDocVersion":{},"inventoryDocVersion":{},"stateDocVersion":{},"versionDocVersion":{}}})", player,
      inventory, state, version);
}

/// A counter that has reached the top starts again at 1, since a metadata holds no count below that.
int NextCount(int count) { return count == std::numeric_limits<int>::max() ? 1 : count + 1; }

/// Later texts replace earlier ones.
void Join(SaveWriter::Texts& into, SaveWriter::Texts& later) {
  for (size_t index = 0; index < into.size(); ++index) {
    if (later[index]) into[index] = std::move(later[index]);
  }
}

}  // namespace

std::string PathOf(const std::string& directory, SaveFile file) {
  return fmt::format("{0}/{1}", directory, kNames.at(static_cast<int>(file)));
}

std::string StagedPathOf(const std::string& directory, SaveFile file, int count) {
  return fmt::format("{0}.{1}", PathOf(directory, file), count);
}

SaveWriter::SaveWriter(std::string directory, std::shared_ptr<const SaveCipher> cipher)
    : directory(std::move(directory)), cipher(std::move(cipher)) {}

void SaveWriter::Resume(const Counters& stored) {
  const std::lock_guard pass(passMutex);
  counters = stored;
  if (!cipher) return;
  Settle();
  Files::SyncFolder(directory);
  for (int index = 0; index < kDocumentCount; ++index) {
    Files::Remove(StagedPathOf(directory, static_cast<SaveFile>(index), NextCount(counters[index])));
  }
}

void SaveWriter::Submit(Texts texts) {
  const std::lock_guard lock(waitingMutex);
  if (!waiting.empty() && (failing || waiting.size() >= kMostWaiting)) return Join(waiting.back(), texts);
  waiting.push_back(std::move(texts));
}

void SaveWriter::SaveDocuments() {
  const std::lock_guard pass(passMutex);
  // Nothing waiting writes nothing: a second copy of the metadata would turn its backup into the latest one.
  while (std::optional<Texts> texts = TakeOldest()) {
    try {
      WritePass(*texts);
      failing = false;
    } catch (const std::exception& error) {
      KeepForNextPass(std::move(*texts), error.what());
      throw;
    }
  }
}

SaveWriter::Counters SaveWriter::Written() {
  const std::lock_guard pass(passMutex);
  return counters;
}

bool SaveWriter::HasWaiting() {
  const std::lock_guard lock(waitingMutex);
  return !waiting.empty();
}

std::string SaveWriter::LastError() {
  const std::lock_guard lock(waitingMutex);
  return lastError;
}

std::optional<SaveWriter::Texts> SaveWriter::TakeOldest() {
  const std::lock_guard lock(waitingMutex);
  if (waiting.empty()) return std::nullopt;
  Texts oldest = std::move(waiting.front());
  waiting.pop_front();
  return oldest;
}

/// A failed pass wrote nothing that counts, so it and all that came after it make one pass.
void SaveWriter::KeepForNextPass(Texts unwritten, std::string error) {
  const std::lock_guard lock(waitingMutex);
  failing = true;
  lastError = std::move(error);
  for (Texts& later : waiting) Join(unwritten, later);
  waiting.assign(1, std::move(unwritten));
}

/// Everything that the commit depends on is synced before it, and the renames after it are synced together.
void SaveWriter::WritePass(const Texts& texts) {
  if (!cipher) throw FileError("There is no cipher for " + directory);
  Files::CreateDirectories(directory);
  Settle();
  Counters next = counters;
  for (int index = 0; index < kDocumentCount; ++index) {
    if (!texts[index]) continue;
    const auto file = static_cast<SaveFile>(index);
    next[index] = NextCount(next[index]);
    Files::WriteInPlace(StagedPathOf(directory, file, next[index]), SaveHelper::Seal(*texts[index], *cipher));
  }
  const std::string metadataPath = PathOf(directory, SaveFile::Metadata);
  const std::string stagedMetadata = metadataPath + ".partial";
  Files::WriteInPlace(stagedMetadata, SaveHelper::Seal(MetadataText(next), *cipher));
  Files::SyncFolder(directory);
  // Between these two renames there is no metadata, and the backup's names the pass before: still a whole one.
  TakePlace(metadataPath, stagedMetadata);
  counters = next;
  try {
    Settle();
    Files::SyncFolder(directory);
  } catch (const std::exception& error) {
    // The pass is on the disk; the staged files stand for their documents until the next pass or start moves them.
    logger.Error(error);
  }
}

void SaveWriter::Settle() const {
  for (int index = 0; index < kDocumentCount; ++index) {
    const std::string staged = StagedPathOf(directory, static_cast<SaveFile>(index), counters[index]);
    if (Files::Exists(staged)) TakePlace(PathOf(directory, static_cast<SaveFile>(index)), staged);
  }
}

/// The file that it replaces becomes the backup, unless that one is damaged.
void SaveWriter::TakePlace(const std::string& path, const std::string& staged) const {
  const std::string backupPath = SaveHelper::GetBackupPath(path);
  if (const auto previous = Files::Read(path); previous && SaveHelper::PassesDigest(*previous, *cipher)) {
    Files::RenameUnsynced(path, backupPath);
  } else if (!Files::Exists(backupPath)) {
    // The version is written only once, and would otherwise never have a backup.
    Files::WriteAtomically(backupPath, *Files::Read(staged));
  }
  Files::RenameUnsynced(staged, path);
}

}  // namespace server
