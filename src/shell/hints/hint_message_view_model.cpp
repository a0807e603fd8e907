/*
 * Opens a message box with a given text and closes it after a set time. The box manager reports
 * the opening and closing back through the events registered in OnStart; these switch the
 * countdown in OnFrame on and off.
 */
#include "shell/hints/hint_message_view_model.h"

#include "shell/boxes/message_box_manager.h"

namespace shell {
namespace {

/// Lets the box's binders start before they are cued.
constexpr float kCueDelay = 0.1f;

}  // namespace

using ScreenPanelsContainer::HintMessageBox;

REGISTER_TYPE(HintMessageViewModel, BindableBehaviour);

void HintMessageViewModel::Describe(Type<HintMessageViewModel>& type) {
  using T = HintMessageViewModel;
  DeclareSource(type);
  type.Fields<&T::delayCloseMessageTime, &T::ignoreScaleTime>();
  type.Getters<&T::HintMessage, &T::StartHintTrigger>();
}

void HintMessageViewModel::OnStart() {
  MessageBoxManager::Instance()->RegisterStateEvent(HintMessageBox, {this, &HintMessageViewModel::OnBoxOpened},
                                                    {this, &HintMessageViewModel::OnBoxClosed});
}

void HintMessageViewModel::OpenHintMessage(std::string message) {
  // The text is set before the box opens, so the box does not come up with the previous one.
  SetProperty(hintMessage, std::move(message), "HintMessage");
  MessageBoxManager::Instance()->Open(HintMessageBox);
}

void HintMessageViewModel::OnBoxOpened() {
  CallAfter(kCueDelay, [this] {
    enter = true;
    startHintTrigger.ResetTrigger();
    startHintTrigger.SetTrigger();
  });
}

void HintMessageViewModel::OnBoxClosed() {
  enter = false;
  startHintTrigger.ResetTrigger();
}

void HintMessageViewModel::OnFrame() {
  if (!enter) return;
  // The check comes before the time is added, so the box closes on the frame after the limit is
  // reached.
  if (timer >= delayCloseMessageTime) {
    timer = 0;
    MessageBoxManager::Instance()->ClosePending(HintMessageBox, true);
  }
  // With ignoreScaleTime set the countdown also runs while the game is paused.
  timer += ignoreScaleTime ? Time::UnscaledDelta() : Time::Delta();
}

}  // namespace shell
