#pragma once

#include "foundation/binding/binders/binder.h"

namespace engine {
class Graphic;
class ScrollView;
}  // namespace engine

namespace foundation {

/// Scrolls a vertical list to the row of the item whose index the view model announces; -1 is none.
class FocusIndexedItemBinder final : public PathBinder {
 public:
  static void Describe(Type<FocusIndexedItemBinder>& type);

  void SetSelectIndex(int index);

 private:
  void CreateBindings() override;
  void Prepare() override { SetMoving(false); }
  void OnFrame() override;
  void SetMoving(bool value);
  float ScrollHeightOf(int index) const;

  /// Items in a row; 0 for a plain list.
  int fixedCount = 0;
  /// How far below the viewport's top the row comes to rest.
  float topOffset = 0;
  /// How much of the content stays in sight at the end of the list.
  float downOffset = 0;
  Vec2 itemSize{};
  float lerpDuration = 0.2f;
  /// Catches the pointer during a movement, so that the list cannot be dragged.
  Ref<Graphic> protectGroup;

  Ref<ScrollView> scrollView;
  bool moving = false;
  float timer = 0;
  Vec2 startPosition{};
  Vec2 targetPosition{};
};

}  // namespace foundation
