/*
 * Moves a soul through three states: it coasts under gravity, drifts on for a set time at a speed
 * shaped by a curve, then flies to the hero. The souls are credited only on arrival, after which
 * the object goes back to its pool. Without a hero it stands still.
 */
#include "dungeon/drops/soul_drop_item.h"

#include "dungeon/elements/game_element_controller.h"
#include "engine/render/renderers/particle_system.h"
#include "player/attributes/character_attribute.h"
#include "player/player_controller.h"
#include "screens/run/hud/game_gui_instance.h"

namespace dungeon {

REGISTER_TYPE(SoulDropItem, Component, IDynamicGroupElement);

void SoulDropItem::Describe(Type<SoulDropItem>& type) {
  using T = SoulDropItem;
  type.Fields<&T::closeSpeed, &T::closeRange, &T::waitSpeedCurve, &T::waitTime, &T::fallAcceleration, &T::targetOffset,
              &T::startY, &T::effects, &T::particleSize>();
}

// Resets the state as well, because a pooled object may still be in the state in which its last
// flight ended.
void SoulDropItem::Drop(Vec3 launchVelocity, int souls) {
  moveState = MoveState::Normal;
  velocity = launchVelocity;
  number = souls;
}

void SoulDropItem::SetParticleSize(ParticleSize size) const {
  for (const auto& effect : effects) effect->SetStartSizeMultiplier(particleSize.at(static_cast<size_t>(size)));
}

void SoulDropItem::Kill() { GameElementController::Instance()->FreePooledObject(Self()); }

void SoulDropItem::OnFrame() {
  const auto hero = player::PlayerController::Existing();
  if (!hero) return;
  switch (moveState) {
    case MoveState::Normal:
      Coast(Time::Delta());
      if (velocity.y < startY) BeginWait(hero->Self().Position());
      break;
    case MoveState::Wait:
      waitTimer.Update();
      // Scaling the time slows both the movement and the pull of gravity.
      Coast(Time::Delta() * waitSpeedCurve.Evaluate(waitTimer.NormalizedTime()));
      if (waitTimer.IsEnd()) moveState = MoveState::FollowTarget;
      break;
    case MoveState::FollowTarget:
      Follow(hero->Self());
      break;
  }
}

void SoulDropItem::Coast(float seconds) {
  Self().Translate(velocity * seconds);
  velocity.y += fallAcceleration * seconds;
}

void SoulDropItem::BeginWait(Vec3 heroPosition) {
  moveState = MoveState::Wait;
  startPosition = Self().Position();
  const float speed = closeSpeed + Random::Range(closeRange.x, closeRange.y);
  // The flight's length is fixed here from the hero's present distance: 6 units at a speed of 4 +
  // 2 take one second, however far the hero runs meanwhile.
  followTimer = Timer(glm::distance(heroPosition, startPosition) / speed);
  waitTimer = Timer(waitTime);
}

void SoulDropItem::Follow(SceneObject& hero) {
  followTimer.Update();
  // Aims at where the hero is now, so the last step lands on a moving hero too.
  Self().SetPosition(Lerp(startPosition, hero.Position() + targetOffset, followTimer.NormalizedTime()));
  if (!followTimer.IsEnd()) return;
  hero.GetComponent<player::CharacterAttribute>()->CollectSoul(number);
  if (const auto hud = screens::GameGUIInstance::Existing()) hud->StartFlyItem("Soul", Self().Position());
  Kill();
}

}  // namespace dungeon
