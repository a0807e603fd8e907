#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace engine {
class CanvasGroup;
}  // namespace engine

namespace presentation {

/// Fades a group in after a delay, in real time.
class ItemFadeIn : public Component {
 public:
  static void Describe(Type<ItemFadeIn>& type);

  /// Does nothing on an inactive object.
  void DoFadeIn();
  void ActiveItem();

  float delayTime = 0;

 private:
  CanvasGroup& Group();
  Routine FadeIn();

  /// That of its own object when left out.
  Ref<CanvasGroup> canvasGroup;
  float fadeInTime = 0.2f;
};

}  // namespace presentation
