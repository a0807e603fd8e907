#include "server/saves/save_writer.h"

#include "engine/system/files.h"
#include "server/saves/save_helper.h"

namespace server {
namespace {

/// Spelled out, since reflection belongs to the main thread.
std::string MetadataText(const SaveWriter::Counters& counters) {
  const auto [player, inventory, state, version] = counters;
  return fmt::format(
      R"({{"playerDocVersion":{},"inventoryDocVersion":{},"stateDocVersion":{},"versionDocVersion":{}}})", player,
      inventory, state, version);
}

}  // namespace

std::string PathOf(const std::string& directory, SaveFile file) {
  constexpr std::array kNames{"Player.json", "Inventory.json", "State.json", "Version.json", "Metadata.json"};
  return fmt::format("{0}/{1}", directory, kNames.at(static_cast<int>(file)));
}

SaveWriter::SaveWriter(std::string directory, std::shared_ptr<const SaveCipher> cipher)
    : directory(std::move(directory)), cipher(std::move(cipher)) {}

void SaveWriter::SetCounters(const Counters& stored) {
  const std::lock_guard pass(passMutex);
  counters = stored;
}

void SaveWriter::Submit(Texts texts) {
  const std::lock_guard lock(waitingMutex);
  waiting.push_back(std::move(texts));
}

void SaveWriter::SaveDocuments() {
  const std::lock_guard pass(passMutex);
  // Nothing waiting writes nothing: a second copy of the metadata would turn its backup into the latest one.
  while (std::optional<Texts> texts = TakeOldest()) {
    try {
      WritePass(*texts);
    } catch (...) {
      KeepForNextPass(std::move(*texts));
      throw;
    }
  }
}

std::optional<SaveWriter::Texts> SaveWriter::TakeOldest() {
  const std::lock_guard lock(waitingMutex);
  if (waiting.empty()) return std::nullopt;
  Texts oldest = std::move(waiting.front());
  waiting.pop_front();
  return oldest;
}

void SaveWriter::KeepForNextPass(Texts unwritten) {
  const std::lock_guard lock(waitingMutex);
  waiting.push_front(std::move(unwritten));
}

/// Clears each text once it is on the disk, so that a failure leaves just the rest.
void SaveWriter::WritePass(Texts& texts) {
  Files::CreateDirectories(directory);
  for (int index = 0; index < kDocumentCount; ++index) {
    if (!texts[index]) continue;
    Write(static_cast<SaveFile>(index), *texts[index]);
    texts[index].reset();
    ++counters[index];
  }
  Write(SaveFile::Metadata, MetadataText(counters));
}

void SaveWriter::Write(SaveFile file, std::string_view text) const {
  const std::string path = PathOf(directory, file);
  if (!cipher) throw FileError("There is no cipher for " + path);
  SaveHelper::WriteTextWithBackup(path, text, *cipher);
}

}  // namespace server
