/*
 * Plays short authored timelines through an EventDrivenController on a spawned object and checks
 * what has happened by a given time. Performer holds the controller as a reflected field and notes
 * calls of its reflected methods in a string, while child objects show by their active state what
 * the timeline switched. Author must come first in a controller test, as it spawns the performer
 * and initializes the controller; ResetAction then starts the timeline and OnUpdate moves it.
 */
#include "combat/timeline/event_driven_controller.h"

#include "../arena.h"
#include "combat/timeline/timeline_notation.h"
#include "engine/render/renderers/particle_system.h"

namespace combat {
namespace {

class Performer : public Component {
 public:
  static void Describe(Type<Performer>& type) {
    type.Fields<&Performer::events>();
    type.Methods<&Performer::Bow, &Performer::Wave>();
  }
  void Bow() { done += "b"; }
  void Wave() { done += "w"; }

  EventDrivenController events;
  std::string done;
};
REGISTER_TYPE(Performer, Component);

class TimelineTest : public ArenaTest {
 protected:
  // The lines go into the JSON as they are, so they must come quoted and separated by commas. The
  // doubled braces are the escape of fmt for single ones.
  EventDrivenController& Author(std::string_view lines) {
    performer = Spawn(fmt::format(R"({{"Performer": {{"events": [{}]}}, "/Box": {{"base": "Attack/EnemyBox"}},
        "/Once": {{"active": false, "ParticleSystem": {{}}}}, "/Loop": {{"active": false, "ParticleSystem": {{}}}}}})",
                                  lines))
                    ->GetComponent<Performer>();
    performer->events.Initialize(*performer, performer->Self());
    return performer->events;
  }
  bool IsOn(std::string_view child) { return performer->Self().Find(child)->Active(); }

  Ref<Performer> performer;
};

TEST_F(TimelineTest, ActionsRunOnceInTheOrderOfTheirTimes) {
  auto& events = Author(R"("0.5 call Bow", "0.2 call Wave", "0.2 call Wave .")");
  // An update before ResetAction must run nothing, though 9 lies past the authored times: a call
  // made here would spoil the strings expected below.
  events.OnUpdate(9);
  events.ResetAction();
  // Both waves at 0.2 come before the bow at 0.5, which is written first, and the step to 2.0
  // repeats nothing.
  for (const auto& [time, done] : {std::pair{0.1f, ""}, {0.2f, "ww"}, {1.0f, "wwb"}, {2.0f, "wwb"}}) {
    events.OnUpdate(time);
    EXPECT_EQ(performer->done, done);
  }
}

TEST_F(TimelineTest, LeavingStopsBoxesAndLoopsAndCancellingStopsAll) {
  auto& events = Author(R"("0.2-0.4 hit Box", "0 fx Once", "0- fx Loop")");
  events.ResetAction();
  events.OnUpdate(0.3f);
  EXPECT_TRUE(IsOn("Box") && IsOn("Once") && IsOn("Loop"));
  // At 0.3 the box is still inside its range of 0.2 to 0.4, so it is the exit that turns it off,
  // not the time.
  events.ExitAction();
  EXPECT_TRUE(!IsOn("Box") && IsOn("Once") && !IsOn("Loop"));
  events.CancelAllAction();
  EXPECT_FALSE(IsOn("Once"));
}

TEST_F(TimelineTest, ACreatedObjectStandsAtThePivotAndItsBoxIsHandedOver) {
  auto& events = Author(R"("0 create @Attack/PlayerBox Box")");
  performer->Self().SetPosition({3, 0, 4});
  Vec3 position{};
  events.NewObjectInitFunc = {this, [&](AttackBox& box) { position = box.Self().Position(); }};
  events.ResetAction();
  events.OnUpdate(0);
  EXPECT_EQ(position, Vec3(3, 0, 4));
}

TEST_F(TimelineTest, FaultyLinesAreRefused) {
  // Each line is expanded in an array of its own, so one refusal cannot hide another line that was
  // let through.
  for (const char* line : {"hit Box", "0.2 smite Box", "0.4-0.2 hit Box", "0-1 sound Wave", "0 create @Attack/Blast"}) {
    EXPECT_THROW(ExpandTimeline(Json::Array{line}), JsonError) << line;
  }
}

}  // namespace
}  // namespace combat
