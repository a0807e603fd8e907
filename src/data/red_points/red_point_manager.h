#pragma once

#include "data/red_points/red_point_utility.h"
#include "engine/core/ordered_map.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace data {

/// The markers. Views bind to a flag of each one's name.
enum class ObserverType {
  None,
  SkillCollocateIcon,
  SkillUpgradeIcon,
  WeaponComposeIcon,
  WeaponUpgradeIcon,
  HandbookWeaponIcon,
  HandbookEquipmentIcon,
  HandbookStoneIcon,
  HandbookEnemyIcon,
  HandbookStelaIcon,
  InGameGainFragmentIcon,
  InGameCharacterIcon,
  MainMenuMissionIcon,
  AchivementMissionIcon,
  DailyMissionIcon,
};

/// A category, and the markers that count its things.
struct RedNodeItem {
  static void Describe(Type<RedNodeItem>& type);

  BaseNodeType category = BaseNodeType::None;
  std::vector<ObserverType> observerNodes;
  std::vector<Ref<const Object>> ownItemList;
};

/// A marker, and those that also count all that it counts. They must not form a ring.
struct RedNodeObserverItem {
  static void Describe(Type<RedNodeObserverItem>& type);

  ObserverType observer = ObserverType::None;
  std::vector<ObserverType> nextNodeItems;
  int count = 0;
};

/// Counts the things that deserve a red point, up the scene's tree of markers.
class RedPointManager : public BindableBehaviour, public SceneSingleton<RedPointManager> {
 public:
  static constexpr char BindName[] = "RedPointManager";

  static void Describe(Type<RedPointManager>& type);
  /// A scene may have none.
  static Ref<RedPointManager> Instance() { return Existing(); }

  /// A thing counts once, however often it is reported. Both work before the manager has woken.
  void AddItem(BaseNodeType category, const Ref<const Object>& item);
  void RemoveItem(BaseNodeType category, const Ref<const Object>& item);
  /// Changes one marker's count without passing the change on.
  void RefreshObserverNodeItem(ObserverType observer, int delta);

  bool IsLit(ObserverType observer) const { return ShownCount(observer) > 0; }
  /// At most 99.
  int ShownCount(ObserverType observer) const;

 private:
  void PassOn(const std::vector<ObserverType>& observers, int delta);

  std::vector<RedNodeItem> itemArray;
  std::vector<RedNodeObserverItem> observerArray;
};

}  // namespace data
