#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/singletons.h"
#include "shell/menus/screen_panels_container.h"

namespace shell {

class MenuPanelItem;

/// A Temporary state leaves the stack as soon as another is pushed over it.
enum class ScreenStateTag { Storable, Temporary };

/// A menu: the panels that are shown together, back to front. Content may give the list alone.
struct ScreenState {
  static void Describe(Type<ScreenState>& type);

  ScreenStateTag tag = ScreenStateTag::Storable;
  std::vector<Ref<SceneObject>> panels;
  Event<> EnterState;
  Event<> ExitState;
};

/// The way back through the menus, as it was at some time.
struct StateMemento {
  /// With the top first.
  std::vector<std::string> stateList;
};

/// Shows a scene's panels, which are its children, and keeps the way back through its menus. Each panel but the
/// message boxes is also a state of its own name, unless `screenStates` has that name.
class ScreenManagerEx : public Component, public SceneSingleton<ScreenManagerEx> {
 public:
  /// Ahead of the screens, and of the panels, which must not wake before they are opened.
  static constexpr int kOrder = -500;
  static constexpr char kMessageBoxTag[] = "MessageBox";

  static void Describe(Type<ScreenManagerEx>& type);
  /// Null, without a word, in a scene without menus.
  static Ref<ScreenManagerEx> Instance() { return Existing(); }

  /// Each of these three closes every panel that the new state lacks, message boxes too. A push or change to a name
  /// that is no state is refused with a warning and changes nothing.
  void PushState(std::string stateName);
  void PopState();
  /// Replaces the top of the stack.
  void ChangeState(std::string stateName);
  int StateStackCount() const { return static_cast<int>(stateStack.size()); }
  std::string GetPeekStateName() const { return stateStack.empty() ? "" : stateStack.back(); }
  StateMemento GetStateMemento() const { return {{stateStack.rbegin(), stateStack.rend()}}; }
  /// Enters its top state again. Names that are no state are dropped with a warning; if none is left, nothing changes.
  void SetStateStackMemento(const StateMemento& memento);

  /// Reads what the panels of the state will draw, for a loading screen to do before the state is pushed.
  void PrepareState(const std::string& stateName) const;

  void OpenPanel(const std::string& panelName) { SetPanelOpened(panelName, true); }
  void ClosePanel(const std::string& panelName) { SetPanelOpened(panelName, false); }
  void TogglePanel(const std::string& panelName);
  /// False while it is still closing.
  bool IsPanelOpened(const std::string& panelName);

  /// For the developer tools: every panel, and every state but the empty one, in the scene's order.
  std::vector<std::string> PanelNames() const;
  std::vector<std::string> StateNames() const;

  /// The back key; tells whether a menu took it. An open message box comes first.
  bool OnExecutePhysicExit();
  bool CheckPanelSupportPhysicExit(const std::string& panelName);
  bool TryDoPhysicExit(const std::string& panelName);

  void RegisterStateEvent(const std::string& name, Callback<> enter, Callback<> exit);
  void UnregisterStateEvent(const std::string& name, const Object* owner);

  Event<const std::string&> PushMenuCallBack;

 private:
  using Panel = Ref<SceneObject>;

  void OnWake() override;

  ScreenState* FindStateForListener(const std::string& name);
  /// Null, with an error, for an unknown name.
  Panel FindPanel(const std::string& name) const;
  /// Back to front.
  std::vector<Panel> OpenList() const;
  bool IsOpened(const Panel& panel) const { return std::ranges::count(openedPanels, panel) > 0; }

  void EnterState(const std::string& name);
  void ShowOnly(const std::vector<Panel>& wanted);
  void SetPanelOpened(const std::string& name, bool opened);
  void Open(const Panel& panel);
  void Close(const Panel& panel);
  Routine DeactivateWhenClosed(Panel panel);
  void RenumberSortingOrders() const;

  template <class... Args>
  void Trace(fmt::format_string<Args...> format, Args&&... args) const {
    if (enableDebug) Log::Info(format, std::forward<Args>(args)...);
  }

  /// Left empty, the scene begins with no menu.
  std::string startState;
  OrderedMap<std::string, ScreenState> screenStates;
  /// The longest that a closing panel's animation is waited for.
  float maxWaitTime = 10;
  int panelOrderStep = 10;
  bool enableDebug = false;

  OrderedMap<std::string, Panel> panels;
  std::vector<Panel> openedPanels;
  /// With the top last.
  std::vector<std::string> stateStack;
  std::string currentState;
};

}  // namespace shell
