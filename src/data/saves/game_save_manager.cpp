#include "data/saves/game_save_manager.h"

#include <algorithm>

#include "data/config/data_manager.h"
#include "data/config/rows/item_rows.h"
#include "data/saves/game_storage_data.h"
#include "foundation/serialization/json_extension.h"

namespace data {
namespace {

/// A blueprint stops being counted: it is held or not, and is used up once its weapon is owned.
bool TurnBlueprintsIntoMarks(SaveDocuments& save) {
  const auto table = DataManager::Instance().Load<FragmentItemContainer>(FragmentItemContainer::kPath);
  if (!table) return false;
  Inventory& inventory = *save.inventoryDoc;
  for (const FragmentItemData& row : table->FragmentItems) {
    const auto stack = inventory.FragmentItems().GetOr(row.ItemID);
    if (!stack || !row.IsBlueprint) continue;
    if (inventory.GetWeaponItemByItemID(row.ComposeItemID)) {
      stack->SetNumber(0);
    } else if (stack->Number() >= 1) {
      stack->SetNumber(1);
    } else {
      inventory.FragmentItems().Remove(row.ItemID);
    }
  }
  return true;
}

bool GrantHearts(SaveDocuments& save) {
  // What that version began with, whatever the tables say since.
  constexpr int kFirstHearts = 5;
  const auto heart = std::make_shared<HeartMessage>();
  heart->SetAmount(kFirstHearts);
  heart->SetCapacity(kFirstHearts);
  save.playerDoc->SetHeart(heart);
  return true;
}

/// The stored run begins to keep the run's tally. One stored before is carried over, and its tally begins at nought.
bool CarryTheStoredRunOver(SaveDocuments& save) {
  constexpr std::string_view kUntallied = "1.0.2", kTallied = "1.0.3";
  Player& player = *save.playerDoc;
  if (player.StorageData().empty()) return true;
  try {
    auto run = JsonExtension::FromJson<GameStorageData>(player.StorageData());
    if (run.version != kUntallied) return true;
    run.version = kTallied;
    player.SetStorageData(JsonExtension::ToJson(run));
  } catch (const JsonError&) {
    // The start of play drops what cannot be continued.
  }
  return true;
}

/// A version of the save, and how it is made from the one before.
struct GameSave {
  std::string_view versionString;
  bool (*update)(SaveDocuments&) = nullptr;
  /// Its documents hold members that those of the versions before lack.
  bool addsMembers = false;
  /// The step leaves documents that have had it already as they are.
  bool repeatable = false;
};

constexpr std::array kVersions{GameSave{"1.0.0"}, GameSave{"1.0.1", TurnBlueprintsIntoMarks},
                               GameSave{"1.0.2", GrantHearts, true},
                               GameSave{"1.0.3", CarryTheStoredRunOver, false, true}};
static_assert(kVersions.back().versionString == Version::CurrentVersion, "a new version needs its step");

SaveDocuments CopyOf(const SaveDocuments& save) {
  using JsonExtension::Clone;
  return {Clone(save.playerDoc), Clone(save.inventoryDoc), Clone(save.stateDoc), Clone(save.metadataDoc)};
}

}  // namespace

std::string_view GameSaveManager::VersionOfForm(bool currentForm) {
  // The current form begins with the last version that added members, and the older one ends before it.
  size_t formBegins = 0;
  for (size_t index = 0; index < kVersions.size(); ++index) {
    if (kVersions[index].addsMembers) formBegins = index;
  }
  const size_t first = currentForm ? formBegins : 0;
  size_t version = currentForm ? kVersions.size() - 1 : std::max<size_t>(formBegins, 1) - 1;
  while (version > first && kVersions[version].repeatable) --version;
  return kVersions[version].versionString;
}

std::optional<SaveDocuments> GameSaveManager::UpdateSave(std::string_view versionString,
                                                         FunctionRef<SaveDocuments()> load) {
  auto reached = std::ranges::find(kVersions, versionString, &GameSave::versionString);
  if (reached == kVersions.end()) return std::nullopt;
  SaveDocuments save = CopyOf(load());
  if (!save.IsComplete()) return std::nullopt;

  for (auto next = reached + 1; next != kVersions.end(); reached = next++) {
    if (!next->update(save)) {
      Log::Error("Update save failed. from {0} to {1}", reached->versionString, next->versionString);
      return std::nullopt;
    }
    Log::Info("Update save files. from {0} to {1}", reached->versionString, next->versionString);
  }
  return save;
}

}  // namespace data
