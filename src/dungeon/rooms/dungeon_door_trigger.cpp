#include "dungeon/rooms/dungeon_door_trigger.h"

#include "combat/damage/spawned.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/scene/layers.h"
#include "foundation/sensors/sensor_controller.h"
#include "presentation/particles/particle_player.h"
#include "shell/hints/toast_view_model.h"

namespace dungeon {

REGISTER_TYPE(DungeonDoorTrigger, Component);

void DungeonDoorTrigger::Describe(Type<DungeonDoorTrigger>& type) {
  using T = DungeonDoorTrigger;
  type.Fields<&T::direction, &T::entryPoint, &T::fxParent, &T::lockCollider, &T::wallTarget, &T::doorTarget>();
  type.Fields<&T::sensorController>();
}

void DungeonDoorTrigger::OnStart() {
  if (!sensorController) return;
  sensorController->TriggerEnter.Add(this, [this] {
    if (doorIsLocked) shell::ShowToast(data::TranslationID::LockRoom);
  });
}

/// A door that leads nowhere is shut with the others, and shows no effects; it stays shut when they open.
void DungeonDoorTrigger::SetDoorState(bool locked) {
  if (isLocked) {
    if (locked) doorIsLocked = true;
    return;
  }
  doorIsLocked = locked;
  SetBarrier(locked);
  if (locked) LoadDoorFx(true);
  presentation::ParticlePlayer::StopFx(locked ? openFx : closeFx);
  presentation::ParticlePlayer::PlayFx(locked ? closeFx : openFx);
}

void DungeonDoorTrigger::LoadDoorFx(bool flag) {
  for (const Ref<ParticleSystem>& fx : {std::exchange(openFx, nullptr), std::exchange(closeFx, nullptr)}) {
    if (fx) combat::FreeElement(fx->Self());
  }
  if (!flag) return;
  openFx = DungeonRoomManager::Instance()->GeneraterDoorOpenFx(*fxParent, direction);
  closeFx = DungeonRoomManager::Instance()->GeneraterDoorCloseFx(*fxParent, direction);
}

void DungeonDoorTrigger::SetEnableDoor(bool flag) {
  isLocked = !flag;
  SetBarrier(isLocked);
  if (wallTarget) wallTarget->SetActive(!flag);
  if (doorTarget) doorTarget->SetActive(flag);
}

// An open door's barrier lies in its walls and floor and in the door's own sensor for good; its layer meets none of
// them, so that the pairs it would make with them are not followed and told at every step.
void DungeonDoorTrigger::SetBarrier(bool solid) {
  lockCollider->SetIsTrigger(!solid);
  lockCollider->Self().SetLayer(Layers::Find(solid ? "Wall" : "OpenDoor"));
  lockCollider->Self().SetTag(solid ? "Wall" : "Untagged");
}

}  // namespace dungeon
