/*
 * Carries out the weapon requests: putting a weapon in a position, raising its level, and forging
 * new ones with or without rolled additions. Each public function raises one reply with the result
 * of its helper. Costs are checked in full before anything is taken, either through Materials or
 * through CheckPrice, because the later Spend calls have no result to test. Forging with additions
 * can span two requests: SelectableComposeWeapon leaves its message in
 * game.composeWeaponAddtionMessage, and ReplaceWeaponAddition later installs what that message
 * holds.
 */
#include "client/client_service.h"
#include "data/bodies/game_bodies.h"
#include "data/config/config.h"
#include "platform/analytics/events.h"
#include "server/rules/items/item_generators.h"
#include "server/rules/items/weapon_rolls.h"
#include "server/rules/rules.h"

// Equipping, upgrading and forging.
namespace server::rules {
namespace {

using enum InventoryResult;

constexpr char kTutorialAffix[] = "DamagePointAffix";
constexpr float kTutorialAffixValue = 2;

/// A weapon that moves from one hand to the other swaps places with the one that was there.
void Equip(Player& player, int instanceID, WeaponPosition position) {
  // A copy, since only a new object marks the field.
  const auto backup = std::make_shared<SelectEquipmentConfig>(*player.BackUpEquipments());
  switch (position) {
    case WeaponPosition::MainPosition:
      // This comparison must come before SetMainWeaponID, which overwrites the id that the other
      // hand is to receive. With 5 in the main hand and 9 in the second, equipping 9 as main first
      // moves 5 to the second hand. The inner assignment writes the same id into the copy.
      if (instanceID == player.SecondWeaponID())
        player.SetSecondWeaponID(backup->secondWeaponID = player.MainWeaponID());
      player.SetMainWeaponID(instanceID);
      break;
    case WeaponPosition::SecondPosition:
      if (instanceID == player.MainWeaponID()) player.SetMainWeaponID(backup->mainWeaponID = player.SecondWeaponID());
      player.SetSecondWeaponID(instanceID);
      break;
    case WeaponPosition::GunPosition:
      player.SetFirearmWeaponID(backup->firearmWeaponID = instanceID);
      break;
    case WeaponPosition::MaskPosition:
      player.SetHeadEquipmentID(backup->headEquipmentID = instanceID);
      break;
    case WeaponPosition::StampPosition:
      player.SetStampEquipmentID(backup->stampEquipmentID = instanceID);
      break;
    case WeaponPosition::CloakPosition:
      player.SetBackEquipmentID(backup->backEquipmentID = instanceID);
      break;
  }
  // Handed over last, when the copy has taken all its changes.
  player.SetBackUpEquipments(backup);
}

/// What an upgrade or a forging uses up. It is summed, so that what is listed twice has to be held twice.
class Materials {
 public:
  void AddFragments(const std::string& itemID, int number) {
    // A zero must not create an entry, because AreHeld asks for an existing stack for each one and
    // would refuse a player who has none.
    if (number != 0) fragments[itemID] += Checked(number);
  }

  // Weapons go by instance id, fragments and currency by item id and number.
  void Add(const ConsumeFragementItem& item) {
    if (item.itemType == ItemType::Weapon || item.itemType == ItemType::Firearm) weapons.push_back(item.instanceID);
    if (item.itemType == ItemType::Fragment) AddFragments(item.itemID, item.number);
    if (item.itemType == ItemType::Currency) AddCurrency(item.itemID, item.number);
  }

  // Changes nothing, so a caller can still refuse afterwards. One missing weapon, price or stack,
  // or one malformed entry, fails the whole list.
  bool AreHeld(const OfflineGame& game) const {
    const Inventory& inventory = *game.inventory;
    const auto ownsWeapon = [&](int instanceID) { return inventory.WeaponItems().Contains(instanceID); };
    const auto canPay = [&](const auto& price) { return game.wallet.CanAfford(price.first, price.second); };
    const auto hasFragments = [&](const auto& needed) {
      // A missing stack comes back as null and counts as not enough.
      const auto stack = inventory.FragmentItems().GetOr(needed.first);
      return stack && stack->Number() >= needed.second;
    };
    return isWellFormed && std::ranges::all_of(weapons, ownsWeapon) && std::ranges::all_of(prices, canPay) &&
           std::ranges::all_of(fragments, hasFragments);
  }

  // Call it only after AreHeld returned true for the same state: nothing is checked here. The cast
  // to int relies on that too, since the sum is then no larger than the stack's own number.
  void Consume(OfflineGame& game) const {
    for (const int instanceID : weapons) game.inventory->WeaponItems().Remove(instanceID);
    for (const auto& [currency, price] : prices) game.wallet.Spend(currency, price);
    for (const auto& [itemID, number] : fragments) game.inventory->SpendFragment(itemID, static_cast<int>(number));
  }

 private:
  void AddCurrency(const std::string& itemID, int number) {
    const auto row = Tables().GetCurrencyItemData(itemID);
    isWellFormed &= row != nullptr;
    // Keyed by currency type, so two item ids of the same currency add up against one balance: 30
    // and 50 need 80.
    if (row) prices[row->CurrencyType] += Checked(number);
  }

  // A negative number would lower the sum of the other entries, so it marks the whole list as
  // malformed. The number is still returned and added, but AreHeld then fails.
  int Checked(int number) {
    isWellFormed &= number >= 0;
    return number;
  }

  std::vector<int> weapons;
  std::map<CurrencyType, int64_t> prices;
  std::map<std::string, int64_t> fragments;
  bool isWellFormed = true;
};

InventoryResult Upgrade(OfflineGame& game, int instanceID, BodyArg<ConsumeFragmentMessage> message) {
  // During a run an equipped weapon is in both places, and the two rise together.
  const auto carried = game.runBag->WeaponItems().GetOr(instanceID);
  const auto owned = game.inventory->GetWeaponItem(instanceID);
  // The carried weapon goes first, so its level is the one tested against the maximum and raised.
  const auto weapon = carried ? carried : owned;
  const auto row = weapon ? Tables().GetWeaponItemData(weapon->ItemID()) : nullptr;
  if (!row) return InvalidInstanceID;
  if (weapon->Level() >= row->MaxLevel) return ReachMaxLevel;

  Materials materials;
  if (message) {
    for (const ConsumeFragementItem& item : message->fragmentList) materials.Add(item);
  }
  // Weapons and currency that are lacking get this same answer.
  if (!materials.AreHeld(game)) return NotEnoughFragment;
  materials.Consume(game);
  weapon->SetLevel(weapon->Level() + 1);
  // The owned weapon follows but never drops: carried 4 and owned 3 both end at 5, while an owned
  // 7 stays 7. Without a carried weapon both names mean one object, and nothing more happens.
  if (owned) owned->SetLevel(std::max(owned->Level(), weapon->Level()));
  game.Commit({Doc::Player, Doc::Inventory, Doc::RunBag});
  return Success;
}

void FinishComposing(OfflineGame& game, const WeaponItemData& row) {
  platform::SendAnalytics(platform::Analytic::ComposeWeapon{.WeaponID = row.ItemID, .Count = 1});
  StatisticsHandbookItems(game, row.ItemID, row.ItemType, 1);
  game.Commit({Doc::Inventory, Doc::Player});
}

// Only looks at the balance. The money is taken later, together with the other changes.
InventoryResult CheckPrice(const OfflineGame& game, const Payment& payment) {
  if (game.wallet.CanAfford(payment.Currency, payment.Price)) return Success;
  return Wallet::GetInventoryOutOfMoneyError(payment.Currency);
}

InventoryResult Compose(OfflineGame& game, TextArg itemID) {
  if (game.inventory->GetWeaponItemByItemID(itemID)) return AlreadyBought;
  const auto row = Tables().GetWeaponItemData(itemID);
  if (!row) return InvalidItemID;
  if (!game.inventory->CanAffordFragment(row->FragmentID, 1)) return NotEnoughFragment;
  if (const InventoryResult result = CheckPrice(game, row->Payments); result != Success) return result;
  // All refusals lie behind this point, so the steps inside run without further tests.
  return DrawingKeys([&] {
    game.inventory->AddWeapon(MakePlainWeapon(game, *row));
    game.wallet.Spend(row->Payments.Currency, row->Payments.Price);
    game.inventory->SpendFragment(row->FragmentID, 1);
    FinishComposing(game, *row);
  });
}

// A fixed result in place of a roll: one affix with a set value, while the other additions keep
// their defaults.
WeaponAdditions TutorialAdditions() {
  WeaponAdditions additions;
  AttributeAffixItem& affix = *additions.affixes.Add(kTutorialAffix, std::make_shared<AttributeAffixItem>());
  affix.SetItemID(kTutorialAffix);
  affix.SetBaseValue(kTutorialAffixValue);
  return additions;
}

/// A new weapon gets its additions at once; those for an owned one wait in the message for the player's choice.
void Forge(Inventory& inventory, const WeaponItemData& row, bool isTutorial, WeaponAdditionMessage& message) {
  const auto owned = inventory.GetWeaponItemByItemID(row.ItemID);
  const auto weapon = owned ? owned : inventory.AddWeapon(row);
  const WeaponAdditions additions =
      isTutorial ? TutorialAdditions() : RollAdditions(row, Tables().GetRandomComposeQuality());
  // The tutorial installs its additions even on an owned weapon, so no choice is left open there.
  if (owned && !isTutorial) {
    message.composeType = WeaponAdditionMessage::ComposeType::RepeatComposed;
    // The old additions travel along, so that the receiver can set them against the new ones.
    message.oldAffixs = owned->AttributeAffix();
    message.oldCharacteristic = owned->CharacteristicItem();
  } else {
    InstallAdditions(*weapon, row, additions);
  }
  message.instanceID = weapon->InstanceID();
  message.newAffixs = additions.affixes;
  message.newCharacteristic = additions.characteristic;
  message.extraDurability = additions.extraDurability;
}

InventoryResult ComposeWithAdditions(OfflineGame& game, bool free, BodyArg<WeaponAdditionMessage> message) {
  const auto row = Tables().GetWeaponItemData(message->weaponID);
  if (!row) return InvalidItemID;
  Materials materials;
  materials.AddFragments(row->FragmentID, row->FragmentCount);
  // Added to the same sums, so if both ids are equal, counts of 3 and 2 require 5 of that
  // fragment.
  materials.AddFragments(row->MaterialID, row->MaterialCount);
  if (!materials.AreHeld(game)) return NotEnoughFragment;
  // Free waives the money only; the fragments and the material are still needed.
  const Payment payment{row->Payments.Currency, free ? 0 : row->Payments.Price};
  if (const InventoryResult result = CheckPrice(game, payment); result != Success) return result;
  return DrawingKeys([&] {
    Forge(*game.inventory, *row, free && row->ItemID == Config::TutorialWeaponID, *message);
    game.wallet.Spend(payment.Currency, payment.Price);
    materials.Consume(game);
    // The stored message is the same object that goes out with the reply; AcceptAdditions reads
    // the new additions from it.
    game.composeWeaponAddtionMessage = message;
    FinishComposing(game, *row);
  });
}

InventoryResult AcceptAdditions(OfflineGame& game, TextArg itemID) {
  const auto pending = game.composeWeaponAddtionMessage;
  const auto weapon = game.inventory->GetWeaponItemByItemID(itemID);
  // The offer counts only for the weapon it was rolled for.
  if (!pending || pending->weaponID != itemID || !weapon) return InvalidItemID;
  InstallAdditions(*weapon, *Tables().GetWeaponItemData(itemID),
                   {pending->newAffixs, pending->extraDurability, pending->newCharacteristic});
  // Cleared so that one offer can be accepted only once.
  game.composeWeaponAddtionMessage = nullptr;
  game.Commit({Doc::Inventory});
  return Success;
}

}  // namespace

void ChangeWeapon(OfflineGame& game, int instanceID, WeaponPosition position) {
  const Inventory& inventory = *game.inventory;
  // Weapons bought for a run are kept in a list of their own, so both lists have to be asked.
  const bool isHeld =
      inventory.BoughtWeaponItems().Contains(instanceID) || inventory.WeaponItems().Contains(instanceID);
  if (isHeld) {
    Equip(*game.player, instanceID, position);
    game.Commit({Doc::Player});
  }
  Facade().ReplyChangeWeaponEvent.Raise(isHeld ? Success : InvalidInstanceID, instanceID, position);
}

void UpgradeWeapon(OfflineGame& game, int instanceID, BodyArg<ConsumeFragmentMessage> message) {
  Facade().ReplyUpgradeWeaponEvent.Raise(Upgrade(game, instanceID, message), instanceID);
}

void ComposeWeapon(OfflineGame& game, TextArg itemID) {
  Facade().ReplyComposeWeaponEvent.Raise(Compose(game, itemID), itemID);
}

void SelectableComposeWeapon(OfflineGame& game, TextArg itemID, bool free) {
  const auto message = std::make_shared<WeaponAdditionMessage>();
  message->weaponID = itemID;
  // Dropped before the attempt, so an earlier offer is gone even if this forging is refused.
  game.composeWeaponAddtionMessage = nullptr;
  Facade().ReplySelectableComposeWeaponEvent.Raise(ComposeWithAdditions(game, free, message), message);
}

void ReplaceWeaponAddition(OfflineGame& game, TextArg itemID) {
  Facade().ReplyReplaceWeaponAdditionEvent.Raise(AcceptAdditions(game, itemID));
}

}  // namespace server::rules
