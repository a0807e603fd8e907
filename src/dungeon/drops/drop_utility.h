#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/item_enums.h"
#include "foundation/namespaces.h"

namespace combat {
struct DamageArgs;
}
namespace data {
struct DropConfigData;
struct RandomDropItemData;
struct RuneItemData;
struct StelaItemData;
}  // namespace data

namespace dungeon {

class DropController;

/// The rules by which the drop tables become loot. All draws come from the shared stream, not from the floor's seed.
namespace DropUtility {

/// The weight that each point of luck adds to every item of a pool.
inline constexpr float LuckyValueScale = 0.1f;

/// Replaces the controller's souls and items; without a row it keeps them.
void PushDropData(DropController& controller, const std::shared_ptr<const data::DropConfigData>& configData);
/// Lets the killing hit add to what has just been pushed, once.
void PushExtraDropData(DropController& controller, const std::shared_ptr<combat::DamageArgs>& args);

/// False for a rune that the hero holds, or that has dropped on this floor.
bool CheckDropItemIDValid(std::string_view itemID, data::ItemType type);
/// Gives each row its running share, or -1 when it may not drop. False when nothing can be drawn.
bool RecalculateProbability(const std::string& poolID, const std::vector<data::RandomDropItemData>& dataList);

/// Up to so many of the runes that the hero lacks, in the table's order.
std::vector<std::shared_ptr<const data::RuneItemData>> RandomRune(size_t targetCount);
/// The pieces of the story that the player has yet to find.
std::vector<std::shared_ptr<const data::StelaItemData>> MissingStelae();
/// One of those by weight, or null.
std::shared_ptr<const data::StelaItemData> RandomStela();

}  // namespace DropUtility

}  // namespace dungeon
