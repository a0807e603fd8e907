/*
 * Loads, steps and saves the player's graphics level. OnStart applies the stored level in full,
 * while the two commands go through StepQuality to SetQuality, which saves the level and caps the
 * frame rate at once but leaves the engine's quality level for the next start.
 */
#include "shell/quality/graphic_quality_manager.h"

#include "data/texts/localization.h"
#include "engine/engine.h"
#include "engine/render/drawing.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "shell/hints/toast_view_model.h"

namespace shell {
namespace {

constexpr std::string_view kPreference = "Quality";

// Brings a number outside the range, from a stored preference or a step past either end, to Low or
// High.
QualityLevel NearestLevel(int number) {
  return std::clamp(static_cast<QualityLevel>(number), QualityLevel::Low, QualityLevel::High);
}

void ToastOf(std::string_view key) { ShowToast(data::Localize(key)); }

}  // namespace

void QualityConfig::Describe(Type<QualityConfig>& type) {
  using T = QualityConfig;
  type.Fields<&T::gameQuality, &T::engineQualityLevel, &T::frameRate, &T::desc>();
}

REGISTER_TYPE(GraphicQualityManager, BindableBehaviour);

void GraphicQualityManager::Describe(Type<GraphicQualityManager>& type) {
  using T = GraphicQualityManager;
  DeclareSource(type);
  DeclareCommand<&T::ChangeLeftQuality, &T::CanLower>(type, "LeftCommand");
  DeclareCommand<&T::ChangeRightQuality, &T::CanRaise>(type, "RightCommand");
  type.Fields<&T::defaultQuality, &T::configs, &T::graphicsShaderLevel>();
  type.Getters<&T::Quality, &T::QualityName>();
}

QualityLevel GraphicQualityManager::CurrentQuality() { return ChosenQuality(); }

void GraphicQualityManager::OnStart() {
  const QualityLevel stored = NearestLevel(Preferences::GetInt(kPreference, static_cast<int>(defaultQuality)));
  // On a weak device a stored High becomes Normal, while Low stays Low. SetQuality also saves the
  // lowered level.
  SetQuality(IsWeakDevice() ? std::min(stored, QualityLevel::Normal) : stored, true);
}

const QualityConfig& GraphicQualityManager::CurrentConfig() const {
  // A level missing from configs gives an index equal to the size, so at() throws.
  return configs.at(std::ranges::find(configs, Quality(), &QualityConfig::gameQuality) - configs.begin());
}

std::string GraphicQualityManager::QualityName() const { return data::Localize(CurrentConfig().desc); }

void GraphicQualityManager::SetQuality(QualityLevel quality, bool updateQualityLevel) {
  Preferences::SetInt(kPreference, static_cast<int>(quality));
  // Must come before the uses of CurrentConfig below, which looks up the level chosen here.
  SetChosenQuality(quality);
  Engine::Current().GetHost().SetFrameRateCap(CurrentConfig().frameRate);
  if (updateQualityLevel) {
    Drawing::SetQualityLevel(CurrentConfig().engineQualityLevel);
  } else {
    ToastOf("GameQuality.ResetGame");
  }
}

// CanRaise does not ask about the device, so the press still gets here and is answered with a
// toast, even at Low.
void GraphicQualityManager::ChangeRightQuality() { IsWeakDevice() ? ToastOf("GameQuality.LowSystem") : StepQuality(1); }

void GraphicQualityManager::StepQuality(int step) {
  const QualityLevel wanted = NearestLevel(static_cast<int>(Quality()) + step);
  // A step past the end is clamped to the present level, so nothing is saved and no toast appears.
  if (wanted != Quality()) SetQuality(wanted, false);
  NotifyPropertyChanged("Quality");
  NotifyPropertyChanged("QualityName");
}

}  // namespace shell
