/*
 * Writes to source records through the fixture, pushes them, and checks what the models, offers,
 * player and purses then show. A write counts on the mirror side only after Push, so the tests
 * write, push and then read. Watch collects property names into notices, and is called after the
 * set-up has been pushed so that the set-up is not in the list.
 */
#include "data/mirrors/mirror_test.h"
#include "data/models/gear/equipment_item_model.h"
#include "data/models/items/fragment_item_model.h"
#include "data/models/offers/advertisement_item_model.h"
#include "foundation/binding/registry/binding_manager.h"

namespace data {
namespace {

using testing::ElementsAre;

TEST_F(MirrorTest, PushedGearGetsModelsOfItsKindThatOutliveTheirRecords) {
  GiveWeapon(12, "Sword_A");
  GiveWeapon(13, "Mask_A");
  GiveWeapon(14, "NoSuchSword");
  Push();
  // Removing the record takes 12 out of the mirrored message, but its model must stay. 14 has no
  // model in either case.
  inventory.WeaponItems().Remove(12);
  Push();

  EXPECT_THAT(Bag().WeaponDictionary().Keys(), ElementsAre(12, 13));
  EXPECT_FALSE(Bag().InventoryMsg()->WeaponItems().Contains(12));
  EXPECT_EQ(Bag().WeaponDictionary().At(12)->ClassName(), "WeaponItemModel");
  EXPECT_EQ(Bag().WeaponDictionary().At(13)->ClassName(), "EquipmentItemModel");
}

TEST_F(MirrorTest, AStackThatReturnsIsShownByItsOldModel) {
  Give(inventory.FragmentItems(), "Fragment_Iron").SetNumber(2);
  Push();
  // Held from before the removal, so the later comparison is by identity: a new model with equal
  // contents would fail.
  const auto model = Bag().FragmentDictionary().At("Fragment_Iron");
  inventory.FragmentItems().Remove("Fragment_Iron");
  Push();
  Give(inventory.FragmentItems(), "Fragment_Iron").SetNumber(250);
  Push();

  EXPECT_THAT(Bag().FragmentDictionary().Values(), ElementsAre(model));
  EXPECT_EQ(model->NumberDesc(), "99+");
}

TEST_F(MirrorTest, AnOfferFollowsItsStoredState) {
  // No state is stored for this offer yet, and it must still be viewable and show its reward.
  const AdvertisementItemModelWrapper offer(Bag().GetAdvertisementItemModel(AdCategory::FreeGold));
  EXPECT_TRUE(offer.SourceModel()->CanViewAd());
  EXPECT_EQ(offer.SourceModel()->RewardAmount(), 60);

  AdvertisementItemState& stored = Give(state.AdItemStates(), "Ad_FreeGold");
  Push();
  Watch(offer);
  stored.SetItemState(AdsItemSate::Finish);
  Push();

  EXPECT_TRUE(offer.SourceModel()->ViewedMaxCount());
  EXPECT_THAT(notices, testing::Contains("ViewedMaxCount"));
}

TEST_F(MirrorTest, ThePlayerAnnouncesWhatChangedAndWhatFollowsFromIt) {
  player.SetUserID("7");
  player.SetUsername("7");
  Give(inventory.CharacterItems(), "CharacterB").SetLevel(4);
  Push();
  const Value info = BindingManager::Instance().GetSource("PlayerInfo");
  Watch(PlayerCharacter::Instance());

  player.Heart()->SetCapacity(5);
  Push();
  player.SetCurrentCharacter("CharacterB");
  player.Heart()->SetAmount(3);
  Push();

  // The match is exact in order and number. PlayerLevel follows from the new character, whose
  // record has level 4.
  EXPECT_THAT(notices, ElementsAre("CurrentCharacter", "PlayerLevel", "HeartFormat"));
  EXPECT_EQ(info.Get("PlayerLevel").As<int>(), 4);
  EXPECT_EQ(info.Get("HeartFormat").ToString(), "3/5");
  EXPECT_EQ(info.Get("PlayerName").ToString(), "Guest 7");
}

TEST_F(MirrorTest, EachPurseIsItsOwnAndKeepsItsSumOnceTheManagerIsGone) {
  player.SetGold(10);
  runBag.SetSoul(49);
  Push();
  Destroy(shell::GameDataManager::GetInstance()->Self());
  Step();
  // These zeros are pushed after the manager is destroyed and must not arrive: 49 soul still pays
  // for 49 but not 50, and 10 gold still pays for 10.
  player.SetGold(0);
  runBag.SetSoul(0);
  Push();

  EXPECT_TRUE(InGameCacheManager::CheckCanAffordCurrency(CurrencyType::Soul, 49));
  EXPECT_FALSE(InGameCacheManager::CheckCanAffordCurrency(CurrencyType::Soul, 50));
  EXPECT_FALSE(InGameCacheManager::CheckCanAffordCurrency(CurrencyType::Gold, 1));
  EXPECT_TRUE(PlayerCharacter::CheckCanAffordCurrency(CurrencyType::Gold, 10));
  EXPECT_FALSE(PlayerCharacter::CheckCanAffordCurrency(CurrencyType::Soul, 1));
  EXPECT_TRUE(PlayerCharacter::CheckCanAffordCurrency(CurrencyType::Diamond, 1'000'000));
}

}  // namespace
}  // namespace data
