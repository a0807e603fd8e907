#include "server/saves/database_service.h"

#include <chrono>

#include "data/config/data_manager.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "foundation/logging/logger.h"
#include "foundation/serialization/hash_utility.h"
#include "server/saves/save_helper.h"

namespace server {
namespace {

const EngineLogger logger(typeid(DatabaseService));

constexpr std::array kFiles{SaveFile::Player, SaveFile::Inventory, SaveFile::State, SaveFile::Version,
                            SaveFile::Metadata};

std::string FileNameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

DatabaseService::DatabaseService()
    : directory(Engine::Current().GetHost().DataDirectory()),
      writer(directory, EncryptionService::Cipher()),
      worker([this] { WriteWaiting(); }) {}

bool DatabaseService::Load() {
  const bool countersKept = ResumeWriting();
  if (VerifyFile() && LoadData()) {
    // Fresh counters are only sound once a pass has written them whole, with the version that every commit names.
    if (!countersKept) Update(SaveFile::Version);
    return false;
  }
  logger.Debug("Load data failed");
  // Without a cipher the fault is not the save's, and nothing can be written over it.
  if (EncryptionService::Cipher()) {
    if (const std::string folder = SetUnreadableSaveAside(); !folder.empty()) notices.TellSetAside(folder);
  }
  CreateNewPlayer();
  return true;
}

/// A main file that fails is replaced by its backup's copy, which would otherwise give way to it at the next write.
template <class T>
std::shared_ptr<T> DatabaseService::Read(SaveFile file, SaveHelper::Form form) const {
  const std::string path = PathOf(directory, file);
  if (auto document = SaveHelper::TryLoadFromJson<T>(path, form)) return document;
  const std::string backupPath = SaveHelper::GetBackupPath(path);
  auto backup = SaveHelper::TryLoadFromJson<T>(backupPath, form);
  if (backup && Files::Exists(path)) RestoreFromBackup(path, backupPath);
  return backup;
}

/// The backup's document stands either way: a main file that cannot be mended now is no reason to lose the save, and
/// the writer never makes a damaged one the backup.
void DatabaseService::RestoreFromBackup(const std::string& path, const std::string& backupPath) const {
  try {
    // Something else by the file's name would stop every later pass. It is kept, but out of the way.
    if (Files::IsDirectory(path)) {
      const std::string folder = NewAsideFolder();
      Files::Rename(path, folder + "/" + FileNameOf(path));
      logger.Error("{0} was a folder, and is now in {1}", path, folder);
    }
    Files::WriteAtomically(path, *Files::Read(backupPath));
  } catch (const FileError& error) {
    logger.Error(error);
  }
}

data::SaveDocuments DatabaseService::ReadDocuments(SaveHelper::Form form) const {
  data::SaveDocuments read{Read<data::Player>(SaveFile::Player, form), Read<data::Inventory>(SaveFile::Inventory, form),
                           Read<data::State>(SaveFile::State, form),
                           Read<data::Metadata>(SaveFile::Metadata, SaveHelper::Form::Current)};
  // Four write counters are not worth a player's progress.
  if (!read.metadataDoc) read.metadataDoc = std::make_shared<data::Metadata>();
  return read;
}

/// The metadata names the last whole pass, which the rest is read from. False when it was lost, and the counts begin
/// again.
bool DatabaseService::ResumeWriting() {
  try {
    const auto stored = Read<data::Metadata>(SaveFile::Metadata, SaveHelper::Form::Current);
    const data::Metadata counters = stored ? *stored : data::Metadata();
    writer.Resume({counters.playerDocVersion, counters.inventoryDocVersion, counters.stateDocVersion,
                   counters.versionDocVersion});
    return stored != nullptr;
  } catch (const std::exception& error) {
    logger.Error(error);
    return false;
  }
}

/// A missing file whose backup is there is read from the backup, as a damaged one is: it still holds the progress. A
/// lost version is told from the documents.
bool DatabaseService::VerifyFile() const {
  for (const SaveFile file : {SaveFile::Player, SaveFile::Inventory, SaveFile::State}) {
    const std::string path = PathOf(directory, file);
    if (Files::Exists(path) || Files::Exists(SaveHelper::GetBackupPath(path))) continue;
    logger.Debug("File {0} not exist", path);
    return false;
  }
  return true;
}

bool DatabaseService::LoadData() {
  try {
    // The version's backup is no witness: the upgrade leaves it naming the version from before, and its steps would
    // run again on documents that have had them.
    const auto version = SaveHelper::TryLoadFromJson<data::Version>(PathOf(directory, SaveFile::Version));
    if (!version) return RecoverVersion();
    if (version->saveVersion != data::Version::CurrentVersion) {
      return UpgradeSave(version->saveVersion, [this] { return ReadDocuments(SaveHelper::Form::Older); });
    }
    documents = ReadDocuments(SaveHelper::Form::Current);
    return documents.IsComplete();
  } catch (const std::exception& error) {
    logger.Warn("Save file corrupted");
    logger.Error(error);
    return false;
  }
}

/// The documents that read in the newest form tell the version, which the upgrade then writes again. Those that read in
/// neither form leave it untold, and the save unreadable.
bool DatabaseService::RecoverVersion() {
  for (const SaveHelper::Form form : {SaveHelper::Form::Current, SaveHelper::Form::Older}) {
    const data::SaveDocuments read = ReadDocuments(form);
    if (!read.IsComplete()) continue;
    const std::string version(data::GameSaveManager::VersionOfForm(form == SaveHelper::Form::Current));
    logger.Warn("Version.json cannot be read, and the documents read as those of version {0}", version);
    return UpgradeSave(version, [&read] { return read; });
  }
  return false;
}

bool DatabaseService::UpgradeSave(const std::string& storedVersion, FunctionRef<data::SaveDocuments()> load) {
  const auto upgraded = data::GameSaveManager::UpdateSave(storedVersion, load);
  if (!upgraded) {
    logger.Error("Version.json: saveVersion \"{0}\" cannot be brought up to {1}", storedVersion,
                 data::Version::CurrentVersion);
    return false;
  }
  documents = *upgraded;
  marks.set();
  return true;
}

/// Each unreadable save gets a folder of its own, so that none ever replaces one set aside before.
std::string DatabaseService::NewAsideFolder() const {
  std::string folder;
  for (int number = 1; folder.empty() || Files::Exists(folder); ++number) {
    folder = fmt::format("{0}/unreadable-{1}", directory, number);
  }
  Files::CreateDirectories(folder);
  return folder;
}

std::string DatabaseService::SetUnreadableSaveAside() const {
  std::vector<std::string> present;
  for (const SaveFile file : kFiles) {
    const std::string main = PathOf(directory, file);
    for (const std::string& path : {main, SaveHelper::GetBackupPath(main)}) {
      if (Files::Exists(path)) present.push_back(path);
    }
  }
  if (present.empty()) return {};
  const std::string folder = NewAsideFolder();
  for (const std::string& path : present) Files::Rename(path, folder + "/" + FileNameOf(path));
  return folder;
}

void DatabaseService::CreateNewPlayer() {
  logger.Debug("Create new save files.");
  const auto newUser = data::DataManager::Instance().LoadData<data::NewUserData>(data::NewUserData::kPath);
  if (!newUser) throw FileError("The new player's documents are missing");
  documents = {newUser->player, newUser->inventory, newUser->state, std::make_shared<data::Metadata>()};
  marks.set();
}

void DatabaseService::Update(SaveFile document) {
  logger.Debug("Update {0}", document);
  if (marks.none()) markedSince = Time::Real();
  marks.set(static_cast<int>(document));
}

void DatabaseService::Flush(bool now) {
  WatchWrites();
  if (!IsDue(now)) return;
  SubmitMarked();
  worker.DoWork();
}

bool DatabaseService::IsDue(bool now) const {
  if (marks.none()) return false;
  if (now || marks.count() > 1 || !marks[static_cast<int>(SaveFile::State)]) return true;
  return Time::Real() - markedSince >= kStateDelaySeconds;
}

/// Tells the player once of each spell of failures, and has the save thread try again now and then.
void DatabaseService::WatchWrites() {
  if (!writer.IsFailing()) {
    toldOfFailure = false;
    return;
  }
  if (!std::exchange(toldOfFailure, true)) notices.TellCannotSave(writer.LastError());
  if (Time::Real() - lastRetry < kRetrySeconds) return;
  lastRetry = Time::Real();
  worker.DoWork();
}

/// On the save thread. A spell of failures is logged once; the player hears of it from the main thread.
void DatabaseService::WriteWaiting() {
  const bool failedBefore = writer.IsFailing();
  try {
    const auto started = std::chrono::steady_clock::now();
    writer.SaveDocuments();
    const auto elapsed = std::chrono::steady_clock::now() - started;
    logger.Debug("SaveDocuments cost: {0}ms", std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
  } catch (const std::exception& error) {
    if (!failedBefore) logger.Error(error);
  }
}

void DatabaseService::SaveDocumentSycn() {
  Update(SaveFile::Player);
  WriteMarkedNow();
}

void DatabaseService::UpdateAll() {
  for (const SaveFile document : {SaveFile::Player, SaveFile::Inventory, SaveFile::State, SaveFile::Version}) {
    Update(document);
  }
  WriteMarkedNow();
}

/// The save thread may be writing too: the writer takes one pass at a time, in the order submitted.
void DatabaseService::WriteMarkedNow() {
  SubmitMarked();
  writer.SaveDocuments();
}

std::shared_ptr<data::CloudDocumentPackage> DatabaseService::CreateDocumentPackage() {
  std::array<std::string, SaveWriter::kDocumentCount> texts;
  {
    const std::lock_guard lock(cloudMutex);
    texts = cloudTexts;
  }
  const SaveWriter::Counters written = writer.Written();
  auto package = std::make_shared<data::CloudDocumentPackage>();
  const std::array members{package->player, package->inventory, package->state, package->version};
  for (int index = 0; index < SaveWriter::kDocumentCount; ++index) {
    members[index]->data = std::move(texts[index]);
    members[index]->hash = HashUtility::GetMD5Hash(members[index]->data);
    members[index]->docVersion = written[index];
  }
  return package;
}

void DatabaseService::KeepCloudCopy() {
  if (keepsCloudCopy.exchange(true)) return;
  for (int index = 0; index < SaveWriter::kDocumentCount; ++index) {
    const auto document = static_cast<SaveFile>(index);
    KeepForCloud(document, TextOf(document));
  }
}

void DatabaseService::KeepForCloud(SaveFile document, const std::string& text) {
  const std::lock_guard lock(cloudMutex);
  cloudTexts.at(static_cast<int>(document)) = text;
}

/// What failed before is tried once more too. No box opens now: the scenes are going.
void DatabaseService::Shutdown() {
  if (marks.any()) SubmitMarked();
  worker.DoWork();
  worker.Stop();
}

void DatabaseService::SubmitMarked() {
  SaveWriter::Texts texts;
  for (int index = 0; index < SaveWriter::kDocumentCount; ++index) {
    if (!marks[index]) continue;
    texts[index] = TextOf(static_cast<SaveFile>(index));
    if (keepsCloudCopy) KeepForCloud(static_cast<SaveFile>(index), *texts[index]);
  }
  marks.reset();
  writer.Submit(std::move(texts));
}

std::string DatabaseService::TextOf(SaveFile document) const {
  if (document == SaveFile::Player) return SaveHelper::ToText(documents.playerDoc);
  if (document == SaveFile::Inventory) return SaveHelper::ToText(documents.inventoryDoc);
  if (document == SaveFile::State) return SaveHelper::ToText(documents.stateDoc);
  return SaveHelper::ToText(data::Version{data::Version::CurrentVersion});
}

}  // namespace server
