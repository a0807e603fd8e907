#include "combat/damage/damage_args.h"
#include "enemies/body/run_links.h"

namespace enemies {
namespace {

/// A practice dummy: it shows what a hit would do, and never falls.
class FakeEnemy : public Component, public combat::IDamageable {
 public:
  static void Describe(Type<FakeEnemy>& type) { type.Fields<&FakeEnemy::invisibleTime>(); }

  combat::DamageFeedback Damage(const combat::SharedDamage& args) override {
    if (Time::Game() - lastHurtTime <= invisibleTime) return combat::DamageFeedback::Fail;
    lastHurtTime = Time::Game();
    PopDamage(Self().Position() + kUp, args->damagePoint, args->additionalEffect);
    return combat::DamageFeedback::Success;
  }

 private:
  float invisibleTime = 0;
  float lastHurtTime = 0;
};
REGISTER_TYPE(FakeEnemy, Component);

}  // namespace
}  // namespace enemies
