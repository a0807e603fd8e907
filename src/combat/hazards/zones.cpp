/*
 * Three hazards driven by triggers and frames: one kills the group elements that enter it, one
 * copies a template on a timer, and one pulls tagged objects toward a point in bursts. In the
 * pulling zone, OnFrame runs the clocks and sets togglel, and OnTriggerStay reads that flag, so
 * the effect and the pull switch together.
 */
#include "combat/hazards/zones.h"

#include "dungeon/elements/game_element_controller.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "foundation/pooling/dynamic_group_element.h"
#include "foundation/sensors/tag.h"

namespace combat {

REGISTER_TYPE(KillZone, Component);
REGISTER_TYPE(TimeSpawner, Component);
REGISTER_TYPE(ModifyPosationInterval, Component);

void KillZone::Describe(Type<KillZone>& type) {
  type.Fields<&KillZone::enableDebug, &KillZone::targetTag, &KillZone::ignoreTag>();
}

void KillZone::OnTriggerEnter(Collider& other) {
  // An empty targetTag lets everything through and an empty ignoreTag spares nothing. Where both
  // match, ignoreTag wins.
  if (!targetTag.empty() && !Tag::CheckTag(other, targetTag)) return;
  if (!ignoreTag.empty() && Tag::CheckTag(other, ignoreTag)) return;
  if (enableDebug) Log::Info("KillZone collide with {0}", other.Self().Name());
  for (const auto& victim : other.Owner().GetComponents<foundation::IDynamicGroupElement>()) victim->Kill();
}

void TimeSpawner::Describe(Type<TimeSpawner>& type) {
  using T = TimeSpawner;
  type.Fields<&T::objectTemplate, &T::parentNode, &T::startTime, &T::interval>();
}

void TimeSpawner::OnFrame() {
  timer += Time::Delta();
  // An interval of zero or less turns the spawner off, and fmod below never divides by zero.
  if (timer < interval || interval <= 0) return;
  // Keeping the remainder stops the rhythm from drifting. A long frame still gives one copy: at
  // interval 1, a timer of 3.2 spawns once and leaves 0.2.
  timer = std::fmod(timer, interval);
  const Ref<SceneObject> spawned = Instantiate(objectTemplate, Self().Position(), kNoRotation);
  if (spawned && parentNode) spawned->SetParent(parentNode, Keep::WorldPose);
}

void ModifyPosationInterval::Describe(Type<ModifyPosationInterval>& type) {
  using T = ModifyPosationInterval;
  type.Fields<&T::during, &T::targetTag, &T::debuffFx, &T::interval, &T::enableDurtion, &T::playOnAwake, &T::speed,
              &T::tagertTransform>();
  type.Getters<&T::Pulling>();
}

void ModifyPosationInterval::OnStart() {
  togglel = playOnAwake;
  ShowFx(playOnAwake);
}

void ModifyPosationInterval::ShowFx(bool shown) const {
  if (debuffFx) debuffFx->SetActive(shown);
}

void ModifyPosationInterval::OnFrame() {
  // With no controller to take the zone back, it stays and counts a new life from zero.
  if (timer >= during) {
    timer = 0;
    if (const auto elements = dungeon::GameElementController::Existing()) {
      elements->FreePooledObject(Self());
      return;
    }
  }
  // The interval runs from one switch-on to the next, so the defaults give 2 seconds of pull and 3
  // of rest. If enableDurtion is not shorter than interval, enableTimer restarts first and the
  // pull stays on.
  if (intervalTimer >= interval) {
    togglel = true;
    ShowFx(true);
    intervalTimer = 0;
    enableTimer = 0;
  }
  if (togglel && enableTimer >= enableDurtion) {
    togglel = false;
    ShowFx(false);
    enableTimer = 0;
  }
  timer += Time::Delta();
  intervalTimer += Time::Delta();
  enableTimer += Time::Delta();
}

// The pull is the unit direction divided by the distance, so it is strongest near the centre's edge. A character is
// moved as it walks, sliding along what stands in the way, so that no pull drags it into a wall or the water.
void ModifyPosationInterval::OnTriggerStay(Collider& other) {
  if (!togglel || !tagertTransform || !Tag::CheckTag(other, targetTag)) return;
  constexpr float kCaught = 1.5f;
  SceneObject& victim = other.Self();
  const Vec3 offset = Flat(tagertTransform->Position() - victim.Position());
  const float distance = glm::length(offset);
  // Stopping short of the centre also keeps the division below away from zero.
  if (distance <= kCaught) return;
  // At speed 3 this is 1.5 units a second from 2 units away, and 0.5 from 6.
  const Vec3 pull = offset / distance / distance * speed * Time::Delta();
  if (const auto walker = victim.GetComponent<CharacterController>()) {
    walker->Move(pull);
  } else {
    victim.Translate(pull);
  }
}

}  // namespace combat
