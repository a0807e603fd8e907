#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/binding/model/bindable.h"

namespace player {

class GameAttributeContainer;

/// Values by attribute id, in the order in which they were added. In content: `[["Hp", 40], ["Armor", 2]]`.
class ConfigurableAttributeData {
 public:
  struct DataItem {
    static void Describe(Type<DataItem>& type);

    std::string key;
    float value = 0;
  };

  static void Describe(Type<ConfigurableAttributeData>& type);

  const std::vector<DataItem>& Items() const { return attributeList; }
  std::optional<float> Find(std::string_view key) const;
  /// Adds a missing key, at 0.
  float& operator[](std::string_view key);
  void Clear() { attributeList.clear(); }

 private:
  /// Numbers the keys that come twice.
  void OnAfterDeserialize();

  std::vector<DataItem> attributeList;
};

/// One set of attributes: a hero's own, a weapon's, an enemy's.
class BaseAttribute : public BindableBehaviour {
 public:
  static void Describe(Type<BaseAttribute>& type);
  /// A roll of the dice; a chance of 0 never succeeds.
  static bool TestPropability(float propability);

  virtual float GetAttribute(std::string_view key) const { return attributeData.Find(key).value_or(0); }
  void SetAttribute(std::string_view key, float value) { attributeData[key] = value; }
  void AddAttributeValue(std::string_view key, float value) { attributeData[key] += value; }

  ConfigurableAttributeData attributeData;
  /// Where it was last attached.
  Ref<GameAttributeContainer> container;
};

}  // namespace player
