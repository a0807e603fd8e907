#pragma once

#include "engine/core/object.h"
#include "foundation/namespaces.h"

namespace foundation {

enum class QualityLevel { Low, Normal, High };

/// A component that draws less at a lower quality.
class IGraphicsSetting {
 public:
  virtual ~IGraphicsSetting() = default;

  virtual void SetSetting(QualityLevel setting) = 0;
};

/// The graphic quality chosen for this device, which outlives the scene.
QualityLevel ChosenQuality();
void SetChosenQuality(QualityLevel level);
/// Sets a new or pooled object's component to the chosen level; ignores null.
void ApplyChosenQuality(const Ref<IGraphicsSetting>& target);

}  // namespace foundation
