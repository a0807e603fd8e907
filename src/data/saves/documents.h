#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/records/inventory_message.h"
#include "data/records/player_message.h"
#include "data/records/state_message.h"

// The five files of a save. The first three are the server's records, with the steps that its rules share.
// The finders answer null for what is not there.
namespace data {

struct CharacterItemData;
struct SkillItemData;
struct WeaponItemData;
struct WeaponTemplateItemData;

/// Player.json.
class Player : public PlayerMessage {
 public:
  /// A received record never replaces the run that is stored on this device.
  void Deserialize(NetBuffer& buffer) override;
};

/// Inventory.json.
class Inventory : public InventoryMessageEx {
 public:
  /// Throws KeyGenerationError when no instance id can be found.
  std::shared_ptr<WeaponItem> AddWeapon(const WeaponItemData& itemData);
  /// Under its own instance id; one that is taken is logged, and nothing is added.
  void AddWeapon(const std::shared_ptr<WeaponItem>& item);
  /// Null when it is owned already.
  std::shared_ptr<WeaponTemplateItem> AddWeaponTemplate(const WeaponTemplateItemData& itemData);
  /// The first card makes the skill owned, and the others are spare.
  void AddSkillCard(const SkillItemData& item, int number);
  void AddFragment(const std::shared_ptr<FragmentItem>& fragment);
  void AddFragment(const std::string& itemID, int number);
  void AddStelaItem(const std::string& itemID, int number);
  /// With its first talent learned. False when it is owned already.
  bool AddCharacterItem(const CharacterItemData& itemData);
  /// False when the character is not owned.
  bool AddTalentItem(std::string_view characterItemID, const std::string& itemID, MissionState state, int count);
  void AddCharacterSkinItem(const std::string& skinID) { CharacterSkinItems().TryAdd(skinID, skinID); }

  std::shared_ptr<WeaponItem> GetWeaponItem(int instanceID) const { return WeaponItems().GetOr(instanceID); }
  std::shared_ptr<INetworkObject> GetItem(int instanceID) const { return GetWeaponItem(instanceID); }
  /// The first weapon of that row.
  std::shared_ptr<WeaponItem> GetWeaponItemByItemID(std::string_view itemID) const;
  std::shared_ptr<SkillItem> GetSkillItem(std::string_view itemID) const { return SkillItems().GetOr(itemID); }
  std::shared_ptr<SkillConfigItem> GetSkillConfigItem(int configID) const { return SkillConfigItems().GetOr(configID); }
  std::shared_ptr<StelaItem> GetStelaItem(std::string_view itemID) const { return StelaItems().GetOr(itemID); }
  std::shared_ptr<TalentItem> GetTalentItem(std::string_view characterItemID, std::string_view talentID) const;
  int GetPowerUpItemCount() const;

  bool CanAffordFragment(std::string_view itemID, int number) const;
  /// Ask CanAffordFragment first.
  void SpendFragment(std::string_view itemID, int number);
  /// Empties the weapons, the fragments and the weapon templates, and nothing else.
  void Clear();
};

/// State.json.
class State : public StateMessageEx {
 public:
  /// Puts one more point into the talent.
  void AddTalentItem(const std::string& itemID, MissionState state);
  void AddHandbookItem(const std::string& itemID, int count);
  void AddStelaChapterItem(const std::string& itemID, MissionState state);
  void RemoveTalentItem(std::string_view itemID) { TalentItems().Remove(itemID); }
  /// Forgets the talents, and nothing else.
  void Reset() { TalentItems().Clear(); }

  std::shared_ptr<TalentItem> GetTalentItem(std::string_view itemID) const { return TalentItems().GetOr(itemID); }
  std::shared_ptr<HandbookItem> GetHandbookItem(std::string_view itemID) const { return HandbookItems().GetOr(itemID); }
  std::shared_ptr<StelaChapterItem> GetStelaChapterItem(std::string_view itemID) const {
    return StelaChapterItems().GetOr(itemID);
  }
};

/// Version.json.
struct Version {
  /// Of the saved files, and of the stored run.
  static constexpr char CurrentVersion[] = "1.0.3";
  static constexpr char StorageVersion[] = "1.0.3";

  static void Describe(Type<Version>& type);

  std::string saveVersion;
};

/// Metadata.json: how often each of the other documents has been written.
struct Metadata {
  static void Describe(Type<Metadata>& type);

  int playerDocVersion = 0;
  int inventoryDocVersion = 0;
  int stateDocVersion = 0;
  int versionDocVersion = 0;
};

/// The documents with which a new player begins.
struct NewUserData {
  static constexpr char kPath[] = "Local/NewUserData";
  static void Describe(Type<NewUserData>& type);

  std::shared_ptr<Player> player;
  std::shared_ptr<Inventory> inventory;
  std::shared_ptr<State> state;
  std::shared_ptr<Version> version;
};

}  // namespace data
