// Reads any text as each of the five save documents, through the reader that a launch uses: sealed into a file, read
// back with its checks; and as the stored run that the player's document carries, as a continue reads it. What is taken
// must come through a save and a second read unchanged, or a player's progress would change, or be lost, at the next
// launch.
#include <fmt/format.h>

#include <cstdlib>

#include "data/saves/game_storage_data.h"
#include "engine/system/files.h"
#include "foundation/serialization/json_extension.h"
#include "fuzz_game.h"
#include "server/saves/save_helper.h"

namespace fuzz {
namespace {

using namespace server;

[[noreturn]] void Fail(std::string_view fault, std::string_view document, std::string_view text) {
  fmt::print(stderr, "{}: {}\n{}\n", document, fault, text);
  std::abort();
}

template <class T>
void ReadAndSaveAgain(std::string_view document, std::string_view text, const std::string& folder) {
  const std::string path = folder + "/" + std::string(document);
  SaveHelper::WriteText(path, text, *EncryptionService::Cipher());
  const std::shared_ptr<T> read = SaveHelper::Load<T>(path);
  if (!read) return;
  const std::string saved = SaveHelper::ToText(read);
  const std::string again = path + ".again";
  SaveHelper::Save(read, again);
  const std::shared_ptr<T> reread = SaveHelper::Load<T>(again);
  if (!reread) Fail("its checks took it, but not once it had been saved", document, text);
  if (SaveHelper::ToText(reread) != saved) Fail("it changed when it was saved and read again", document, text);
}

void ReadStoredRunAndSaveAgain(std::string_view text) {
  const std::optional<data::GameStorageData> run = data::GameStorageData::Accept(text);
  if (!run) return;
  const std::string saved = JsonExtension::ToJson(*run);
  const std::optional<data::GameStorageData> again = data::GameStorageData::Accept(saved);
  if (!again) Fail("it was taken, but not once it had been saved", "The stored run", text);
  if (JsonExtension::ToJson(*again) != saved)
    Fail("it changed when it was saved and read again", "The stored run", text);
}

const std::string& Folder() {
  static const std::string folder = [] {
    const std::string path = FuzzGame::Get().DataDirectory() + "/read";
    engine::Files::CreateDirectories(path);
    return path;
  }();
  return folder;
}

}  // namespace
}  // namespace fuzz

/// The game starts before the first input, whose time limit it would otherwise take up.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::FuzzGame::Get();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size) {
  using namespace fuzz;
  const std::string_view text(reinterpret_cast<const char*>(bytes), size);
  const std::string& folder = Folder();
  ReadAndSaveAgain<data::Player>("Player.json", text, folder);
  ReadAndSaveAgain<data::Inventory>("Inventory.json", text, folder);
  ReadAndSaveAgain<data::State>("State.json", text, folder);
  ReadAndSaveAgain<data::Version>("Version.json", text, folder);
  ReadAndSaveAgain<data::Metadata>("Metadata.json", text, folder);
  ReadStoredRunAndSaveAgain(text);
  return 0;
}
