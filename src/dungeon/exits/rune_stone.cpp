/*
 * Shows a tooltip and turns the attack button into an interact button while the player is in the
 * stone's trigger. Being persistent, it is kept when the elements of its room are released.
 */
#include "dungeon/exits/rune_stone.h"

#include "engine/physics/collider.h"
#include "foundation/sensors/tag.h"
#include "player/input/game_input.h"
#include "player/player_controller.h"
#include "presentation/audio/game_audio_manager.h"

namespace dungeon {

REGISTER_TYPE(RuneStone, Component);

void RuneStone::Describe(Type<RuneStone>& type) { type.Fields<&RuneStone::tooltip, &RuneStone::audioName>(); }

// The attribute shifts a base of 1: at 0 the result is 1, at -0.25 it is 0.75. Nothing clamps it
// here.
float RuneStone::Random() const { return player::PlayerController::Instance()->Attribute("NoRune") + 1; }

void RuneStone::OnTriggerEnter(Collider& other) {
  if (!other.Self().HasTag(Tag::Player)) return;
  SetHeroNear(true);
  presentation::PlaySound(audioName);
}

void RuneStone::OnTriggerExit(Collider& other) {
  if (other.Self().HasTag(Tag::Player)) SetHeroNear(false);
}

// Entering and leaving share this, so that whatever one switches on the other switches off.
void RuneStone::SetHeroNear(bool near) const {
  player::GameInput::Instance()->SetCollectState(near ? player::ButtonState::Interactable
                                                      : player::ButtonState::Attack);
  if (tooltip) tooltip->SetActive(near);
}

}  // namespace dungeon
