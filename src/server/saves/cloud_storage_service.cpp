/*
 * Copies the saved documents to a server at intervals, with the comparing done on a worker thread.
 * OnFrame runs the timer and wakes the worker, DoSyncToServer leaves its packages in shared
 * members, and SendFound passes them to the carrier in a later frame. The answers come back
 * through the two OnReply methods, which record what the server now holds or react to a failure.
 * packageMutex guards the packages, the patch and the unsent flag, which both threads use.
 * Initialize must run before Sync.
 */
#include "server/saves/cloud_storage_service.h"

#include <chrono>
#include <utility>

#include "foundation/logging/logger.h"
#include "foundation/serialization/hash_utility.h"
#include "server/saves/database_service.h"
#include "server/saves/worker_thread.h"

namespace server {
namespace {

using data::CloudStorageResult;

const EngineLogger logger(typeid(CloudStorageService));

}  // namespace

REGISTER_TYPE(CloudStorageService, Component);

void CloudStorageService::Describe(Type<CloudStorageService>& type) {
  using T = CloudStorageService;
  type.Fields<&T::syncPeriod, &T::uploadRetry, &T::enableDebug>();
  type.Getters<&T::EnableSync>();
  type.Setters<&T::SetEnableSync>();
}

CloudStorageService::CloudStorageService() = default;
CloudStorageService::~CloudStorageService() { Shutdown(); }

void CloudStorageService::OnWake() { timer.SetDuration(syncPeriod); }

void CloudStorageService::OnFrame() {
  if (!initialized || !enableSync) return;
  // Goes before the timer, so a finished result is sent in any frame and does not wait for the
  // next period.
  SendFound();
  timer.Update();
  if (!timer.IsEnd()) return;
  timer.Reset();
  Sync();
}

void CloudStorageService::Initialize(std::shared_ptr<data::CloudDocumentPackage> package) {
  // Ends an earlier worker first, so that none is running while the package and the mode are
  // replaced.
  Shutdown();
  {
    const std::lock_guard lock(packageMutex);
    serverPackage = std::move(package);
  }
  syncMode = SyncMode::Full;
  uploadCounter = 0;
  DatabaseService::Instance().KeepCloudCopy();
  initialized = enableSync = true;
  worker = std::make_unique<WorkerThread>([this] { DoSyncToServer(); });
}

void CloudStorageService::Shutdown() {
  initialized = enableSync = false;
  // First, so that no sync is running when the packages go.
  worker.reset();
  const std::lock_guard lock(packageMutex);
  serverPackage = localPackage = nullptr;
  localPatch = nullptr;
  // Otherwise a result of the old session could still be picked up by SendFound after a new start.
  unsent = false;
}

void CloudStorageService::Sync() {
  if (!initialized) return logger.Error("CloudStorageService is not initialized.");
  worker->DoWork();
}

std::shared_ptr<const data::CloudDocumentPackage> CloudStorageService::ServerPackage() const {
  const std::lock_guard lock(packageMutex);
  return serverPackage;
}

std::shared_ptr<const data::CloudDocumentPackage> CloudStorageService::LocalPackage() const {
  const std::lock_guard lock(packageMutex);
  return localPackage;
}

std::shared_ptr<const data::CloudPatchPackage> CloudStorageService::LocalPatch() const {
  const std::lock_guard lock(packageMutex);
  return localPatch;
}

/// On the service's thread. The database hands over texts that the main thread made, so nothing here touches a
/// document.
void CloudStorageService::DoSyncToServer() {
  const auto started = std::chrono::steady_clock::now();
  const auto local = DatabaseService::Instance().CreateDocumentPackage();
  // Read once, since a failed reply can change syncMode while this pass is running.
  const SyncMode mode = syncMode;
  std::shared_ptr<data::CloudPatchPackage> patch;
  // Full mode compares nothing, so its package always counts as worth sending.
  bool found = true;
  if (mode == SyncMode::Diff) {
    patch = std::make_shared<data::CloudPatchPackage>();
    const auto server = ServerPackage();
    const data::CloudDocumentPackage empty;
    const data::CloudDocumentPackage& source = server ? *server : empty;
    // CalculatePatch may also rewrite the local document, so this has to be done before the
    // package is published below.
    CalculatePatch(*source.player, *local->player, *patch->player);
    CalculatePatch(*source.inventory, *local->inventory, *patch->inventory);
    CalculatePatch(*source.state, *local->state, *patch->state);
    CalculatePatch(*source.version, *local->version, *patch->version);
    found = CheckChanged(*patch->player) || CheckChanged(*patch->inventory) || CheckChanged(*patch->state) ||
            CheckChanged(*patch->version);
  }
  {
    // All three change under one lock, so SendFound cannot pair a package with the patch of
    // another pass.
    const std::lock_guard lock(packageMutex);
    localPackage = local;
    localPatch = patch;
    unsent = found;
  }
  changed = found;
  if (!enableDebug) return;
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  logger.Debug("SyncToServer, elapsed={0}ms, mode={1}, changed={2}", elapsed.count(), mode, found);
}

void CloudStorageService::SendFound() {
  std::shared_ptr<const data::CloudDocumentPackage> package;
  std::shared_ptr<const data::CloudPatchPackage> patch;
  {
    const std::lock_guard lock(packageMutex);
    // Reading and clearing in one step sends each result at most once.
    if (!std::exchange(unsent, false)) return;
    package = localPackage;
    patch = localPatch;
  }
  // From here the lock is free, so the worker is not held up by the carrier, and a reply that came
  // at once could take the mutex.
  if (!carrier) return;
  // A sync in Diff mode leaves a patch; one in Full mode leaves none.
  if (patch) {
    carrier->SyncCloudDocument(patch);
  } else {
    carrier->UploadCloudDocument(package);
  }
}

void CloudStorageService::OnReplySyncCloudDocument(CloudStorageResult result) {
  if (result == CloudStorageResult::Success) {
    const std::lock_guard lock(packageMutex);
    // What was sent becomes the base for the next comparison.
    serverPackage = localPackage;
    return;
  }
  logger.Error("OnReplySyncCloudDocument, result={0}", result);
  // After a refused patch the next sync sends whole documents, which do not depend on a common
  // base.
  syncMode = SyncMode::Full;
}

void CloudStorageService::OnReplyUploadCloudDocument(CloudStorageResult result) {
  if (result == CloudStorageResult::Success) {
    uploadCounter = 0;
    const std::lock_guard lock(packageMutex);
    serverPackage = localPackage;
    return;
  }
  logger.Error("OnReplyUploadCloudDocument, result={0}", result);
  // With uploadRetry 3, three failures in a row are counted and the fourth turns syncing off. A
  // success in between starts the count again.
  if (uploadCounter < uploadRetry) {
    ++uploadCounter;
  } else {
    enableSync = false;
  }
}

/// A patch replaces the whole text: the documents are small, and the server takes either form.
void CloudStorageService::CalculatePatch(const data::CloudDocument& source, data::CloudDocument& target,
                                         data::CloudPatch& patch) {
  // The versions are filled in even when the texts are equal; diff then stays empty.
  patch.sourceDocVersion = source.docVersion;
  patch.targetDocVersion = target.docVersion;
  if (source.data == target.data) return;
  patch.diff = target.data;
  target.data = FormatString(patch.diff);
  // The hash is taken from the text after FormatString, not from the raw one.
  target.hash = patch.hash = HashUtility::GetMD5Hash(target.data);
}

bool CloudStorageService::CheckChanged(const data::CloudPatch& patch) {
  // A new version counts as a change even if the text is the same.
  return patch.sourceDocVersion != patch.targetDocVersion || !patch.diff.empty();
}

std::string CloudStorageService::FormatString(std::string text) {
  // Erases only the "\r" and searches on from the "\n": "a\r\nb" is hit at 1 and becomes "a\nb". A
  // "\r" without a "\n" after it stays.
  for (size_t at = 0; (at = text.find("\r\n", at)) != text.npos;) text.erase(at, 1);
  return text;
}

}  // namespace server
