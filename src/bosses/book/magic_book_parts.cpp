/*
 * Lets the book's chains and claw be worked from outside, through the methods registered in
 * Describe. Neither part has code that runs each frame: what they are doing lives in their
 * animators, and for the chains also in whether their object is active. The chain part also swaps
 * the clips of the main animator.
 */
#include "bosses/boss_parts.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "foundation/namespaces.h"

// Timelines and clips call these by name.
namespace bosses {
namespace {

/// The chains about the book, which moves otherwise while they hold it.
class MagicBookChainController : public Component {
 public:
  static void Describe(Type<MagicBookChainController>& type) {
    using T = MagicBookChainController;
    type.Fields<&T::chainAnimator, &T::mainAnimator, &T::lockAnimator, &T::normalAnimator>();
    // Callers use these names as text, so a renamed method, even one spelled like SwithToLock, no
    // longer answers them.
    type.Methods<&T::SwithToLock, &T::SwitchToUnlock, &T::Struggle, &T::StruggleEnd, &T::OnStruggleEnd,
                 &T::ChangeToIdleState, &T::ChangeToDeadState>();
  }

 private:
  void SwithToLock() {
    mainAnimator->SetClips(lockAnimator);
    chainAnimator->Self().SetActive(true);
  }
  // Changes only the book's clips. The chains stay visible until OnStruggleEnd hides them, which
  // leaves time for Struggle_End to be seen.
  void SwitchToUnlock() { mainAnimator->SetClips(normalAnimator); }
  void Struggle() { chainAnimator->Play("Struggle_Loop", 1, 0); }
  void StruggleEnd() { chainAnimator->Play("Struggle_End", 1, 0); }
  void OnStruggleEnd() { chainAnimator->Self().SetActive(false); }
  void ChangeToIdleState() { Settle("Idle_SuoLian"); }
  void ChangeToDeadState() { Settle("Die_SuoLian"); }

  // Sets the lasting pose, then replaces with Null whatever Struggle or StruggleEnd was playing.
  void Settle(std::string_view state) const {
    chainAnimator->Play(state, 0, 0);
    chainAnimator->Play("Null", 1);
  }

  Ref<Animator> chainAnimator;
  Ref<Animator> mainAnimator;
  std::shared_ptr<ClipSet> lockAnimator;
  std::shared_ptr<ClipSet> normalAnimator;
};
REGISTER_TYPE(MagicBookChainController, Component);

/// A claw that is there only while it strikes.
class MagicBookTalon : public Component {
 public:
  static void Describe(Type<MagicBookTalon>& type) {
    type.Fields<&MagicBookTalon::animator>();
    type.Methods<&MagicBookTalon::Attack, &MagicBookTalon::StopAttack>();
  }

 private:
  void Attack() { BringOut(*animator, "Attack"); }
  void StopAttack() { PutAway(*animator); }

  Ref<Animator> animator;
};
REGISTER_TYPE(MagicBookTalon, Component);

}  // namespace
}  // namespace bosses
