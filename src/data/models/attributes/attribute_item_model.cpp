/*
 * Turns an attribute's number into the texts that attribute lists show: the value alone, the value
 * beside the next level's, and the part that a power-up adds. An owner builds a line from a Look,
 * may call UpdateUpgradeFormater to prepare the text for two numbers, and then feeds it values
 * through UpdateRunningTimeData. The getters format on demand from the stored numbers, so a change
 * reaches views only when a notice names the affected property. ComposedAttributeModel adds a
 * second pair of numbers and overrides the texts, while the first pair stays in the base class.
 */
#include "data/models/attributes/attribute_item_model.h"

#include "data/config/attribute_type.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/models/items/power_up_item_model.h"
#include "engine/core/text.h"
#include "engine/reflect/format.h"

namespace data {

namespace {

// Without a format of its own, a figure keeps one decimal at most: sums of rolled affixes leave long tails.
std::string FormatNumber(const std::string& format, float value) {
  if (format.empty()) return FormatValue(value, "0.#");
  // A negligible value shows as a bare 0 whatever the format, so 0.0004 loses a percent sign or
  // other decoration too.
  return AttributeItemModel::IsNegligible(value) ? "0" : Format(format, value);
}

}  // namespace

REGISTER_TYPE(AttributeItemModel, BindableObject);
REGISTER_TYPE(ComposedAttributeModel, AttributeItemModel);

void AttributeItemModel::Describe(Type<AttributeItemModel>& type) {
  using T = AttributeItemModel;
  type.Getters<&T::AttributeID, &T::ValueFormater, &T::Description, &T::ItemName, &T::IconName, &T::VisibleInView,
               &T::AttributeValue, &T::NextValue, &T::NextDeltaValue, &T::MaxLevel, &T::VisibleAddition,
               &T::AdditionValue, &T::AdditionFormat, &T::AdditionBaseValue, &T::ValueDescription,
               &T::ColorValueDescription, &T::SimpleValue, &T::SimpleValueSourceFormat, &T::CurrentNextDesc,
               &T::CurrentNextDeltaDesc>();
}

// An ability whose attribute has no data gets a blank name. The source format stays empty, which
// makes ColorValueDescription fall back to the plain text.
AttributeItemModel::Look AttributeItemModel::LookOf(const UpgradableAttributeData& ability) {
  return {.attributeID = ability.AttributeID,
          .name = OrBlank(GameDataSet::Instance().GetAttributeData(ability.AttributeID)).AttributeName,
          .description = ability.AttributeDesc,
          .visible = ability.ViewVisible};
}

// The second initialiser reads the member, since the parameter has been moved from by then; `look`
// must stay declared before `upgradeFormater`. Until UpdateUpgradeFormater runs, the upgrade text
// is the description itself.
AttributeItemModel::AttributeItemModel(Look look) : look(std::move(look)), upgradeFormater(this->look.description) {}

void AttributeItemModel::SetAttributeValue(float value) {
  if (SetProperty(attributeValue, value)) NotifyValueChangeManually();
}

// The base value depends on the whole value as well as on the addition, so it is announced even if
// the addition is the same. A value of 12 with an addition of 2 gives a base of 10.
void AttributeItemModel::SetAdditionValue(float value) {
  SetProperty(additionValue, value);
  NotifyPropertyChanged("AdditionBaseValue");
}

std::string AttributeItemModel::AdditionBaseValue() const {
  return FormatNumber(look.valueFormater, attributeValue - additionValue);
}

std::string AttributeItemModel::ValueDescription() const { return Format(look.description, std::abs(attributeValue)); }

std::string AttributeItemModel::ColorValueDescription() const {
  if (look.sourceFormat.empty()) return ValueDescription();
  // The coloured description is made on the first call and kept, so later calls only fill in the
  // number.
  if (sourceDesc.empty()) {
    sourceDesc = Text::Replace(look.description, look.sourceFormat, Colored(Config::OrangeColor, look.sourceFormat));
  }
  return Format(sourceDesc, std::abs(attributeValue));
}

std::string AttributeItemModel::SimpleValue() const {
  return FormatNumber(look.valueFormater, std::abs(attributeValue));
}

std::string AttributeItemModel::SimpleValueSourceFormat() const {
  return FormatNumber(look.sourceFormat, std::abs(attributeValue));
}

// At the highest level, or when the next level adds next to nothing, only the present value is
// shown. Going from 10 to 12, this text gets 10 and 12, and CurrentNextDeltaDesc gets 10 and 2.
std::string AttributeItemModel::CurrentNextDesc() const {
  if (!ShowsNextValue()) return ValueDescription();
  return Format(upgradeFormater, std::abs(attributeValue), std::abs(nextValue));
}

std::string AttributeItemModel::CurrentNextDeltaDesc() const {
  if (!ShowsNextValue()) return ValueDescription();
  return Format(upgradeFormater, std::abs(attributeValue), std::abs(nextDeltaValue));
}

// Starts from the description each time, so a repeated call does not pile up replacements. An
// empty source leaves the format alone.
void AttributeItemModel::UpdateUpgradeFormater(std::string_view source, std::string_view target) {
  if (!source.empty()) upgradeFormater = Text::Replace(look.description, source, target);
}

// Writes the fields directly and announces once at the end, so that no view sees a new value
// beside an old delta.
void AttributeItemModel::UpdateRunningTimeData(float current, float next, bool isMaxLevel) {
  attributeValue = current;
  nextValue = next;
  nextDeltaValue = next - current;
  maxLevel = isMaxLevel;
  NotifyAllPropertiesChanged();
}

void AttributeItemModel::UpdateAdditionView(std::span<const std::shared_ptr<PowerUpItemModel>> powerUps) {
  const auto boost = std::ranges::find_if(
      powerUps, [&](const auto& powerUp) { return powerUp->NestData()->AttributeName == AttributeID(); });
  SetVisibleAddition(boost != powerUps.end());
  // Without a matching power-up the earlier addition stays stored, and VisibleAddition tells views
  // to hide it.
  if (visibleAddition) SetAdditionValue((*boost)->NestData()->Value);

  const bool isShare =
      AttributeID() == AttributeType::CriticalDamageScale || AttributeID() == AttributeType::CriticalPropability;
  // AdditionFormat holds the finished text, not a format, so it has to be made after the addition
  // is set. The two critical attributes are shares and read as percentages: 0.15 becomes 15%.
  SetAdditionFormat(Format(isShare ? "{0:##%}" : "{0}", additionValue));
}

ComposedAttributeModel::ComposedAttributeModel(Look look, std::string composeFormater, std::string simpleFormater)
    : AttributeItemModel(std::move(look)),
      composeUpgradeFormater(std::move(composeFormater)),
      simpleFormater(std::move(simpleFormater)) {}

std::string ComposedAttributeModel::ValueDescription() const { return ItemName() + SimpleValue(); }

std::string ComposedAttributeModel::SimpleValue() const {
  return Format(simpleFormater, std::abs(AttributeValue()), std::abs(secondValue));
}

std::string ComposedAttributeModel::CurrentNextDesc() const { return DescribeUpgrade(NextValue(), secondNextValue); }

std::string ComposedAttributeModel::CurrentNextDeltaDesc() const {
  return DescribeUpgrade(NextDeltaValue(), secondNextValue - secondValue);
}

// The format's places are the first number now and next, then the second now and next. For 100 to
// 120 and 0.5 to 0.6, CurrentNextDesc passes 100, 120, 0.5, 0.6 and CurrentNextDeltaDesc 100, 20,
// 0.5, 0.1. The first number's delta alone decides whether an upgrade is shown.
std::string ComposedAttributeModel::DescribeUpgrade(float first, float second) const {
  if (!ShowsNextValue()) return ValueDescription();
  return Format(composeUpgradeFormater, std::abs(AttributeValue()), std::abs(first), std::abs(secondValue),
                std::abs(second));
}

void ComposedAttributeModel::UpdateUpgradeFormater(std::string_view source, std::string_view target) {
  AttributeItemModel::UpdateUpgradeFormater(source, target);
  // The constructor's fragment takes the place of `source` in the description, and the whole text
  // then overwrites the fragment. This therefore has to happen just once for a line, before its
  // upgrade texts are read.
  if (!source.empty()) composeUpgradeFormater = Text::Replace(Description(), source, composeUpgradeFormater);
}

// A caller about to update the first number can pass false for `updateView`, as the notice from
// UpdateRunningTimeData covers both.
void ComposedAttributeModel::UpdateSecondRunningTimeData(float current, float next, bool updateView) {
  secondValue = current;
  secondNextValue = next;
  if (updateView) NotifyAllPropertiesChanged();
}

}  // namespace data
