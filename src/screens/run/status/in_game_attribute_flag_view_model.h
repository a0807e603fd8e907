#pragma once

#include "data/models/items/power_up_item_model.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace screens {

/// One flag icon on the HUD, for an attribute that power-ups of the run raise.
class PowerUpFlagIcon : public BindableObject {
 public:
  static void Describe(Type<PowerUpFlagIcon>& type);

  PowerUpFlagIcon(std::string attributeID, std::string iconName)
      : attributeID(std::move(attributeID)), iconName(std::move(iconName)) {}

  const std::string& IconName() const { return iconName; }
  void SetIconName(std::string value) { iconName = std::move(value); }

  std::string attributeID;

 private:
  std::string iconName;
};

/// Which passive power-ups of the run are in effect: flags in a row, and the health and energy boosts as labels
/// beside those figures, whose maximum is then shown without the boost. The run's inventory hands it each attribute
/// power-up when it loads the bag and when one is removed.
class InGameAttributeFlagViewModel : public BindableBehaviour, public SceneSingleton<InGameAttributeFlagViewModel> {
 public:
  enum class FlagLableType { Hp, MagicPoint };

  static void Describe(Type<InGameAttributeFlagViewModel>& type);

  const auto& FlagIconList() const { return flagIconList; }
  bool HpView() const { return hpView; }
  void SetHpView(bool value) { SetProperty(hpView, value); }
  bool MagicPointView() const { return magicPointView; }
  void SetMagicPointView(bool value) { SetProperty(magicPointView, value); }
  float HpValue() const { return hpValue; }
  void SetHpValue(float value);
  /// The energy text follows at the next change of energy.
  float MagicPointValue() const { return magicPointValue; }
  void SetMagicPointValue(float value) { SetProperty(magicPointValue, value); }
  std::string HpText() const;
  std::string EnergyText() const;

  void AddPoweUpFlagItem(const data::PowerUpItemModel& model);
  void AddFlagIconData(const data::PowerUpItemModel& model);
  void AddFlagLableData(const data::PowerUpItemModel& model);
  void RemoveIconFlags(const data::PowerUpItemModel& model);
  void RefreshLabelView(FlagLableType type, bool flag, float value);

 private:
  void OnStart() override;
  void OnPlayerChanged(Object& sender, PropertyName name);

  /// Every flag ever made, kept for when its attribute comes back.
  OrderedMap<std::string, std::shared_ptr<PowerUpFlagIcon>> flagIconItems;
  /// The flags shown, in the order in which they came.
  data::ModelList<PowerUpFlagIcon> flagIconList;
  bool hpView = false;
  bool magicPointView = false;
  float hpValue = 0;
  float magicPointValue = 0;
};

}  // namespace screens
