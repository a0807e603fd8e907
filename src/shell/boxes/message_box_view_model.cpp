/*
 * Turns an opener's arguments into the texts and the two commands that a box binds to; a click is
 * passed on through ClosingCallback, which the owner of the model sets.
 */
#include "shell/boxes/message_box_view_model.h"

#include "data/texts/localization.h"
#include "foundation/binding/model/command.h"
#include "presentation/audio/game_audio_manager.h"

namespace shell {

REGISTER_TYPE(MessageBoxViewModel);

void MessageBoxViewModel::Describe(Type<MessageBoxViewModel>& type) {
  using T = MessageBoxViewModel;
  // VerifyIsCanClick is the condition of YesCommand: without a VerifyConfirm callback, Yes may be
  // clicked.
  DeclareCommand<&T::ClickYes, &T::VerifyIsCanClick>(type, "YesCommand");
  DeclareCommand<&T::ClickNo>(type, "NoCommand");
  type.Getters<&T::TitleText, &T::HasTitle, &T::MessageText, &T::YesText, &T::NoText, &T::FrameBgName, &T::IconBgName,
               &T::IconName, &T::Level, &T::Count, &T::IconObjectName, &T::IconObjectDesc, &T::ClickYesButton>();
}

bool MessageBoxViewModel::HasTitle() const {
  return std::ranges::any_of(shown.titleText, [](char letter) { return letter != ' '; });
}

void MessageBoxViewModel::Show(const MessageBoxArgs& args) {
  shown = args;
  // Only an empty title gets the stock words. A title of one blank is not empty, so it stays, and
  // HasTitle gives false for it.
  if (shown.titleText.empty()) shown.titleText = data::Localize("Box.Title");
  if (shown.yesText.empty()) shown.yesText = data::Localize("Box.Yes");
  if (shown.noText.empty()) shown.noText = data::Localize("Box.No");
  NotifyAllPropertiesChanged();
}

void MessageBoxViewModel::ClickYes() {
  SetClickYesButton(clickYesButton + 1);
  SetClickYesButton(0);
  presentation::PlaySound(audioName);
  ClosingCallback(MessageBoxResult::Yes);
}

}  // namespace shell
