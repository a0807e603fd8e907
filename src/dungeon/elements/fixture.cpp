/*
 * Ties room elements to the minimap and the attack button. A landmark is on the map from EnterRoom
 * to ExitRoom; a fixture offers itself to the item picker while the hero is in its trigger.
 */
#include "dungeon/elements/fixture.h"

#include "dungeon/elements/element.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/collider.h"
#include "engine/ui/sprites/sprite.h"
#include "foundation/sensors/tag.h"
#include "player/pickup/player_pick_item_manager.h"

namespace dungeon {

REGISTER_TYPE(Landmark, Component, IDungeonItem);
REGISTER_TYPE(Fixture, Landmark);

void Landmark::Describe(Type<Landmark>& type) { type.Fields<&Landmark::minimapIcon>(); }

void Landmark::EnterRoom() { DungeonRoomManager::Instance()->RegisterMinimapItem(this); }

void Landmark::ExitRoom() { DungeonRoomManager::Instance()->UnregisterMinimapItem(this); }

bool Landmark::IsHero(const Collider& other) { return other.Self().HasTag(Tag::Player); }

void Landmark::MarkUsedUp() const {
  // The record is held weakly, so nothing is marked once it is gone.
  if (const auto element = owner.lock()) element->markDead = true;
}

void Fixture::Describe(Type<Fixture>& type) { type.Fields<&Fixture::tooltip>(); }

void Fixture::OnTriggerEnter(Collider& other) {
  if (IsHero(other)) SetOffered(true);
}

void Fixture::OnTriggerExit(Collider& other) {
  // Without an earlier offer there is nothing to withdraw from the picker.
  if (IsHero(other) && isOffered) SetOffered(false);
}

void Fixture::SetOffered(bool offered) {
  isOffered = offered;
  player::PlayerPickItemManager& picker = *player::PlayerPickItemManager::Instance();
  offered ? picker.OnSelectInteractableItem(this) : picker.OnLeaveInteractableItem(this);
  if (tooltip) tooltip->SetActive(offered);
}

void Fixture::ResumeAttackButton() { StartRoutine(OfferAgain()); }

Routine Fixture::OfferAgain() {
  co_await NextFrame();
  // Tested after the wait, because the hero may have left the trigger during that frame.
  if (isOffered) SetOffered(true);
}

}  // namespace dungeon
