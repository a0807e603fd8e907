#include "server/saves/database_service.h"

#include "data/config/data_manager.h"
#include "engine/engine.h"
#include "engine/system/files.h"
#include "foundation/logging/logger.h"
#include "server/saves/save_helper.h"

namespace server {
namespace {

const EngineLogger logger(typeid(DatabaseService));

}  // namespace

DatabaseService::DatabaseService()
    : directory(Engine::Current().GetHost().DataDirectory()),
      writer(directory, EncryptionService::Cipher()),
      worker([this] { writer.SaveDocuments(); }) {}

bool DatabaseService::Load() {
  if (LoadData()) {
    const data::Metadata& stored = *documents.metadataDoc;
    writer.SetCounters(
        {stored.playerDocVersion, stored.inventoryDocVersion, stored.stateDocVersion, stored.versionDocVersion});
    return false;
  }
  // Without a cipher the fault is not the save's, and nothing can be written over it.
  if (EncryptionService::Cipher()) SetUnreadableSaveAside();
  CreateNewPlayer();
  return true;
}

template <class T>
std::shared_ptr<T> DatabaseService::Read(SaveFile file) const {
  return SaveHelper::LoadFromJson<T>(PathOf(directory, file));
}

data::SaveDocuments DatabaseService::ReadDocuments() const {
  data::SaveDocuments read{Read<data::Player>(SaveFile::Player), Read<data::Inventory>(SaveFile::Inventory),
                           Read<data::State>(SaveFile::State), Read<data::Metadata>(SaveFile::Metadata)};
  // Four write counters are not worth a player's progress.
  if (!read.metadataDoc) read.metadataDoc = std::make_shared<data::Metadata>();
  return read;
}

bool DatabaseService::LoadData() {
  try {
    const auto version = Read<data::Version>(SaveFile::Version);
    if (!version) return false;
    if (version->saveVersion != data::Version::CurrentVersion) return UpgradeSave(version->saveVersion);
    documents = ReadDocuments();
    return documents.IsComplete();
  } catch (const std::exception&) {
    logger.Warn("Save file corrupted");
    return false;
  }
}

bool DatabaseService::UpgradeSave(const std::string& storedVersion) {
  const auto upgraded = data::GameSaveManager::UpdateSave(storedVersion, [this] { return ReadDocuments(); });
  if (!upgraded) return false;
  documents = *upgraded;
  marks.set();
  return true;
}

void DatabaseService::SetUnreadableSaveAside() const {
  using enum SaveFile;
  for (const SaveFile file : {Player, Inventory, State, Version, Metadata}) {
    const std::string main = PathOf(directory, file);
    for (const std::string& path : {main, SaveHelper::GetBackupPath(main)}) {
      if (Files::Exists(path)) Files::Rename(path, path + ".unreadable");
    }
  }
}

void DatabaseService::CreateNewPlayer() {
  logger.Debug("Create new save files.");
  const auto newUser = data::DataManager::Instance().LoadData<data::NewUserData>(data::NewUserData::kPath);
  if (!newUser) throw FileError("The new player's documents are missing");
  documents = {newUser->player, newUser->inventory, newUser->state, std::make_shared<data::Metadata>()};
  marks.set();
}

void DatabaseService::Flush() {
  if (marks.none()) return;
  SubmitMarked();
  worker.DoWork();
}

void DatabaseService::SaveDocumentSycn() {
  Update(SaveFile::Player);
  SubmitMarked();
  writer.SaveDocuments();
}

void DatabaseService::Shutdown() {
  Flush();
  worker.Stop();
}

void DatabaseService::SubmitMarked() {
  SaveWriter::Texts texts;
  for (int index = 0; index < SaveWriter::kDocumentCount; ++index) {
    if (marks[index]) texts[index] = TextOf(static_cast<SaveFile>(index));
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
