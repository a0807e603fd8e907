#pragma once

#include <string>
#include <vector>

#include "player/attributes/base_attribute.h"

namespace engine {
class LineRenderer;
class ParticleSystem;
}  // namespace engine
namespace data {
class WeaponItemModel;
}

namespace player {

/// On the model of a weapon or a piece of equipment: its attributes, and the colours of its attack effects.
class CharacterWeaponConfig : public BaseAttribute {
 public:
  static void Describe(Type<CharacterWeaponConfig>& type);
  /// The weapon quality of the level that is being played, as a row of a characteristic's column.
  static int VerifyCurrentDifficulty();

  /// Refills the set with the item's base attributes, affixes and characteristic.
  void LoadExternalData(const data::WeaponItemModel& weaponItemModel);

  Color effectColor;
  Color effectEndColor;
  std::string colorTag;

 private:
  void AddCharacteristic(std::string_view id);
};

/// On the model of a firearm: what it shoots, and how.
class CharacterGunConfig final : public CharacterWeaponConfig {
 public:
  static void Describe(Type<CharacterGunConfig>& type);

  /// Has the scene's pools make its bullets and their effects in advance, or let go of them.
  void FillPools() const;
  void EmptyPools() const;

  Ref<SceneObject> bulletTemplate;
  Ref<SceneObject> shootPoint;
  Ref<ParticleSystem> shootFx;
  /// Seconds between shots.
  float shootTime = 0.3f;
  /// The aim line, if it has one.
  Ref<LineRenderer> lineRenderer;
  /// Bullets to a shot and, when there are several, the yaw of each.
  int bulletNumber = 1;
  std::vector<float> angles;
  bool ignoreAnimation = false;
  /// A reused bullet is rid of its old trails and particles.
  bool clearBulletFx = false;
  std::string audioName;

 private:
  void OnCheckContent() override;
  std::vector<Ref<SceneObject>> BulletFxTemplates() const;

  int preloadCount = 10;
  int preloadFxCount = 5;
};

}  // namespace player
