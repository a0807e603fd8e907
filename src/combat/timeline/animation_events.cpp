/*
 * Turns the events of an animation clip into calls on game objects. The methods are registered
 * with the type system so that they can be called by name. One component relays an event to
 * another object, one acts on its own effects and attack box, and one uses the event's key as the
 * name of the method to call.
 */
#include "combat/timeline/animation_events.h"

#include "combat/attacks/attack_box.h"
#include "engine/render/renderers/particle_system.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/particles/particle_player.h"

namespace combat {

REGISTER_TYPE(EventRedirector, Component);

void EventRedirector::Describe(Type<EventRedirector>& type) {
  type.Fields<&EventRedirector::target>();
  type.Methods<&EventRedirector::SendEvent, &EventRedirector::EnableAttackBox, &EventRedirector::DisableAttackBox,
               &EventRedirector::Shoot, &EventRedirector::PlayShootFx, &EventRedirector::PlayFx,
               &EventRedirector::OnCharacterAnimationEvent, &EventRedirector::OnPlayFxEvent,
               &EventRedirector::NotifyAnimationEvent>();
}

// A set target wins over the parent. The parent is looked up at each call, so a model that has
// been moved reports to its new parent. With neither, the event is dropped without a log.
void EventRedirector::Forward(std::string_view method, std::initializer_list<Value> arguments) const {
  if (const Ref<SceneObject> receiver = target ? target : Self().Parent()) receiver->SendMessage(method, arguments);
}

REGISTER_TYPE(AnimationEventAction, Component);

void AnimationEventAction::EffectConfig::Describe(Type<EffectConfig>& type) {
  type.Fields<&EffectConfig::audioName, &EffectConfig::fxs>();
}

void AnimationEventAction::Describe(Type<AnimationEventAction>& type) {
  type.Fields<&AnimationEventAction::attackBox, &AnimationEventAction::configs>();
  type.Methods<&AnimationEventAction::PlayEffect, &AnimationEventAction::EnableAttackBox,
               &AnimationEventAction::DisableAttackBox>();
}

// A key without a config is ignored, so a clip may carry events that this object has no effects
// for.
void AnimationEventAction::PlayEffect(const std::string& key) const {
  const EffectConfig* config = configs.Find(key);
  if (!config) return;
  for (const Ref<ParticleSystem>& fx : config->fxs) presentation::ParticlePlayer::PlayFx(fx);
  presentation::PlaySound(config->audioName);
}

// Without a box this does nothing, which is how a skill silences late swings by passing null to
// SetAttackBox.
void AnimationEventAction::EnableAttackBox() const {
  if (attackBox) attackBox->SetEnable(true);
}

void AnimationEventAction::DisableAttackBox() const {
  if (attackBox) attackBox->SetEnable(false);
}

REGISTER_TYPE(AnimationEventCodeAction, Component);

void AnimationEventCodeAction::Describe(Type<AnimationEventCodeAction>& type) {
  type.Fields<&AnimationEventCodeAction::codeObject>();
  type.Methods<&AnimationEventCodeAction::AnimationCodeFunction>();
}

// The key is sent as a method name without arguments, and a name that nothing answers is logged as
// an error.
void AnimationEventCodeAction::AnimationCodeFunction(const std::string& key) const {
  if (!codeObject->SendMessage(key)) Log::Error(this, "The event {0} has no receiver", key);
}

}  // namespace combat
