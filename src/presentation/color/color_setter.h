#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// A part of a shared effect that takes the colours of the weapon or reward that it is shown for.
class IColorSetter {
 public:
  virtual ~IColorSetter() = default;

  virtual void SetColor(Color color, Color endColor, std::string_view colorTag) = 0;
};

/// Hands one set of colours to all the setters of an effect.
class EffectColorSetter : public Component {
 public:
  /// The setters are those that were below `rootNode` at the first call.
  void SetColor(Color color, Color endColor, std::string_view colorTag, SceneObject& rootNode);

 private:
  std::optional<std::vector<Ref<IColorSetter>>> setterContainer;
};

}  // namespace presentation
