/*
 * Turns an item type, an id and an amount into the icon and count that a reward shows. Both
 * constructors here end in SetRewardItemInfo, which picks the config table by item type, reads the
 * row and passes its icon and the final count to Show. The two Describe functions register what
 * bindings and stored runs can reach, the interface's part apart from the model's own.
 */
#include "data/models/offers/reward_item_model.h"

#include "data/config/game_data_set.h"

namespace data {

REGISTER_TYPE(RewardItemModel, BindableObject, IUIFlyItem);

void IUIFlyItem::Describe(Type<IUIFlyItem>& type) {
  using T = IUIFlyItem;
  type.Getters<&T::TriggerEvent, &T::FlyCount, &T::IconName, &T::FlyItemType, &T::FlyDown>();
  // FlyDown is the one property of the interface registered with a setter; the others are
  // registered for reading only.
  type.Setters<&T::SetFlyDown>();
}

void RewardItemModel::Describe(Type<RewardItemModel>& type) {
  using T = RewardItemModel;
  // What a stored run keeps of a reward still to come, so that it is claimed and shown as it was given.
  type.Fields<&T::itemID, &T::type, &T::iconName, &T::count, &T::fragmentGrade, &T::isFragment>();
  type.Getters<&T::ItemID, &T::GetType, &T::IsFragment, &T::Count, &T::FragmentGrade, &T::PlayOpen, &T::PlayClose>();
}

RewardItemModel::RewardItemModel(std::string itemID, ItemType itemType, int amount) {
  SetRewardItemInfo(itemType, std::move(itemID), amount);
}

RewardItemModel::RewardItemModel(std::string itemID, ItemType itemType, int amount, int flyCount,
                                 FlyTargetType flyItemType)
    : triggerEvent(std::make_shared<BooleanEvent>()), flyCount(flyCount), flyItemType(flyItemType) {
  SetRewardItemInfo(itemType, std::move(itemID), amount);
}

void RewardItemModel::SetRewardItemInfo(ItemType itemType, std::string id, int amount) {
  // The id is stored first because the lookups below read the member; the parameter has been moved
  // from by then.
  SetItemID(std::move(id));
  type = itemType;
  const GameDataSet& tables = GameDataSet::Instance();
  // A type outside these three branches changes only the id and the type: icon, count and
  // isFragment keep their earlier values.
  if (type == ItemType::Skill) {
    Show(OrBlank(tables.GetSkillItemData(itemID)).IconName, amount);
  } else if (type == ItemType::Fragment) {
    const auto fragment = tables.GetFragmentItemData(itemID);
    SetFragmentGrade(OrBlank(fragment).UpgradeWeaponGrade);
    Show(OrBlank(fragment).IconName, amount);
  } else if (type == ItemType::Currency) {
    const auto bundle = tables.GetCurrencyItemData(itemID);
    // An amount of 3 on a row whose Amount is 100 shows a count of 300.
    Show(OrBlank(bundle).IconName, amount * OrBlank(bundle).Amount);
  }
}

void RewardItemModel::Show(std::string icon, int shownCount) {
  // Reads the type member, so the type has to be set before Show runs.
  SetIsFragment(type == ItemType::Fragment);
  SetIconName(std::move(icon));
  SetCount(shownCount);
}

}  // namespace data
