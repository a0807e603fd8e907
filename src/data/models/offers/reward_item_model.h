/*
 * Holds what a claimed reward shows, and the state that its icons need to fly to a counter. The
 * display part (id, type, icon, count, fragment grade) is filled together by SetRewardItemInfo,
 * while the flight part comes from the five-argument constructor or from the setters of
 * IUIFlyItem. The display setters, and those for the trigger event and the open and close flags,
 * go through SetProperty; the fly count, fly target and FlyDown are assigned directly.
 */
#pragma once

#include "data/config/item_values.h"
#include "data/models/item_model.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/model/model_wrapper.h"
#include "foundation/binding/motion/fly_target_type.h"

namespace data {

/// A reward whose icons fly to a counter when it is claimed.
class IUIFlyItem {
 public:
  static void Describe(Type<IUIFlyItem>& type);
  virtual ~IUIFlyItem() = default;

  // Null for a reward that was not built to fly, unless SetTriggerEvent has given it one, so test
  // it before use.
  virtual std::shared_ptr<BooleanEvent> TriggerEvent() const = 0;
  virtual void SetTriggerEvent(std::shared_ptr<BooleanEvent> value) = 0;
  virtual int FlyCount() const = 0;
  virtual void SetFlyCount(int value) = 0;
  virtual std::string IconName() const = 0;
  virtual void SetIconName(std::string value) = 0;
  virtual FlyTargetType FlyItemType() const = 0;
  virtual void SetFlyItemType(FlyTargetType value) = 0;
  /// The flight has landed.
  virtual bool FlyDown() const = 0;
  virtual void SetFlyDown(bool value) = 0;
};

/// A reward as an icon with a count.
class RewardItemModel : public BindableObject, public IUIFlyItem {
 public:
  static void Describe(Type<RewardItemModel>& type);

  RewardItemModel() = default;
  // Delegates to the three-argument form, so a model made from a Reward starts with no trigger
  // event and a fly count of 0.
  explicit RewardItemModel(const Reward& reward) : RewardItemModel(reward.ItemID, reward.ItemType, reward.Amount) {}
  RewardItemModel(std::string itemID, ItemType itemType, int amount);
  /// One that can fly: only this form has a TriggerEvent.
  RewardItemModel(std::string itemID, ItemType itemType, int amount, int flyCount, FlyTargetType flyItemType);

  /// Skills, fragments and currencies have an icon and a count. An amount of currency counts bundles of its row.
  void SetRewardItemInfo(ItemType itemType, std::string id, int amount);

  const std::string& ItemID() const { return itemID; }
  // Changes the id alone. To show another item, call SetRewardItemInfo, which also looks up the
  // icon and count.
  void SetItemID(std::string value) { SetProperty(itemID, std::move(value)); }
  ItemType GetType() const { return type; }
  // Like SetItemID this looks nothing up, and isFragment keeps its value too until Show runs
  // again.
  void SetType(ItemType value) { SetProperty(type, value); }
  bool IsFragment() const { return isFragment; }
  void SetIsFragment(bool value) { SetProperty(isFragment, value); }
  int Count() const { return count; }
  void SetCount(int value) { SetProperty(count, value); }
  int FragmentGrade() const { return fragmentGrade; }
  void SetFragmentGrade(int value) { SetProperty(fragmentGrade, value); }
  bool PlayOpen() const { return playOpen; }
  void SetPlayOpen(bool value) { SetProperty(playOpen, value); }
  bool PlayClose() const { return playClose; }
  void SetPlayClose(bool value) { SetProperty(playClose, value); }

  std::shared_ptr<BooleanEvent> TriggerEvent() const final { return triggerEvent; }
  void SetTriggerEvent(std::shared_ptr<BooleanEvent> value) final { SetProperty(triggerEvent, std::move(value)); }
  int FlyCount() const final { return flyCount; }
  // A plain assignment that bypasses SetProperty, so set it before the flight is triggered rather
  // than expecting a watcher to follow the change.
  void SetFlyCount(int value) final { flyCount = value; }
  std::string IconName() const final { return iconName; }
  void SetIconName(std::string value) final { SetProperty(iconName, std::move(value)); }
  FlyTargetType FlyItemType() const final { return flyItemType; }
  void SetFlyItemType(FlyTargetType value) final { flyItemType = value; }
  bool FlyDown() const final { return flyDown; }
  void SetFlyDown(bool value) final { flyDown = value; }

 private:
  // Writes the three shown values: the icon, the count, and isFragment, which it derives from the
  // current type.
  void Show(std::string icon, int shownCount);

  std::string itemID;
  ItemType type = ItemType::None;
  std::string iconName;
  // The number to show, not the amount passed in: for currency it is already multiplied by the
  // size of the row's bundle.
  int count = 0;
  // Written by SetRewardItemInfo only for fragments, from the grade of the weapon that they
  // upgrade.
  int fragmentGrade = 0;
  bool isFragment = false;
  bool playOpen = false;
  bool playClose = false;
  // Shared, so whoever took it from TriggerEvent keeps a valid event even if the model is given
  // another.
  std::shared_ptr<BooleanEvent> triggerEvent;
  int flyCount = 0;
  // The target of a reward that was never told where to fly; the flying constructor replaces it.
  FlyTargetType flyItemType = FlyTargetType::StelaChapterReward;
  bool flyDown = false;
};

using RewardItemModelWrapper = ModelWrapper<RewardItemModel>;

}  // namespace data
