/*
 * Checks how scenes load, replace one another and unload, mostly by mounting small JSON scenes and
 * reading the journal after a frame. A requested load takes effect in a later Step, so a test
 * requests, steps and then looks. The fixture's scenes each hold one root named after the scene,
 * which lets a journal entry tell where it came from.
 */
#include "engine/scene/probe.h"
#include "engine/scene/world.h"

namespace engine::probes {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class ScenesTest : public EngineTest {
 protected:
  ScenesTest() {
    for (const std::string name : {"One", "Two", "Level"}) {
      Content::Mount("scenes/" + name + ".json", R"({"/)" + name + R"(": {"Probe": {}}})");
    }
  }
};

TEST_F(ScenesTest, ASceneWakesWholeBeforeItStartsAndKeptObjectsSurvive) {
  Content::Mount("scenes/Pair.json", R"({"/A": {"Probe": {"other": "/B"}}, "/B": {"Probe": {}}})");
  const auto kept = SceneObject::Create("Kept");
  const auto lost = SceneObject::Create("Lost");
  Scenes::KeepAcrossLoads(*kept);
  Scenes::Load("Pair");
  // The load is only queued so far; nothing wakes until the frame runs.
  EXPECT_EQ(Journal::Take(), "");
  Step();
  // Each object wakes and is enabled before the next one wakes, but no start comes until the whole
  // scene is awake, so A can rely on B in its start.
  EXPECT_EQ(Journal::Take(), "A.wake A.enable B.wake B.enable A.start B.start ");
  EXPECT_EQ(Scenes::FindComponent<Probe>()->other->Self().Name(), "B");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(ScenesTest, AHeldLoadWaitsAndADirectLoadDiscardsIt) {
  const auto held = Scenes::LoadAsync("One");
  held->SetAllowsActivation(false);
  Step(5);
  // With activation withheld the progress stops at 0.9, even after five frames.
  EXPECT_EQ(held->Progress(), 0.9f);
  held->SetAllowsActivation(true);
  Step();
  EXPECT_TRUE(held->IsDone());
  EXPECT_EQ(Scenes::Main().Name(), "One");

  const auto discarded = Scenes::LoadAsync("Level");
  discarded->SetAllowsActivation(false);
  Step(5);
  // Drops the held load for good: allowing its activation afterwards changes nothing, and Two is
  // still the main scene five frames later.
  Scenes::Load("Two");
  discarded->SetAllowsActivation(true);
  Step(5);
  EXPECT_EQ(Scenes::Main().Name(), "Two");
}

// A held load of a file that cannot be read ends at once with its fault, so that nobody waits for it; the scene stays.
TEST_F(ScenesTest, ALoadOfAnUnreadableSceneFailsAtTheFramesEndWithItsFault) {
  Content::Mount("scenes/Cut.json", R"({"/Half": )");
  Scenes::Load("One");
  Step();
  const std::pair<const char*, const char*> unreadable[] = {{"Cut", "scenes/Cut.json: "},
                                                            {"Nowhere", "scenes/Nowhere.json: there is no such file"}};
  for (const auto& [name, fault] : unreadable) {
    const auto load = Scenes::LoadAsync(name);
    load->SetAllowsActivation(false);
    EXPECT_FALSE(load->IsDone());
    Step();
    EXPECT_TRUE(load->Failed()) << name;
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(load->Fault(), testing::StartsWith(fault));
    EXPECT_EQ(Scenes::Main().Name(), "One");
  }
  // A load that has only just been requested is unfinished, which must not count as failed.
  EXPECT_FALSE(Scenes::LoadAsync("Two")->Failed());
  TakeErrors();
}

TEST_F(ScenesTest, AdditiveScenesComeAndGoWithoutTakingParentlessObjects) {
  Scenes::LoadAsync("Level", LoadMode::Additive);
  // There is no Level to remove yet when this is called, and it does not cancel the load before
  // it.
  Scenes::Unload("Level");
  Step(2);
  ASSERT_TRUE(Scenes::Find("Level"));
  const auto loose = Instantiate(Scenes::FindObject("Level"));
  // Keeps the copy from adding frame entries of its own. The disable entry this causes is thrown
  // away by the Take below.
  loose->GetComponent<Probe>()->SetEnabled(false);
  const auto adopted = SceneObject::Create("Adopted");
  adopted->SetParent(Scenes::Find("Level")->Roots().at(0));
  Journal::Take();

  Scenes::Load("Level", LoadMode::Additive);
  Scenes::Unload("Level");
  Step();
  // The unload hits the Level that was already there, not the one just requested. The old scene
  // still gets its frame and is torn down before the new one wakes, and the new one starts without
  // a frame in the same Step.
  EXPECT_EQ(Journal::Take(), "Level.frame Level.disable Level.destroy Level.wake Level.enable Level.start ");
  EXPECT_TRUE(loose);
  EXPECT_FALSE(adopted);
}

// What keeps components in document order compares them without walking the scenes.
TEST_F(ScenesTest, ComponentsCompareInTheOrderInWhichAWalkOfTheScenesFindsThem) {
  const auto kept = SceneObject::Create("Kept");
  kept->AddComponent<Probe>();
  Scenes::KeepAcrossLoads(*kept);
  Scenes::Load("Level", LoadMode::Additive);
  Step();
  const auto root = Spawn(R"({"Probe": {}, "/A": {"Probe": {}, "EarlyProbe": {}, "/Deep": {"Probe": {}}},
                              "/Off": {"active": false, "Probe": {}}, "/B": {"Probe": {}}})");
  // Moving objects after they are built makes the document order differ from the order of
  // creation, so a comparison by age would fail below.
  root->Find("B")->SetSiblingIndex(0);
  root->Find("A/Deep")->SetParent(root->Find("Off"));
  SceneObject::Create("Later")->AddComponent<Probe>();

  const std::vector<Ref<Component>> walk = Scenes::FindComponents<Component>(Inactive::Include);
  // One each from Kept, Level and Later, and six under the spawned root: its own, two on A, and
  // one each on Deep, Off and B.
  ASSERT_EQ(walk.size(), 9u);
  for (size_t i = 0; i < walk.size(); ++i) {
    for (size_t j = 0; j < walk.size(); ++j) {
      // Covers each pair both ways and each component against itself, which must give false as in
      // any strict order.
      EXPECT_EQ(World::Instance().ComesFirst(*walk[i], *walk[j]), i < j)
          << walk[i]->ToString() << " against " << walk[j]->ToString();
    }
  }
}

TEST_F(ScenesTest, AMissingSceneLeavesTheCurrentOne) {
  const auto object = SceneObject::Create("A");
  Scenes::Load("Nowhere");
  Step();
  EXPECT_TRUE(object);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Nowhere")));
}

TEST_F(ScenesTest, AnAssetIsSharedUntilTheMainSceneChanges) {
  Content::Mount("assets/Slow.json", R"({"$type": "Tuning", "speed": 2, "weight": 3})");
  Content::Mount("assets/Fast.json", R"({"base": "Slow", "speed": 9})");
  const auto original = Templates::Build(Json::Parse(R"({"Probe": {"tuning": "Fast"}})"), "T")->GetComponent<Probe>();
  // The copy shares the asset with its original, so this write shows in the loads below. Fast
  // itself takes weight 3 from Slow and replaces speed 2 with 9.
  Instantiate(original)->tuning->speed = 10;
  EXPECT_EQ(Assets::Load<Tuning>("Fast")->speed, 10);
  EXPECT_EQ(Assets::Load<Tuning>("Fast")->weight, 3);
  EXPECT_EQ(Assets::Load<Tuning>("Missing"), nullptr);

  Scenes::Load("One");
  Step();
  // The same original now gives copies with speed 9: the altered asset went with the old main
  // scene, and copies and direct loads share one read afresh.
  EXPECT_EQ(Instantiate(original)->tuning->speed, 9);
  EXPECT_EQ(Instantiate(original)->tuning, Assets::Load<Tuning>("Fast"));
}

}  // namespace
}  // namespace engine::probes
