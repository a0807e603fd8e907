#pragma once

#include <string>

#include "foundation/binding/model/bindable.h"
#include "foundation/time/timer.h"

namespace player {

class PlayerController;

enum class ReloadingState { Idle, Reloading, Shooting, CoolDown };

/// The magazine. A while after the last shot it fills up again, one bullet at a time.
class ReloadingController final : public BindableObject {
 public:
  static constexpr char InfiniteDesc[] = "<size=45>∞</size>";

  static void Describe(Type<ReloadingController>& type);

  /// It is a binding source until Release.
  explicit ReloadingController(PlayerController& owner);
  void Release();

  /// A gun has been loaded: full when it is the first, and otherwise as full as the one before.
  void LoadExternalData(bool defaultGun);
  void RecalculateBulletCount();
  void OnUpdate();

  bool HasEnoughtBullet() const { return currentBullet > 0; }
  void ShootBullet() { SetCurrentBullet(currentBullet - 1); }
  bool TryShootBullet();
  /// Adds that many seconds of reloading.
  void RecoverBullet(float value);
  void CollectBulletItem() { SetCurrentBullet(maxBullet); }

  bool InfiniteBullet() const { return infiniteBullet; }
  void SetInfiniteBullet(bool value);
  int MaxBullet() const { return maxBullet; }
  void SetMaxBullet(int value);
  /// Falls below 0 while bullets are infinite.
  int CurrentBullet() const { return currentBullet; }
  void SetCurrentBullet(int value);
  bool IsBulletEmpty() const { return !HasEnoughtBullet() && !infiniteBullet; }
  std::string BulletCountStr() const;
  std::string WeaponIconName() const;
  ReloadingState State() const { return state; }
  void SetState(ReloadingState value);

 private:
  int Capacity() const;
  float SecondsPerBullet() const;
  void AddBullets(int count);

  const Ref<PlayerController> owner;
  /// Reloading that was earned while none was under way.
  float cacheTime = 0;
  Timer timer;
  ReloadingState state = ReloadingState::Idle;
  int maxBullet = 0;
  int currentBullet = 0;
  bool infiniteBullet = false;
};

}  // namespace player
