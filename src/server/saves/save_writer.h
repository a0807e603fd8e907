#pragma once

#include <array>
#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "foundation/namespaces.h"

namespace server {

class SaveCipher;

/// In the order in which they are written.
enum class SaveFile { Player, Inventory, State, Version, Metadata };

std::string PathOf(const std::string& directory, SaveFile file);
/// Where a pass keeps the next text of a document until the metadata counts it: "Player.json.18" for its 18th write.
std::string StagedPathOf(const std::string& directory, SaveFile file, int count);

/// The half of the save store that both threads use: the texts that wait for the disk, and the passes that write them.
///
/// A pass is whole. Its documents go to staged files named after their next counts, then the metadata with those
/// counts takes the old one's place, and only then do the staged files take their documents' places. So the metadata
/// on disk always names the last whole pass: a staged file whose count it holds belongs to that pass and stands for
/// its document; a staged file of any other count was left by a pass that never finished, and counts for nothing.
///
/// While the disk takes every pass, each submission is written whole and in turn, however the save thread keeps up.
/// Once a pass fails, the later submissions join it, each document's newer text replacing the older, so what waits
/// never grows beyond one text of each document.
class SaveWriter {
 public:
  /// The files before the metadata, which counts their writes.
  static constexpr int kDocumentCount = static_cast<int>(SaveFile::Metadata);
  using Texts = std::array<std::optional<std::string>, kDocumentCount>;
  using Counters = std::array<int, kDocumentCount>;

  SaveWriter(std::string directory, std::shared_ptr<const SaveCipher> cipher);

  /// Takes the counters that were read from the metadata, finishes the pass that they name, and clears away what a
  /// later, unfinished one left.
  void Resume(const Counters& stored);
  /// Queues one pass: the texts given, then the metadata. Never waits for the disk.
  void Submit(Texts texts);
  /// Writes the waiting passes, oldest first. A failure throws, and what was not written waits for the next try.
  void SaveDocuments();
  /// How often each document has been written, as the metadata on the disk counts. Waits for a pass that is running.
  Counters Written();
  /// From a failed pass until a pass succeeds.
  bool IsFailing() const { return failing; }
  bool HasWaiting();
  /// What the last failed pass ran into.
  std::string LastError();

 private:
  /// Submissions beyond these join the newest: the thread that writes them has fallen far behind.
  static constexpr size_t kMostWaiting = 4;

  std::optional<Texts> TakeOldest();
  void KeepForNextPass(Texts unwritten, std::string error);
  void WritePass(const Texts& texts);
  /// Moves the staged files of the last whole pass into their documents' places.
  void Settle() const;
  void TakePlace(const std::string& path, const std::string& staged) const;

  const std::string directory;
  const std::shared_ptr<const SaveCipher> cipher;

  std::mutex waitingMutex;
  std::deque<Texts> waiting;
  std::string lastError;
  std::atomic<bool> failing = false;
  /// Held through a pass: it guards the files and the counters.
  std::mutex passMutex;
  Counters counters{};
};

}  // namespace server
