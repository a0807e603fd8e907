/*
 * Describes the tutorial's stages, steps and hint pictures to the type system, field by field; the
 * code that acts on their values is in GameTutorialManager and TutorialOverlay.
 */
#include "shell/tutorial/tutorial_guide.h"

#include "engine/ui/graphics/image.h"

namespace shell {

REGISTER_TYPE(TutorialHintConfig, Component);

void TutorialHintConfig::Describe(Type<TutorialHintConfig>& type) {
  type.Fields<&TutorialHintConfig::hintObject>();
  type.MainField<&TutorialHintConfig::hintObject>();
}

void TutorialGuideStep::Describe(Type<TutorialGuideStep>& type) {
  using T = TutorialGuideStep;
  // Lists every member of the step. A new member has to be added here as well, or the type's
  // description will not know it.
  type.Fields<&T::guideStepType, &T::tutorialType, &T::useDelayTime, &T::delayTime, &T::textDesc, &T::textNode,
              &T::messageOffset, &T::buttonType, &T::tutorialModelType, &T::displayObjecType, &T::hintObject,
              &T::customHintSize, &T::customOffset, &T::imageName, &T::ignoreTouch, &T::forceStep, &T::disableGameState,
              &T::savaFlag, &T::tutorialFlag>();
}

void TutorialGuideStage::Describe(Type<TutorialGuideStage>& type) {
  type.Fields<&TutorialGuideStage::tutorialStage, &TutorialGuideStage::stepList>();
}

}  // namespace shell
