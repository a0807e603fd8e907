#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "data/saves/documents.h"
#include "engine/core/function_ref.h"

namespace data {

/// The documents that an upgrade may change.
struct SaveDocuments {
  bool IsComplete() const { return playerDoc && inventoryDoc && stateDoc && metadataDoc; }

  std::shared_ptr<Player> playerDoc;
  std::shared_ptr<Inventory> inventoryDoc;
  std::shared_ptr<State> stateDoc;
  std::shared_ptr<Metadata> metadataDoc;
};

/// Brings the saves of earlier versions up to date, one version at a time.
namespace GameSaveManager {

/// Calls `load` only for a version that it knows, and upgrades copies of what that gives. Nothing when the version is
/// unknown, a document is missing or a step fails.
std::optional<SaveDocuments> UpdateSave(std::string_view versionString, FunctionRef<SaveDocuments()> load);

/// The version to upgrade from when the version record is lost, told by whether the documents read with every member
/// of the current version or only in the older form. It is the newest version of that form, less those at its end whose
/// steps change nothing in documents that have had them: a step that ran already would take away what the player gained
/// since, such as hearts bought beyond the first five, and one that can run twice carries over what it finds.
std::string_view VersionOfForm(bool currentForm);

}  // namespace GameSaveManager

}  // namespace data
