#pragma once

#include <string>
#include <vector>

#include "foundation/binding/model/bindable.h"
#include "foundation/quality/quality_level.h"
#include "foundation/singletons.h"

namespace shell {

/// What one level means to the engine.
struct QualityConfig {
  static void Describe(Type<QualityConfig>& type);

  QualityLevel gameQuality = QualityLevel::Normal;
  int engineQualityLevel = 0;
  int frameRate = 60;
  /// The key of its name.
  std::string desc;
};

/// Keeps the player's choice of graphic quality, which outlives the scene, and offers it to the settings screen.
class GraphicQualityManager : public BindableBehaviour, public SceneSingleton<GraphicQualityManager> {
 public:
  static void Describe(Type<GraphicQualityManager>& type);
  static Ref<GraphicQualityManager> Instance() { return Existing(); }
  static QualityLevel CurrentQuality();

  QualityLevel Quality() const { return CurrentQuality(); }
  std::string QualityName() const;
  /// Without `updateQualityLevel` the engine follows only at the next start, and a toast says so.
  void SetQuality(QualityLevel quality, bool updateQualityLevel);
  void ChangeLeftQuality() { StepQuality(-1); }
  void ChangeRightQuality();

 private:
  void OnStart() override;
  bool CanLower() const { return Quality() > QualityLevel::Low; }
  bool CanRaise() const { return Quality() < QualityLevel::High; }
  bool IsWeakDevice() const { return graphicsShaderLevel <= 20; }
  const QualityConfig& CurrentConfig() const;
  void StepQuality(int step);

  QualityLevel defaultQuality = QualityLevel::Normal;
  std::vector<QualityConfig> configs{{QualityLevel::Low, 0, 30, "GameQuality.Low"},
                                     {QualityLevel::Normal, 0, 60, "GameQuality.Middle"},
                                     {QualityLevel::High, 1, 60, "GameQuality.High"}};
  /// Ten times the shader model that the build can count on.
  int graphicsShaderLevel = 30;
};

}  // namespace shell
