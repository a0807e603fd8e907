#pragma once

#include <array>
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

/// The half of the save store that both threads use: the texts that wait for the disk, and the passes that write them.
/// Every submission is written whole and in turn, however the save thread keeps up, so that the files, their backups
/// and the counters depend on what the game submitted and never on the thread's timing.
class SaveWriter {
 public:
  /// The files before the metadata, which counts their writes.
  static constexpr int kDocumentCount = static_cast<int>(SaveFile::Metadata);
  using Texts = std::array<std::optional<std::string>, kDocumentCount>;
  using Counters = std::array<int, kDocumentCount>;

  SaveWriter(std::string directory, std::shared_ptr<const SaveCipher> cipher);

  void SetCounters(const Counters& stored);
  /// Queues one pass: the texts given, then the metadata. Never waits for the disk.
  void Submit(Texts texts);
  /// Writes the waiting passes, oldest first. A failure throws, and what was not written waits at the front.
  void SaveDocuments();

 private:
  std::optional<Texts> TakeOldest();
  void KeepForNextPass(Texts unwritten);
  void WritePass(Texts& texts);
  void Write(SaveFile file, std::string_view text) const;

  const std::string directory;
  const std::shared_ptr<const SaveCipher> cipher;

  std::mutex waitingMutex;
  std::deque<Texts> waiting;
  /// Held through a pass: it guards the files and the counters.
  std::mutex passMutex;
  Counters counters{};
};

}  // namespace server
