/*
 * Holds what a view needs to show one reward: the box entry, whether its details are shown, and
 * the cues that drive its animations. A reward starts with its details hidden until SetShowDetail
 * changes that. Values such as Count and FxColor are read straight from the entry, which stays as
 * it was given.
 */
#pragma once

#include <memory>
#include <string>

#include "data/config/rows/gift_rows.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/model/cues.h"
#include "foundation/binding/motion/fly_target_type.h"

namespace screens {

/// One reward drawn from a gacha box, face down until it is turned.
class GachaBoxItemModel : public BindableObject {
 public:
  static void Describe(Type<GachaBoxItemModel>& type);

  /// Names and icons the entry's currency or fragment; `convertToSoul` marks a blueprint the player already had.
  GachaBoxItemModel(data::GachaboxEntry entry, bool convertToSoul);

  const data::GachaboxEntry& NestData() const { return nestData; }
  const std::string& RewardName() const { return rewardName; }
  const std::string& RewardIconName() const { return rewardIconName; }
  int Count() const { return nestData.Amount; }
  const std::string& FxColor() const { return nestData.FxColor; }
  bool ConvertToSoul() const { return convertToSoul; }
  bool ShowDetail() const { return showDetail; }
  void SetShowDetail(bool value);
  // The reference is const, yet the screen can still fire the trigger through it.
  const AnimatorTrigger& ShowTrigger() const { return showTrigger; }
  const AnimatorTrigger& ShowDetailTrigger() const { return showDetailTrigger; }
  const std::shared_ptr<ICommand>& SelectCommand() const { return selectCommand; }
  void SetSelectCommand(std::shared_ptr<ICommand> value) { SetProperty(selectCommand, std::move(value)); }
  int ConvertSoulCount() const { return 0; }
  bool IsConvertSoulCount() const { return false; }
  std::string ConvertSoulIcon() const;
  std::string ConvertSoulDesc() const;
  const std::shared_ptr<BooleanEvent>& TriggerEvent() const { return triggerEvent; }
  int FlyCount() const { return 1; }
  FlyTargetType FlyItemType() const { return FlyTargetType::GachaBoxReward; }
  bool FlyDown() const { return flyDown; }
  void SetFlyDown(bool value) { SetProperty(flyDown, value); }

 private:
  data::GachaboxEntry nestData;
  std::string rewardName;
  std::string rewardIconName;
  // Decided by whoever makes the model and fixed from then on.
  bool convertToSoul;
  bool showDetail = false;
  AnimatorTrigger showTrigger;
  AnimatorTrigger showDetailTrigger;
  // Null until set, and left so for the models that only list a box's contents.
  std::shared_ptr<ICommand> selectCommand;
  // Made together with the model, so the screen can invoke it without a null check.
  std::shared_ptr<BooleanEvent> triggerEvent = std::make_shared<BooleanEvent>();
  bool flyDown = false;
};

}  // namespace screens
