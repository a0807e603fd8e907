/*
 * Tracks the bullets in the player's magazine, refills them over time and announces changes to
 * whatever is bound to them. OnUpdate drives the refill: CoolDown runs out into Reloading, which
 * adds one bullet per timer period until the magazine is full and the state turns Idle. Both waits
 * share one timer, so SetState replaces it on entering either. The owner's attribute gives the
 * capacity, and the pace of reloading follows from that.
 */
#include "player/shooting/reloading_controller.h"

#include "data/config/attribute_type.h"
#include "data/models/gear/weapon_item_model.h"
#include "engine/reflect/format.h"
#include "foundation/binding/registry/binding_manager.h"
#include "player/player_controller.h"

namespace player {

REGISTER_TYPE(ReloadingController, BindableObject);

void ReloadingController::Describe(Type<ReloadingController>& type) {
  using T = ReloadingController;
  DeclareSource(type);
  type.Getters<&T::InfiniteBullet, &T::MaxBullet, &T::CurrentBullet, &T::IsBulletEmpty, &T::BulletCountStr,
               &T::WeaponIconName, &T::State>();
}

ReloadingController::ReloadingController(PlayerController& owner) : owner(owner) { BindUtility::AddSource(this); }

void ReloadingController::Release() { BindUtility::RemoveSource(this); }

void ReloadingController::LoadExternalData(bool defaultGun) {
  // What carries over is the share, not the count: 3 bullets of 6 become 5 in a magazine of 10. A
  // maxBullet of 0 counts as full, which also keeps it out of the division.
  const float fill = defaultGun || maxBullet == 0 ? 1 : static_cast<float>(currentBullet) / maxBullet;
  maxBullet = Capacity();
  currentBullet = Round(fill * maxBullet);
  RecalculateBulletCount();
  // The fields were written directly above, so SetMaxBullet finds no difference and the new values
  // have to be announced here.
  NotifyAllPropertiesChanged();
}

void ReloadingController::RecalculateBulletCount() {
  SetMaxBullet(Capacity());
  // Adding nothing still applies the cap: 8 bullets drop to 6 when the capacity shrinks to 6.
  AddBullets(0);
  if (state != ReloadingState::Idle || currentBullet >= maxBullet) return;
  state = ReloadingState::Reloading;
  // It goes on at the pace of the last reload, if there was one.
  if (timer.Duration() == 0) timer.SetDuration(SecondsPerBullet());
}

void ReloadingController::OnUpdate() {
  if (state == ReloadingState::CoolDown) {
    timer.Update();
    if (timer.IsEnd()) SetState(ReloadingState::Reloading);
  } else if (state == ReloadingState::Reloading && !owner->attributeConfig.disableBulletRecover) {
    // While recovery is disabled the timer stands still, so a partly loaded bullet keeps its
    // progress.
    timer.Update();
    if (!timer.IsEnd()) return;
    AddBullets(1);
    if (currentBullet == maxBullet) SetState(ReloadingState::Idle);
    timer.Reset();
  }
}

bool ReloadingController::TryShootBullet() {
  if (IsBulletEmpty()) return false;
  ShootBullet();
  return true;
}

void ReloadingController::RecoverBullet(float value) {
  if (state == ReloadingState::Reloading) {
    const float progress = timer.Elapsed() + value;
    timer.Reset();
    timer.IncreaseTimer(std::fmod(progress, timer.Duration()));
    AddBullets(Round(progress / timer.Duration()));
  } else {
    AddBullets(Round((cacheTime + value) / SecondsPerBullet()));
    cacheTime = std::fmod(value, SecondsPerBullet());
  }
}

void ReloadingController::SetInfiniteBullet(bool value) {
  if (std::exchange(infiniteBullet, value) != value) NotifyAllPropertiesChanged();
}

void ReloadingController::SetMaxBullet(int value) {
  if (SetProperty(maxBullet, value)) NotifyPropertyChanged("BulletCountStr");
}

void ReloadingController::SetCurrentBullet(int value) {
  if (!SetProperty(currentBullet, value)) return;
  NotifyPropertyChanged("BulletCountStr");
  NotifyPropertyChanged("IsBulletEmpty");
}

std::string ReloadingController::BulletCountStr() const {
  if (infiniteBullet) return InfiniteDesc;
  return Format("<color=#FBFF00FF><size=45>{0}</size></color>/{1}", currentBullet, maxBullet);
}

std::string ReloadingController::WeaponIconName() const {
  const auto firearm = owner->FirearmWeaponModel();
  return firearm ? firearm->InventoryIconName() : "";
}

void ReloadingController::SetState(ReloadingState value) {
  if (std::exchange(state, value) == value) return;
  // Asking for the current state again has already returned, so it does not restart a running
  // timer.
  if (state == ReloadingState::CoolDown) timer = Timer(owner->shootConfig.idleTime);
  if (state == ReloadingState::Reloading) {
    timer = Timer(SecondsPerBullet());
    // Banked time is spent as a head start: with 0.2 seconds banked and 0.5 per bullet, the first
    // one takes 0.3.
    timer.IncreaseTimer(std::exchange(cacheTime, 0));
  }
}

int ReloadingController::Capacity() const { return Round(owner->Attribute(data::AttributeType::BulletCount)); }

// The configured time covers a whole magazine, so 3 seconds for 6 bullets give 0.5 each. It needs
// a maxBullet above 0.
float ReloadingController::SecondsPerBullet() const { return owner->shootConfig.reloadTime / maxBullet; }

void ReloadingController::AddBullets(int count) { SetCurrentBullet(std::min(currentBullet + count, maxBullet)); }

}  // namespace player
