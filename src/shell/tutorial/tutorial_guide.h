#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "shell/tutorial/tutorial_enums.h"

namespace engine {
class Image;
}

namespace shell {

/// Names the picture with which a step points.
class TutorialHintConfig : public Component {
 public:
  static void Describe(Type<TutorialHintConfig>& type);

  Ref<Image> hintObject;
};

/// One thing that the tutorial shows. Offsets and sizes are in canvas units.
struct TutorialGuideStep {
  static void Describe(Type<TutorialGuideStep>& type);

  GuideStepType guideStepType = GuideStepType::None;
  TutorialType tutorialType = TutorialType::Text;
  bool useDelayTime = false;
  /// Real seconds.
  float delayTime = 0;
  /// The key of a text.
  std::string textDesc;
  Ref<SceneObject> textNode;
  Vec2 messageOffset{};
  ButtonConfig buttonType = ButtonConfig::None;
  TutorialModelConfig tutorialModelType = TutorialModelConfig::None;
  DisplayObjectConfig displayObjecType = DisplayObjectConfig::None;
  Ref<TutorialHintConfig> hintObject;
  /// Zero is the picture's own size.
  Vec2 customHintSize{};
  Vec2 customOffset{};
  std::string imageName;
  /// Touches are swallowed during the delay.
  bool ignoreTouch = false;
  /// Its event also drops the steps that are still ahead of it.
  bool forceStep = false;
  /// Leaving it does not resume the level.
  bool disableGameState = false;
  /// Leaving it saves `tutorialFlag`, and the stage later resumes after it.
  bool savaFlag = false;
  TutorialStorageFlag tutorialFlag{};
};

/// The steps for one situation. A stage without a saving step never starts.
struct TutorialGuideStage {
  static void Describe(Type<TutorialGuideStage>& type);

  GuideStageType tutorialStage = GuideStageType::None;
  std::vector<TutorialGuideStep> stepList;
};

}  // namespace shell
