/*
 * Joins a gear row from the configuration with the player's record of the piece and derives what
 * views show: base attributes by level, a characteristic by difficulty, rolled affixes and the
 * cost of the next upgrade. SetMessage links a record and rebuilds all of these; afterwards the
 * handlers at the end rebuild only what a change touches. The records own the level and the rolls,
 * and this model only reads them once linked. Materials and the player's purses are followed too,
 * because they decide whether an upgrade is affordable and whether the red point shows.
 */
#include "data/models/gear/weapon_item_model.h"

#include "data/bodies/game_bodies.h"
#include "data/config/config.h"
#include "data/config/game_data_set.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/mirrors/player_character.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/gear/upgrade_material_item.h"
#include "data/red_points/red_point_utility.h"
#include "engine/reflect/format.h"

namespace data {

namespace {

/// What a row names when the piece has no characteristic.
constexpr std::string_view kNoCharacteristic = "Dummy";

/// A characteristic is as strong as the difficulty of the current or the last run says, whatever the piece's level.
int QualityIndex() {
  // Without a level id the normal difficulty is used.
  const std::string& levelID = InGameCacheManager::Instance().CacheMessage()->CurrentLevelID();
  const auto difficulty = GameDataSet::Instance().GetLevelDifficultyData(levelID.empty() ? "Normal" : levelID);
  return static_cast<int>(OrBlank(difficulty).WeaponQuality);
}

}  // namespace

REGISTER_TYPE(WeaponItemModel, InventoryItemModel, IUpgradableItem);

void WeaponItemModel::Describe(Type<WeaponItemModel>& type) {
  using T = WeaponItemModel;
  type.Getters<&T::NestData, &T::NestMessage, &T::Durability, &T::Description, &T::ShortDescription, &T::CategoryName,
               &T::TemplateIconName, &T::Grade, &T::GradeIconName, &T::GradeIconNameInCharacterTable,
               &T::GradeIconNameInGame, &T::GradeBgName, &T::IsEquiped, &T::CharacteristicDesc,
               &T::CharacteristicNoColorDesc, &T::CharacteristicColorDesc, &T::BaseAttributeList,
               &T::CharacteristicList, &T::AffixList, &T::AffixCharacteristicList, &T::IsShowRedPoint,
               &T::UpgradePayment, &T::UpgradeCostEnough, &T::UpgradeCostFormat>();
}

std::shared_ptr<WeaponItemModel> WeaponItemModel::Create(std::shared_ptr<const WeaponItemData> row,
                                                         std::shared_ptr<WeaponItem> record) {
  // Equipment needs its own class for the suit data, so pieces of unknown kind should be made
  // here, not with a constructor.
  if (OrBlank(row).ItemType == data::ItemType::Equipment) return std::make_shared<EquipmentItemModel>(row, record);
  return std::make_shared<WeaponItemModel>(row, record);
}

WeaponItemModel::WeaponItemModel(std::shared_ptr<const WeaponItemData> row)
    : nestData(std::move(row)), materialList(std::make_shared<ModelList<UpgradeMaterialItem>>()) {
  // A model without a row is a bare one for an empty slot: it takes nothing from the configuration
  // and does not follow the player.
  if (!nestData) return;
  nestMessage->SetItemID(nestData->ItemID);
  nestMessage->SetLevel(nestData->InitLevel);
  const std::string& templateID = nestData->WeaponTemplateID;
  if (!templateID.empty()) templateData = GameDataSet::Instance().GetWeaponTemplateData(templateID);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.Add(this, &WeaponItemModel::OnPlayerChanged);
}

WeaponItemModel::WeaponItemModel(std::shared_ptr<const WeaponItemData> row, std::shared_ptr<WeaponItem> record)
    : WeaponItemModel(std::move(row)) {
  SetMessage(std::move(record));
}

WeaponItemModel::WeaponItemModel(std::shared_ptr<const WeaponItemData> row, int level)
    : WeaponItemModel(std::move(row)) {
  // Shows a row at a chosen level without a player's record. The characteristic comes from the row
  // here, where a linked piece takes it from its record, and neither affixes nor an upgrade cost
  // are loaded.
  LoadBaseAttributes(level);
  LoadCharacteristic(Row().CharacteristicID);
}

void WeaponItemModel::SetMessage(std::shared_ptr<WeaponItem> record) {
  FollowRecord(this, nestMessage, std::move(record), &WeaponItemModel::OnRecordChanged);
  // The characteristic is a record inside the record, with notices of its own. It can be followed
  // only after `nestMessage` has been switched, or the old piece's would be linked.
  FollowRecord(this, characteristicMessage, nestMessage->CharacteristicItem(),
               &WeaponItemModel::OnCharacteristicChanged);
  LoadAffixes();
  LoadUpgrade();
  LoadBaseAttributes(Level());
  NotifyAllPropertiesChanged();
}

// Undoes the subscriptions to the piece, its characteristic and the player. After this the model
// keeps its last figures.
void WeaponItemModel::ClearRegister() {
  nestMessage->PropertyChanged.RemoveAll(this);
  nestMessage->CharacteristicItem()->PropertyChanged.RemoveAll(this);
  PlayerCharacter::Instance().PlayerMsg()->PropertyChanged.RemoveAll(this);
}

std::string WeaponItemModel::GradeIconName() const { return nestData ? GradeIconNameInCharacterTable() : ""; }

std::string WeaponItemModel::GradeIconNameInCharacterTable() const {
  // A bare model still names a sprite here, where the other grade names are empty.
  return nestData ? PlayerCharacter::ConvertGradeIconNameInCharacterTable(Grade()) : "BG_zhuangbeidi";
}

std::string WeaponItemModel::GradeIconNameInGame() const {
  return nestData ? PlayerCharacter::ConvertGradeIconNameInGame(Grade()) : "";
}

std::string WeaponItemModel::GradeBgName() const {
  return nestData ? PlayerCharacter::ConvertGradeNameBgIconName(Grade()) : "";
}

float WeaponItemModel::GetAttributeValue(std::string_view attributeID) const {
  float sum = 0;
  const auto count = [&](const AttributeItemModel& row) {
    if (row.AttributeID() == attributeID) sum += row.AttributeValue();
  };
  // This list already holds the characteristic with the affixes. The abilities are taken from
  // `baseAttribute`, not from the list for views, so hidden ones count as well: a base of 10 and
  // an affix of 3 give 13.
  for (const auto& row : affixCharacteristicList) count(*row);
  for (const Ability& ability : baseAttribute) count(*ability.model);
  return sum;
}

std::string WeaponItemModel::CharacteristicDesc() const {
  return characteristicAttribute ? characteristicAttribute->ValueDescription() : "";
}

std::string WeaponItemModel::CharacteristicColorDesc() const {
  return characteristicAttribute ? characteristicAttribute->ColorValueDescription() : "";
}

// The Push methods append without clearing, and hand over the models themselves. A container
// therefore follows later changes of level, but its owner has to empty it before filling it again.
void WeaponItemModel::PushItemAttributeDetails(ModelList<AttributeItemModel>& container) const {
  PushBaseAttributeDetails(container);
  PushCharacteristicDetails(container);
}

void WeaponItemModel::PushBaseAttributeDetails(ModelList<AttributeItemModel>& container) const {
  for (const Ability& ability : baseAttribute) {
    if (ability.model->VisibleInView()) container.Add(ability.model);
  }
}

void WeaponItemModel::PushAffixCharacteristicDetails(ModelList<AttributeItemModel>& container) const {
  PushCharacteristicDetails(container);
  PushAffixDetails(container);
}

void WeaponItemModel::PushAffixDetails(ModelList<AttributeItemModel>& container) const {
  for (const auto& affix : affixList) container.Add(affix);
}

void WeaponItemModel::PushCharacteristicDetails(ModelList<AttributeItemModel>& container) const {
  if (characteristicAttribute) container.Add(characteristicAttribute);
}

void WeaponItemModel::SetIsMaterialEnough(bool value) {
  SetProperty(isMaterialEnough, value);
  // The red point needs both enough materials and a level left to gain. The price does not count
  // here; UpgradeCostEnough answers for it.
  SetIsShowRedPoint(isMaterialEnough && !IsMaxLevel());
  if (!isShowRedPoint) RedPointUtility::RemoveItem(BaseNodeType::WeaponUpgradeItem, this);
}

std::shared_ptr<ModelList<UpgradeMaterialItem>> WeaponItemModel::GetMaterialList() {
  // Stacks may have come or gone since the last look, so the links are renewed before the check.
  // LoadUpgrade makes a new list, so a caller has to ask again after a change of level.
  for (const auto& material : *materialList) material->RefreshMessage();
  if (consumeMessage) RefreshMaterialState();
  return materialList;
}

bool WeaponItemModel::UpgradeCostEnough() const {
  return !upgradePayment || PlayerCharacter::CheckCanAffordCurrency(upgradePayment->Currency, upgradePayment->Price);
}

std::string WeaponItemModel::UpgradeCostFormat() const {
  if (!upgradePayment) return {};
  const auto [currency, price] = *upgradePayment;
  const PlayerCharacter& player = PlayerCharacter::Instance();
  // Soul and gold are the purses looked up; another currency shows 0 as held. With 300 gold
  // against a price of 500, the text gets 300 and 500 in the colour for too little.
  const int64_t held = currency == CurrencyType::Soul   ? player.Soul()
                       : currency == CurrencyType::Gold ? player.Gold()
                                                        : 0;
  const char* color = UpgradeCostEnough() ? Config::CurrencyEnoughColor : Config::CurrencyNotEnoughColor;
  return Format(Config::CurrencyIconDes, PlayerCharacter::ConvertCurrenyTypeToIconName(currency), color, held, price);
}

void WeaponItemModel::LoadBaseAttributes(int level) {
  baseAttribute.clear();
  for (const std::string& abilityID : Row().AbilityID) {
    const auto ability = GameDataSet::Instance().GetWeaponAttributeData(abilityID);
    // An ability without data is left out, so the rows may be fewer than the ids.
    if (!ability) continue;
    const auto model = std::make_shared<AttributeItemModel>(AttributeItemModel::LookOf(*ability));
    model->UpdateUpgradeFormater(ability->SourceFormater, ability->TargetFormater);
    baseAttribute.push_back({ability, model});
  }
  // The figures are filled in before the rows reach the visible list, so no view meets a row of
  // zeros.
  ShowLevel(level);
  baseAttributeList.Clear();
  PushBaseAttributeDetails(baseAttributeList);
}

void WeaponItemModel::ShowLevel(int level) {
  for (const auto& [ability, model] : baseAttribute) {
    const ListDataColumn<float>& values = ability->AttributeData;
    // Values of 10 at this level and 12 at the next give the row a delta of 2.
    model->UpdateRunningTimeData(values.GetValue(level), values.GetValue(LevelAfter(level)), IsMaxLevel());
  }
}

void WeaponItemModel::LoadCharacteristic(std::string_view id) {
  const bool hasNone = id.empty() || id == kNoCharacteristic;
  characteristicData = hasNone ? nullptr : GameDataSet::Instance().GetCharacteristicAttributeData(id);
  // Cleared first, so that a piece that loses its characteristic does not go on showing the old
  // one.
  characteristicAttribute = nullptr;
  if (!characteristicData) return;

  characteristicAttribute = std::make_shared<AttributeItemModel>(
      AttributeItemModel::Look{.attributeID = characteristicData->UpgradeAttributeID,
                               .description = characteristicData->AttributeDesc,
                               .sourceFormat = characteristicData->SourceFormater});
  characteristicAttribute->UpdateUpgradeFormater(characteristicData->SourceFormater,
                                                 characteristicData->TargetFormater);
  RefreshCharacteristic();
}

void WeaponItemModel::RefreshCharacteristic() {
  if (!characteristicAttribute) return;
  const float value = characteristicData->AttributeData.GetValue(QualityIndex());
  // The same value goes in as current and next, and the row is marked as being at its highest
  // level, so it shows no upgrade.
  characteristicAttribute->UpdateRunningTimeData(value, value, true);
}

void WeaponItemModel::LoadAffixes() {
  // The characteristic has to be loaded first, since both lists below are filled from it.
  LoadCharacteristic(nestMessage->CharacteristicItem()->ItemID());
  characteristicList.Clear();
  PushCharacteristicDetails(characteristicList);

  affixList.Clear();
  for (const auto& [key, affix] : nestMessage->AttributeAffix()) {
    const auto row = GameDataSet::Instance().GetAttributeAffixData(affix->ItemID());
    if (!row) continue;
    const auto model =
        std::make_shared<AttributeItemModel>(AttributeItemModel::Look{.attributeID = row->AttributeID,
                                                                      .name = row->AffixName,
                                                                      .description = row->AffixDesc,
                                                                      .sourceFormat = row->SourceFormater});
    // Equal values make a delta of 0, which keeps the upgrade text away although the row is not
    // marked as highest.
    model->UpdateRunningTimeData(affix->BaseValue(), affix->BaseValue(), false);
    affixList.Add(model);
  }

  // Rebuilt last from the two parts, with the characteristic ahead of the affixes.
  // GetAttributeValue sums over this list.
  affixCharacteristicList.Clear();
  PushAffixCharacteristicDetails(affixCharacteristicList);
}

void WeaponItemModel::LoadUpgrade() {
  materialList = std::make_shared<ModelList<UpgradeMaterialItem>>();
  consumeMessage = std::make_shared<ConsumeFragmentMessage>();
  // The next level may cost no currency, so the old price must not linger.
  upgradePayment.reset();
  const std::string costID = Row().MaterialConfig.GetValue(Level());
  // An empty cost id leaves no materials and no price, which counts as enough of both.
  const auto cost = costID.empty() ? nullptr : GameDataSet::Instance().GetWeaponUpgradeMaterailData(costID);
  for (const MaterialConfigItem& material : OrBlank(cost).Materials) AddMaterial(material);
  RefreshMaterialState();
  AnnounceUpgradeCost();
}

void WeaponItemModel::AddMaterial(const MaterialConfigItem& material) {
  // Every material goes into the message, even one that has no row and so is not shown.
  consumeMessage->fragmentList.push_back({material.ItemID, material.Type, material.Number});
  if (material.Type == data::ItemType::Currency) {
    const auto bundle = GameDataSet::Instance().GetCurrencyItemData(material.ItemID);
    // The price is the bundle's amount times the number of bundles: 5 bundles of 100 cost 500.
    // There is room for one payment, so a later currency replaces an earlier one.
    if (bundle) upgradePayment = Payment{bundle->CurrencyType, bundle->Amount * material.Number};
  } else if (material.Type == data::ItemType::Fragment) {
    const auto fragment = GameDataSet::Instance().GetFragmentItemData(material.ItemID);
    if (!fragment) return;
    const auto item = std::make_shared<UpgradeMaterialItem>(fragment);
    item->RefreshMessage();
    item->SetConsumeNumber(material.Number);
    // Followed only once the stack and the needed number are set, so that filling the list does
    // not set off a check for each step; LoadUpgrade checks once at the end.
    item->PropertyChanged.Add(this, &WeaponItemModel::OnMaterialChanged);
    materialList->Add(item);
  }
}

void WeaponItemModel::RefreshMaterialState() {
  // An empty list passes, so for a piece without materials only the highest level keeps the red
  // point off.
  SetIsMaterialEnough(std::ranges::all_of(*materialList, &UpgradeMaterialItem::EnoughNumber));
}

void WeaponItemModel::AnnounceUpgradeCost() {
  // Both are computed from the price and the purse, neither of which is a property of this model,
  // so they are announced by hand.
  NotifyPropertyChanged("UpgradeCostEnough");
  NotifyPropertyChanged("UpgradeCostFormat");
}

void WeaponItemModel::OnRecordChanged(Object&, PropertyName name) {
  if (name == "AffixWrapData") LoadAffixes();
  if (name != "Level") return;
  LoadUpgrade();
  NotifyPropertyChanged(name);
  // Refills the existing rows instead of loading new ones, so lists that already hold them stay
  // valid. The characteristic is read again as well, because the difficulty may have changed
  // since.
  ShowLevel(Level());
  RefreshCharacteristic();
}

// A push brings the characteristic after the affixes, when they have been loaded already.
void WeaponItemModel::OnCharacteristicChanged(Object&, PropertyName name) {
  if (name == "ItemID") LoadAffixes();
}

void WeaponItemModel::OnMaterialChanged(Object&, PropertyName name) {
  if (name == "Level" || name == "Number") RefreshMaterialState();
  // Passed on under the same name, so a view of the piece learns of a new material without
  // following each one.
  if (name == "IsNew") NotifyPropertyChanged(name);
}

void WeaponItemModel::OnPlayerChanged(Object&, PropertyName name) {
  // The record's purses are named after their currencies.
  if (upgradePayment && name == EnumName(upgradePayment->Currency)) AnnounceUpgradeCost();
}

}  // namespace data
