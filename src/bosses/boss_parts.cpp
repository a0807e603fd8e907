#include "bosses/boss_parts.h"

#include "engine/animation/animator.h"

namespace bosses {

void BringOut(Animator& animator, std::string_view clip) {
  animator.Self().SetActive(true);
  animator.Play(clip, 0, 0);
}

void PutAway(Animator& animator) { animator.Self().SetActive(false); }

void Summoned::JoinSummoner(const SceneObject& sender) {
  owner = sender.GetComponent<combat::IDynamicController>();
  if (owner) owner->Add(this);
}

void Summoned::LeaveSummoner() {
  if (owner) owner->Remove(this);
}

void Summoned::InternalKill() {
  LeaveSummoner();
  Kill();
}

void TimedStrike::Describe(Type<TimedStrike>& type) {
  type.Base<Component>();
  type.Fields<&TimedStrike::effect>();
  type.Methods<&TimedStrike::Kill>();
}

void TimedStrike::Begin(const Ref<SceneObject>& sender, float damagePoint) {
  timeElapsed = 0;
  damage = damagePoint;
  effect.Initialize(*this, sender, {this, &TimedStrike::CalculateDamage});
  effect.ResetAction();
}

void TimedStrike::OnFrame() {
  timeElapsed += Time::Delta();
  effect.OnUpdate(timeElapsed);
}

void TimedStrike::Kill() {
  effect.ExitAction();
  RecycleAction ? RecycleAction(Self()) : Destroy(Self());
}

}  // namespace bosses
