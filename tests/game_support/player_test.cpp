/*
 * Builds the stage for combat tests: one template spawns the room, the player, the camera, the
 * controls and the systems they use, and the constructor then starts the player and waits until
 * hits count. The helpers press keys, set attributes and place opponents, either a Dummy that
 * records its hits or a real goblin.
 */
#include "game_support/player_test.h"

#include "engine/navigation/nav_surface.h"
#include "engine/ui/canvas/rect_transform.h"
#include "player/attributes/character_attribute.h"
#include "player/attributes/game_attribute_container.h"
#include "player/customization/customization_controller.h"

namespace player {

combat::DamageFeedback Dummy::Damage(const combat::SharedDamage& args) {
  // Stores a copy, so later changes to the shared arguments do not alter the record.
  hits.push_back(*args);
  return combat::DamageFeedback::Success;
}

std::vector<float> Dummy::PointsTaken() const {
  std::vector<float> points;
  for (const combat::DamageArgs& hit : hits) points.push_back(hit.damagePoint);
  return points;
}

PlayerTest::PlayerTest() {
  stage = Spawn(R"({
    "TimeController": {},
    "/Audio": {"base": "Audio/GameAudioManager"},
    "/Effects": {"base": "System/ParticlePool"},
    "/Buffs": {"base": "System/BuffManager"},
    "/Systems": {"base": "Player/Systems"},
    "/Room": {"room": "Prison/Guardroom"},
    "/Light": {"base": "Light/Prison"},
    "/Player": {"base": "Player/Player", "position": [8, 0, 5]},
    "/Camera": {"base": "Camera/GameRig", "position": [8, 0, 5], "CameraFollowController": {"target": "../Player"}},
    "/Canvas": {"base": "UI/Canvas", "/Controls": {"base": "UI/Run/Controls"}}
  })");
  hero = PlayerController::Instance();
  input = GameInput::Instance();

  hero->customization->Initialize(nullptr);
  SetAttribute("CriticalPropability", 0);
  input->SetEnableInput(true);
  hero->GameStart(true);
  // Waits out the invincible time and a little more, so that the first hit of a test is not
  // ignored.
  RunFor(hero->attributeConfig.invincibleTime + 0.1f);
  // Added last, so the states passed through during this setup do not appear in TakeStates.
  hero->hsm.StateChanged.Add(this, [this] { states.push_back(StateName()); });
}

bool PlayerTest::RunUntilState(std::string_view name, float timeout) {
  return RunUntil([&] { return StateName() == name; }, timeout);
}

void PlayerTest::Tap(Key key) {
  Input::PostKey(key, true);
  // The frame between the two posts lets the game see the key down; the release waits for the
  // test's next step.
  Step();
  Input::PostKey(key, false);
}

Vec2 PlayerTest::ControlPoint(std::string_view name) const {
  return stage->Find("Canvas")->FindDescendant(name)->GetComponent<RectTransform>()->WorldCenter();
}

void PlayerTest::SetAttribute(std::string_view key, float value) {
  // The container adds to what is there, so the difference is passed: going from 12 to 20 adds 8.
  hero->GetComponent<CharacterAttribute>()->AddAttributeValue(key, value - hero->Attribute(key));
  hero->attributeContainer->RefreshData();
}

Ref<Dummy> PlayerTest::AddDummy(Vec3 offset) {
  const Ref<SceneObject> body =
      Spawn(R"({"base": "Figure/Goblin", "tag": "Enemy", "layer": "Enemy", "CharacterController": {}})");
  body->SetPosition(hero->TargetPosition() + offset);
  body->SetForward(-offset);
  return body->AddComponent<Dummy>();
}

Ref<combat::IEnemy> PlayerTest::AddGoblin(Vec3 offset) {
  // std::exchange gives the old flag and sets it in one go, so the first goblin bakes the mesh and
  // later ones skip it.
  if (!std::exchange(navigationLaid, true)) Spawn(R"({"NavSurface": {}})")->GetComponent<NavSurface>()->Bake();
  const Ref<SceneObject> goblin = Instantiate(Templates::Load("Enemy/Goblin"), kStart + offset, LookRotation(-offset));
  const Ref<combat::IEnemy> enemy = goblin->GetComponent<combat::IEnemy>();
  enemy->SetHP(100);
  enemy->Init(nullptr);
  return enemy;
}

}  // namespace player
