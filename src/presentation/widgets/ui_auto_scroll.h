#pragma once

#include "engine/ui/controls/scroll_view.h"
#include "foundation/namespaces.h"

namespace presentation {

/// The scroll view of a UIAutoScroll.
class UIAutoScrollRect : public ScrollView {};

/// Rolls the list beside it downward again and again, as credits roll. It gives way to a finger.
class UIAutoScroll : public Component {
 public:
  static void Describe(Type<UIAutoScroll>& type);

 private:
  void OnEnable() override;
  void OnFrame() override;

  /// Lengths of the list a second.
  float speed = 0.1f;
  float startNormalPosition = 1;
  float endNormalPosition = 0;
  Ref<ScrollView> list;
  float idleTime = 0;
};

}  // namespace presentation
