#pragma once

#include <bitset>

#include "data/saves/game_save_manager.h"
#include "engine/core/service.h"
#include "server/saves/save_writer.h"
#include "server/saves/worker_thread.h"

namespace server {

/// The save store. It holds the player's documents, takes the text of those that were marked once a frame, and has a
/// background thread encipher and write them. The EncryptionService must be awake before its first use.
class DatabaseService : public Service<DatabaseService> {
 public:
  DatabaseService();

  /// True when there was no readable save, so that a new player was made.
  bool Load();
  const std::shared_ptr<data::Player>& FindPlayer() const { return documents.playerDoc; }
  const std::shared_ptr<data::Inventory>& FindInventory() const { return documents.inventoryDoc; }
  const std::shared_ptr<data::State>& FindState() const { return documents.stateDoc; }

  /// Marks a document that has changed.
  void Update(SaveFile document) { marks.set(static_cast<int>(document)); }
  /// Hands the marked documents to the save thread.
  void Flush();
  /// Has the player, and whatever else is marked, on the disk when it returns. Throws when that fails.
  void SaveDocumentSycn();
  /// Returns when the save thread has written all that was marked, and has ended.
  void Shutdown();

 private:
  template <class T>
  std::shared_ptr<T> Read(SaveFile file) const;
  data::SaveDocuments ReadDocuments() const;
  bool LoadData();
  bool UpgradeSave(const std::string& storedVersion);
  void SetUnreadableSaveAside() const;
  void CreateNewPlayer();
  void SubmitMarked();
  std::string TextOf(SaveFile document) const;

  std::string directory;
  data::SaveDocuments documents;
  std::bitset<SaveWriter::kDocumentCount> marks;
  SaveWriter writer;
  /// Last, so that the thread has ended before the writer goes.
  WorkerThread worker;
};

}  // namespace server
