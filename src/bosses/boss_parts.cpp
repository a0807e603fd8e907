/*
 * Brings models out and away, and ties summoned objects to their summoner's group.
 */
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
  // Kill only destroys the object, so without this the group would keep an entry for it.
  LeaveSummoner();
  Kill();
}

}  // namespace bosses
