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
  for (int index = 0; index < kDocumentCount; ++index) {
    if (texts[index]) waiting[index] = std::move(texts[index]);
  }
}

void SaveWriter::SaveDocuments() {
  const std::lock_guard pass(passMutex);
  Texts texts = TakeWaiting();
  try {
    Files::CreateDirectories(directory);
    for (int index = 0; index < kDocumentCount; ++index) {
      if (!texts[index]) continue;
      Write(static_cast<SaveFile>(index), *texts[index]);
      texts[index].reset();
      ++counters[index];
    }
  } catch (...) {
    KeepForNextPass(std::move(texts));
    throw;
  }
  Write(SaveFile::Metadata, MetadataText(counters));
}

SaveWriter::Texts SaveWriter::TakeWaiting() {
  const std::lock_guard lock(waitingMutex);
  return std::exchange(waiting, {});
}

void SaveWriter::KeepForNextPass(Texts unwritten) {
  const std::lock_guard lock(waitingMutex);
  for (int index = 0; index < kDocumentCount; ++index) {
    if (!waiting[index]) waiting[index] = std::move(unwritten[index]);
  }
}

void SaveWriter::Write(SaveFile file, std::string_view text) const {
  const std::string path = PathOf(directory, file);
  if (!cipher) throw FileError("There is no cipher for " + path);
  SaveHelper::WriteTextWithBackup(path, text, *cipher);
}

}  // namespace server
