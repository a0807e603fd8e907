#pragma once

#include <atomic>
#include <bitset>
#include <mutex>

#include "data/saves/cloud_documents.h"
#include "data/saves/game_save_manager.h"
#include "engine/core/service.h"
#include "server/saves/save_notices.h"
#include "server/saves/save_writer.h"
#include "server/saves/worker_thread.h"

namespace server {

namespace SaveHelper {
enum class Form : int;
}

/// The save store. It holds the player's documents, takes the text of those that were marked when they are due, and
/// has a background thread encipher and write them. The EncryptionService must be awake before its first use.
class DatabaseService : public Service<DatabaseService> {
 public:
  /// How long the progress document may wait for the disk. It changes with every kill and pick-up, and what it holds
  /// is worth less than a flash write each frame.
  static constexpr double kStateDelaySeconds = 20;
  /// How often a pass that failed is tried again.
  static constexpr double kRetrySeconds = 5;

  DatabaseService();

  /// True when there was no readable save, so that a new player was made.
  bool Load();
  const std::shared_ptr<data::Player>& FindPlayer() const { return documents.playerDoc; }
  const std::shared_ptr<data::Inventory>& FindInventory() const { return documents.inventoryDoc; }
  const std::shared_ptr<data::State>& FindState() const { return documents.stateDoc; }

  /// Marks a document that has changed.
  void Update(SaveFile document);
  /// Call once a frame. Hands the marked documents to the save thread when they are due: the player, inventory and
  /// version at once, the progress document once it has waited long enough or goes with them. `now` hands them all.
  void Flush(bool now = false);
  /// Has the player, and whatever else is marked, on the disk when it returns. Throws when that fails.
  void SaveDocumentSycn();
  /// Has all four documents on the disk when it returns. Throws when that fails.
  void UpdateAll();
  /// From now on keeps the text of each document as it was last handed on for writing. Main thread.
  void KeepCloudCopy();
  /// Those texts as a cloud copy; empty ones before KeepCloudCopy. Safe on any thread.
  std::shared_ptr<data::CloudDocumentPackage> CreateDocumentPackage();
  /// What the store has to tell the player, for the screen's boxes to show.
  SaveNotices& Notices() { return notices; }
  /// Returns when the save thread has written all that was marked, and has ended.
  void Shutdown();

 private:
  template <class T>
  std::shared_ptr<T> Read(SaveFile file, SaveHelper::Form form) const;
  void RestoreFromBackup(const std::string& path, const std::string& backupPath) const;
  data::SaveDocuments ReadDocuments(SaveHelper::Form form) const;
  bool ResumeWriting();
  /// Whether each document that holds progress has a file, or at least the backup of one.
  bool VerifyFile() const;
  bool LoadData();
  bool RecoverVersion();
  bool UpgradeSave(const std::string& storedVersion, FunctionRef<data::SaveDocuments()> load);
  std::string NewAsideFolder() const;
  /// The folder that the files went to; empty when there were none.
  std::string SetUnreadableSaveAside() const;
  void CreateNewPlayer();
  bool IsDue(bool now) const;
  void SubmitMarked();
  void WriteMarkedNow();
  void KeepForCloud(SaveFile document, const std::string& text);
  std::string TextOf(SaveFile document) const;
  void WatchWrites();
  void WriteWaiting();

  std::string directory;
  data::SaveDocuments documents;
  std::bitset<SaveWriter::kDocumentCount> marks;
  /// Real time of the oldest mark not yet handed on.
  double markedSince = 0;
  double lastRetry = 0;
  bool toldOfFailure = false;
  SaveNotices notices;
  std::atomic<bool> keepsCloudCopy = false;
  std::mutex cloudMutex;
  /// The latest text of each document, for the cloud copy.
  std::array<std::string, SaveWriter::kDocumentCount> cloudTexts;
  SaveWriter writer;
  /// Last, so that the thread has ended before the writer goes.
  WorkerThread worker;
};

}  // namespace server
