#pragma once

#include <string>

#include "combat/timeline/event_driven_controller.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/states/task.h"

namespace screens {

/// The step of the first start-up that tells the story in pictures and captions.
class FrescoController : public BindableBehaviour, public ITask {
 public:
  static constexpr char PrefTag[] = "Fresco";

  static void Describe(Type<FrescoController>& type);

  float Progress() const override { return duration > 0 ? Clamp01(timer / duration) : 0; }
  bool IsDone() const override { return isDone; }
  void StartTask() override;
  void SkipTask();

  std::string FrescoIconName() const { return frescoPrefix + std::to_string(currentFrescoIndex); }
  const std::string& FrescoText() const { return frescoText; }
  const AnimatorTrigger& StartTrigger() const { return startTrigger; }
  const AnimatorTrigger& EndTrigger() const { return endTrigger; }
  const AnimatorTrigger& TextInTrigger() const { return textInTrigger; }
  const AnimatorTrigger& TextOutTrigger() const { return textOutTrigger; }

 private:
  void OnFrame() override;

  // The timeline calls these by name.
  void ChangeFresco();
  void OutFresco() { endTrigger.SetTrigger(); }
  void TextIn();
  void TextOut() { textOutTrigger.SetTrigger(); }

  float duration = 0;
  /// With a picture's number, these give its sprite and the tag of its caption.
  std::string frescoPrefix;
  std::string frescoTextPrefix;
  /// The menu state that shows it.
  std::string panelName;
  bool alwaysShow = false;
  combat::EventDrivenController effect;

  float timer = 0;
  int currentFrescoIndex = 1;
  bool isPlaying = false;
  bool isDone = false;
  std::string frescoText;
  AnimatorTrigger startTrigger;
  AnimatorTrigger endTrigger;
  AnimatorTrigger textInTrigger;
  AnimatorTrigger textOutTrigger;
};

}  // namespace screens
