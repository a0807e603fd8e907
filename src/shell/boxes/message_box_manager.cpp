/*
 * Keeps the scene's message boxes by name and carries each from request to answer. Open shows a
 * box at once; PendingOpen puts it in a queue from which OnFrame lets one out at a time, and that
 * box keeps its turn in curPendingMsgBoxItem until ClosePending ends it. A click goes from the
 * view model's ClosingCallback to Answer, which closes the box and then tells the opener. Lower
 * layers reach the boxes through the callbacks that OnWake hands them.
 */
#include "shell/boxes/message_box_manager.h"

#include "client/session/hold_screens.h"
#include "data/texts/localization.h"
#include "foundation/binding/registry/data_context.h"
#include "foundation/states/startup_reports.h"
#include "server/saves/database_service.h"
#include "shell/boxes/message_box_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/startup/game_start_view_model.h"
#include "shell/startup/startup_reports.h"
#include "shell/tutorial/game_tutorial_manager.h"

namespace shell {
namespace {

/// A tutorial step dims the screen above every box.
bool IsTeaching() {
  const Ref<GameTutorialManager> tutorial = GameTutorialManager::Instance();
  return tutorial && tutorial->CurrentTutorialStep();
}

void OpenNetworkWaitingBox() {
  if (const auto boxes = MessageBoxManager::Existing()) boxes->PendingOpen(ScreenPanelsContainer::NetworkMessageBox);
}

void CloseNetworkWaitingBox() {
  // ClosePending also covers a wait that ends before the box had its turn: the request is then
  // withdrawn unseen.
  if (const auto boxes = MessageBoxManager::Existing())
    boxes->ClosePending(ScreenPanelsContainer::NetworkMessageBox, true);
}

bool ShowsToasts() { return ToastViewModel::Existing() != nullptr; }

void ShowEndOfPlay(Object& holder, std::string title, std::string message, std::string button, Callback<> answered) {
  MessageBoxManager::Instance()->Open(ScreenPanelsContainer::GeneralMessageBox,
                                      {.titleText = std::move(title),
                                       .messageText = std::move(message),
                                       .yesText = std::move(button),
                                       .resultCallback = {&holder, [answered = std::move(answered)] { answered(); }}});
}

}  // namespace

REGISTER_TYPE(MessageBoxManager, Component);

void MessageBoxManager::Describe(Type<MessageBoxManager>& type) {
  type.Fields<&MessageBoxManager::pasue>();
  type.Methods<&MessageBoxManager::CloseCurrentMessagebox>();
  type.Order(ScreenManagerEx::kOrder);
}

void MessageBoxManager::OnWake() {
  for (const Ref<SceneObject>& panel : Self().Children()) {
    if (panel->HasTag(ScreenManagerEx::kMessageBoxTag)) AddBox(*panel);
  }
  // Names left in msgboxNameStack after a change of menu would make Open refuse those boxes.
  ScreenManagerEx::Instance()->PushMenuCallBack.Add(this, &MessageBoxManager::ForgetOpenBoxes);
  // The steps of the start-up and the network's hold, which lie below the shell, show the player things through these.
  StartupReports& reports = StartupReports::Instance();
  reports.showStatus = {this, &ShowStartupStatus};
  reports.showFailure = {this, &ShowStartupFailure};
  reports.showNotice = {this, &ShowStartupNotice};
  reports.noticeShown = {this, &StartupNoticeShown};
  client::HoldScreens& hold = client::HoldScreens::Instance();
  hold.openWaitingBox = {this, &OpenNetworkWaitingBox};
  hold.closeWaitingBox = {this, &CloseNetworkWaitingBox};
  hold.showsToasts = {this, &ShowsToasts};
  hold.showToast = {this, [](std::string text) { ShowToast(std::move(text)); }};
  hold.showEndOfPlay = {this, &ShowEndOfPlay};
}

void MessageBoxManager::AddBox(SceneObject& panel) {
  const auto dataContext = panel.GetComponent<IDataContext>();
  if (!dataContext) return Log::Error(&panel, "MessageBox need data context");

  const auto box = std::make_shared<MessageBoxItem>();
  box->viewModel = std::make_shared<MessageBoxViewModel>();
  box->viewModel->ClosingCallback = {this,
                                     [this, name = panel.Name()](MessageBoxResult result) { Answer(name, result); }};
  dataContext->SetSource(box->viewModel);
  nameDictionary.Add(panel.Name(), box);
}

void MessageBoxManager::OnFrame() {
  // Notices are offered before the pause check, so pasue holds back the queue alone.
  if (const auto store = server::DatabaseService::Existing(); store && Existing() == this) {
    store->Notices().ShowWaiting(*this);
  }
  if (pasue || curPendingMsgBoxItem || messageBoxPendingList.empty()) return;
  // min_element gives the first of equals, so boxes of one priority keep the order of their
  // requests: priorities 5, 0, 0 open as second, third, first.
  const auto first = std::ranges::min_element(messageBoxPendingList, {}, &MessageBoxPendingItem::priority);
  const MessageBoxPendingItem next = *first;
  messageBoxPendingList.erase(first);
  // The turn is taken before Open, and Open gets the local copy: a handler of OpenState that ends
  // the turn would otherwise destroy the name that Open still uses.
  curPendingMsgBoxItem = next;
  Open(next.messageBoxName, next.args);
}

bool MessageBoxManager::ShowNotice(const server::SaveNotices::Notice& notice, std::function<void()> answered) {
  if (GameStartViewModel::Existing() || IsTeaching() || !CurrentOpenMSG().empty()) return false;
  Open(ScreenPanelsContainer::GeneralMessageBox,
       {.titleText = data::Localize(notice.titleKey),
        .messageText = fmt::format(fmt::runtime(data::Localize(notice.messageKey)), notice.detail),
        .yesText = data::Localize("Box.Yes"),
        .resultCallback = {this, [this, answered = std::move(answered)] {
                             answered();
                             Close(ScreenPanelsContainer::GeneralMessageBox, false);
                           }}});
  return true;
}

std::shared_ptr<MessageBoxManager::MessageBoxItem> MessageBoxManager::FindBox(const std::string& name,
                                                                              std::string_view complaint) const {
  const std::shared_ptr<MessageBoxItem> box = nameDictionary.GetOr(name);
  if (!box) Log::Error("{0} {1}", complaint, name);
  return box;
}

void MessageBoxManager::Open(const std::string& messageBoxName, const MessageBoxArgs& args) {
  const auto box = FindBox(messageBoxName);
  // A refused call changes nothing: its arguments and its callback are dropped, and the open box
  // keeps those of its first opener.
  if (!box || messageBoxName == currentOpenMSG || std::ranges::count(msgboxNameStack, messageBoxName)) return;

  box->resultCallback = args.resultCallback;
  box->viewModel->Show(args);
  // Set before the handlers run: one that opens the same box again is refused by this name, as the
  // stack takes it only at the end.
  currentOpenMSG = messageBoxName;
  box->OpenState.Raise();
  ScreenManagerEx::Instance()->OpenPanel(messageBoxName);
  msgboxNameStack.push_back(messageBoxName);
}

void MessageBoxManager::PendingOpen(const std::string& messageBoxName, const MessageBoxArgs& args, int priority) {
  // Duplicates are kept, so a box asked for twice gets two turns; an empty name is ignored.
  if (!messageBoxName.empty()) messageBoxPendingList.push_back({messageBoxName, args, priority});
}

// The name is taken by value because CloseCurrentMessagebox passes a reference into
// msgboxNameStack, whose element RemoveFromStack erases.
void MessageBoxManager::Close(std::string messageBoxName, bool isCallback) {
  const auto box = FindBox(messageBoxName);
  if (!box) return;

  // Taken out first, since many an opener answers by closing the box.
  if (isCallback) std::exchange(box->resultCallback, nullptr)(MessageBoxResult::Cancel);
  box->CloseState.Raise();
  currentOpenMSG.clear();
  ScreenManagerEx::Instance()->ClosePanel(messageBoxName);
  RemoveFromStack(messageBoxName);
}

void MessageBoxManager::RemoveFromStack(const std::string& name) {
  if (!msgboxNameStack.empty() && msgboxNameStack.back() != name) {
    // A queued box (a toast, the waiting box) ends on its own time, and may by then lie under a box opened since.
    if (IsQueuedBox(name)) {
      Log::Info("The queued message box {0} closed under {1}", name, msgboxNameStack.back());
    } else {
      Log::Warning("The message box is not on the top of the stack :{0}", name);
    }
  }
  // The box leaves from any depth: closing A in the stack A, B logs the case and leaves B.
  std::erase(msgboxNameStack, name);
}

bool MessageBoxManager::IsQueuedBox(const std::string& name) const {
  return curPendingMsgBoxItem && curPendingMsgBoxItem->messageBoxName == name;
}

void MessageBoxManager::ClosePending(std::string messageBoxName, bool isCallback) {
  const bool current = curPendingMsgBoxItem && curPendingMsgBoxItem->messageBoxName == messageBoxName;
  const bool shown = current || messageBoxName == currentOpenMSG || std::ranges::count(msgboxNameStack, messageBoxName);
  const auto waiting = std::ranges::find(messageBoxPendingList, messageBoxName, &MessageBoxPendingItem::messageBoxName);
  // A box still waiting for its turn has never been shown: it is only withdrawn, and the open boxes stay as they are.
  if (waiting != messageBoxPendingList.end() && !shown) {
    messageBoxPendingList.erase(waiting);
    return;
  }
  // Close comes before the turn ends, because RemoveFromStack asks IsQueuedBox, which reads
  // curPendingMsgBoxItem, to choose between info and warning.
  Close(messageBoxName, isCallback);
  // One call ends one turn. If the box holds the turn and is queued again, the second request
  // stays; if it was shown by Open instead, the first waiting request for it goes too.
  if (current) {
    curPendingMsgBoxItem.reset();
  } else if (waiting != messageBoxPendingList.end()) {
    messageBoxPendingList.erase(waiting);
  }
}

// The box on top, which the player sees and answers. A queued box that another has covered since is not it: the back
// key and the screens' close buttons would act on a box behind the one that they belong to.
const std::string& MessageBoxManager::CurrentBoxName() const { return msgboxNameStack.back(); }

void MessageBoxManager::CloseCurrentMessagebox(bool isCallback) {
  if (msgboxNameStack.empty()) return;
  // Close alone would leave curPendingMsgBoxItem set, and OnFrame would let no further box out.
  if (IsQueuedBox(CurrentBoxName())) return ClosePending(CurrentBoxName(), isCallback);
  Close(CurrentBoxName(), isCallback);
}

void MessageBoxManager::Answer(const std::string& name, MessageBoxResult result) {
  // Taken out first, so Close has no opener left to tell Cancel, and the opener hears the result
  // once. A second click finds no callback and ends here.
  const auto callback = std::exchange(FindBox(name)->resultCallback, nullptr);
  if (!callback) return;
  Close(name, true);
  // Called after Close, when the name is off the stack, so the opener may open the same box again
  // from its answer. A queued box still holds its turn until ClosePending.
  callback(result);
}

MessageBoxExitResult MessageBoxManager::PhysicExitCurrentMessageBox() {
  if (msgboxNameStack.empty()) return MessageBoxExitResult::NoMessageBox;
  // A copy, since the panel's own exit may change the stack while the name is in use.
  const std::string name = CurrentBoxName();
  if (!CheckMessageBoxSupportPhysicExit(name)) return MessageBoxExitResult::IgnoreExit;
  // The panel's own way out comes first; only when it declines is the box closed here, and the
  // opener hears Cancel.
  if (!TryDoPhysicExit(name)) CloseCurrentMessagebox(true);
  return MessageBoxExitResult::Success;
}

bool MessageBoxManager::CheckMessageBoxSupportPhysicExit(const std::string& messageBoxName) {
  return FindBox(messageBoxName) && ScreenManagerEx::Instance()->CheckPanelSupportPhysicExit(messageBoxName);
}

bool MessageBoxManager::TryDoPhysicExit(const std::string& messageBoxName) {
  return FindBox(messageBoxName) && ScreenManagerEx::Instance()->TryDoPhysicExit(messageBoxName);
}

void MessageBoxManager::RegisterStateEvent(const std::string& name, Callback<> open, Callback<> close) {
  if (const auto box = FindBox(name, "Unknown panel state")) {
    box->OpenState.Add(std::move(open));
    box->CloseState.Add(std::move(close));
  }
}

void MessageBoxManager::UnregisterStateEvent(const std::string& name, const Object* owner) {
  if (const auto box = FindBox(name, "Unknown panel state")) {
    // Handlers stay with the box over many openings, so an owner takes its own off here, for both
    // events at once.
    box->OpenState.RemoveAll(owner);
    box->CloseState.RemoveAll(owner);
  }
}

// The change of menu has closed their panels.
void MessageBoxManager::ForgetOpenBoxes() {
  msgboxNameStack.clear();
  currentOpenMSG.clear();
}

}  // namespace shell
