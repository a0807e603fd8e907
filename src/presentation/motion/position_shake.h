#pragma once

#include "engine/core/random.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace presentation {

/// Makes its object tremble about its place for a while.
class PositionShake : public Component {
 public:
  enum class ShakeType { Horizontal, Vertical, Both };

  static void Describe(Type<PositionShake>& type);

  void StartShake();
  void StopShake();

 private:
  void OnEnable() override { enableDelay = activeOnEnable; }
  void OnFrame() override;
  void Shake();

  float intensity = 0.1f;
  float duration = 0.2f;
  ShakeType shakeType = ShakeType::Horizontal;
  /// Real seconds between being enabled and shaking, with `activeOnEnable`.
  float delayShake = 0;
  bool activeOnEnable = false;
  bool enableTimer = false;
  float timer = 0;
  float delayTimer = 0;
  bool enableDelay = false;
  Vec3 postionRef{};
  LooksStream looks;
};

}  // namespace presentation
