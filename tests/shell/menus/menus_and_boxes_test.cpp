/*
 * Runs the menu stack, the message boxes, the toasts and the hint banner in one small scene and
 * checks what is open after each call or key press. The fixture spawns the scene from JSON, takes
 * the two managers from it and gathers the answers of the boxes as text, in the order they come.
 * Menus are pushed and popped by name on ScreenManagerEx, while boxes go through
 * MessageBoxManager, which opens them at once or queues them for a later frame. Frames pass solely
 * through Step and RunFor, so the number of frames between two calls is part of what a test says.
 */
#include "engine/input/input.h"
#include "engine/render/renderers/mesh_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/label.h"
#include "foundation/binding/model/command.h"
#include "screens/meta/story/cut_scene_view_model.h"
#include "shell/boxes/bug_reporter.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/boxes/message_box_view_model.h"
#include "shell/hints/hint_controller.h"
#include "shell/hints/hint_message_view_model.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/menu_panel_item.h"
#include "shell/menus/screen_manager_ex.h"
#include "support/engine_test.h"

namespace shell {
namespace {

using namespace ScreenPanelsContainer;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives the Bag menu its way out. The fixture's JSON sets this behaviour as the source of Bag's
// window and "ExitCommand" as its panel item, so the back key ends in PopState here.
class BackToLastMenu : public BindableBehaviour {
 public:
  static void Describe(Type<BackToLastMenu>& type) {
    DeclareSource(type);
    DeclareCommands<&BackToLastMenu::Exit>(type);
  }
  void Exit() { ScreenManagerEx::Instance()->PopState(); }
};
REGISTER_TYPE(BackToLastMenu, BindableBehaviour);

class MenusAndBoxesTest : public EngineTest {
 protected:
  // Runs after the member initializers below, so the first frame already has the scene, and the
  // start state is in place when a test begins.
  MenusAndBoxesTest() { Step(); }

  // The panels are children of the object that carries ScreenManagerEx. The result of Find is
  // dereferenced unchecked, so the name must be that of a panel in the scene.
  SceneObject& Panel(std::string_view name) { return *menus->Self().Find(name); }
  std::string TextOf(std::string_view panel, std::string_view label) {
    return Panel(panel).FindDescendant(label)->GetComponent<Label>()->Text();
  }
  // Reaches the view model behind a box, so that a test can answer it without a pointer or a
  // button on the screen.
  MessageBoxViewModel& Buttons(std::string_view box) {
    return *Panel(box).GetComponent<IDataContext>()->Source().As<Ref<MessageBoxViewModel>>();
  }
  // Arguments whose callback writes the message and the result into `answers`: a box asked with
  // "upper" and answered No adds "upper No". The message is copied into the callback, which may
  // run long after this call.
  MessageBoxArgs Asking(std::string message) {
    return {.messageText = message, .resultCallback = {this, [this, message](MessageBoxResult result) {
                                                         answers.push_back(fmt::format("{0} {1}", message, result));
                                                       }}};
  }
  // Posts the press and the release together, after 0.3 seconds of play and with three frames to
  // act on them. The tests that call it twice in a row therefore get two separate presses.
  void PressBack() {
    RunFor(0.3f);
    Input::PostKey(Key::Escape, true);
    Input::PostKey(Key::Escape, false);
    Step(3);
  }

  // Must stay above `menus` and `boxes`: members are initialized in the order of declaration, and
  // both instances come from this scene. Hud is the start state. Map is a temporary state that
  // shows two panels, Hud and itself. Bag has no entry among the states here and is pushed by the
  // name of its panel.
  const Ref<SceneObject> root = Spawn(R"({
    "base": "Shell/Root", "/Banner": {"base": "Shell/Banner"},
    "/ViewModels": {"BackToLastMenu": {}, "BackKeyListener": {}, "CutSceneViewModel": {}},
    "/#Panels": {
      "ScreenManagerEx": {"startState": "Hud", "screenStates": {"Map": {"tag": "Temporary", "panels": ["Hud", "Map"]}}},
      "/Hud": {"base": "Shell/Page"}, "/Map": {"base": "Shell/Page"},
      "/Bag": {"base": "Shell/Menu", "MenuPanelItem": "ExitCommand", "/Window": {"source": "BackToLastMenu"}},
      "/CutSceneMessageBox": {"base": "Shell/CutSceneBox"}}})");
  const Ref<ScreenManagerEx> menus = ScreenManagerEx::Instance();
  const Ref<MessageBoxManager> boxes = MessageBoxManager::Instance();
  std::vector<std::string> answers;
};

TEST_F(MenusAndBoxesTest, TheStackHoldsANameOnceAndDropsTemporaryStates) {
  menus->PushState("Map");
  EXPECT_TRUE(menus->IsPanelOpened("Hud"));
  EXPECT_EQ(Panel("Map").GetComponent<Canvas>()->SortingOrder(), 10);
  menus->PushState("Bag");
  // Still two: Map was temporary and gave way when Bag came, so the stack went from Hud, Map to
  // Hud, Bag.
  EXPECT_EQ(menus->StateStackCount(), 2);
  EXPECT_FALSE(menus->IsPanelOpened("Hud"));

  const StateMemento memento = menus->GetStateMemento();
  // Hud already lies at the bottom. Pushing it moves it to the top instead of adding a second
  // entry, so the count stays at two and the next pop uncovers Bag.
  menus->PushState("Hud");
  EXPECT_EQ(menus->StateStackCount(), 2);
  menus->PopState();
  EXPECT_EQ(menus->GetPeekStateName(), "Bag");
  // Bag is the last entry now. The stack refuses to become empty: it warns and leaves Bag open.
  menus->PopState();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid operation. current state stack count 1"));
  EXPECT_TRUE(menus->IsPanelOpened("Bag"));

  // The memento was taken with Bag over Hud. Restoring it puts Hud back underneath, so the pop
  // that was refused a moment ago now succeeds.
  menus->SetStateStackMemento(memento);
  menus->PopState();
  EXPECT_EQ(menus->GetPeekStateName(), "Hud");
}

TEST_F(MenusAndBoxesTest, AnUnknownStateIsRefusedAndLeavesTheWayBackAsItWas) {
  menus->PushState("Bag");
  menus->PushState("Map");
  std::vector<std::string> pushed;
  // Added after the two good pushes, so `pushed` can hold nothing but the name of a refused one.
  menus->PushMenuCallBack.Add(this, [&pushed](const std::string& name) { pushed.push_back(name); });

  menus->PushState("Armoury");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid state name Armoury"));
  EXPECT_THAT(pushed, IsEmpty());
  // Not even the temporary state on top gives way to it.
  EXPECT_THAT(menus->GetStateMemento().stateList, ElementsAre("Map", "Bag", "Hud"));
  EXPECT_TRUE(menus->IsPanelOpened("Map"));

  // Walks the whole way back, from Map to Bag to Hud, to show that the refused push left no hole
  // or extra entry in the stack.
  menus->PopState();
  EXPECT_EQ(menus->GetPeekStateName(), "Bag");
  EXPECT_TRUE(menus->IsPanelOpened("Bag"));
  menus->PopState();
  EXPECT_EQ(menus->GetPeekStateName(), "Hud");
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(MenusAndBoxesTest, AnUnknownChangeOrRestoredStepIsRefusedAndTheMenuStaysOnScreen) {
  menus->PushState("Bag");
  menus->ChangeState("Armoury");
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid state name Armoury"));
  EXPECT_THAT(menus->GetStateMemento().stateList, ElementsAre("Bag", "Hud"));
  EXPECT_TRUE(menus->IsPanelOpened("Bag"));

  // A kept way back loses the menus that the scene no longer has, and keeps the rest in order.
  menus->SetStateStackMemento({{"Armoury", "Map", "Forge", "Hud"}});
  // The list runs from the top of the stack to the bottom. Armoury and Forge are dropped with a
  // warning each, and Map, the first known name, becomes the menu on screen in place of Bag.
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid state name Armoury", "Invalid state name Forge"));
  EXPECT_THAT(menus->GetStateMemento().stateList, ElementsAre("Map", "Hud"));
  EXPECT_TRUE(menus->IsPanelOpened("Map"));
  EXPECT_FALSE(menus->IsPanelOpened("Bag"));

  // One with nothing known left changes nothing.
  menus->SetStateStackMemento({{"Armoury"}});
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid state name Armoury"));
  EXPECT_THAT(menus->GetStateMemento().stateList, ElementsAre("Map", "Hud"));
  EXPECT_TRUE(menus->IsPanelOpened("Map"));
}

// Stands on EngineTest itself, because MenusAndBoxesTest spawns a scene with a valid start state
// before the body of a test runs.
class MenuStartTest : public EngineTest {};

TEST_F(MenuStartTest, AStartStateThatTheSceneLacksBeginsWithNoMenu) {
  Spawn(
      R"({"base": "Shell/Root", "/#Panels": {"ScreenManagerEx": {"startState": "Forge"}, "/Hud": {"base": "Shell/Page"}}})");
  Step();
  const Ref<ScreenManagerEx> menus = ScreenManagerEx::Instance();
  EXPECT_THAT(TakeWarnings(), ElementsAre("Invalid start state Forge"));
  // The stack still gets its one bottom entry, with an empty name. Hud pushed over it makes two,
  // so the pop below is allowed and goes back to no menu without a warning.
  EXPECT_THAT(menus->GetStateMemento().stateList, ElementsAre(""));
  menus->PushState("Hud");
  menus->PopState();
  EXPECT_FALSE(menus->IsPanelOpened("Hud"));
  EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(MenusAndBoxesTest, APanelFadesOutWhilePausedUnlessItIsOpenedAgain) {
  // With the scale at zero, scaled time stands still, so the fades in this test can end only if
  // they run on unscaled time.
  Time::SetScale(0);
  menus->PushState("Bag");
  Step(30);
  menus->PopState();
  Step(2);
  EXPECT_TRUE(Panel("Bag").Active());
  // Comes two frames into the fade-out. If that fade were left running, it would switch Bag off
  // during the next 30 frames; Hud, closed by the same push, does go inactive in them.
  menus->PushState("Bag");
  Step(30);
  EXPECT_TRUE(Panel("Bag").Active());
  EXPECT_FALSE(Panel("Hud").Active());
}

// A panel on its way out catches no press, so the first tap after a box reaches what lies under it; opened again, it
// catches presses as before.
TEST_F(MenusAndBoxesTest, AClosingPanelLetsPressesThroughUntilItIsOpenedAgain) {
  const CanvasGroup& group = *Panel("Bag").GetComponent<CanvasGroup>();
  menus->PushState("Bag");
  Step(30);
  EXPECT_TRUE(group.BlocksPointer());
  menus->PopState();
  Step();
  // The panel must still be fading here. On an inactive one the next check would say nothing about
  // presses during the fade.
  ASSERT_TRUE(Panel("Bag").Active());
  EXPECT_FALSE(group.BlocksPointer());
  menus->PushState("Bag");
  Step(2);
  EXPECT_TRUE(group.BlocksPointer());
  menus->PopState();
  Step(60);
  EXPECT_FALSE(Panel("Bag").Active());
  EXPECT_TRUE(group.BlocksPointer()) << "as it was made, for the next time it opens";
}

TEST_F(MenusAndBoxesTest, TheBackKeyClosesBoxesFromTheTopAndThenTheMenu) {
  menus->PushState("Bag");
  boxes->Open(GeneralMessageBox, Asking("lower"));
  boxes->Open(YesNoMessageBox, Asking("upper"));
  // The network box lies on top and takes the back key without closing or answering, so the press
  // reaches neither box below it. Once code has closed it, each press answers the top box with No.
  boxes->Open(NetworkMessageBox);
  PressBack();
  EXPECT_THAT(answers, IsEmpty());

  boxes->Close(NetworkMessageBox, true);
  PressBack();
  PressBack();
  EXPECT_THAT(answers, ElementsAre("upper No", "lower No"));
  EXPECT_EQ(menus->GetPeekStateName(), "Bag");
  PressBack();
  PressBack();
  EXPECT_EQ(menus->GetPeekStateName(), "Hud");
}

TEST_F(MenusAndBoxesTest, AnOpenerIsAnsweredOnceEvenIfItClosesTheBoxItself) {
  boxes->Open(YesNoMessageBox, Asking("first"));
  // The box is already open with "first". This second request changes neither its text nor its
  // callback, and "second" is not answered at all.
  boxes->Open(YesNoMessageBox, Asking("second"));
  Step();
  EXPECT_EQ(TextOf(YesNoMessageBox, "Message"), "first");
  Buttons(YesNoMessageBox).ClickYes();
  // The click has already given the answer, so closing the box afterwards must not add a "first
  // Cancel".
  boxes->Close(YesNoMessageBox, true);

  // This callback closes the box from inside its own answer. The answer has to count as given
  // before the callback runs, or the inner close would answer again; a single "Cancel" is
  // expected.
  boxes->Open(YesNoMessageBox, {.resultCallback = {this, [this](MessageBoxResult result) {
                                                     answers.push_back(EnumName(result));
                                                     boxes->CloseCurrentMessagebox(true);
                                                   }}});
  boxes->Close(YesNoMessageBox, true);
  EXPECT_THAT(answers, ElementsAre("first Yes", "Cancel"));

  boxes->Open(YesNoMessageBox);
  Buttons(YesNoMessageBox).ClickNo();
  // With no callback to close it, the box stays open after a click on No.
  EXPECT_TRUE(menus->IsPanelOpened(YesNoMessageBox));
}

TEST_F(MenusAndBoxesTest, TheQueueGoesByPriorityThenByArrivalAndForgetsWhatWasWithdrawn) {
  // The lower number goes first, and equal numbers keep their order of arrival: "early" and "next"
  // with 1, then "late" with 5. The withdrawn box gets no answer, not even Cancel.
  boxes->PendingOpen(GeneralMessageBox, Asking("late"), 5);
  boxes->PendingOpen(YesNoMessageBox, Asking("early"), 1);
  boxes->PendingOpen(NetworkMessageBox, Asking("withdrawn"), 1);
  boxes->PendingOpen(GeneralTwoWayMessageBox, Asking("next"), 1);
  boxes->ClosePending(NetworkMessageBox, true);
  // Three boxes are left for four turns. The spare turn would bring out the withdrawn box if it
  // were still queued.
  for (int turn = 0; turn < 4; ++turn) {
    Step(2);
    boxes->CloseCurrentMessagebox(true);
  }
  EXPECT_THAT(answers, ElementsAre("early Cancel", "next Cancel", "late Cancel"));
}

TEST_F(MenusAndBoxesTest, ABoxWithdrawnBeforeItsTurnLeavesTheOpenBoxesAlone) {
  boxes->Open(GeneralMessageBox, Asking("dialog"));
  boxes->PendingOpen(NetworkMessageBox);
  // No frame has passed since PendingOpen, so the box is still in the queue. Withdrawing it must
  // not touch the dialog, which is the box on top.
  boxes->ClosePending(NetworkMessageBox, true);
  Step(2);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(GeneralMessageBox));
  EXPECT_EQ(boxes->CurrentOpenMSG(), GeneralMessageBox);
  EXPECT_FALSE(menus->IsPanelOpened(NetworkMessageBox));
  EXPECT_THAT(answers, IsEmpty());

  // Its turn comes while the dialog is open; now it is shown, and closing it under nothing is in order.
  boxes->PendingOpen(NetworkMessageBox);
  Step(2);
  boxes->ClosePending(NetworkMessageBox, true);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(GeneralMessageBox));
}

TEST_F(MenusAndBoxesTest, ABoxOpensAgainAfterClosingUnderAnotherOrByAMenu) {
  boxes->Open(GeneralMessageBox);
  boxes->Open(YesNoMessageBox);
  // Closing a box under another one warns but still removes it, otherwise the Open below would
  // find it on the stack. MsgboxNameStack runs from the bottom to the top, the other way round
  // from stateList.
  boxes->Close(GeneralMessageBox, false);
  EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("not on the top of the stack :GeneralMessageBox")));
  boxes->Open(GeneralMessageBox);
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(YesNoMessageBox, GeneralMessageBox));

  // Pushing a menu closes the panel of the box without a call to Close. The box must not go on
  // counting as open, or the next Open would show nothing.
  menus->PushState("Bag");
  EXPECT_FALSE(menus->IsPanelOpened(GeneralMessageBox));
  boxes->Open(GeneralMessageBox);
  EXPECT_TRUE(menus->IsPanelOpened(GeneralMessageBox));
}

TEST_F(MenusAndBoxesTest, ABugReportGoesToTheClipboardAndSaysSo) {
  BugReporter::SubmitBugInfo({"Stuck", "Door closed", 90342, 2, 3});
  EXPECT_EQ(GetHost().Clipboard(), "Tag:Stuck\nDetail:Door closed\nSeed:90342\nDungeonLevel:2\nSubDungeonLevel:3\n");
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(GeneralTwoWayMessageBox));
}

TEST_F(MenusAndBoxesTest, AToastStaysTwoRealSecondsAfterItsLastText) {
  Time::SetScale(0);
  // The third text appears 180 frames after the first. The toast is still open 90 frames after
  // that text and gone 150 frames after it, so its time starts anew with each text.
  for (const char* text : {"one", "two", "three"}) {
    ShowToast(text);
    Step(90);
  }
  EXPECT_EQ(TextOf(ToastMessageBox, "Text"), "three");
  EXPECT_TRUE(menus->IsPanelOpened(ToastMessageBox));
  Step(60);
  EXPECT_FALSE(Panel(ToastMessageBox).Active());
}

TEST_F(MenusAndBoxesTest, ABoxOpenedOverAToastIsTheOneThatTheBackKeyCloses) {
  ShowToast("Not enough hearts.");
  Step(2);
  boxes->Open(YesNoMessageBox, Asking("shop"));
  PressBack();
  EXPECT_THAT(answers, ElementsAre("shop No"));
  EXPECT_FALSE(menus->IsPanelOpened(YesNoMessageBox));
  EXPECT_TRUE(menus->IsPanelOpened(ToastMessageBox));

  // Covered again, the toast ends on its own time, and the box over it stays the one on top.
  boxes->Open(YesNoMessageBox, Asking("again"));
  // Longer than the two seconds of a toast. It leaves the stack from under the box without the
  // warning that Close gives for a box that is not on top.
  RunFor(2.5f);
  EXPECT_THAT(TakeWarnings(), IsEmpty());
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(YesNoMessageBox));
  boxes->CloseCurrentMessagebox(true);
  EXPECT_THAT(answers, ElementsAre("shop No", "again Cancel"));
}

TEST_F(MenusAndBoxesTest, HintsGoAwayByThemselvesAndABannerDropsTheNextOne) {
  HintController& banner = *HintController::Instance();
  HintMessageViewModel::Instance()->OpenHintMessage("Locked");
  banner.SetEnableHint(HintController::HintCategory::UnlockDoor, HintController::SubCategory::MissionFail);
  // Comes while the first banner is showing, so it is dropped, not queued: "Lost" stays and
  // "Floor" does not appear. After 3.1 seconds in all, both the banner and the hint box are gone.
  banner.OpenNewLevelHint();
  RunFor(1);
  EXPECT_EQ(TextOf(HintMessageBox, "Text"), "Locked");
  EXPECT_TRUE(root->FindDescendant("Lost")->IsActiveInHierarchy());
  EXPECT_FALSE(root->FindDescendant("Floor")->IsActiveInHierarchy());
  RunFor(2.1f);
  EXPECT_FALSE(banner.EnableHint());
  EXPECT_FALSE(Panel(HintMessageBox).Active());
}

TEST_F(MenusAndBoxesTest, ACutCallsBackBehindItsCoverAndClosesItEvenUnderAToast) {
  // The first callback is for the end and the second for the moment the cover is closed, so they
  // run in the reverse of the order written here. At 0.45 seconds only "covered" has come; by 0.95
  // "end" has followed.
  screens::CutSceneViewModel::Instance()->StartCutScene({this, [this] { answers.push_back("end"); }},
                                                        {this, [this] { answers.push_back("covered"); }});
  // Puts the toast over the box of the cut, which then has to close from below the top of the
  // stack.
  ShowToast("meanwhile");
  RunFor(0.45f);
  EXPECT_THAT(answers, ElementsAre("covered"));
  RunFor(0.5f);
  EXPECT_THAT(answers, ElementsAre("covered", "end"));
  EXPECT_THAT(boxes->MsgboxNameStack(), ElementsAre(ToastMessageBox));
}

TEST_F(MenusAndBoxesTest, ModelsInAMenuStepAsideWhileABoxButNoToastIsOpenAndOnlyThoseShownComeBack) {
  const Ref<SceneObject> stand = Spawn(R"({
    "ModelsBelowBoxes": {}, "/Chest": {"MeshRenderer": {}}, "/Spare": {"MeshRenderer": {"enabled": false}}})");
  const auto chest = stand->Find("Chest")->GetComponent<MeshRenderer>();
  const auto spare = stand->Find("Spare")->GetComponent<MeshRenderer>();
  ShowToast("a toast covers nothing");
  Step(2);
  EXPECT_TRUE(chest->Enabled());
  boxes->Open(YesNoMessageBox, Asking("buy?"));
  Step(2);
  EXPECT_FALSE(chest->Enabled());
  boxes->Close(YesNoMessageBox, true);
  Step(2);
  EXPECT_TRUE(chest->Enabled());
  // Spare was off before the box opened. Turning on all renderers when the box closes would
  // wrongly show it, so those that were switched off have to be remembered.
  EXPECT_FALSE(spare->Enabled());
}

}  // namespace
}  // namespace shell
