#pragma once

#include "data/models/item_model.h"

namespace data {

class PowerUpItemModel;
struct UpgradableAttributeData;

/// One line of an attribute list: a text with a number in it, now and at the next level. Numbers show without their
/// sign, which belongs to the text.
class AttributeItemModel : public BindableObject {
 public:
  struct Look {
    std::string attributeID = {};
    std::string name = {};
    /// A format for the value.
    std::string description = {};
    std::string icon = {};
    bool visible = true;
    /// The format of the bare number.
    std::string valueFormater = {};
    /// The part of the description to highlight.
    std::string sourceFormat = {};
  };

  static void Describe(Type<AttributeItemModel>& type);
  /// The look of a weapon's or a skill's ability.
  static Look LookOf(const UpgradableAttributeData& ability);
  /// Too small to show.
  static bool IsNegligible(float value) { return std::abs(value) < 0.001f; }

  explicit AttributeItemModel(Look look);

  const std::string& AttributeID() const { return look.attributeID; }
  const std::string& ValueFormater() const { return look.valueFormater; }
  const std::string& Description() const { return look.description; }
  void SetDescription(std::string value) { SetProperty(look.description, std::move(value)); }
  const std::string& ItemName() const { return look.name; }
  void SetItemName(std::string value) { SetProperty(look.name, std::move(value)); }
  const std::string& IconName() const { return look.icon; }
  void SetIconName(std::string value) { SetProperty(look.icon, std::move(value)); }
  bool VisibleInView() const { return look.visible; }
  void SetVisibleInView(bool value) { look.visible = value; }

  float AttributeValue() const { return attributeValue; }
  void SetAttributeValue(float value);
  float NextValue() const { return nextValue; }
  void SetNextValue(float value) { SetProperty(nextValue, value); }
  float NextDeltaValue() const { return nextDeltaValue; }
  void SetNextDeltaValue(float value) { SetProperty(nextDeltaValue, value); }
  bool MaxLevel() const { return maxLevel; }
  void SetMaxLevel(bool value) { SetProperty(maxLevel, value); }

  // The part of the value that a power-up adds.
  bool VisibleAddition() const { return visibleAddition; }
  void SetVisibleAddition(bool value) { SetProperty(visibleAddition, value); }
  float AdditionValue() const { return additionValue; }
  void SetAdditionValue(float value);
  const std::string& AdditionFormat() const { return additionFormat; }
  void SetAdditionFormat(std::string value) { SetProperty(additionFormat, std::move(value)); }
  /// The value without the addition.
  std::string AdditionBaseValue() const;

  virtual std::string ValueDescription() const;
  std::string ColorValueDescription() const;
  virtual std::string SimpleValue() const;
  std::string SimpleValueSourceFormat() const;
  virtual std::string CurrentNextDesc() const;
  virtual std::string CurrentNextDeltaDesc() const;

  /// The text for two numbers is the description with `source` replaced by `target`.
  virtual void UpdateUpgradeFormater(std::string_view source, std::string_view target);
  void UpdateRunningTimeData(float current, float next, bool isMaxLevel);
  void UpdateCurrentValueWithoutView(float value) { attributeValue = value; }
  void NotifyValueChangeManually() { NotifyPropertyChanged("ValueDescription"); }
  /// Shows what the first of the held power-ups that is for this attribute adds.
  void UpdateAdditionView(std::span<const std::shared_ptr<PowerUpItemModel>> powerUps);

 protected:
  bool ShowsNextValue() const { return !maxLevel && !IsNegligible(nextDeltaValue); }

 private:
  Look look;
  std::string upgradeFormater;
  mutable std::string sourceDesc;
  float attributeValue = 0;
  float nextValue = 0;
  float nextDeltaValue = 0;
  bool maxLevel = false;
  bool visibleAddition = false;
  float additionValue = 0;
  std::string additionFormat;
};

/// A line that shows two numbers at once, such as a skill's flat damage and its share of the weapon's.
class ComposedAttributeModel : public AttributeItemModel {
 public:
  /// `composeFormater` shows both numbers now and next; `simpleFormater` shows the two as they are.
  ComposedAttributeModel(Look look, std::string composeFormater, std::string simpleFormater);

  std::string ValueDescription() const override;
  std::string SimpleValue() const override;
  std::string CurrentNextDesc() const override;
  std::string CurrentNextDeltaDesc() const override;
  void UpdateUpgradeFormater(std::string_view source, std::string_view target) override;
  void UpdateSecondRunningTimeData(float current, float next, bool updateView);

 private:
  std::string DescribeUpgrade(float first, float second) const;

  std::string composeUpgradeFormater;
  std::string simpleFormater;
  float secondValue = 0;
  float secondNextValue = 0;
};

}  // namespace data
