#pragma once

#include <string>

#include "data/texts/translation_id.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/binding/model/cues.h"
#include "foundation/singletons.h"

namespace shell {

/// One line that shows for a moment of real time. A new text replaces it and starts the moment again.
class ToastViewModel : public BindableBehaviour, public SceneSingleton<ToastViewModel> {
 public:
  static void Describe(Type<ToastViewModel>& type);

  void ShowText(std::string text);

  const std::string& Description() const { return description; }
  const AnimatorTrigger& GeneralPopEvent() const { return generalPopEvent; }

 private:
  Routine CloseLater();

  float duration = 2;

  std::string description;
  AnimatorTrigger generalPopEvent;
  RoutineHandle closeTask;
};

/// Shows a toast, if the scene has any.
void ShowToast(std::string text);
void ShowToast(data::TranslationID id);

}  // namespace shell
