#pragma once

#include <string>
#include <vector>

#include "foundation/values/data_column.h"

namespace data {

/// How an attribute is shown.
struct AttributeData {
  static void Describe(Type<AttributeData>& type);

  std::string AttributeID;
  std::string AttributeDesc;
  std::string AttributeName;
  std::string Formatter;
  int ViewWeight = 0;
  bool IgnoreInspector = false;
};

struct AttributeDataContainer {
  static constexpr char kPath[] = "Client/AttributeData";
  static void Describe(Type<AttributeDataContainer>& type);

  std::vector<AttributeData> AttributeItems;
};

/// An attribute of a weapon or a skill, by its level.
struct UpgradableAttributeData {
  static void Describe(Type<UpgradableAttributeData>& type);

  std::string ItemID;
  std::string AttributeID;
  std::string AttributeDesc;
  ListDataColumn<float> AttributeData;
  bool ViewVisible = false;
  /// The value's place in the description, and what replaces it to show the next level too.
  std::string SourceFormater;
  std::string TargetFormater;
};

}  // namespace data
