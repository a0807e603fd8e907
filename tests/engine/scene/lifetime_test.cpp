/*
 * Runs small scenes frame by frame and checks when components, references, routines and event
 * listeners live and die. Probes write their callbacks to the Journal, and Journal::Take hands
 * over the text and empties it, so an expectation covers what happened since the last Take.
 * Handlers set in a probe's on run inside the named callback, which lets a test destroy, switch or
 * throw in the middle of a frame; they stay until cleared or removed.
 */
#include "engine/physics/collider.h"
#include "engine/scene/component_filter.h"
#include "engine/scene/probe.h"

namespace engine::probes {

REGISTER_TYPE(Tuning, Asset);
REGISTER_TYPE(Probe, Component, IPoked);
REGISTER_TYPE(EarlyProbe, Probe);
REGISTER_TYPE(HookedProbe, Probe);
REGISTER_TYPE(PausingProbe, Probe);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class LifetimeTest : public EngineTest {
 protected:
  Ref<Probe> Add(std::string name, const Ref<SceneObject>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
  }
  // One frame lets new components start, and the text so far is dropped, so that the next
  // expectation shows only later callbacks.
  void Settle() {
    Step();
    Journal::Take();
  }
};

TEST_F(LifetimeTest, CallbacksComeByOrderNumberAndThenInDocumentOrder) {
  const auto root = Spawn(R"({"/A": {"Probe": {}}, "/Off": {"Probe": {"enabled": false}},
                              "/Hidden": {"active": false, "Probe": {}}, "/Z": {"EarlyProbe": {}}})");
  // Off wakes though it is disabled, as its object is active; Hidden's object is not, so it hears
  // nothing yet.
  EXPECT_EQ(Journal::Take(), "Z.wake Z.enable A.wake A.enable Off.wake ");
  Step();
  EXPECT_EQ(Journal::Take(), "Z.start A.start Z.frame A.frame ");

  root->SetActive(false);
  // Under an inactive root this switches nothing on yet; Hidden wakes only with the root.
  root->Find("Hidden")->SetActive(true);
  Step();
  EXPECT_EQ(Journal::Take(), "Z.disable A.disable ");
  root->SetActive(true);
  Step();
  // Waking and starting are not repeated: Z and A are only enabled again, while Hidden gets both
  // for the first time.
  EXPECT_EQ(Journal::Take(), "Z.enable A.enable Hidden.wake Hidden.enable Hidden.start Z.frame A.frame Hidden.frame ");
}

TEST_F(LifetimeTest, AFilterFindsWhatTheLookUpsFindAndLearnsEachClassApart) {
  const auto root = Spawn(R"({"Probe": {}, "/A": {"BoxCollider": {}, "HookedProbe": {}, "EarlyProbe": {}},
                              "/A/B": {"Probe": {}, "HookedProbe": {}}, "/Hidden": {"active": false, "HookedProbe": {}}})");
  ComponentFilter<IPoked> poked;
  ComponentFilter<HookedProbe> hooked;
  for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
    EXPECT_EQ(poked.GetComponentsInChildren(*root, inactive), root->GetComponentsInChildren<IPoked>(inactive));
    EXPECT_EQ(hooked.GetComponentsInChildren(*root, inactive), root->GetComponentsInChildren<HookedProbe>(inactive));
  }
  // A, B and Hidden; without a fixed number, two empty lists would agree above.
  EXPECT_EQ(hooked.GetComponentsInChildren(*root, Inactive::Include).size(), 3u);
  const Ref<SceneObject> b = root->Find("A/B");
  EXPECT_EQ(hooked.GetComponent(*b), b->GetComponent<HookedProbe>());
  EXPECT_EQ(hooked.GetComponent(*root), nullptr);
  EXPECT_EQ(ComponentFilter<BoxCollider>().GetComponent(*root->Find("A")),
            root->Find("A")->GetComponent<BoxCollider>());
}

// The engine keeps its own lists by these hooks, which subclasses cannot forget to call.
TEST_F(LifetimeTest, TheEnginesHooksFollowEnablingAndDisablingAndTellOnlyTheStateLeft) {
  const auto root = Spawn(R"({"/A": {"HookedProbe": {}}, "/Off": {"HookedProbe": {"enabled": false}}})");
  EXPECT_EQ(Journal::Take(), "A.wake A.enable A.on Off.wake ");
  const Ref<HookedProbe> probe = root->Find("A")->GetComponent<HookedProbe>();
  root->SetActive(false);
  EXPECT_EQ(Journal::Take(), "A.disable A.off ");
  root->SetActive(true);
  EXPECT_EQ(Journal::Take(), "A.enable A.on ");

  // The hooks are told only after the callback has run, and by then the state is what it was
  // before, so neither off nor on appears.
  probe->on["disable"] = [&] { probe->SetEnabled(true); };
  probe->SetEnabled(false);
  EXPECT_EQ(Journal::Take(), "A.disable A.enable ") << "it was never left disabled";
  probe->on.Clear();
  probe->SetEnabled(false);
  EXPECT_EQ(Journal::Take(), "A.disable A.off ");
  probe->on["enable"] = [&] { probe->SetEnabled(false); };
  probe->SetEnabled(true);
  EXPECT_EQ(Journal::Take(), "A.enable A.disable ") << "it was never left enabled";
  probe->on.Clear();
  probe->SetEnabled(true);
  EXPECT_EQ(Journal::Take(), "A.enable A.on ");

  Destroy(root);
  Step();
  // No frame ran before this step, so A starts and has its frame before the destruction at the
  // frame's end. Off was never enabled, so it gets neither disable nor off.
  EXPECT_EQ(Journal::Take(), "A.start A.frame A.disable A.off A.destroy Off.destroy ");
}

TEST_F(LifetimeTest, AComponentThatPausesItsFramesMissesThemUntilItResumesOrIsEnabledAgain) {
  const auto root = Spawn(R"({"/A": {"PausingProbe": {}}, "/B": {"Probe": {}}, "/C": {"PausingProbe": {}}})");
  const Ref<PausingProbe> a = root->Find("A")->GetComponent<PausingProbe>();
  const Ref<PausingProbe> c = root->Find("C")->GetComponent<PausingProbe>();
  Settle();
  a->PauseFrames();
  a->ResumeFrames();
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.frame C.frame ") << "resumed before it was missed";

  a->PauseFrames();
  Step();
  Step();
  EXPECT_EQ(Journal::Take(), "B.frame C.frame B.frame C.frame ");
  // By the time C runs, A's place in this frame has passed, so A returns in the next; resuming
  // twice must not list it twice.
  c->on["frame"] = [&] {
    c->PauseFrames();
    a->ResumeFrames();
    a->ResumeFrames();
  };
  Step();
  EXPECT_EQ(Journal::Take(), "B.frame C.frame ");
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.frame ") << "back once, in its place";

  c->on.Clear();
  // Switching off and on lifts the pause without ResumeFrames.
  c->SetEnabled(false);
  Step();
  EXPECT_EQ(Journal::Take(), "C.disable A.frame B.frame ");
  c->SetEnabled(true);
  Step();
  EXPECT_EQ(Journal::Take(), "C.enable A.frame B.frame C.frame ");
}

TEST_F(LifetimeTest, DestructionWaitsForTheFramesEndAndReachesWhatHasWoken) {
  const auto root = Spawn(R"({"Probe": {}, "/Asleep": {"Probe": {}}, "/Unborn": {"active": false, "Probe": {}}})");
  const Ref<Probe> probe = root->GetComponent<Probe>();
  // Asleep has woken by now, so it later hears of its destruction, while Unborn, never woken, does
  // not.
  root->Find("Asleep")->SetActive(false);
  Settle();

  probe->on["frame"] = [&] {
    Destroy(root);
    Destroy(root);
    Destroy(probe);
    EXPECT_TRUE(root);
  };
  // A child born during the destruction still wakes and is enabled, then dies in the same sweep,
  // after Asleep.
  probe->on["destroy"] = [&] { Add("Late", root); };
  Step();
  EXPECT_EQ(Journal::Take(),
            "Spawned.frame Spawned.disable Spawned.destroy Late.wake Late.enable Asleep.destroy Late.disable "
            "Late.destroy ");
  EXPECT_FALSE(root);
}

// A frame walks the components that ran when it began: one switched on during it has its first frame in the next.
TEST_F(LifetimeTest, OneSwitchedOffBetweenFramesAndOnAgainDuringOneWaitsForTheNext) {
  const auto root = Spawn(R"({"/A": {"Probe": {}}, "/B": {"Probe": {}}, "/C": {"Probe": {}}})");
  const Ref<Probe> first = root->Find("A")->GetComponent<Probe>(), second = root->Find("B")->GetComponent<Probe>();
  Settle();
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.frame C.frame ");

  second->SetEnabled(false);
  first->on["frame"] = [&] { second->SetEnabled(true); };
  Journal::Take();
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.enable C.frame ");
  first->on.Remove("frame");
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.frame C.frame ") << "back in its place";

  first->on["frame"] = [&] { Destroy(second); };
  Step();
  Step();
  EXPECT_EQ(Journal::Take(), "A.frame B.frame C.frame B.disable B.destroy A.frame C.frame ");
}

TEST_F(LifetimeTest, ADelayedDestructionCountsGameTime) {
  const Ref<Probe> probe = Add("A");
  Destroy(probe->Self(), 0.5f);
  Time::SetScale(0);
  RunFor(1);
  Time::SetScale(1);
  // The second at scale 0 counted for nothing, so this leaves 0.05 of the 0.5 seconds.
  RunFor(0.45f);
  EXPECT_TRUE(probe);
  RunFor(0.1f);
  EXPECT_FALSE(probe);
}

TEST_F(LifetimeTest, ARefToAnInterfaceGoesNullAndKeepsItsIdentity) {
  const Ref<Probe> probe = Add("A");
  const Ref<IPoked> poked = probe->GetComponent<IPoked>();
  OrderedMap<Ref<IPoked>, int> hits{{poked, 3}, {Add("B"), 4}};
  EXPECT_EQ(poked.As<Probe>(), probe);

  Destroy(probe);
  Step();
  EXPECT_EQ(poked, nullptr);
  EXPECT_THROW(poked->Poke(), std::runtime_error);
  // A dead Ref compares equal to null, yet as a key it keeps its own identity: the entry is still
  // found, and null does not match it.
  EXPECT_EQ(hits.At(probe), 3);
  EXPECT_FALSE(hits.Contains(nullptr));
}

TEST_F(LifetimeTest, AnExceptionCostsOneCallAndNamesTheObject) {
  Add("A", SceneObject::Create("Room"))->on["frame"] = [] { throw std::runtime_error("oops"); };
  Add("B");
  Step();
  EXPECT_THAT(Journal::Take(), HasSubstr("A.frame B.frame"));
  EXPECT_THAT(TakeErrors(), ElementsAre("oops [Room/A:Probe]"));
}

TEST_F(LifetimeTest, TheQuitNoticeComesBeforeAnyDestruction) {
  std::string seen;
  for (const char* name : {"A", "B"}) {
    const Ref<Probe> probe = Add(name);
    for (const char* what : {"quit", "destroy"}) probe->on[what] = [&seen, name, what] { (seen += name) += what; };
  }
  // What is kept across loads is destroyed after the rest, hence B before A.
  Scenes::KeepAcrossLoads(*Scenes::FindObject("A"));
  Restart();
  EXPECT_EQ(seen, "AquitBquitBdestroyAdestroy");
}

TEST_F(LifetimeTest, ReparentingKeepsTheChosenPoseAndRefusesACircle) {
  const auto parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
  const auto child = Spawn(R"({"position": [0, 0, 1]})");
  child->SetParent(parent);
  EXPECT_TRUE(Approximately(child->Position(), {0, 0, 1}));
  EXPECT_TRUE(Approximately(child->Forward(), kForward));
  EXPECT_TRUE(Approximately(child->WorldScale(), Vec3(1)));

  child->SetParent(nullptr);
  child->SetParent(parent, Keep::LocalPose);
  // The local (0, 0, 1) is scaled to 2 and turned by 90 degrees onto +x, then the parent's own 1
  // is added: 3.
  EXPECT_TRUE(Approximately(child->Position(), {3, 0, 0}));
  parent->Translate(kUp);
  EXPECT_TRUE(Approximately(child->Position(), {3, 1, 0}));
  EXPECT_TRUE(Approximately(child->Forward(), kRight));
  parent->SetLocalRotation(Yaw(180));
  EXPECT_TRUE(Approximately(child->Forward(), -kForward)) << "a turn above reaches the world rotation below";
  EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

// The count goes up before the wait, so the first lap comes as soon as the routine starts. The
// counter must outlive the routine.
Routine Count(int* counter, float seconds) {
  while (true) {
    ++*counter;
    co_await Seconds(seconds);
  }
}

TEST_F(LifetimeTest, ARoutineOutlastsDisablingButNotDeactivationAndADelayedCallOutlastsBoth) {
  const Ref<Probe> probe = Add("A");
  int laps = 0;
  int calls = 0;
  const RoutineHandle routine = probe->StartRoutine(Count(&laps, 0.5f));
  probe->CallRepeatedly(0.5f, 0.5f, [&] { ++calls; });
  EXPECT_EQ(laps, 1);

  probe->SetEnabled(false);
  RunFor(1);
  EXPECT_EQ(laps, 3);
  probe->Self().SetActive(false);
  RunFor(1);
  probe->Self().SetActive(true);
  RunFor(1);
  EXPECT_FALSE(routine.IsRunning());
  // The routine ended with the deactivation and is not taken up again, while the calls ran on
  // through all 3 seconds, one per 0.5, making 6.
  EXPECT_EQ(laps, 3);
  EXPECT_EQ(calls, 6);
}

Routine Act(std::function<void()> action, std::string* trail) {
  co_await NextFrame();
  action();
  *trail += "acted ";
  co_await NextFrame();
  *trail += "survived ";
}

Routine Outer(std::function<void()> action, std::string* trail) {
  co_await Act(action, trail);
  *trail += "returned";
}

TEST_F(LifetimeTest, ARoutineMayEndItselfOrItsOwnerFromInside) {
  Ref<Probe> probe;
  RoutineHandle handle;
  // A routine stopped from inside still runs on to its next wait, hence "acted" without
  // "survived"; an exception leaves at once, before "acted" is written.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[] {}, "acted survived returned"},
      {[&] { handle.Stop(); }, "acted "},
      {[&] { Destroy(probe->Self()); }, "acted "},
      {[&] { probe->Self().SetActive(false); }, "acted "},
      {[] { throw std::runtime_error("oops"); }, ""},
  };
  for (const auto& [action, expected] : cases) {
    std::string trail;
    probe = Add("A");
    // The routine runs to its first wait within this call, so handle is set before the action uses
    // it.
    handle = probe->StartRoutine(Outer(action, &trail));
    Step(3);
    EXPECT_EQ(trail, expected);
    EXPECT_FALSE(handle.IsRunning());
  }
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("oops")));
}

struct Listener : Object {
  void Hear(int value) { heard += value; }

  int heard = 0;
};

TEST_F(LifetimeTest, ARaiseWalksASnapshotAndSkipsTheDead) {
  auto event = std::make_unique<Event<int>>();
  auto selfDestroying = std::make_shared<Listener>();
  auto victim = std::make_unique<Listener>();
  Listener twice;
  Listener late;
  event->Add(selfDestroying.get(), [&, self = selfDestroying.get()](int value) {
    selfDestroying.reset();
    victim.reset();
    self->Hear(value);
    event->Add(&late, &Listener::Hear);
    // Both entries of twice are in the snapshot and still hear this raise; the removal takes away
    // one of them for later raises.
    event->Remove(&twice, &Listener::Hear);
  });
  event->Add(victim.get(), &Listener::Hear);
  event->Add(&twice, &Listener::Hear);
  event->Add(&twice, &Listener::Hear);

  event->Raise(1);
  EXPECT_EQ(std::pair(twice.heard, late.heard), std::pair(2, 0));
  // Destroys the event in the middle of its own raise; the entry added after this one must still
  // be called.
  event->Add(this, [&] { event.reset(); });
  event->Add(&late, &Listener::Hear);
  event->Raise(10);
  // One entry of twice is left: 2 + 10 = 12. There are two of late, one added during the first
  // raise and one just above: 20.
  EXPECT_EQ(std::pair(twice.heard, late.heard), std::pair(12, 20));
}

TEST_F(LifetimeTest, ACallbackMayReplaceItself) {
  Callback<std::string()> callback;
  // The text lives in the very function that is cleared before the return, so the Callback must
  // keep that function until its call is over.
  callback = {this, [&, text = std::string(64, 'x')] {
                callback = nullptr;
                return text;
              }};
  EXPECT_EQ(callback().size(), 64u);
  // An empty callback gives a default value instead of failing.
  EXPECT_EQ(callback(), "");
}

}  // namespace
}  // namespace engine::probes
