#pragma once

#include "foundation/binding/model/bindable.h"
#include "shell/boxes/message_box_args.h"

namespace shell {

/// What one box shows of its opener's arguments, and its two buttons.
class MessageBoxViewModel : public BindableObject {
 public:
  static void Describe(Type<MessageBoxViewModel>& type);

  void Show(const MessageBoxArgs& args);

  const std::string& TitleText() const { return shown.titleText; }
  /// False for a title of blanks, which some openers give to say that the box has none.
  bool HasTitle() const;
  const std::string& MessageText() const { return shown.messageText; }
  const std::string& YesText() const { return shown.yesText; }
  const std::string& NoText() const { return shown.noText; }
  const std::string& FrameBgName() const { return shown.frameBgName; }
  const std::string& IconBgName() const { return shown.iconBgName; }
  const std::string& IconName() const { return shown.iconName; }
  const std::string& Level() const { return shown.level; }
  const std::string& Count() const { return shown.count; }
  const std::string& IconObjectName() const { return shown.iconObjectName; }
  const std::string& IconObjectDesc() const { return shown.iconObjectDesc; }
  /// Pulses to 1 and back at each Yes.
  int ClickYesButton() const { return clickYesButton; }

  void ClickYes();
  void ClickNo() { ClosingCallback(MessageBoxResult::No); }
  bool VerifyIsCanClick() const { return !shown.VerifyConfirm || shown.VerifyConfirm(); }

  Callback<void(MessageBoxResult)> ClosingCallback;

 private:
  void SetClickYesButton(int value) { SetProperty(clickYesButton, value); }

  MessageBoxArgs shown;
  int clickYesButton = 0;
  std::string audioName = "Comfirm";
};

}  // namespace shell
