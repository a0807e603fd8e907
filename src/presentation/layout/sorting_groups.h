#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Gives one sorting order to the canvas beside it and to the renderers below it.
class SortingScope : public Component {
 public:
  static void Describe(Type<SortingScope>& type);

 protected:
  bool AppliesToRenderers() const { return applyToRenderers; }
  void SortRenderers(int order) const;
  void SortCanvas(int order) const;

 private:
  bool applyToRenderers = true;
};

/// Carries a panel's sorting order to the effects and the modifiers in it.
class CanvasSortingGroup : public SortingScope {
 public:
  int SortingOrder() const { return sortingOrder; }
  void ApplySortingOrder(int newValue);

 private:
  int sortingOrder = 0;
};

/// Sorts a part of a panel apart from the rest.
class SortingGroupModifier : public SortingScope {
 public:
  enum class ModifyType { Relative, Override };

  static void Describe(Type<SortingGroupModifier>& type);

  void ApplySortingOrder(int baseValue);

 private:
  ModifyType modifyType = ModifyType::Relative;
  int value = 0;
};

/// The same for an item that is made after its panel has got its order.
class CreateItemSortingGroupModifier : public SortingGroupModifier {
  void OnEnable() override;
};

}  // namespace presentation
