/*
 * Keeps a running sum for each attribute of a talent branch and shows only the sums that matter.
 * AddModifer and RemoveModifer just record the change and mark the attribute; nothing is summed
 * until RefreshValue, so several talents can change for the price of one pass. Each marked
 * attribute is then summed from zero, its row enters or leaves the visible list, and the owner is
 * told.
 */
#include "data/models/attributes/attributes_category_item_model.h"

#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "engine/core/text.h"

namespace data {

namespace {

/// Colours the number of a description, from its sign on. A description without a number shows nothing.
std::string Highlighted(const std::string& description) {
  const auto has = [&](char character) { return description.find(character) != std::string::npos; };
  if (!has('{')) return {};
  // The sign is looked for before the brace so that it gets the colour too: in "Attack +{0}%" the
  // coloured part is "+{0}", and the percent sign stays outside.
  const char* start = has('+') ? "+" : has('-') ? "-" : "{";
  const std::string opened = Text::Replace(description, start, fmt::format("<color={}>{}", Config::OrangeColor, start));
  return Text::Replace(opened, "}", "}</color>");
}

template <class T>
void AddOnce(std::vector<T>& list, const T& item) {
  // Keeps the order of first arrival. A modifier added twice to an attribute counts once, and an
  // attribute is summed once for each refresh.
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

REGISTER_TYPE(AttributesCategoryItemModel, BindableObject);

void AttributesCategoryItemModel::Describe(Type<AttributesCategoryItemModel>& type) {
  using T = AttributesCategoryItemModel;
  type.Getters<&T::NestData, &T::CategoryName, &T::AttributeList>();
}

AttributesCategoryItemModel::AttributesCategoryItemModel(std::shared_ptr<const TalentCategoryData> row,
                                                         Ref<IAttributesCategoryOwner> owner)
    : nestData(std::move(row)), viewModel(std::move(owner)) {
  for (const std::string& id : nestData->AttributeIDs) {
    const auto attribute = GameDataSet::Instance().GetAttributeData(id);
    // An attribute without data gets no row, so Sum passes over it and its value reads as 0.
    if (!attribute) continue;
    attributeDictionary[id] = std::make_shared<AttributeItemModel>(
        AttributeItemModel::Look{.attributeID = id, .name = id, .description = Highlighted(attribute->AttributeDesc)});
  }
}

std::string AttributesCategoryItemModel::CategoryName() const { return nestData->CategoryName + ":"; }

float AttributesCategoryItemModel::GetAttributeValue(std::string_view attributeID) const {
  const auto row = attributeDictionary.GetOr(attributeID);
  return row ? row->AttributeValue() : 0;
}

void AttributesCategoryItemModel::AddModifer(const std::string& attributeID,
                                             const Ref<IClassfiedAttributeModifier>& modifier) {
  AddOnce(modifierDictionary[attributeID], modifier);
  AddOnce(dirtyFlagList, attributeID);
}

void AttributesCategoryItemModel::RemoveModifer(const std::string& attributeID,
                                                const Ref<IClassfiedAttributeModifier>& modifier) {
  // An emptied list stays in the dictionary, so Sum still runs for the attribute and brings its
  // row back to 0.
  if (auto* modifiers = modifierDictionary.Find(attributeID)) std::erase(*modifiers, modifier);
  AddOnce(dirtyFlagList, attributeID);
}

void AttributesCategoryItemModel::RefreshValue() {
  // The marks are taken out before summing, so one set during the pass is kept for the next
  // refresh.
  const std::vector<std::string> changed = std::exchange(dirtyFlagList, {});
  for (const std::string& attributeID : changed) Sum(attributeID);
  if (!changed.empty() && viewModel) viewModel->RaiseTalentChanged();
}

void AttributesCategoryItemModel::Sum(const std::string& attributeID) {
  const auto row = attributeDictionary.GetOr(attributeID);
  const auto* modifiers = modifierDictionary.Find(attributeID);
  if (!row || !modifiers) return;

  // Modifiers add to what is there, so the row has to start from 0: shares of 2 and 3 give 5,
  // where a second pass without the reset would give 10. Views are told once, after the last
  // share.
  row->UpdateCurrentValueWithoutView(0);
  for (const Ref<IClassfiedAttributeModifier>& modifier : *modifiers) {
    if (modifier) modifier->Modify(*row);
  }
  row->NotifyValueChangeManually();

  // Shares that cancel out, such as 5 and -5, hide the row too. It stays in the dictionary and
  // joins the end of the list when its sum matters again.
  const bool shows = !AttributeItemModel::IsNegligible(row->AttributeValue());
  if (shows && !attributeList.Contains(row)) attributeList.Add(row);
  if (!shows && attributeList.Contains(row)) attributeList.Remove(row);
  if (viewModel) viewModel->OnCategoryDataChanged(*this, !attributeList.IsEmpty());
}

}  // namespace data
