#pragma once

#include "data/config/economy_enums.h"
#include "data/records/inventory_message.h"
#include "data/records/state_message.h"
#include "engine/core/service.h"
#include "foundation/namespaces.h"

namespace data {

class AdvertisementItemModel;
class FragmentItemModel;
class ShopItemModel;
class SkillItemModel;
class WeaponItemModel;

/// The client's copy of what the player owns and has achieved, with an item model for each owned thing. Only the
/// server's pushes change it. A model stays after its record has left the inventory; screens rely on that.
class BagManager : public Object, public Service<BagManager> {
 public:
  template <class Key, class Model>
  using Models = ObservableDictionary<Key, std::shared_ptr<Model>>;

  BagManager();
  ~BagManager() override;

  /// Starts afresh and follows the pushes.
  void CreateInstance();
  /// Stops following; what it holds stays.
  void ClearInstance();

  const std::shared_ptr<InventoryMessage>& InventoryMsg() const { return inventoryMsg; }
  const std::shared_ptr<StateMessage>& StateMsg() const { return stateMsg; }

  /// By instance id. Equipment has an EquipmentItemModel.
  const Models<int, WeaponItemModel>& WeaponDictionary() const { return weaponDictionary; }
  const Models<std::string, FragmentItemModel>& FragmentDictionary() const { return fragmentDictionary; }
  const Models<std::string, SkillItemModel>& SkillDictionary() const { return skillDictionary; }
  const auto& AdvertisementDic() const { return advertisementDic; }

  const auto& SkillConfigDictionary() const { return inventoryMsg->SkillConfigItems(); }
  const auto& PowerUpDictionary() const { return inventoryMsg->PowerUpItems(); }
  const auto& CharacterDictionary() const { return inventoryMsg->CharacterItems(); }
  const auto& CharacterSkinDictionary() const { return inventoryMsg->CharacterSkinItems(); }
  const auto& BoughtWeaponDictionary() const { return inventoryMsg->BoughtWeaponItems(); }
  const auto& StelaItemDictionary() const { return inventoryMsg->StelaItems(); }
  const auto& HandbookItemDictionary() const { return stateMsg->HandbookItems(); }
  const auto& UnlockMissionDictionary() const { return stateMsg->UnlockMissionItems(); }
  const auto& LevelStateDictionary() const { return stateMsg->LevelItems(); }
  const auto& StelaChapterItemDictionary() const { return stateMsg->StelaChapterItems(); }
  const auto& AchivementMissionItemDictionary() const { return stateMsg->AchivementMissionItems(); }
  const auto& DailyMissionItemDictionary() const { return stateMsg->DailyMissionItems(); }

  /// The talents of the current character; null, with an error, when the inventory lacks that character.
  const RecordMap<std::string, TalentItem>* GetTalentContainer() const;
  /// Null when the category has no offer.
  std::shared_ptr<AdvertisementItemModel> GetAdvertisementItemModel(AdCategory category) const;
  void BuyShopItem(const Ref<ShopItemModel>& shopItemModel) const;

  /// Whether the device has a video of that category ready to show, for the offers. The start-up fills it in with
  /// the device's answer; until then none is ready.
  Callback<bool(AdCategory)> isVideoReady;

 private:
  template <class Key, class Record>
  using Change = typename Models<Key, Record>::Change;

  void OnInventoryPushed(NetBuffer& buffer) { inventoryMsg->Deserialize(buffer); }
  void OnStatePushed(NetBuffer& buffer) { stateMsg->Deserialize(buffer); }
  void OnWeaponsChanged(const Change<int, WeaponItem>& change);
  void OnFragmentsChanged(const Change<std::string, FragmentItem>& change);
  void OnSkillsChanged(const Change<std::string, SkillItem>& change);
  void OnAdStatesChanged(const Change<std::string, AdvertisementItemState>& change);

  std::shared_ptr<InventoryMessage> inventoryMsg = std::make_shared<InventoryMessage>();
  std::shared_ptr<StateMessage> stateMsg = std::make_shared<StateMessage>();
  Models<int, WeaponItemModel> weaponDictionary;
  Models<std::string, FragmentItemModel> fragmentDictionary;
  Models<std::string, SkillItemModel> skillDictionary;
  OrderedMap<AdCategory, std::shared_ptr<AdvertisementItemModel>> advertisementDic;
};

}  // namespace data
