#include "screens/meta/story/cut_scene_view_model.h"

#include "shell/boxes/message_box_manager.h"

namespace screens {

using shell::ScreenPanelsContainer::CutSceneMessageBox;

REGISTER_TYPE(CutSceneViewModel, BindableBehaviour);

void CutSceneViewModel::Describe(Type<CutSceneViewModel>& type) {
  using T = CutSceneViewModel;
  DeclareSource(type);
  type.Fields<&T::enterDuration, &T::holdDuration, &T::exitDuration>();
  type.Getters<&T::CutScene, &T::ExitCutScene>();
}

void CutSceneViewModel::StartCutScene(Callback<> endCallback, Callback<> enterCallback) {
  shell::MessageBoxManager::Instance()->Open(CutSceneMessageBox);
  cut.Stop();
  cut = StartRoutine(Cut(std::move(endCallback), std::move(enterCallback)));
}

Routine CutSceneViewModel::Cut(Callback<> cutSceneOver, Callback<> enterCutOver) {
  // The cover's binders have to start before they can be cued.
  co_await NextFrame();
  cutScene.SetTrigger();
  co_await Seconds(enterDuration);
  enterCutOver();
  co_await Seconds(holdDuration);
  exitCutScene.SetTrigger();
  co_await Seconds(exitDuration);
  cutSceneOver();
  // By name: a toast, or a box that the callback has opened, may be the current one by now.
  shell::MessageBoxManager::Instance()->Close(CutSceneMessageBox, true);
}

}  // namespace screens
