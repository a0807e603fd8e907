/*
 * Drives a state machine through requested and forced changes and compares the order of its
 * callbacks with an expected trace. States append to the actor's trace as they are entered, left
 * and stepped, and a StateChanged listener adds each announcement. ChangeState leaves a request
 * that the next Update carries out before it steps the state, while ForceChangeState acts at once
 * and does not step. Reading the trace empties it, so an expectation covers what has happened
 * since the last reading.
 */
#include "foundation/states/hierarchical_state_machine.h"

#include "support/engine_test.h"

namespace foundation {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

struct Actor : Object {
  /// "+" entered, "-" left, "." stepped, "<a>b>" announced.
  std::string trace;
  // When set, a state asks for this state from within its own OnEnter.
  std::string askedOnEntry;
  HierarchicalStateMachine hsm{this};
};

// The name is written before Base::OnEnter but after Base::OnExit, so a composite's own mark
// encloses its child's: " +Move +Walk" going in, " -Hide -Move" going out.
template <class Base>
struct Traced : Base {
  using Base::Base;

  void OnEnter() override {
    this->owner->trace += " +" + this->Name();
    Base::OnEnter();
    if (!this->owner->askedOnEntry.empty()) this->hsm->ChangeState(this->owner->askedOnEntry);
  }
  void OnExit() override {
    Base::OnExit();
    this->owner->trace += " -" + this->Name();
  }
};

struct TracedLeaf : Traced<State<Actor>> {
  using Traced::Traced;
  void OnUpdate() override { owner->trace += " ." + Name(); }
};

struct Idle : TracedLeaf {
  using TracedLeaf::TracedLeaf;
};

struct Dead : TracedLeaf {
  using TracedLeaf::TracedLeaf;
};

struct Move : Traced<CompositeState<Actor>> {
  Move(Actor& actor, HierarchicalStateMachine& machine) : Traced(actor, machine) {
    // The children share the composite's actor and machine; Walk is entered when Move is asked for
    // without a child.
    Init({std::make_shared<TracedLeaf>(actor, machine, "Walk"), std::make_shared<TracedLeaf>(actor, machine, "Hide")},
         "Walk");
  }
};

class StateMachineTest : public EngineTest {
 protected:
  StateMachineTest() {
    hsm.Init(MakeStates<Idle, Dead, Move>(actor, hsm), "Idle");
    // The listener is added after Init, so the first entry into Idle shows no announcement in the
    // trace.
    hsm.StateChanged.Add(
        this, [this](const std::string& from, const std::string& to) { actor.trace += " <" + from + ">" + to + ">"; });
    EXPECT_EQ(TakeTrace(), " +Idle");
  }

  std::string TakeTrace() { return std::exchange(actor.trace, ""); }
  std::string Update() {
    hsm.Update();
    return TakeTrace();
  }
  std::string Force(std::string_view name) {
    hsm.ForceChangeState(name);
    return TakeTrace();
  }

  Actor actor;
  // Bound to the machine inside actor, which is declared first and so exists by then.
  HierarchicalStateMachine& hsm = actor.hsm;
};

TEST_F(StateMachineTest, TheLastRequestWinsUnlessAnEarlierOneIsProtected) {
  hsm.SetEnableDebug(true);
  hsm.ChangeState("Move");
  // The false protects this request: it still replaces the waiting Move, but the later one for
  // Idle is turned away.
  hsm.ChangeState("Dead", false);
  hsm.ChangeState("Idle");
  EXPECT_TRUE(hsm.In("Idle"));
  EXPECT_EQ(Update(), " -Idle +Dead <Idle>Dead> .Dead");
  EXPECT_THAT(TakeWarnings(), ElementsAre(StartsWith("ChangeState will replace state Move with Dead"),
                                          StartsWith("Reject state changing from Dead to Idle")));

  // Asking for the current state is a real change: Dead is left and entered again.
  hsm.ChangeState("Dead");
  EXPECT_EQ(Update(), " -Dead +Dead <Dead>Dead> .Dead");
}

TEST_F(StateMachineTest, ForcingDropsEvenAProtectedRequest) {
  hsm.ChangeState("Move", false);
  // The trailing "::" is accepted and means plain Dead. The next Update only steps, which shows
  // that the waiting Move is gone.
  EXPECT_EQ(Force("Dead::"), " -Idle +Dead <Idle>Dead>");
  EXPECT_EQ(Update(), " .Dead");
  EXPECT_EQ(hsm.PreviousStateName(), "Idle");
}

TEST_F(StateMachineTest, ARequestMadeWhileEnteringIsLost) {
  actor.askedOnEntry = "Idle";
  hsm.ChangeState("Dead");
  // Dead asks for Idle while it is being entered here; the next Update still steps Dead.
  Update();
  EXPECT_EQ(Update(), " .Dead");
}

TEST_F(StateMachineTest, AFreshSetStartsInItsDefaultWhateverTheOldOneHadAskedFor) {
  hsm.ChangeState("Dead", false);
  hsm.Init(MakeStates<Idle, Dead, Move>(actor, hsm), "Idle");
  TakeTrace();
  EXPECT_EQ(Update(), " .Idle");
  hsm.ChangeState("Dead");
  EXPECT_EQ(Update(), " -Idle +Dead <Idle>Dead> .Dead") << "and takes requests again";
}

TEST_F(StateMachineTest, ACompositeStaysWhileItsChildrenChange) {
  EXPECT_EQ(Force("Move"), " -Idle +Move +Walk <Idle>Move::Walk>");
  hsm.ChangeState("Move::Hide");
  EXPECT_EQ(Update(), " -Walk +Hide <Move::Hide>Move::Hide> .Hide");
  EXPECT_TRUE(hsm.In("Dead", "Move"));
  // In compares top-level names, so neither the child's name nor its full path matches while Move
  // is current.
  EXPECT_FALSE(hsm.In(std::vector<std::string>{"Hide", "Move::Hide"}));
  EXPECT_EQ(Force("Idle"), " -Hide -Move +Idle <Move>Idle>");
  EXPECT_EQ(Force("Move::Hide"), " -Idle +Hide <Idle>Move::Hide>");
}

TEST_F(StateMachineTest, WrongNamesAreLoggedAndLeaveTheMachineRunning) {
  EXPECT_EQ(Force("Fly"), " -Idle");
  EXPECT_EQ(Force("Fly::High"), "");
  EXPECT_EQ(Force("a::b::c"), " <Idle>Idle>");
  EXPECT_EQ(Update(), " .Idle");
  EXPECT_EQ(Force("Move::Swim"), " -Idle <Idle>Move>");
  EXPECT_EQ(Update(), "");
  // The log names the part that was not found: "Fly" for Fly::High and "Swim" for Move::Swim, but
  // the whole text for a name of three parts.
  EXPECT_THAT(TakeErrors(),
              ElementsAre(StartsWith("Invalid state name: Fly"), StartsWith("Invalid state name: Fly"),
                          StartsWith("Invalid state name: a::b::c"), StartsWith("Invalid state name: Swim")));
  // Two states of one name cannot be told apart, so Init throws.
  EXPECT_THROW(hsm.Init(MakeStates<Idle, Idle>(actor, hsm), "Idle"), std::invalid_argument);
}

}  // namespace
}  // namespace foundation
