/*
 * Drives an animator by hand through a small puppet and compares bones, fields, parameters and
 * events with values that can be worked out from the mounted JSON. The fixture mounts one clip set
 * and one controller, spawns the puppet and switches its animator off, so that time moves just by
 * the steps a test asks for. Clips reach the listener component by name: its fields as animated
 * channels, its method as an event. The last test samples a bare track without any scene.
 */
#include "engine/animation/animator.h"

#include "engine/animation/clip.h"
#include "engine/assets/content.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class ClipListener : public Component {
 public:
  static void Describe(Type<ClipListener>& type) {
    // Registration by name is what lets the channels ":glow" and ":ClipListener.tint" and the
    // event "Hear" in the JSON find these members.
    type.Fields<&ClipListener::glow, &ClipListener::tint>();
    type.Methods<&ClipListener::Hear>();
  }
  void Hear(const std::string& word) { heard.push_back(word); }

  float glow = 0.25f;
  Color tint;
  std::vector<std::string> heard;
};
REGISTER_TYPE(ClipListener, Component);

class AnimatorTest : public EngineTest {
 protected:
  AnimatorTest() {
    // An empty key stands for the rest pose, so Swing carries the body from offset 0 to 4 in one
    // second. "~Wave" is the pose Wave with its sides exchanged.
    Content::Mount("clips/Puppet.json", R"({
      "poses": {"Up": {"Body.move": [0, 1, 0]}, "Wave": {"ArmR": [10, 20, 30], "ArmR.move": [1, 0, 0]}},
      "clips": {
        "Idle": {"keys": {"0": {"Body.move": [0, 0, 1], "ArmR.move": [0, 0, 1]}}},
        "Run": {"loop": 1, "keys": {"0 linear": "", "0.5 linear": "Up"},
                "events": {"0": ["Hear", "left"], "0.5": ["Hear", "right"]}},
        "Swing": {"keys": {"0": "", "1 linear": {"Body.move": [4, 0, 0]}}, "events": {"1": ["Hear", "done"]}},
        "Flash": {"keys": {"0": {":glow": 1, ":ClipListener.tint": "#ff0000", "@Curve": 0, "Missing": 5},
                           "1 linear": {":glow": 0.5, "@Curve": 2}}},
        "OtherWave": {"keys": {"0": "~Wave"}}
      }})");
    // Layer 0 follows Speed, layer 1 waits for Attack while Armed holds, and layer 3 is used when
    // a test plays Flash. The zero fades make changes of state immediate, so the expected offsets
    // need no blending.
    Content::Mount("animators/Puppet.json", R"({
      "clips": "Puppet",
      "parameters": {"Speed": 0, "Haste": 1, "Curve": 0, "Armed": true},
      "layers": {
        "0": {"Idle": {"to": {"Run": "Speed > 0"}, "fade": 0}, "Run": {"to": {"Idle": "Speed == 0"}, "fade": 0}},
        "1": {"Swing": {"on": "Attack & Armed", "then": "Null", "tag": "Attack", "speedBy": "Haste", "fade": 0},
              "Null": {"fade": 0}},
        "3": {"Flash": {}}
      }})");
    puppet = Spawn(R"({"Animator": {"controller": "Puppet"}, "ClipListener": {},
                       "/Body": {"position": [10, 0, 0], "/ArmR": {}, "/ArmL": {}}})");
    animator = puppet->GetComponent<Animator>();
    listener = puppet->GetComponent<ClipListener>();
    // Otherwise the frames run by the engine would add to the time given in animator->Step.
    animator->SetEnabled(false);
  }

  // The body rests at x = 10, which is taken off to leave what the clips add.
  Vec3 BodyOffset() const { return puppet->Find("Body")->LocalPosition() - Vec3{10, 0, 0}; }
  std::string StateOf(int layer) const { return std::string(animator->CurrentState(layer).name); }

  Ref<SceneObject> puppet;
  Ref<Animator> animator;
  Ref<ClipListener> listener;
};

TEST_F(AnimatorTest, AnUpperLayerCoversOnlyItsChannelsUntilNullLetsTheLowerThrough) {
  animator->Play("Swing");
  // A quarter of the way to 4 gives x = 1. Swing has no channel for the arm, which therefore keeps
  // Idle's offset from layer 0.
  animator->Step(0.25f);
  EXPECT_EQ(BodyOffset(), Vec3(1, 0, 0));
  EXPECT_EQ(puppet->Find("Body/ArmR")->LocalPosition(), Vec3(0, 0, 1));
  EXPECT_EQ(animator->CurrentState(1).tag, "Attack");

  animator->Play("Null", 1);
  animator->Step(0);
  EXPECT_EQ(BodyOffset(), Vec3(0, 0, 1));
}

TEST_F(AnimatorTest, PlayContinuesARunningStateUnlessGivenATimeAndIgnoresWhatIsUnknown) {
  // Of these calls just the first takes effect: the second names the running state without a time,
  // and the others name a state, layer or parameter that does not exist there.
  animator->Play("Swing", 1, 0.5f);
  animator->Play("Swing");
  animator->Play("Nothing");
  animator->Play("Swing", 0);
  animator->Play("Swing", 9, 0);
  animator->SetFloat("Nothing", 1);
  EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0.5f);
  EXPECT_EQ(StateOf(0), "Idle");
  EXPECT_EQ(StateOf(9), "");
  EXPECT_EQ(animator->GetFloat("Nothing"), 0);

  animator->Play("Swing", 1, 0);
  EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0);
}

TEST_F(AnimatorTest, ATriggerLatchesUntilConsumedOrReset) {
  animator->SetBool("Armed", false);
  animator->SetTrigger("Attack");
  // The condition is "Attack & Armed", so the trigger alone changes nothing, but it stays set for
  // the step after Armed returns.
  animator->Step(1);
  EXPECT_EQ(StateOf(1), "Null");

  animator->SetBool("Armed", true);
  animator->Step(0);
  EXPECT_EQ(StateOf(1), "Swing");
  EXPECT_FALSE(animator->GetBool("Attack"));

  animator->SetTrigger("Attack");
  animator->ResetTrigger("Attack");
  animator->Step(0.5f);
  EXPECT_EQ(animator->CurrentState(1).normalizedTime, 0.5f);
}

TEST_F(AnimatorTest, AStateRunsAtItsParametersSpeedAndLeavesAtItsExitTime) {
  animator->SetFloat("Haste", 2);
  animator->Play("Swing");
  // At double speed 0.4 s reaches 0.8 of the clip, and 0.2 s more passes its end at 1. The event
  // at time 1 is still heard although the step jumps over it.
  animator->Step(0.4f);
  EXPECT_EQ(StateOf(1), "Swing");
  animator->Step(0.2f);
  EXPECT_EQ(StateOf(1), "Null");
  EXPECT_THAT(listener->heard, ElementsAre("done"));
}

TEST_F(AnimatorTest, EventsFireOnceInEachRoundWhateverTheStep) {
  animator->SetInteger("Speed", 2);
  // The repeated zero steps must give a single "left". The clip then reaches 0.5, 0.75 and 1.75,
  // and the last step alone crosses "left" at 1 and "right" at 1.5. At 0.75 of a round the body is
  // halfway down from Up, hence 0.5.
  for (float step : {0.0f, 0.0f, 0.0f, 0.5f, 0.25f, 1.0f}) animator->Step(step);
  EXPECT_THAT(listener->heard, ElementsAre("left", "right", "left", "right"));
  EXPECT_EQ(BodyOffset(), Vec3(0, 0.5f, 0));
}

TEST_F(AnimatorTest, ACrossFadeBlendsAndReportsTheStateItLeaves) {
  animator->Step(0);
  animator->CrossFade("Swing", 0.5f);
  // Half of the fade has passed: Swing at 0.25 s offers (1, 0, 0), Idle shows through Null with
  // (0, 0, 1), and each counts half. Until the fade ends, the state reported is the one being
  // left.
  animator->Step(0.25f);
  EXPECT_EQ(BodyOffset(), Vec3(0.5f, 0, 0.5f));
  EXPECT_TRUE(animator->IsInTransition(1));
  EXPECT_EQ(StateOf(1), "Null");

  animator->Step(0.25f);
  EXPECT_EQ(BodyOffset(), Vec3(2, 0, 0));
  EXPECT_EQ(StateOf(1), "Swing");
}

TEST_F(AnimatorTest, PropertiesAndParametersAreDrivenThenRestoredAndLeftAlone) {
  animator->Play("Flash");
  // Halfway, glow is between 1 and 0.5 and Curve between 0 and 2. The channel "Missing" matches
  // nothing on the puppet and must not disturb the rest.
  animator->Step(0.5f);
  EXPECT_EQ(listener->glow, 0.75f);
  EXPECT_EQ(listener->tint, (Color{1, 0, 0, 1}));
  EXPECT_EQ(animator->GetFloat("Curve"), 1);

  animator->Play("Null", 3);
  animator->Step(0);
  EXPECT_EQ(listener->glow, 0.25f);
  // Once the old value is put back the animator must stop writing the field, or it would overwrite
  // changes made by game code.
  listener->glow = 7;
  animator->Step(0);
  EXPECT_EQ(listener->glow, 7);
}

TEST_F(AnimatorTest, DisablingHoldsEverythingAndDeactivationForgetsIt) {
  animator->SetFloat("Haste", 3);
  animator->Play("Flash");
  animator->Step(0.5f);
  // These are frames of the engine, not of the animator, which is disabled and must keep its pose
  // and parameters.
  Step(10);
  EXPECT_EQ(listener->glow, 0.75f);
  EXPECT_EQ(animator->GetFloat("Haste"), 3);

  puppet->SetActive(false);
  EXPECT_FALSE(animator->IsInitialized());
  // A trigger set while the puppet is inactive must not survive either, or layer 1 would enter
  // Swing on the next step.
  animator->SetTrigger("Attack");
  puppet->SetActive(true);
  animator->Step(0);
  EXPECT_EQ(animator->GetFloat("Haste"), 1);
  EXPECT_EQ(StateOf(1), "Null");
  EXPECT_EQ(listener->glow, 0.25f);
}

TEST_F(AnimatorTest, OnlyAnUnscaledAnimatorMovesWhileTheGameIsPaused) {
  const auto panel = Spawn(R"({"Animator": {"controller": "Puppet", "unscaledTime": true}})")->GetComponent<Animator>();
  animator->SetEnabled(true);
  Time::SetScale(0);
  Step(30);
  EXPECT_EQ(animator->CurrentState(0).normalizedTime, 0);
  EXPECT_NEAR(panel->CurrentState(0).normalizedTime, 0.5f, 0.02f);
}

TEST_F(AnimatorTest, AnotherSetReplacesClipsAndThePosesOfInheritedOnes) {
  Content::Mount("clips/Giant.json", R"({"base": "Puppet", "poses": {"Up": {"Body.move": [0, 6, 0]}}})");
  // Run returns to Idle when Speed is 0, so Speed must be set for the state to outlast the step.
  // Giant defines no Run of its own: the inherited one reads Up at 0.5 and gets 6 instead of 1.
  animator->SetInteger("Speed", 1);
  animator->Play("Run", 0, 0.5f);
  animator->SetClips(Assets::Load<ClipSet>("Giant"));
  animator->Step(0);
  EXPECT_EQ(BodyOffset(), Vec3(0, 6, 0));
}

TEST_F(AnimatorTest, AMirroredPoseMovesTheOtherSide) {
  // OtherWave belongs to no state, so it is previewed as a clip. Mirroring across x negates the
  // sideways move and the turns about y and z, and keeps the turn about x.
  ASSERT_TRUE(animator->Preview("OtherWave", 0));
  const Ref<SceneObject> arm = puppet->Find("Body/ArmL");
  EXPECT_EQ(arm->LocalPosition(), Vec3(-1, 0, 0));
  EXPECT_LT(Angle(arm->LocalRotation(), Euler(10, -20, -30)), 0.1f);
}

TEST_F(AnimatorTest, MistakesInContentAreNamed) {
  Content::Mount("clips/Ouroboros.json", R"({"base": "Ouroboros"})");
  const std::pair<const char*, const char*> cases[] = {
      {R"({"clips": {"clips": {"A": {"keys": {"0": "Nope"}}}}})", "unknown pose \"Nope\""},
      {R"({"clips": {"poses": {"P": "P"}, "clips": {"A": {"keys": {"0": "P"}}}}})", "made of itself"},
      {R"({"clips": {"clips": {"A": {"keys": {"1": "", "0.5": ""}}}}})", "out of order"},
      {R"({"layers": {"0": {"A": {"then": "B"}}}})", "unknown state \"B\""},
      {R"({"layers": {"0": {"A": {"on": "Sped > 1"}}}})", "unknown parameter \"Sped\""},
      {R"({"clips": "Ouroboros"})", "its own base"},
      {R"({"layers": {"6": {}}})", "no layer 6"},
  };
  for (int index = 0; const auto& [controller, message] : cases) {
    Content::Mount(fmt::format("animators/Bad{}.json", ++index), controller);
    Spawn(fmt::format(R"({{"Animator": "Bad{}"}})", index));
    Step();
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(message)));
  }
}

TEST(TrackTest, AFlowingLoopIsSmoothAndNeverPassesItsKeys) {
  // The loop joins 0 at 0.75 to 1 at the start and 2 at 0.25, an even climb through the seam. The
  // tolerance around 1 allows just the range of the keys, 0 to 2; the slopes on both sides of the
  // seam must agree, and exceed 2 per second, so the curve does not flatten there.
  const Track track({}, {{0, Vec4(1)}, {0.25f, Vec4(2)}, {0.75f, Vec4(0)}}, 1);
  for (float time = 0; time <= 1; time += 0.01f) EXPECT_NEAR(track.Sample(time).x, 1, 1.0001f);
  EXPECT_NEAR(track.Sample(0.001f).x - 1, 1 - track.Sample(0.999f).x, 0.0001f);
  EXPECT_GT(track.Sample(0.001f).x, 1.002f);
}

}  // namespace
}  // namespace engine
