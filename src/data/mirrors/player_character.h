#pragma once

#include "data/config/item_enums.h"
#include "data/records/player_message.h"
#include "engine/core/callback.h"

namespace data {

/// The client's copy of the player record, which views know as "PlayerInfo". It announces what the record announces.
class PlayerCharacter : public BindableObject, public Service<PlayerCharacter> {
 public:
  static constexpr char BindingName[] = "PlayerInfo";

  static void Describe(Type<PlayerCharacter>& type);

  /// Starts afresh and follows the pushes.
  void InitInstance();
  void ClearInstance();

  const std::shared_ptr<PlayerMessage>& PlayerMsg() const { return playerMsg; }
  std::string PlayerName() const;
  const std::string& PlayerUserID() const { return playerMsg->UserID(); }
  const std::string& PlayerIcon() const { return playerMsg->UserIcon(); }
  int64_t Gold() const { return playerMsg->Gold(); }
  int64_t Diamond() const { return playerMsg->Diamond(); }
  int64_t Soul() const { return playerMsg->Soul(); }
  std::string HeartFormat() const;
  int MainWeaponID() const { return playerMsg->MainWeaponID(); }
  int SecondWeaponID() const { return playerMsg->SecondWeaponID(); }
  int FirearmWeaponID() const { return playerMsg->FirearmWeaponID(); }
  int HeadEquipmentID() const { return playerMsg->HeadEquipmentID(); }
  int BackEquipmentID() const { return playerMsg->BackEquipmentID(); }
  int StampEquipmentID() const { return playerMsg->StampEquipmentID(); }
  /// The current character's level; 0 without one.
  int PlayerLevel() const;
  int InventoryCellCount() const { return playerMsg->InventoryCellCount(); }
  int SkillConfigID() const { return playerMsg->SkillConfigID(); }
  const std::string& StorageData() const { return playerMsg->StorageData(); }
  int BoughtWeaponCount() const { return playerMsg->BoughtWeaponCount(); }
  const std::string& CurrentCharacter() const { return playerMsg->CurrentCharacter(); }
  const std::string& CurrentCharacterSkin() const { return playerMsg->CurrentCharacterSkin(); }
  DateTime LastLogin() const { return playerMsg->LastLogin(); }
  DateTime LastFreeWeapon() const { return playerMsg->LastFreeWeapon(); }

  /// Weapons and the firearm only, not equipment.
  bool CheckInstanceEquiped(int instanceID) const;
  /// Only gold and soul can fall short.
  static bool CheckCanAffordCurrency(CurrencyType type, int64_t amount);
  static std::string GetLocalizedCurrencySymbol();

  // The names of sprites.
  static std::string ConvertGradeIconName(WeaponSlot grade);
  static std::string ConvertGradeNameBgIconName(WeaponSlot grade);
  static std::string ConvertGradeIconNameInCharacterTable(WeaponSlot grade);
  static std::string ConvertGradeIconNameInGame(WeaponSlot grade);
  static std::string ConvertCurrenyTypeToIconName(CurrencyType type);
  static std::string ConvertSkillTypeToSkillIconName(SkillType type);
  static std::string ConvertCharacterToCharacterModelTextureName(std::string_view name);
  static std::string ConvertCharacterToCharacterIconName(std::string_view name);

  /// What the commands do beyond the mirror: copy the player's id to the device's clipboard, open the soul shop, open
  /// the heart box. The start-up and the hub's menu fill them in; until then a command does nothing.
  struct Actions {
    Callback<> copyUserID;
    Callback<> openSoulShop;
    Callback<> openHeartShop;
  };
  Actions actions;

 private:
  void OnPushed(NetBuffer& buffer) { playerMsg->Deserialize(buffer); }
  void OnRecordChanged(Object& sender, PropertyName name);
  void OnHeartChanged(Object& sender, PropertyName name);
  void CopyUserID() { actions.copyUserID(); }
  void OpenSoulShop() { actions.openSoulShop(); }
  void OpenHeartShop() { actions.openHeartShop(); }

  std::shared_ptr<PlayerMessage> playerMsg = std::make_shared<PlayerMessage>();
};

}  // namespace data
