/*
 * Fans one set of colours out to a cached list of setters.
 */
#include "presentation/color/color_setter.h"

namespace presentation {

REGISTER_TYPE(EffectColorSetter, Component);

void EffectColorSetter::SetColor(Color color, Color endColor, std::string_view colorTag, SceneObject& rootNode) {
  // An empty result is cached as well, so the search runs once.
  if (!setterContainer) setterContainer = rootNode.GetComponentsInChildren<IColorSetter>(Inactive::Include);
  for (const Ref<IColorSetter>& setter : *setterContainer) {
    if (setter) setter->SetColor(color, endColor, colorTag);
  }
}

}  // namespace presentation
