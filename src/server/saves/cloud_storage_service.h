#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "data/saves/cloud_documents.h"
#include "engine/scene/component.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"

namespace server {

class WorkerThread;

/// Takes the cloud copies to a cloud server, and brings its answers back to the service's two reply handlers. Called
/// on the main thread.
class ICloudStorageCarrier {
 public:
  virtual ~ICloudStorageCarrier() = default;

  /// The documents whole. The answer goes to OnReplyUploadCloudDocument.
  virtual void UploadCloudDocument(const std::shared_ptr<const data::CloudDocumentPackage>& package) = 0;
  /// What turns the server's copy into the documents. The answer goes to OnReplySyncCloudDocument.
  virtual void SyncCloudDocument(const std::shared_ptr<const data::CloudPatchPackage>& patch) = 0;
};

/// Keeps the cloud copy of the save documents in step with the ones on the device, whole or as patches, compared on a
/// thread of its own. Nothing in the game starts it or gives it a carrier, so the game sends nothing.
class CloudStorageService : public Component, public SceneSingleton<CloudStorageService> {
 public:
  enum class SyncMode { Full, Diff };

  static void Describe(Type<CloudStorageService>& type);

  CloudStorageService();
  ~CloudStorageService() override;

  /// Starts from the copy that the server holds.
  void Initialize(std::shared_ptr<data::CloudDocumentPackage> serverPackage);
  void Shutdown();
  /// Has the thread compare the documents with the server's copy soon. An error before Initialize.
  void Sync();
  /// What a sync finds changed goes out through this, at the next frame; nothing goes out without one.
  void SetCarrier(Ref<ICloudStorageCarrier> value) { carrier = std::move(value); }

  bool EnableSync() const { return enableSync; }
  void SetEnableSync(bool value) { enableSync = value; }
  SyncMode Mode() const { return syncMode; }
  std::shared_ptr<const data::CloudDocumentPackage> ServerPackage() const;
  /// The documents as the last sync found them; null before one.
  std::shared_ptr<const data::CloudDocumentPackage> LocalPackage() const;
  /// What the last sync in Diff mode would send; null after one in Full mode.
  std::shared_ptr<const data::CloudPatchPackage> LocalPatch() const;
  /// Whether the last sync found anything to send.
  bool Changed() const { return changed; }

  void OnReplySyncCloudDocument(data::CloudStorageResult result);
  void OnReplyUploadCloudDocument(data::CloudStorageResult result);

  /// Fills `patch` with what turns `source` into `target`, and gives `target` the text that the patch yields.
  static void CalculatePatch(const data::CloudDocument& source, data::CloudDocument& target, data::CloudPatch& patch);
  static bool CheckChanged(const data::CloudPatch& patch);
  /// Line ends as "\n" alone, so that a text hashes the same on every system.
  static std::string FormatString(std::string text);

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnDestroy() override { Shutdown(); }
  void DoSyncToServer();
  /// Hands the carrier what the last sync found, once.
  void SendFound();

  float syncPeriod = 60;
  /// Failed uploads that are tried again before the sync gives up.
  int uploadRetry = 2;
  bool enableDebug = true;

  std::atomic<SyncMode> syncMode = SyncMode::Full;
  std::atomic<bool> initialized = false;
  std::atomic<bool> enableSync = false;
  std::atomic<bool> changed = false;
  int uploadCounter = 0;
  Timer timer{0, true};
  mutable std::mutex packageMutex;
  std::shared_ptr<const data::CloudDocumentPackage> serverPackage;
  std::shared_ptr<const data::CloudDocumentPackage> localPackage;
  std::shared_ptr<const data::CloudPatchPackage> localPatch;
  /// A sync found a change that has not gone out yet.
  bool unsent = false;
  Ref<ICloudStorageCarrier> carrier;
  std::unique_ptr<WorkerThread> worker;
};

}  // namespace server
