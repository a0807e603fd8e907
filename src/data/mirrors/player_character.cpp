/*
 * Offers the player's record to the interface as a binding source, with derived values such as
 * HeartFormat and PlayerLevel beside the plain ones. InitInstance makes the record and follows it;
 * changes are passed on under the record's own property names, with an extra notice where a
 * derived value depends on them. ClearInstance undoes this. The static helpers need no record for
 * sprite names: they map grades, currencies, skills and characters to them directly.
 */
#include "data/mirrors/player_character.h"

#include "client/client_service.h"
#include "data/mirrors/bag_manager.h"
#include "data/texts/localization.h"
#include "engine/reflect/format.h"
#include "foundation/binding/model/command.h"
#include "foundation/binding/registry/binding_manager.h"

namespace data {

namespace {

/// The ending that a grade gives its sprites' names. Grade C has a silver one or a white one.
std::string GradeSprite(std::string_view stem, WeaponSlot grade, std::string_view common = "yin") {
  // Joins stem and colour with an underscore: "BTN_wupindi" with grade S gives "BTN_wupindi_jin".
  const auto named = [&](std::string_view color) { return fmt::format("{}_{}", stem, color); };
  switch (grade) {
    case WeaponSlot::S:
      return named("jin");
    case WeaponSlot::A:
      return named("zi");
    case WeaponSlot::B:
      return named("lan");
    case WeaponSlot::C:
      return named(common);
    // Grades without a case of their own share this ending.
    default:
      return named("lv");
  }
}

int CharacterNumber(std::string_view name, int otherwise) {
  constexpr std::array<std::string_view, 4> kNames{"CharacterA", "CharacterB", "CharacterC", "CharacterD"};
  const auto found = std::ranges::find(kNames, name);
  // Numbers count from 1 in the order of kNames, so "CharacterC" gives 3. The order is therefore
  // part of the sprite names and must not change; an unknown name gives the caller's fallback.
  return found == kNames.end() ? otherwise : static_cast<int>(found - kNames.begin()) + 1;
}

}  // namespace

REGISTER_TYPE(PlayerCharacter, BindableObject);

void PlayerCharacter::Describe(Type<PlayerCharacter>& type) {
  using T = PlayerCharacter;
  DeclareSource(type, BindingName);
  DeclareCommand<&T::CopyUserID>(type, "CopyUserID");
  DeclareCommand<&T::OpenSoulShop>(type, "OpenSoulShop");
  DeclareCommand<&T::OpenHeartShop>(type, "OpenHeartShop");
  type.Getters<&T::PlayerMsg, &T::PlayerName, &T::PlayerUserID, &T::PlayerIcon, &T::Gold, &T::Diamond, &T::Soul,
               &T::HeartFormat, &T::MainWeaponID, &T::SecondWeaponID, &T::FirearmWeaponID, &T::HeadEquipmentID,
               &T::BackEquipmentID, &T::StampEquipmentID, &T::PlayerLevel, &T::InventoryCellCount, &T::SkillConfigID,
               &T::StorageData, &T::BoughtWeaponCount, &T::CurrentCharacter, &T::CurrentCharacterSkin, &T::LastLogin,
               &T::LastFreeWeapon>();
}

// The record has to exist before this object becomes a source, because the getters read from it.
// Heart raises its own PropertyChanged and so needs a handler of its own.
void PlayerCharacter::InitInstance() {
  playerMsg = std::make_shared<PlayerMessage>();
  BindUtility::AddSource(this);
  playerMsg->PropertyChanged.Add(this, &PlayerCharacter::OnRecordChanged);
  playerMsg->Heart()->PropertyChanged.Add(this, &PlayerCharacter::OnHeartChanged);
  client::ClientService::Instance().PushPlayerDataEvent.Add(this, &PlayerCharacter::OnPushed);
}

// Takes the handlers off the record held now, so it has to run before another InitInstance puts a
// new record in its place.
void PlayerCharacter::ClearInstance() {
  playerMsg->PropertyChanged.RemoveAll(this);
  playerMsg->Heart()->PropertyChanged.RemoveAll(this);
  client::ClientService::Instance().PushPlayerDataEvent.RemoveAll(this);
  BindUtility::RemoveSource(this);
}

std::string PlayerCharacter::PlayerName() const {
  // A guest is an account whose username is still its user ID; the name is then set into the
  // localized guest text.
  const bool isGuest = playerMsg->UserID() == playerMsg->Username();
  return isGuest ? Format(Localize("Account.GuestName"), playerMsg->Username()) : playerMsg->Username();
}

std::string PlayerCharacter::HeartFormat() const {
  return fmt::format("{0}/{1}", playerMsg->Heart()->Amount(), playerMsg->Heart()->Capacity());
}

// This is the level of the current character, read from the bag's records, and 0 while the bag
// lacks that character.
int PlayerCharacter::PlayerLevel() const {
  const auto character = BagManager::Instance().CharacterDictionary().GetOr(CurrentCharacter());
  return character ? character->Level() : 0;
}

// Compares with the three weapon slots only; the head, back and stamp slots are not looked at.
bool PlayerCharacter::CheckInstanceEquiped(int instanceID) const {
  return instanceID == MainWeaponID() || instanceID == SecondWeaponID() || instanceID == FirearmWeaponID();
}

// Checks the account's own balance, not the run bag that InGameCacheManager reads. Currencies
// other than Soul and Gold pass unchecked.
bool PlayerCharacter::CheckCanAffordCurrency(CurrencyType type, int64_t amount) {
  if (type == CurrencyType::Soul) return Instance().Soul() >= amount;
  return type != CurrencyType::Gold || Instance().Gold() >= amount;
}

std::string PlayerCharacter::GetLocalizedCurrencySymbol() {
  // The symbol follows the chosen language, not the currency of any price.
  return Localization::Instance().Language() == Language::CHS ? "￥" : "$";
}

std::string PlayerCharacter::ConvertGradeIconName(WeaponSlot grade) { return GradeSprite("BTN_wupindi", grade); }

std::string PlayerCharacter::ConvertGradeNameBgIconName(WeaponSlot grade) {
  // Here grade C ends in "bai" instead of the default "yin", giving "BG_pinji_bai".
  return GradeSprite("BG_pinji", grade, "bai");
}

std::string PlayerCharacter::ConvertGradeIconNameInCharacterTable(WeaponSlot grade) {
  return GradeSprite("BG_zhuangbeidi", grade);
}

std::string PlayerCharacter::ConvertGradeIconNameInGame(WeaponSlot grade) {
  return GradeSprite("BTN_zhuangbei", grade);
}

std::string PlayerCharacter::ConvertCurrenyTypeToIconName(CurrencyType type) {
  if (type == CurrencyType::Gold) return "Icon_jinbi";
  // Every currency besides Gold and Soul shares the last icon.
  return type == CurrencyType::Soul ? "Icon_hun" : "Icon_qian";
}

std::string PlayerCharacter::ConvertSkillTypeToSkillIconName(SkillType type) {
  if (type == SkillType::Attack) return "Icon_jinengkapai_fangchu";
  // Types other than Attack and Summon share the last icon.
  return type == SkillType::Summon ? "Icon_jinengkapai_zhaohuan" : "Icon_jinengkapai_fuzhu";
}

std::string PlayerCharacter::ConvertCharacterToCharacterModelTextureName(std::string_view name) {
  // The number is padded to two digits: "CharacterB" gives "BG_siwang_jiaose_02". An unknown name
  // falls back to 01.
  return fmt::format("BG_siwang_jiaose_{:02}", CharacterNumber(name, 1));
}

std::string PlayerCharacter::ConvertCharacterToCharacterIconName(std::string_view name) {
  // No padding here, and another fallback: "CharacterB" gives "Icon_juese_2", an unknown name
  // "Icon_juese_4".
  return fmt::format("Icon_juese_{}", CharacterNumber(name, 4));
}

void PlayerCharacter::OnRecordChanged(Object&, PropertyName name) {
  NotifyPropertyChanged(name);
  // PlayerLevel is looked up by the current character, so a switch changes it although the record
  // has no such change to report.
  if (name == "CurrentCharacter") NotifyPropertyChanged("PlayerLevel");
}

void PlayerCharacter::OnHeartChanged(Object&, PropertyName name) {
  // HeartFormat is built from Amount, and the heart's own notice would not refresh what is bound
  // to the text.
  if (name == "Amount") NotifyPropertyChanged("HeartFormat");
}

}  // namespace data
