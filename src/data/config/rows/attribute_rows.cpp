/*
 * Describes how attributes are shown and how their values go by level. The registered container
 * holds its AttributeData rows by value, while UpgradableAttributeData stands outside it.
 */
#include "data/config/rows/attribute_rows.h"

namespace data {

void AttributeData::Describe(Type<AttributeData>& type) {
  using Row = AttributeData;
  type.Fields<&Row::AttributeID, &Row::AttributeDesc, &Row::AttributeName, &Row::Formatter, &Row::ViewWeight,
              &Row::IgnoreInspector>();
}

REGISTER_TYPE(AttributeDataContainer);

void AttributeDataContainer::Describe(Type<AttributeDataContainer>& type) {
  type.Fields<&AttributeDataContainer::AttributeItems>();
}

void UpgradableAttributeData::Describe(Type<UpgradableAttributeData>& type) {
  using Row = UpgradableAttributeData;
  // Row::AttributeData is the per-level column here, not the struct of the same name.
  type.Fields<&Row::ItemID, &Row::AttributeID, &Row::AttributeDesc, &Row::AttributeData, &Row::ViewVisible,
              &Row::SourceFormater, &Row::TargetFormater>();
}

}  // namespace data
