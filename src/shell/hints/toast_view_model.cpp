/*
 * Puts a line of text in the toast's box and closes the box by a routine. The handle of that
 * routine also tells whether a toast is still up.
 */
#include "shell/hints/toast_view_model.h"

#include "data/texts/localization.h"
#include "shell/boxes/message_box_manager.h"

namespace shell {

REGISTER_TYPE(ToastViewModel, BindableBehaviour);

void ToastViewModel::Describe(Type<ToastViewModel>& type) {
  DeclareSource(type);
  type.Fields<&ToastViewModel::duration>();
  type.Getters<&ToastViewModel::Description, &ToastViewModel::GeneralPopEvent>();
}

void ToastViewModel::ShowText(std::string text) {
  // Asked before the routine is stopped below: a running one means that the box is already up and
  // need not be opened again.
  if (!closeTask.IsRunning()) MessageBoxManager::Instance()->PendingOpen(ScreenPanelsContainer::ToastMessageBox);
  SetProperty(description, std::move(text), "Description");
  generalPopEvent.ResetTrigger();
  generalPopEvent.SetTrigger();
  // Without this the earlier text's routine would close the box under the new text.
  closeTask.Stop();
  closeTask = StartRoutine(CloseLater());
}

Routine ToastViewModel::CloseLater() {
  co_await RealSeconds(duration);
  MessageBoxManager::Instance()->ClosePending(ScreenPanelsContainer::ToastMessageBox, true);
}

void ShowToast(std::string text) {
  if (const Ref<ToastViewModel> toast = ToastViewModel::Existing()) toast->ShowText(std::move(text));
}

void ShowToast(data::TranslationID id) { ShowToast(data::Localize(id)); }

}  // namespace shell
