#pragma once

#include "engine/input/input.h"
#include "game_support/game_test.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"

namespace player {

/// An enemy that stands still and notes the hits that it takes.
class Dummy final : public Component, public combat::IDamageable {
 public:
  combat::DamageFeedback Damage(const combat::SharedDamage& args) override;
  std::vector<float> PointsTaken() const;

  std::vector<combat::DamageArgs> hits;
};

/// The real player in a lit room, with the game's camera and the on-screen controls. It is idle, faces north and can be
/// hurt; it has 120 health, 70 energy and a sword of 12 damage that never strikes critically.
class PlayerTest : public GameTest {
 protected:
  static constexpr Vec3 kStart{8, 0, 5};

  PlayerTest();

  std::string StateName() const { return hero->hsm.CurrentStateName(); }
  bool RunUntilState(std::string_view name, float timeout = 5);
  /// The states that the player has entered since they were last taken.
  std::vector<std::string> TakeStates() { return std::exchange(states, {}); }

  /// Presses for one frame, and lets go.
  void Tap(Key key);
  /// The middle of the control of that name, in pixels.
  Vec2 ControlPoint(std::string_view name) const;

  /// Sets the sum of an attribute, so that it outlasts a refresh.
  void SetAttribute(std::string_view key, float value);
  /// Stands at that offset from the player, and faces them.
  Ref<Dummy> AddDummy(Vec3 offset);
  /// A live goblin of 100 health at that offset from where the player starts, facing the player; the first one lays
  /// the floor's navigation mesh.
  Ref<combat::IEnemy> AddGoblin(Vec3 offset);
  combat::DamageFeedback Hit(combat::DamageArgs args) { return hero->Damage(args.Clone()); }

  Ref<SceneObject> stage;
  Ref<PlayerController> hero;
  Ref<GameInput> input;

 private:
  std::vector<std::string> states;
  bool navigationLaid = false;
};

}  // namespace player
