#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace data {

class IModifierController;

/// Something that changes a character's attributes each time they are summed: a rune, a buff, a talent.
class IAttributeModifier {
 public:
  virtual ~IAttributeModifier() = default;

  virtual void Modify(IModifierController& attributes) = 0;
};

/// A character's attributes, as its modifiers see them.
class IModifierController {
 public:
  virtual ~IModifierController() = default;

  virtual void AddModifier(const Ref<IAttributeModifier>& modifier) = 0;
  virtual void RemoveModifier(const Ref<IAttributeModifier>& modifier) = 0;
  virtual void RefreshData() = 0;
  virtual float GetAttributeValue(std::string_view key) const = 0;
  virtual void SetAttributeValue(std::string_view key, float value) = 0;

  void AddAttributeValue(std::string_view key, float bonus) { SetAttributeValue(key, GetAttributeValue(key) + bonus); }
};

}  // namespace data
