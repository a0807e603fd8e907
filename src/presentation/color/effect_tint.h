#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Makes a variant of an effect in another hue. What is white or grey in it stays so, and keeps its brightness.
class EffectTint : public Component {
 public:
  static void Describe(Type<EffectTint>& type);

 private:
  void OnWake() override;
  Color Tinted(Color authored) const;

  Color color;
};

}  // namespace presentation
