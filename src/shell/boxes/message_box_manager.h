#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singletons.h"
#include "server/saves/save_notices.h"
#include "shell/boxes/message_box_args.h"
#include "shell/menus/screen_panels_container.h"

namespace shell {

class MessageBoxViewModel;

enum class MessageBoxExitResult { Success, NoMessageBox, IgnoreExit, Fail };

/// Opens a scene's dialogs by name, at once or one after another. Its boxes are the children that carry the tag
/// "MessageBox"; the ScreenManagerEx beside it shows and hides them.
class MessageBoxManager : public Component,
                          public SceneSingleton<MessageBoxManager>,
                          public server::SaveNotices::IBoard {
 public:
  static void Describe(Type<MessageBoxManager>& type);

  /// A box that is open already stays as it is.
  void Open(const std::string& messageBoxName, const MessageBoxArgs& args = ScreenPanelsContainer::DummyMsgBoxArgs);
  /// Queued boxes open one at a time, the lowest priority first. Only ClosePending lets the next one through.
  void PendingOpen(const std::string& messageBoxName,
                   const MessageBoxArgs& args = ScreenPanelsContainer::DummyMsgBoxArgs, int priority = 0);

  /// With `isCallback`, an opener that has had no answer hears Cancel.
  void Close(std::string messageBoxName, bool isCallback);
  /// Also withdraws a box that is still waiting for its turn.
  void ClosePending(std::string messageBoxName, bool isCallback);
  /// The box from the queue, if there is one, else the one on top.
  void CloseCurrentMessagebox(bool isCallback);

  /// A notice of the save store waits while the title is up, a lesson dims the screen or another box is open.
  bool ShowNotice(const server::SaveNotices::Notice& notice, std::function<void()> answered) override;
  bool ShowsNotice() const override { return CurrentOpenMSG() == ScreenPanelsContainer::GeneralMessageBox; }

  /// The back key.
  MessageBoxExitResult PhysicExitCurrentMessageBox();
  bool CheckMessageBoxSupportPhysicExit(const std::string& messageBoxName);
  bool TryDoPhysicExit(const std::string& messageBoxName);

  void RegisterStateEvent(const std::string& name, Callback<> open, Callback<> close);
  void UnregisterStateEvent(const std::string& name, const Object* owner);

  bool HasBox(std::string_view name) const { return nameDictionary.Contains(name); }
  const std::string& CurrentOpenMSG() const { return currentOpenMSG; }
  /// The open boxes, with the top one last.
  const std::vector<std::string>& MsgboxNameStack() const { return msgboxNameStack; }

 private:
  struct MessageBoxItem {
    std::shared_ptr<MessageBoxViewModel> viewModel;
    Callback<void(MessageBoxResult)> resultCallback;
    Event<> OpenState;
    Event<> CloseState;
  };

  struct MessageBoxPendingItem {
    std::string messageBoxName;
    MessageBoxArgs args;
    int priority = 0;
  };

  void OnWake() override;
  void OnFrame() override;

  void AddBox(SceneObject& panel);
  /// Null, with an error, for an unknown name.
  std::shared_ptr<MessageBoxItem> FindBox(const std::string& name,
                                          std::string_view complaint = "Invalid message box name") const;
  const std::string& CurrentBoxName() const;
  void Answer(const std::string& name, MessageBoxResult result);
  void RemoveFromStack(const std::string& name);
  /// The queued box whose turn it is.
  bool IsQueuedBox(const std::string& name) const;
  void ForgetOpenBoxes();

  /// Holds the queue.
  bool pasue = false;

  OrderedMap<std::string, std::shared_ptr<MessageBoxItem>> nameDictionary;
  /// Those that wait.
  std::vector<MessageBoxPendingItem> messageBoxPendingList;
  /// The one whose turn it is.
  std::optional<MessageBoxPendingItem> curPendingMsgBoxItem;
  std::vector<std::string> msgboxNameStack;
  std::string currentOpenMSG;
};

}  // namespace shell
