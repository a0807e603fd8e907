#pragma once

#include "data/config/item_kinds.h"
#include "engine/core/function_ref.h"
#include "server/game/offline_game.h"

// The ways in which items reach the player, shared by the pick-ups, the shops and the rewards.
namespace server {

/// More of one item than the game ever hands out at once. It bounds the stacks that a single request can make.
inline constexpr int kMostItemsAtOnce = 999;

inline bool IsValidAmount(int number) { return number >= 0 && number <= kMostItemsAtOnce; }
/// Runs a change that draws instance ids, and answers InvalidInstanceID when none could be drawn.
InventoryResult DrawingKeys(FunctionRef<void()> change);

// These put items into the run bag, or outside a run into the inventory, and commit the change.
InventoryResult DoGenerateFragmentItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay);
InventoryResult DoGenerateSkillCard(OfflineGame& game, TextArg itemID, int number, bool isGamePlay);
InventoryResult DoGeneraterPowerUpItem(OfflineGame& game, TextArg itemID, int number, bool inGamePlay);
/// Rolls it for the run's difficulty. `weapon` is set on success.
InventoryResult DoGenerateWeaponItem(OfflineGame& game, TextArg itemID, std::shared_ptr<WeaponItem>& weapon);

/// Adds a currency, fragments or skill cards to the documents; a blueprint that is held already is not added again.
/// False for an id that has no row. The caller commits.
bool GrantReward(OfflineGame& game, const Reward& reward);

}  // namespace server
