/*
 * Moves between menus by keeping a stack of state names and showing the panels of the one on top.
 * Pushing, popping, changing and restoring edit the stack first and then meet in EnterState, which
 * raises the events and hands the panel list to ShowOnly. A panel leaves openedPanels as soon as
 * it is told to close, though it may stay active until its animation ends. Opening or closing a
 * single panel bypasses the stack, so the next state entered overrides it. OnWake must come first,
 * as it fills the maps and the first stack entry.
 */
#include "shell/menus/screen_manager_ex.h"

#include "engine/animation/animator.h"
#include "engine/render/drawing.h"
#include "engine/ui/canvas/canvas_group.h"
#include "foundation/time/timer.h"
#include "presentation/layout/sorting_groups.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/menu_panel_item.h"

namespace shell {
namespace {

constexpr char kOpenParameter[] = "Open";

// A disabled animator counts as none, so its panel is hidden without a wait.
Ref<Animator> EnabledAnimator(const SceneObject& panel) {
  const Ref<Animator> animator = panel.GetComponent<Animator>();
  return animator && animator->Enabled() ? animator : nullptr;
}

bool SupportsBackKey(const Ref<SceneObject>& panel) {
  const Ref<MenuPanelItem> item = panel->GetComponent<MenuPanelItem>();
  return item && item->SupportPhysicExit();
}

void BringToFront(SceneObject& panel) { panel.SetSiblingIndex(panel.Parent()->ChildCount() - 1); }

}  // namespace

REGISTER_TYPE(ScreenManagerEx, Component);

void ScreenState::Describe(Type<ScreenState>& type) {
  type.Fields<&ScreenState::tag, &ScreenState::panels>();
  type.MainField<&ScreenState::panels>();
}

void ScreenManagerEx::Describe(Type<ScreenManagerEx>& type) {
  using T = ScreenManagerEx;
  type.Fields<&T::startState, &T::screenStates, &T::maxWaitTime, &T::panelOrderStep, &T::enableDebug>();
  type.Methods<&T::PushState, &T::PopState, &T::TogglePanel>();
  type.Order(kOrder);
}

void ScreenManagerEx::OnWake() {
  for (const Panel& panel : Self().Children()) {
    panels.Add(panel->Name(), panel);
    panel->SetActive(false);
    if (!panel->HasTag(kMessageBoxTag) && !screenStates.Contains(panel->Name())) {
      screenStates[panel->Name()].panels = {panel};
    }
  }
  // A start state that the scene lacks begins it with no menu, so the stack is never empty.
  if (!screenStates.Contains(startState)) {
    if (!startState.empty()) Log::Warning("Invalid start state {0}", startState);
    startState.clear();
    screenStates[startState] = {};
  }
  ChangeState(startState);
}

std::vector<std::string> ScreenManagerEx::PanelNames() const {
  std::vector<std::string> names;
  for (const auto& [name, panel] : panels) names.push_back(name);
  return names;
}

std::vector<std::string> ScreenManagerEx::StateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, state] : screenStates) {
    if (!name.empty()) names.push_back(name);
  }
  return names;
}

void ScreenManagerEx::PushState(std::string stateName) {
  Trace("PushState: {0} => {1}", currentState, stateName);
  // An unknown name is refused before the stack is touched, so the way back stays as it was.
  if (!screenStates.Contains(stateName)) return Log::Warning("Invalid state name {0}", stateName);
  // Pushing the state already on top leaves the stack alone but still enters it again, events
  // included.
  if (stateName != GetPeekStateName()) {
    const ScreenState* top = screenStates.Find(GetPeekStateName());
    // With [A, B, C], pushing A gives [B, C, A], so the way back from A is C. If C is Temporary it
    // goes first, and the result is [B, A].
    if (top && top->tag == ScreenStateTag::Temporary) stateStack.pop_back();
    std::erase(stateStack, stateName);
    stateStack.push_back(stateName);
  }
  EnterState(stateName);
  // Raised once the panels have changed, and only by a push: PopState and ChangeState do not raise
  // it.
  PushMenuCallBack.Raise(stateName);
}

void ScreenManagerEx::PopState() {
  if (StateStackCount() < 2) return Log::Warning("Invalid operation. current state stack count {0}", StateStackCount());
  const std::string popped = GetPeekStateName();
  stateStack.pop_back();
  Trace("PopState: {0} => {1}", popped, GetPeekStateName());
  EnterState(GetPeekStateName());
}

void ScreenManagerEx::ChangeState(std::string stateName) {
  Trace("ChangeState: {0} => {1}", GetPeekStateName(), stateName);
  if (!screenStates.Contains(stateName)) return Log::Warning("Invalid state name {0}", stateName);
  if (!stateStack.empty()) stateStack.pop_back();
  stateStack.push_back(stateName);
  EnterState(stateName);
}

void ScreenManagerEx::SetStateStackMemento(const StateMemento& memento) {
  // A way back kept from before may name a menu that the scene no longer has: that step is dropped, and a way back
  // with no step left leaves the menus as they are.
  std::vector<std::string> kept;
  for (const std::string& name : memento.stateList) {
    if (screenStates.Contains(name)) {
      kept.push_back(name);
    } else {
      Log::Warning("Invalid state name {0}", name);
    }
  }
  if (kept.empty()) return;
  // The memento has its top first and the stack has it last, so {C, A} becomes [A, C]. ChangeState
  // then replaces C with itself, which serves to enter it.
  stateStack.assign(kept.rbegin(), kept.rend());
  ChangeState(GetPeekStateName());
}

void ScreenManagerEx::EnterState(const std::string& name) {
  const ScreenState* next = screenStates.Find(name);
  if (!next) return Log::Warning("Invalid state name {0}", name);

  // The state being left is taken from currentState, because the callers have already changed the
  // stack.
  if (const ScreenState* current = screenStates.Find(currentState)) current->ExitState.Raise();
  currentState = name;
  next->EnterState.Raise();
  ShowOnly(next->panels);
}

void ScreenManagerEx::ShowOnly(const std::vector<Panel>& wanted) {
  // Taken before anything opens, so the closing pass looks only at panels that were open on
  // arrival.
  const std::vector<Panel> before = OpenList();
  for (const Panel& panel : wanted) {
    // A panel that both states share is neither closed nor opened again, so its animation does not
    // restart.
    if (!IsOpened(panel)) Open(panel);
  }
  for (const Panel& panel : before) {
    if (!std::ranges::count(wanted, panel)) Close(panel);
  }
  // Moving each panel to the end in turn leaves them in list order: children [B, X, A] with {A, B}
  // wanted become [X, A, B].
  for (const Panel& panel : wanted) BringToFront(*panel);
  RenumberSortingOrders();
}

void ScreenManagerEx::PrepareState(const std::string& stateName) const {
  const ScreenState* state = screenStates.Find(stateName);
  if (!state) return Log::Warning("Invalid state name {0}", stateName);
  for (const Panel& panel : state->panels) {
    if (panel) Drawing::Prepare(*panel);
  }
}

ScreenManagerEx::Panel ScreenManagerEx::FindPanel(const std::string& name) const {
  const Panel panel = panels.GetOr(name);
  if (!panel) Log::Error("Invalid panel name {0}", name);
  return panel;
}

std::vector<ScreenManagerEx::Panel> ScreenManagerEx::OpenList() const {
  // openedPanels is in order of opening, so the children are filtered instead to get the order
  // back to front.
  std::vector<Panel> list = Self().Children();
  std::erase_if(list, [this](const Panel& panel) { return !IsOpened(panel); });
  return list;
}

void ScreenManagerEx::SetPanelOpened(const std::string& name, bool opened) {
  const Panel panel = FindPanel(name);
  if (!panel) return;
  opened ? Open(panel) : Close(panel);
  RenumberSortingOrders();
}

void ScreenManagerEx::TogglePanel(const std::string& panelName) {
  if (const Panel panel = FindPanel(panelName)) SetPanelOpened(panelName, !panel->Active());
}

bool ScreenManagerEx::IsPanelOpened(const std::string& panelName) { return IsOpened(FindPanel(panelName)); }

void ScreenManagerEx::Open(const Panel& panel) {
  Trace("Open panel: {0}", panel->Name());
  // The check keeps a panel from being listed twice. Listing one that is still closing also tells
  // its waiting routine to stop.
  if (!IsOpened(panel)) openedPanels.push_back(panel);
  panel->SetActive(true);
  BringToFront(*panel);
  if (const Ref<Animator> animator = EnabledAnimator(*panel)) {
    animator->Step(0);
    animator->SetBool(kOpenParameter, true);
  }
}

void ScreenManagerEx::Close(const Panel& panel) {
  Trace("Close panel: {0}", panel->Name());
  std::erase(openedPanels, panel);
  const Ref<Animator> animator = EnabledAnimator(*panel);
  if (animator) animator->SetBool(kOpenParameter, false);
  // Only a panel whose animator has reached "Opened" is waited for. One closed while still opening
  // disappears at once.
  if (animator && panel->Active() && animator->CurrentState(0).tag == "Opened") {
    StartRoutine(DeactivateWhenClosed(panel));
  } else {
    panel->SetActive(false);
  }
}

// A panel on its way out is still seen, but no longer catches presses: the first tap after a box goes to what lies
// under it, such as the control that the box was opened from.
Routine ScreenManagerEx::DeactivateWhenClosed(Panel panel) {
  // The panel is passed by value because the routine outlives the call that started it, and with
  // it the caller's reference.
  const Ref<Animator> animator = panel->GetComponent<Animator>();
  const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
  // Remembered so that a group that did not block presses before is not made to block them at the
  // end.
  const bool blocked = group && group->BlocksPointer();
  const auto letThrough = [&](bool through) {
    if (group && blocked) group->SetBlocksPointer(!through);
  };
  letThrough(true);
  const auto hasClosed = [&] { return !animator->IsInTransition(0) && animator->CurrentState(0).tag == "Closed"; };
  // Ends when the panel is made inactive elsewhere, when maxWaitTime runs out or when the animator
  // rests in "Closed". The time limit keeps a panel whose animator never gets there from staying
  // on screen.
  for (Timer timer(maxWaitTime); panel->Active() && !timer.IsEnd() && !hasClosed(); timer.Update()) {
    co_await NextFrame();
    if (IsOpened(panel)) {
      Trace("Cancel disable panel {0}, panel opened.", panel->Name());
      // The panel was opened again during the wait, so it catches presses once more and stays
      // active.
      letThrough(false);
      co_return;
    }
  }
  Trace("DisablePanel {0}", panel->Name());
  // Restored before hiding, so that the panel catches presses when it is next opened.
  letThrough(false);
  panel->SetActive(false);
}

void ScreenManagerEx::RenumberSortingOrders() const {
  int place = 0;
  for (const Panel& panel : OpenList()) {
    const auto group = panel->GetComponent<presentation::CanvasSortingGroup>();
    // Only panels with a sorting group use up a place: with a step of 10 and three open panels,
    // the middle one without a group, the others get 0 and 10.
    if (group) group->ApplySortingOrder(panelOrderStep * place++);
  }
}

bool ScreenManagerEx::OnExecutePhysicExit() {
  const Ref<MessageBoxManager> boxes = MessageBoxManager::Existing();
  // Whatever an existing box answers, the menus stay put, and the result is false since no menu
  // took the key.
  if (boxes && boxes->PhysicExitCurrentMessageBox() != MessageBoxExitResult::NoMessageBox) return false;
  if (StateStackCount() < 2) return false;

  const ScreenState* top = screenStates.Find(GetPeekStateName());
  if (!top) Log::Warning("Invalid state name {0}", GetPeekStateName());
  // The top state decides whether the key works at all: at least one of its panels must support
  // it, open or not.
  if (!top || std::ranges::none_of(top->panels, SupportsBackKey)) return false;

  const std::vector<Panel> open = OpenList();
  // This looks through the open panels from the back, so the rearmost one with support takes the
  // key, even if it was opened apart from the state.
  if (const auto taker = std::ranges::find_if(open, SupportsBackKey); taker != open.end()) {
    (*taker)->GetComponent<MenuPanelItem>()->OnPhysicExit();
  } else {
    // Reached when the state has a supporting panel but none is open, as after ClosePanel.
    PopState();
  }
  return true;
}

bool ScreenManagerEx::CheckPanelSupportPhysicExit(const std::string& panelName) {
  const Panel panel = FindPanel(panelName);
  return panel && SupportsBackKey(panel);
}

bool ScreenManagerEx::TryDoPhysicExit(const std::string& panelName) {
  const Panel panel = FindPanel(panelName);
  // supportPhysicExit is not asked here, and true means that the panel has an item, not that its
  // command ran.
  const Ref<MenuPanelItem> item = panel ? panel->GetComponent<MenuPanelItem>() : nullptr;
  if (!item) return false;
  item->OnPhysicExit();
  return true;
}

ScreenState* ScreenManagerEx::FindStateForListener(const std::string& name) {
  ScreenState* state = screenStates.Find(name);
  if (!state) Log::Error("Unknown panel state {0}", name);
  return state;
}

void ScreenManagerEx::RegisterStateEvent(const std::string& name, Callback<> enter, Callback<> exit) {
  if (ScreenState* state = FindStateForListener(name)) {
    state->EnterState.Add(std::move(enter));
    state->ExitState.Add(std::move(exit));
  }
}

void ScreenManagerEx::UnregisterStateEvent(const std::string& name, const Object* owner) {
  if (ScreenState* state = FindStateForListener(name)) {
    state->EnterState.RemoveAll(owner);
    state->ExitState.RemoveAll(owner);
  }
}

}  // namespace shell
