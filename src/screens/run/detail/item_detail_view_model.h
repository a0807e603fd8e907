#pragma once

#include "data/config/item_enums.h"
#include "data/config/rows/attribute_rows.h"
#include "foundation/binding/model/bindable.h"
#include "foundation/singletons.h"

namespace data {
struct CurrencyItemData;
struct FragmentItemData;
struct WeaponItemData;
struct RuneItemData;
struct PowerUpItemData;
struct SkillItemData;
struct StelaItemData;
}  // namespace data

namespace screens {

/// The popup that shows an item's icon, name and description from the tables: for what lies on the ground, a stela
/// piece, a reward, a chosen rune or the merchant's goods. In a run it pauses the level while it is open.
class ItemDetailViewModel : public BindableBehaviour, public SceneSingleton<ItemDetailViewModel> {
 public:
  static constexpr char kBox[] = "ItemDetailMessageBox";

  static void Describe(Type<ItemDetailViewModel>& type);

  const std::string& IconName() const { return iconName; }
  const std::string& ItemName() const { return itemName; }
  const std::string& ItemDesc() const { return itemDesc; }
  const std::string& SellDesc() const { return sellDesc; }
  const std::string& FirstAbilityDesc() const { return firstAbilityDesc; }
  const std::string& SecondAbilityDesc() const { return secondAbilityDesc; }
  /// The stela piece's variant of the layout.
  bool IsCustoms() const { return isCustoms; }
  void SetIsCustoms(bool value) { SetProperty(isCustoms, value); }
  bool ViewDetail() const { return viewDetail; }

  /// Fills the popup from the item's row and opens it. A kind without a row keeps the texts of the last item.
  void ViewPickupItemDetail(const std::string& itemID, data::ItemType itemType, bool isCustoms);
  void Close();

  /// Raised after the popup has closed. Whoever opens it adds a handler and takes it off again.
  Event<> CloseItemDetailAction;

 private:
  void InitDetailData(const data::CurrencyItemData& row);
  void InitDetailData(const data::WeaponItemData& row);
  void InitDetailData(const data::FragmentItemData& row);
  void InitDetailData(const data::SkillItemData& row);
  void InitDetailData(const data::PowerUpItemData& row);
  void InitDetailData(const data::RuneItemData& row);
  void InitDetailData(const data::StelaItemData& row);
  void ShowTexts(const std::string& icon, const std::string& name, const std::string& desc);
  /// The description with each attribute's value, coloured, where its tag stands.
  std::string FillSkillDescription(const data::SkillItemData& row);

  /// Set on the component in a run's scene.
  bool inGame = false;
  std::string messageBoxName = kBox;
  bool viewDetail = false;
  /// The shown skill's ability attributes, by attribute id.
  OrderedMap<std::string, std::shared_ptr<const data::UpgradableAttributeData>> skillAttributes;
  std::string iconName;
  std::string itemName;
  std::string itemDesc;
  std::string sellDesc;
  std::string firstAbilityDesc;
  std::string secondAbilityDesc;
  bool isCustoms = false;
};

}  // namespace screens
