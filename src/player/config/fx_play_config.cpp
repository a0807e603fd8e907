/*
 * Plays an effect at its moment within a state: the caller polls IsDue with the elapsed time and
 * then calls Play.
 */
#include "player/config/fx_play_config.h"

#include "combat/damage/spawned.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/motion/animation_player.h"

namespace player {

void FxPlayConfig::Describe(Type<FxPlayConfig>& type) {
  using T = FxPlayConfig;
  type.Fields<&T::fx, &T::playPoint, &T::fxTemplate, &T::fxOffset>();
}

void FxPlayConfig::Play(const SceneObject& owner) {
  // Nothing here clears the flag, so the caller must do so before the effect can fall due again.
  playing = true;
  if (fx) {
    fx->Play();
    if (const auto animation = fx->GetComponent<presentation::AnimationPlayer>()) animation->PlayAnimation();
  }
  combat::SpawnFx(fxTemplate, owner.TransformPoint(fxOffset));
}

}  // namespace player
