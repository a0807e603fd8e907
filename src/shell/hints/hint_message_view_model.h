#pragma once

#include <string>

#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"

namespace shell {

/// Flashes a few words across the middle of the screen.
class HintMessageViewModel : public BindableBehaviour, public SceneSingleton<HintMessageViewModel> {
 public:
  static void Describe(Type<HintMessageViewModel>& type);

  void OpenHintMessage(std::string message);

  const std::string& HintMessage() const { return hintMessage; }
  const AnimatorTrigger& StartHintTrigger() const { return startHintTrigger; }

 private:
  void OnStart() override;
  void OnFrame() override;

  void OnBoxOpened();
  void OnBoxClosed();

  float delayCloseMessageTime = 1;
  bool ignoreScaleTime = true;

  float timer = 0;
  /// The box is open and its animation has begun.
  bool enter = false;
  std::string hintMessage;
  AnimatorTrigger startHintTrigger;
};

}  // namespace shell
