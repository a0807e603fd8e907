#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace data {

/// The kinds of things that can deserve a red point.
enum class BaseNodeType {
  None,
  SkillCollocateItem,
  SkillUpgradeItem,
  WeaponComposeItem,
  WeaponUpgradeItem,
  HandbookWeaponItem,
  HandbookEquipmentItem,
  HandbookStoneItem,
  HandbookEnemyItem,
  HandbookStelaChapterItem,
  InGameGainFragmentItem,
  InGameCharacterItem,
  MainMenuMissionItem,
  AchivementItem,
  DailyMissionItem,
};

/// Reports to the scene's RedPointManager, if it has one.
namespace RedPointUtility {

void AddItem(BaseNodeType category, const Ref<const Object>& item);
void RemoveItem(BaseNodeType category, const Ref<const Object>& item);
/// Adds the item when it is `deserving`, else removes it.
void SetItem(BaseNodeType category, const Ref<const Object>& item, bool deserving);

}  // namespace RedPointUtility

}  // namespace data
