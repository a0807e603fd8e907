/*
 * Turns the run's power-ups into marks on the HUD. AddPoweUpFlagItem sends each one by its
 * FlagType to the icon row or to a label for health or energy. The label's value is also taken off
 * the maximum in HpText and EnergyText, which are not stored but worked out from the hero at each
 * read, so bindings depend on change notices to read them again.
 */
#include "screens/run/status/in_game_attribute_flag_view_model.h"

#include "engine/reflect/format.h"
#include "player/player_controller.h"

namespace screens {

using data::FlagType;
using data::PowerUpItemModel;
using data::PowerUpType;

namespace {

constexpr char kHp[] = "Hp";
constexpr char kMagicPoint[] = "MagicPoint";

std::string OutOf(float value, float maximum) { return Format("{0:0}/{1:0}", value, maximum); }

bool IsIconFlag(const data::PowerUpItemData& row) {
  return row.Type == PowerUpType::Attribute && row.FlagType == FlagType::Icon;
}

}  // namespace

REGISTER_TYPE(PowerUpFlagIcon, BindableObject);

void PowerUpFlagIcon::Describe(Type<PowerUpFlagIcon>& type) { type.Getters<&PowerUpFlagIcon::IconName>(); }

REGISTER_TYPE(InGameAttributeFlagViewModel, BindableBehaviour);

void InGameAttributeFlagViewModel::Describe(Type<InGameAttributeFlagViewModel>& type) {
  using T = InGameAttributeFlagViewModel;
  DeclareSource(type);
  type.Getters<&T::FlagIconList, &T::HpView, &T::MagicPointView, &T::HpValue, &T::MagicPointValue, &T::HpText,
               &T::EnergyText>();
}

void InGameAttributeFlagViewModel::OnStart() {
  if (const auto hero = player::PlayerController::Instance()) {
    hero->PropertyChanged.Add(this, &InGameAttributeFlagViewModel::OnPlayerChanged);
  }
}

// Passes the hero's changes on under the names of the texts that are built from them.
void InGameAttributeFlagViewModel::OnPlayerChanged(Object&, PropertyName name) {
  if (name == "HP") NotifyPropertyChanged("HpText");
  if (name == "Energy") NotifyPropertyChanged("EnergyText");
}

void InGameAttributeFlagViewModel::SetHpValue(float value) {
  if (SetProperty(hpValue, value)) NotifyPropertyChanged("HpText");
}

std::string InGameAttributeFlagViewModel::HpText() const {
  const auto hero = player::PlayerController::Existing();
  // With 80 health, an attribute of 120 and a boost of 20, the text gives 80 out of 100. Without a
  // hero it is empty.
  return hero ? OutOf(hero->HP(), hero->Attribute(kHp) - hpValue) : std::string();
}

std::string InGameAttributeFlagViewModel::EnergyText() const {
  const auto hero = player::PlayerController::Existing();
  return hero ? OutOf(hero->Energy(), hero->MaxEnergy() - magicPointValue) : std::string();
}

void InGameAttributeFlagViewModel::AddPoweUpFlagItem(const PowerUpItemModel& model) {
  switch (model.NestData() ? model.NestData()->FlagType : FlagType::None) {
    case FlagType::Label:
      return AddFlagLableData(model);
    case FlagType::Icon:
      return AddFlagIconData(model);
    case FlagType::None:
      return;
  }
}

// Keeps one flag per attribute: a second power-up for the same attribute finds the first flag,
// with its icon, and adds nothing to the row. An icon row that is not of the Attribute type is
// dropped here.
void InGameAttributeFlagViewModel::AddFlagIconData(const PowerUpItemModel& model) {
  if (!model.NestData() || !IsIconFlag(*model.NestData())) return;
  const data::PowerUpItemData& row = *model.NestData();
  std::shared_ptr<PowerUpFlagIcon> flag = flagIconItems.GetOr(row.AttributeName);
  if (!flag) {
    flag = std::make_shared<PowerUpFlagIcon>(row.AttributeName, row.FlagIconName);
    flagIconItems.TryAdd(row.AttributeName, flag);
  }
  if (!flagIconList.Contains(flag)) flagIconList.Add(flag);
}

// The row's value replaces the label's earlier one; the two are not summed. Other attributes have
// no label and change nothing.
void InGameAttributeFlagViewModel::AddFlagLableData(const PowerUpItemModel& model) {
  if (!model.NestData() || model.NestData()->FlagType != FlagType::Label) return;
  const data::PowerUpItemData& row = *model.NestData();
  if (row.AttributeName == kHp) RefreshLabelView(FlagLableType::Hp, true, row.Value);
  if (row.AttributeName == kMagicPoint) RefreshLabelView(FlagLableType::MagicPoint, true, row.Value);
}

// Takes the flag out of the row only; flagIconItems keeps it, so AddFlagIconData can show the same
// object again.
void InGameAttributeFlagViewModel::RemoveIconFlags(const PowerUpItemModel& model) {
  if (!model.NestData() || !IsIconFlag(*model.NestData())) return;
  for (const auto& flag : flagIconList) {
    if (flag->attributeID != model.NestData()->AttributeName) continue;
    // The loop variable refers into the list, so a copy keeps the flag alive while its element is
    // erased. The return is needed because the removal ends the validity of the loop.
    flagIconList.Remove(std::shared_ptr(flag));
    return;
  }
}

void InGameAttributeFlagViewModel::RefreshLabelView(FlagLableType type, bool flag, float value) {
  switch (type) {
    case FlagLableType::Hp:
      SetHpView(flag);
      return SetHpValue(value);
    case FlagLableType::MagicPoint:
      SetMagicPointView(flag);
      return SetMagicPointValue(value);
  }
}

}  // namespace screens
