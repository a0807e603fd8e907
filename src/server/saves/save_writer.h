#pragma once

#include <array>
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
class SaveWriter {
 public:
  /// The files before the metadata, which counts their writes.
  static constexpr int kDocumentCount = static_cast<int>(SaveFile::Metadata);
  using Texts = std::array<std::optional<std::string>, kDocumentCount>;
  using Counters = std::array<int, kDocumentCount>;

  SaveWriter(std::string directory, std::shared_ptr<const SaveCipher> cipher);

  void SetCounters(const Counters& stored);
  /// Each text replaces the one of its document that is still waiting. Never waits for the disk.
  void Submit(Texts texts);
  /// Writes what is waiting, then the metadata. A failure throws, and what was not written waits for the next pass.
  void SaveDocuments();

 private:
  Texts TakeWaiting();
  void KeepForNextPass(Texts unwritten);
  void Write(SaveFile file, std::string_view text) const;

  const std::string directory;
  const std::shared_ptr<const SaveCipher> cipher;

  std::mutex waitingMutex;
  Texts waiting;
  /// Held through a pass: it guards the files and the counters.
  std::mutex passMutex;
  Counters counters{};
};

}  // namespace server
