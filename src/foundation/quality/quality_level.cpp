/*
 * Keeps one quality level for the whole program, Normal until it is set; a change reaches a
 * component only at its next ApplyChosenQuality.
 */
#include "foundation/quality/quality_level.h"

#include "engine/core/service.h"

namespace foundation {
namespace {

struct ChosenLevel : Service<ChosenLevel> {
  QualityLevel level = QualityLevel::Normal;
};

}  // namespace

QualityLevel ChosenQuality() { return ChosenLevel::Instance().level; }

void SetChosenQuality(QualityLevel level) { ChosenLevel::Instance().level = level; }

void ApplyChosenQuality(const Ref<IGraphicsSetting>& target) {
  if (target) target->SetSetting(ChosenQuality());
}

}  // namespace foundation
