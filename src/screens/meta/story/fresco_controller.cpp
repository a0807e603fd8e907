/*
 * Plays the story as a start-up task whose clock runs in OnFrame until the duration has passed or
 * the player skips. StartTask sets up the timeline effect, whose events change the picture and its
 * caption. Both take their names from currentFrescoIndex, so they stay in step.
 */
#include "screens/meta/story/fresco_controller.h"

#include "data/config/game_data_set.h"
#include "engine/system/preferences.h"
#include "foundation/binding/model/command.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {

REGISTER_TYPE(FrescoController, BindableBehaviour, ITask);

void FrescoController::Describe(Type<FrescoController>& type) {
  using T = FrescoController;
  DeclareSource(type);
  DeclareCommand<&T::SkipTask>(type, "Skip");
  type.Fields<&T::duration, &T::frescoPrefix, &T::frescoTextPrefix, &T::panelName, &T::alwaysShow, &T::effect>();
  type.Getters<&T::Progress, &T::FrescoIconName, &T::FrescoText, &T::StartTrigger, &T::EndTrigger, &T::TextInTrigger,
               &T::TextOutTrigger>();
  type.Methods<&T::ChangeFresco, &T::OutFresco, &T::TextIn, &T::TextOut>();
}

void FrescoController::StartTask() {
  isDone = Preferences::Has(PrefTag) && !alwaysShow;
  if (isDone) return;

  // Marked as seen at the start, not the end, so a story broken off halfway is not shown again
  // unless alwaysShow is set.
  Preferences::SetText(PrefTag, PrefTag);
  timer = 0;
  isPlaying = true;
  effect.Initialize(*this, Self());
  effect.ResetAction();
  startTrigger.SetTrigger();
  shell::ScreenManagerEx::Instance()->PushState(panelName);
  data::GameDataSet::Instance().Init();
}

void FrescoController::OnFrame() {
  if (!isPlaying) return;
  timer += Time::Delta();
  effect.OnUpdate(timer);
  if (timer > duration) SkipTask();
}

void FrescoController::SkipTask() {
  isPlaying = false;
  isDone = true;
  effect.ExitAction();
}

void FrescoController::ChangeFresco() {
  // The index starts at 1, so the first change shows picture 2, and a TextIn after it fetches
  // caption 2.
  ++currentFrescoIndex;
  NotifyPropertyChanged("FrescoIconName");
  startTrigger.SetTrigger();
}

void FrescoController::TextIn() {
  textInTrigger.SetTrigger();
  const std::string tag = frescoTextPrefix + std::to_string(currentFrescoIndex);
  SetProperty(frescoText, data::GameDataSet::Instance().GetHintText(tag), "FrescoText");
}

}  // namespace screens
