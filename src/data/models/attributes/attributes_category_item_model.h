#pragma once

#include "data/models/attributes/attribute_item_model.h"

namespace data {

class AttributesCategoryItemModel;
struct TalentCategoryData;

/// A talent, as the sums of its branch see it.
class IClassfiedAttributeModifier {
 public:
  virtual ~IClassfiedAttributeModifier() = default;

  /// Adds its share to the row's value, without a notice.
  virtual void Modify(AttributeItemModel& model) = 0;
};

/// The screen that shows the sums of the branches.
class IAttributesCategoryOwner {
 public:
  virtual ~IAttributesCategoryOwner() = default;

  virtual void OnCategoryDataChanged(AttributesCategoryItemModel& category, bool hasRows) = 0;
  /// Once after a refresh that had something to do.
  virtual void RaiseTalentChanged() = 0;
};

/// What the learned talents of one branch add up to, a row for each attribute.
class AttributesCategoryItemModel : public BindableObject {
 public:
  static void Describe(Type<AttributesCategoryItemModel>& type);

  AttributesCategoryItemModel(std::shared_ptr<const TalentCategoryData> row, Ref<IAttributesCategoryOwner> owner);

  const std::shared_ptr<const TalentCategoryData>& NestData() const { return nestData; }
  std::string CategoryName() const;
  /// The rows whose sums are not zero.
  const ModelList<AttributeItemModel>& AttributeList() const { return attributeList; }
  const auto& ModifierDictionary() const { return modifierDictionary; }
  bool ContainsAttribute(std::string_view attributeID) const { return attributeDictionary.Contains(attributeID); }
  float GetAttributeValue(std::string_view attributeID) const;

  void AddModifer(const std::string& attributeID, const Ref<IClassfiedAttributeModifier>& modifier);
  void RemoveModifer(const std::string& attributeID, const Ref<IClassfiedAttributeModifier>& modifier);
  /// Sums again the attributes whose modifiers have changed.
  void RefreshValue();

 private:
  void Sum(const std::string& attributeID);

  std::shared_ptr<const TalentCategoryData> nestData;
  Ref<IAttributesCategoryOwner> viewModel;
  OrderedMap<std::string, std::shared_ptr<AttributeItemModel>> attributeDictionary;
  ModelList<AttributeItemModel> attributeList;
  OrderedMap<std::string, std::vector<Ref<IClassfiedAttributeModifier>>> modifierDictionary;
  std::vector<std::string> dirtyFlagList;
};

}  // namespace data
