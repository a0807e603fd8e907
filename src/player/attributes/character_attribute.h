#pragma once

#include <string>

#include "data/config/item_enums.h"
#include "player/attributes/base_attribute.h"
#include "player/attributes/pick_item_result.h"

namespace engine {
class ParticleSystem;
}

namespace player {

/// The hero's own set of attributes, and the hand through which pick-ups reach the run's inventory.
class CharacterAttribute : public BaseAttribute {
 public:
  static void Describe(Type<CharacterAttribute>& type);

  int Level() const { return level; }
  void SetLevel(int value);
  int Exp() const { return exp; }
  /// What overflows carries into the next levels.
  void SetExp(int value);
  float ExpFillAmount() const;

  /// Adds the hero's health, energy and attribute talents to the set.
  void LoadExtraAttributeData();

  /// Souls go to the server in one batch, a little after the last of them.
  void CollectSoul(int number);
  /// Only the sparkle; the inventory counts the gold.
  void CollectCoin(int number);
  /// These two answer true when the pick-up has become a request, whose answer reaches `callback` later.
  bool PickUpWeaponItem(int instanceID, const PickItemCallback& callback);
  bool PickUpItem(data::ItemType type, const std::string& itemID, int number, const PickItemCallback& callback,
                  bool ignoreWait = false);
  void PickUpSpecialItem();

 private:
  void OnStart() override;
  void OnFrame() override;

  bool UsesRecords() const;
  void LoadHeroAndTalents();
  bool EquipDirectly(data::ItemType type, const std::string& itemID);
  void UploadSouls();
  void CollectResult(PickItemResult result, int instanceID);

  Ref<ParticleSystem> collectFx;
  /// Real seconds.
  float uploadDelay = 0.5f;
  bool testLevelUp = false;

  int level = 0;
  int exp = 0;
  int currentLevelMaxExp = 0;
  /// Collected and not yet confirmed, the `sentSoulCount` included.
  int cacheSoulCount = 0;
  int sentSoulCount = 0;
  double lastUploadTime = 0;
};

}  // namespace player
