/*
 * Plays runs against the local server: what may be found, bought, carried home and used, and what
 * happens to it when the run ends, is given up or is stored. A run starts with a copy of the
 * player's purse and weapons, kept in Bag, while Me and Home hold what is owned in town. Requests
 * change the run's side until its end settles the two, apart from what the teleporter or a dweller
 * sends home at once. Many tests therefore put limits on one side and compare totals on the other.
 */
#include "data/mirrors/bag_manager.h"
#include "data/mirrors/in_game_cache_manager.h"
#include "data/saves/game_storage_data.h"
#include "engine/core/text.h"
#include "engine/system/files.h"
#include "server/rules_test.h"
#include "server/saves/database_service.h"
#include "server/saves/save_helper.h"
#include "server/saves/save_writer.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

class RunRulesTest : public RulesTest {
 protected:
  // The purse has to be filled before the run starts, as the run takes its gold and soul from it.
  RunRulesTest() {
    SetPurse(1000, 100);
    StartRun();
  }

  // Waits for the reply, so that the totals at home are settled when the caller reads them.
  void End(bool cleared, bool givenUp = false) {
    Server().EndGameLevel(cleared, nullptr, givenUp);
    Await(Facade().ReplyEndGameLevelEvent);
  }

  // Lists how many pieces each stack holds, one entry per stack.
  template <class T>
  static std::vector<int> Sizes(const RecordMap<int, T>& stacks) {
    std::vector<int> sizes;
    for (const auto& [instanceID, stack] : stacks) sizes.push_back(stack->Number());
    return sizes;
  }

  // Reads the first reward of the row, which the tests take as the soul that a clear pays.
  static int ClearSoul(std::string_view rewardID) {
    return Tables().GetLevelClearRewardData(rewardID)->Rewards.at(0).Amount;
  }

  const std::shared_ptr<GameStorageMessage> dungeon = std::make_shared<GameStorageMessage>();
};

TEST_F(RunRulesTest, FindsStackInTensUntilTheCellsRunOut) {
  Me().SetInventoryCellCount(3);
  // Three cells hold 30 pieces. 7 + 24 = 31 is refused as a whole rather than in part, while 7 +
  // 15 = 22 fits as 10, 10 and 2.
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 7, true), Success);
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 24, true), ReachItemMaxCount);
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 15, true), Success);
  EXPECT_THAT(Sizes(Bag().FragmentItems()), ElementsAre(10, 10, 2));

  // The last 8 fill the open stack to 10, so from here on nothing that needs a cell gets in. The
  // blueprint still does, which shows that it needs none.
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 8, true), Success);
  ANSWERS(GenerateFragmentItem, ("Fragment_Amber", 1, true), ReachItemMaxCount);
  ANSWERS(GenerateSkillCard, ("Crash", 1, true), ReachItemMaxCount);
  ANSWERS(GeneratePowerUpItem, ("PowerUp1", 1, true), ReachItemMaxCount);
  ANSWERS(GenerateFragmentItem, ("Blueprint_Sword_B", 1, true), Success);
  ANSWERS(GeneratePowerUpItem, ("PowerUp3", 1, true), Success);
  ANSWERS(GeneratePowerUpItem, ("PowerUp4", 5, true), Success);
  EXPECT_THAT(Sizes(Bag().PowerUpItems()), ElementsAre(1)) << "A key needs no cell, and a heal is used on the spot";
}

TEST_F(RunRulesTest, UnknownThingsAndWildAmountsAreRefused) {
  ANSWERS(GenerateFragmentItem, ("Nothing", 1, true), InvalidItemID);
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", -1, false), InvalidAmount);
  // An item that needs no cell is not held back by the bag's size, so an absurd amount has to be
  // refused for itself.
  ANSWERS(GenerateFragmentItem, ("Blueprint_Sword_B", 2'000'000'000, true), InvalidAmount);
  ANSWERS(GenerateSkillCard, ("", 1, false), InvalidItemID);
  ANSWERS(GenerateSkillCard, ("Crash", -1, false), InvalidAmount);
  ANSWERS(GeneratePowerUpItem, ("Nothing", 1, true), InvalidItemID);
  ANSWERS(GenerateWeaponItem, ("Nothing"), InvalidItemID);
  ANSWERS(GetCurrencyInGame, ("Nothing", 1), InvalidItemID);
  // A negative amount would otherwise take gold away.
  ANSWERS(GetCurrencyInGame, ("Gold_One", -5000), InvalidAmount);
  // The weapon in hand cannot be destroyed through the bag.
  ANSWERS(DestroyInventoryItem, (Me().MainWeaponID()), InvalidInstanceID);
  ANSWERS(UsePowerUpItem, (77), InvalidInstanceID);
  ANSWERS(StartGame, ("Nowhere"), InvalidLevelID);
  ANSWERS(LoadDungeonData, (), InvalidLevelID);
  // With the run over, even a known weapon has nowhere to go.
  End(false);
  ANSWERS(GenerateWeaponItem, ("Axe_A"), InvalidInstanceID);
}

TEST_F(RunRulesTest, AFoundWeaponTakesTheOwnedLevelAndTheDifficultysOdds) {
  // A found weapon takes its level from the one of its kind owned at home, here 4.
  Home().GetWeaponItemByItemID("Sword_A")->SetLevel(4);
  // Copies the row onto its own key to get one that can be edited. The quality table must then
  // point at the new row, or the draws would use the old odds.
  auto& odds = CopyRow(EditTables().levelDifficultyDictionary, "Normal", "Normal");
  EditTables().weaponQualityConfig[WeaponQuality::Normal] = Tables().GetLevelDifficultyData("Normal");
  // The affixes are drawn in turn and the 0 ends the draw, so the sure chance behind it is not
  // reached and one affix results.
  odds.WeaponAffixP = {1, 0, 1};
  odds.CharacteristicP = 0;
  const auto [result, sword] = ANSWERS(GenerateWeaponItem, ("Sword_A"), Success);
  EXPECT_EQ(sword->Level(), 4);
  EXPECT_EQ(sword->AttributeAffix().Count(), 1);
  EXPECT_EQ(sword->CharacteristicItem()->ItemID(), "Dummy");

  // An affix of fixed size, 2.5, that adds to durability. The weapon's whole number must come to
  // at least 2.
  auto& sturdy = CopyRow(EditTables().attributeAffixDataDictionary, "DamagePointAffix", "Sturdy");
  sturdy.AttributeID = "DurabilityValue";
  sturdy.ValueMin = sturdy.ValueMax = 2.5f;
  // Far more sure draws than there are affixes: each one that suits the weapon's type must appear
  // once, and running out of them must do no harm.
  odds.WeaponAffixP.assign(500, 1);
  odds.CharacteristicP = 1;
  const auto row = Tables().GetWeaponItemData("Axe_A");
  const auto axe = std::get<1>(ANSWERS(GenerateWeaponItem, ("Axe_A"), Success));
  // No axe of this kind is owned at home, so it starts at the row's own level.
  EXPECT_EQ(axe->Level(), row->InitLevel);
  EXPECT_EQ(axe->CharacteristicItem()->ItemID(), row->CharacteristicID);
  EXPECT_GE(axe->ExtraDurability(), 2);
  EXPECT_EQ(axe->Durability(), row->MaxDurability + axe->ExtraDurability());
  for (const auto& [id, affix] : Tables().attributeAffixDataDictionary) {
    EXPECT_EQ(axe->AttributeAffix().Contains(id), affix->CheckContainsType(row->AffixType)) << id;
  }

  // The list names the weapons to keep. Everything else leaves the bag, and neither the repeated
  // ID nor the unknown 77 matters.
  Server().ClearCacheWeapons(
      List({{.instanceID = axe->InstanceID()}, {.instanceID = axe->InstanceID()}, {.instanceID = 77}}));
  Step();
  EXPECT_THAT(Bag().WeaponItems().Keys(), ElementsAre(axe->InstanceID()));
}

TEST_F(RunRulesTest, StacksAreSeenUsedAndDestroyed) {
  ANSWERS(GeneratePowerUpItem, ("PowerUp1", 2, true), Success);
  ANSWERS(GenerateSkillCard, ("Crash", 1, true), Success);
  // Both potions share one stack and therefore one ID.
  const int potions = Bag().PowerUpItems().Keys().at(0);
  const auto cards = Bag().SkillItems().Values().at(0);
  ASSERT_TRUE(cards->IsNew());
  ANSWERS(RemoveItemNewFlag, (List({{"Crash", ItemType::Skill, cards->InstanceID()}}), true), Success);
  EXPECT_FALSE(cards->IsNew());

  ANSWERS(UsePowerUpItem, (potions), Success);
  ANSWERS(UsePowerUpItem, (potions), Success);
  // The second use emptied the stack and removed it, so its ID is no longer valid.
  ANSWERS(UsePowerUpItem, (potions), InvalidInstanceID);
  ANSWERS(DestroyInventoryItem, (cards->InstanceID()), Success);
  EXPECT_EQ(Bag().CurrentCellCount(Tables()), 0);
}

TEST_F(RunRulesTest, TheTeleporterCarriesWholeStacksForAFeeEach) {
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 7, true), Success);
  ANSWERS(GenerateSkillCard, ("Crash", 3, true), Success);
  // The request claims 9000 pieces, but the stack holds 7, and those 7 are what arrives.
  const ItemData iron{"Fragment_Iron", ItemType::Fragment, Bag().FragmentItems().Keys().at(0), 9000};
  const ItemData cards{"Crash", ItemType::Skill, Bag().SkillItems().Keys().at(0), 3};
  // The fee is charged for each stack and not for each piece, so 7 fragments and 3 cards cost one
  // fee each.
  const int fee =
      Tables().GetFragmentItemData("Fragment_Iron")->TeleportCost + Tables().GetSkillItemData("Crash")->TeleportCost;

  // Each refused list has one bad entry: a wrong type, an unknown item, an unknown ID, the same
  // stack twice, or an ID that belongs to another item. The good iron stack must not leave without
  // the rest.
  ANSWERS(TransportItemInGame, (List({iron, {"Sword_A", ItemType::Weapon, 1}}), true), InvalidItemType);
  ANSWERS(TransportItemInGame, (List({iron, {"Nothing", ItemType::Skill, cards.instanceID}}), true), InvalidItemID);
  ANSWERS(TransportItemInGame, (List({iron, {"Crash", ItemType::Skill, 77}}), true), InvalidInstanceID);
  ANSWERS(TransportItemInGame, (List({iron, iron}), true), InvalidInstanceID);
  ANSWERS(TransportItemInGame, (List({{"Fragment_Pearl", ItemType::Fragment, iron.instanceID}}), true),
          InvalidInstanceID);
  // One gold short refuses the whole list; the exact fee pays and leaves 0.
  Bag().SetGold(fee - 1);
  ANSWERS(TransportItemInGame, (List({iron, cards}), false), NotEnoughGold);
  Bag().SetGold(fee);
  ANSWERS(TransportItemInGame, (List({iron, cards}), false), Success);
  EXPECT_EQ(Bag().Gold(), 0);
  EXPECT_EQ(Fragments("Fragment_Iron"), 7);
  // Three cards carried home make a Number of 2, so this count is not simply the number of cards
  // sent.
  EXPECT_EQ(Home().GetSkillItem("Crash")->Number(), 2);
  EXPECT_EQ(Bag().CurrentCellCount(Tables()), 0);
}

TEST_F(RunRulesTest, ARevivalTakesOneCharmOrElseTheRunsSoul) {
  ANSWERS(GeneratePowerUpItem, ("PowerUp27", 2, true), Success);
  // Enough soul for exactly one revival. With the two charms that makes three, and the fourth is
  // refused. As the third one can still pay, the charms must have been used first.
  Bag().SetSoul(Tables().GetLevelDifficultyData("Normal")->ReviveCost);
  ANSWERS(ReviveGame, (), Success);
  EXPECT_THAT(Sizes(Bag().PowerUpItems()), ElementsAre(1));
  ANSWERS(ReviveGame, (), Success);
  ANSWERS(ReviveGame, (), Success);
  EXPECT_EQ(Bag().Soul(), 0);
  ANSWERS(ReviveGame, (), NotEnoughSoul);
}

TEST_F(RunRulesTest, CellsAreBoughtToTheNextFive) {
  Me().SetInventoryCellCount(27);
  // From 27 cells the next multiple of five is 30, and the price is that of the row for 30.
  const int price = Tables().GetInventoryCellData(30)->CurrencyCount;
  Bag().SetGold(price - 1);
  ANSWERS(BuyInventoryCell, (), NotEnoughGold);
  Bag().SetGold(price);
  ANSWERS(BuyInventoryCell, (), Success);
  EXPECT_EQ(Me().InventoryCellCount(), 30);
  EXPECT_EQ(Bag().Gold(), 0);
  // The purse is empty as well, but the limit on cells is what gets reported.
  ANSWERS(BuyInventoryCell, (), ReachItemMaxCount);
}

TEST_F(RunRulesTest, TheMerchantTestsAndChargesOnePriceFromOnePurse) {
  auto& goods = CopyRow(EditTables().businessmanItemDataDictionary, "Goods_PowerUp1", "Goods");
  goods.GeneralPrice = 55;
  ANSWERS(BuyBusinessmanItem, ("Nothing", 1, false), InvalidItemID);
  ANSWERS(BuyBusinessmanItem, ("Goods", -1, false), InvalidAmount);
  // 55 * 78,090,315 is 4,294,967,325. In 32 bits that wraps to 29, which the purse could pay, so
  // the price has to be worked out in a wider type.
  ANSWERS(BuyBusinessmanItem, ("Goods", 78'090'315, false), NotEnoughGold);
  // The last argument makes the purchase free, yet the goods must still fit into the cells.
  ANSWERS(BuyBusinessmanItem, ("Goods", 500, true), ReachItemMaxCount);
  ANSWERS(BuyBusinessmanItem, ("Goods", 3, false), Success);
  ANSWERS(BuyBusinessmanItem, ("Goods_Rune_Vigour", 1, true), Success);
  // A bought rune is entered in the handbook right away, during the run.
  EXPECT_TRUE(Progress().GetHandbookItem("Rune_Vigour"));
  const int instanceID = std::get<3>(ANSWERS(BuyBusinessmanItem, ("Goods_Axe_A", 1, true), Success));
  EXPECT_EQ(Bag().WeaponItems().At(instanceID)->ItemID(), "Axe_A");
  // Only the three goods at 55 were charged; the rune and the axe were free.
  EXPECT_EQ(Bag().Gold(), 1000 - 3 * 55);

  // A power-up that lowers the merchant's prices to 0.8: 55 * 0.8 = 44.
  auto& coupon = CopyRow(EditTables().powerUpDataDictionary, "PowerUp10", "Coupon");
  coupon.AttributeName = "DiscountShop";
  coupon.Value = 0.8f;
  ANSWERS(GeneratePowerUpItem, ("Coupon", 1, true), Success);
  goods.Currency = CurrencyType::Soul;
  // Exactly the discounted price. If the test of the purse and the charge used different prices,
  // the first purchase would fail or leave a wrong rest.
  Bag().SetSoul(44);
  ANSWERS(BuyBusinessmanItem, ("Goods", 1, false), Success);
  // The answer names gold even when it is soul that is missing.
  ANSWERS(BuyBusinessmanItem, ("Goods", 1, false), NotEnoughGold);
  // A run carries no diamonds, whatever the player holds at home.
  goods.Currency = CurrencyType::Diamond;
  Me().SetDiamond(44);
  ANSWERS(BuyBusinessmanItem, ("Goods", 1, false), NotEnoughGold);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Invalid currency type Diamond")));
}

TEST_F(RunRulesTest, DwellersAndEventsDealInTheRunsPurseAndTheirGiftsComeHome) {
  auto& hermit = CopyRow(EditTables().dungeonNpcDataDictionary, "", "Hermit");
  hermit.CurrencyType = CurrencyType::Soul;
  hermit.Cost = 60;
  ANSWERS(BuyDungeonNpcTask, (""), InvalidItemID);
  // 60 of the run's 100 soul are paid, and the 40 left do not cover a second time.
  ANSWERS(BuyDungeonNpcTask, ("Hermit"), Success);
  ANSWERS(BuyDungeonNpcTask, ("Hermit"), NotEnoughGold);
  ANSWERS(GetDungeonNpcRewards, ("Nothing", ItemType::Skill, 1), InvalidItemID);
  ANSWERS(GetDungeonNpcRewards, ("Fragment_Iron", ItemType::Fragment, -1), InvalidAmount);
  ANSWERS(GetDungeonNpcRewards, ("Gold_Purse", ItemType::Currency, 50), Success);
  ANSWERS(GetDungeonNpcRewards, ("Soul_One", ItemType::Currency, 7), Success);
  ANSWERS(GetDungeonNpcRewards, ("Blueprint_Sword_B", ItemType::Fragment, 1), Success);
  // A second copy of the blueprint is answered with success but adds nothing. The first is already
  // at home, before the run has ended.
  ANSWERS(GetDungeonNpcRewards, ("Blueprint_Sword_B", ItemType::Fragment, 1), Success);
  EXPECT_EQ(Fragments("Blueprint_Sword_B"), 1);

  CopyRow(EditTables().eventRewardDataDictionary, "PayGold", "Toll").number = 600;
  CopyRow(EditTables().eventRewardDataDictionary, "GainSoul", "Boon").number = 5;
  // Each toll of 600 could be paid alone from the 1050 gold, but not both. The costs are summed up
  // first, so the refusal takes nothing.
  CopyRow(EditTables().eventSelectionDataDictionary, "", "PayTwice").Rewards = {"Toll", "Toll", "Boon"};
  CopyRow(EditTables().eventSelectionDataDictionary, "", "PayOnce").Rewards = {"Toll", "Boon"};
  ANSWERS(AchieveDungeonEventReward, ("Nothing"), InvalidItemID);
  ANSWERS(AchieveDungeonEventReward, ("PayTwice"), NotEnoughGold);
  ANSWERS(AchieveDungeonEventReward, ("PayOnce"), Success);
  End(false);
  // The run's gains and costs reach the player only at its end: 450 gold and 52 soul.
  EXPECT_EQ(Me().Gold(), 1000 + 50 - 600);
  EXPECT_EQ(Me().Soul(), 100 - 60 + 7 + 5);
}

TEST_F(RunRulesTest, TheEndBringsHomeThePurseTheFindsAndEachClearsReward) {
  auto& talent = CopyRow(EditTables().talentDataDictionary, "", "Reaper");
  talent.RewardItemID = "SoulScale";
  // Half as much soul again on what the run gained.
  talent.RewardValue.defaultValue = 0.5f;
  Progress().AddTalentItem("Reaper", MissionState::Completed);
  ANSWERS(GetCurrencyInGame, ("Soul_One", 151), Success);
  ANSWERS(GetCurrencyInGame, ("Gold_One", 30), Success);
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 12, true), Success);
  ANSWERS(GenerateSkillCard, ("CobwebBomb", 2, true), Success);
  End(true);
  // 151 * 1.5 = 226.5 is cut to 226. Neither the 100 brought along nor the reward for the clear is
  // scaled.
  EXPECT_EQ(Me().Soul(), 100 + 226 + ClearSoul("NormalFirstClear"));
  EXPECT_EQ(Me().Gold(), 1030);
  EXPECT_EQ(Fragments("Fragment_Iron"), 12);
  EXPECT_EQ(Home().GetSkillItem("CobwebBomb")->Number(), 2);
  // The mission counts the 30 gold picked up, not the 1000 brought along.
  EXPECT_EQ(Progress().UnlockMissionItems().At(101)->CurrentValue(), 30);

  for (int clear = 2; clear <= 3; ++clear) {
    StartRun();
    // Everything brought along is lost. Scaling that loss by 1.5 would take more than the player
    // had, so only the reward of a repeated clear must remain.
    Bag().SetSoul(0);
    End(true);
    EXPECT_EQ(Me().Soul(), ClearSoul("NormalClear")) << "The talent must not deepen a loss";
  }
  // A purse of its own value shows whether the second end writes anything.
  SetPurse(5, 5);
  End(true);
  EXPECT_EQ(Me().Gold(), 5) << "A second end has no run to pay out";
}

TEST_F(RunRulesTest, GivingUpKeepsTheOldPurseAndTheTownChargesItAgain) {
  ANSWERS(GetCurrencyInGame, ("Gold_One", 30), Success);
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 1, true), Success);
  // What a dweller gives is the run's as well.
  ANSWERS(GetDungeonNpcRewards, ("Soul_One", ItemType::Currency, 60), Success);
  ANSWERS(GetDungeonNpcRewards, ("Gold_One", ItemType::Currency, 50), Success);
  // The gifts show in the run's purse first, so giving up can take them back.
  EXPECT_EQ(Bag().Soul(), 100 + 60);
  EXPECT_EQ(Bag().Gold(), 1000 + 30 + 50);
  // Giving up outweighs the clear: neither gains nor reward come home.
  End(true, true);
  EXPECT_EQ(Me().Soul(), 100);
  EXPECT_EQ(Fragments("Fragment_Iron"), 0);
  ANSWERS(UpgradePlayerLevel, ("CharacterA"), Success);
  // The upgrade must be charged to the restored 1000, not to the 1080 of the run.
  EXPECT_EQ(Me().Gold(), 1000 - Tables().GetPlayerLevelData(1)->Experience);
}

TEST_F(RunRulesTest, AContinuedRunThatIsGivenUpNeverComesBack) {
  ANSWERS(SaveDungeonData, (dungeon), Success);
  Relaunch();
  ANSWERS(LoadDungeonData, (), Success);
  End(false, true);
  // The service is shut down first, so that the file read next is in its final state.
  DatabaseService::Instance().Shutdown();
  EXPECT_EQ(SaveHelper::Load<Player>(PathOf(settings.dataDirectory, SaveFile::Player))->StorageData(), "");
}

TEST_F(RunRulesTest, TheRunTakesCopiesOfTheWeaponsSoEachMirrorHearsOfItsOwnChanges) {
  const int equipped = Me().MainWeaponID();
  const int durability = Home().GetWeaponItem(equipped)->Durability();
  // Wears down the run's copy only. One mirror must show the change and the other must still show
  // the weapon at home, which a shared record would make impossible.
  Bag().WeaponItems().At(equipped)->SetDurability(durability - 1);
  PushAll();
  EXPECT_EQ(data::InGameCacheManager::Instance().CacheMessage()->WeaponItems().At(equipped)->Durability(),
            durability - 1);
  EXPECT_EQ(data::BagManager::Existing()->InventoryMsg()->WeaponItems().At(equipped)->Durability(),
            Home().GetWeaponItem(equipped)->Durability());
  End(false);
  EXPECT_EQ(Home().GetWeaponItem(equipped)->Durability(), durability);
}

TEST_F(RunRulesTest, ProvisionsAndEquippedPurchasesGoAlongForOneRun) {
  // Provisions and crates are bought in town, so the run from the fixture has to end first.
  End(false);
  SetPurse(0, 10'000);
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", 2), Success);
  ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", false), Success);
  const int bought =
      std::get<2>(ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", true), Success))->itemList.at(0).instanceID;
  // Only this purchase is equipped. It replaces weapon 1, and the other crate's weapon stays
  // behind.
  ANSWERS(ChangeWeapon, (bought, WeaponPosition::MainPosition), Success);
  StartRun();
  EXPECT_THAT(Bag().WeaponItems().Keys(), UnorderedElementsAre(bought, 2, 3));
  EXPECT_THAT(Sizes(Bag().PowerUpItems()), ElementsAre(1, 1));
  // The start of the run uses up both stores, including the weapon that was not equipped.
  EXPECT_TRUE(Home().BoughtWeaponItems().IsEmpty() && Home().PowerUpItems().IsEmpty());
  End(false);
  // The purchase lasted for one run, so the main hand returns to weapon 1.
  EXPECT_EQ(Me().MainWeaponID(), 1);
}

TEST_F(RunRulesTest, AmountsAtTheTopOfTheirRangeStayThereInsteadOfWrapping) {
  constexpr int64_t kMost = std::numeric_limits<int64_t>::max();
  End(false);
  // Ten below the limit: the 30 gold found and the soul for the clear would both run over it.
  SetPurse(kMost - 10, kMost - 10);
  StartRun();
  ANSWERS(GetCurrencyInGame, ("Gold_One", 30), Success);
  End(true);
  EXPECT_EQ(std::pair(Me().Gold(), Me().Soul()), std::pair(kMost, kMost));
}

TEST_F(RunRulesTest, AStoredRunIsOnDiskAtItsAnswerAndContinuesOnce) {
  ANSWERS(GenerateFragmentItem, ("Fragment_Iron", 4, true), Success);
  ANSWERS(GetCurrencyInGame, ("Gold_One", 30), Success);
  // A mark by which the stored run is recognized on disk.
  dungeon->randomSeed = 42;
  ANSWERS(SaveDungeonData, (dungeon), Success);
  // Reads the file straight after the answer, without a shutdown, so a write still waiting in a
  // queue would fail here.
  const auto onDisk = SaveHelper::Load<Player>(PathOf(settings.dataDirectory, SaveFile::Player));
  EXPECT_EQ(GameStorageData::Accept(onDisk->StorageData()).value().dungeonData->randomSeed, 42);

  Relaunch();
  ANSWERS(LoadDungeonData, (), Success);
  // Loading uses the stored run up, so it cannot be continued a second time.
  ANSWERS(LoadDungeonData, (), InvalidLevelID);
  End(false);
  EXPECT_EQ(Me().Gold(), 1030);
  EXPECT_EQ(Fragments("Fragment_Iron"), 4);
}

// Runs came to keep their tally later: one stored by the version before is still continued after the update.
TEST_F(RunRulesTest, ARunStoredByTheVersionBeforeIsContinuedAfterTheUpdate) {
  ANSWERS(SaveDungeonData, (dungeon), Success);
  DatabaseService::Instance().Shutdown();
  const auto path = [&](SaveFile file) { return PathOf(settings.dataDirectory, file); };
  const auto older = SaveHelper::Load<Player>(path(SaveFile::Player));
  // Changes nothing but the version inside the stored run. The check below fails if the text was
  // not found and the test would silently run on a current save.
  const std::string run = Text::Replace(older->StorageData(), R"("version":"1.0.3")", R"("version":"1.0.2")");
  ASSERT_NE(run, older->StorageData());
  older->SetStorageData(run);
  SaveHelper::Save(*older, path(SaveFile::Player));
  // The save's own version has to match the older run.
  SaveHelper::Save(Version{"1.0.2"}, path(SaveFile::Version));
  // The backup has to go too, or the metadata could still be read from there.
  for (const std::string& metadata : {path(SaveFile::Metadata), SaveHelper::GetBackupPath(path(SaveFile::Metadata))}) {
    Files::Remove(metadata);
  }

  Relaunch();
  ANSWERS(LoadDungeonData, (), Success);
  End(false);
  EXPECT_EQ(Me().Gold(), 1000);
}

TEST_F(RunRulesTest, AStoredRunIsDroppedOnRequestOrByANewRunAndAFailedWriteIsTold) {
  ANSWERS(AutoSaveDungeonData, (dungeon, true), Success);
  // The flag decides between storing the run and dropping the stored one.
  ANSWERS(AutoSaveDungeonData, (dungeon, false), Success);
  ANSWERS(LoadDungeonData, (), InvalidLevelID);
  ANSWERS(AutoSaveDungeonData, (dungeon, true), Success);
  ASSERT_NE(Me().StorageData(), "");
  // Starting a new run discards the stored one, so there is nothing left to load.
  StartRun();
  ANSWERS(LoadDungeonData, (), InvalidLevelID);

  // Lets every write fail. The request must then be answered with Failed instead of claiming a run
  // that is not on disk.
  Files::SetWriteWatcher([](std::string_view, const std::string&) { throw FileError("The disk is full"); });
  Server().SaveDungeonData(dungeon);
  EXPECT_EQ(std::get<0>(Await(Facade().ReplySaveDungeonDataEvent)), LevelResult::Failed);
  // The watcher has to go before the restart, whose own writes would fail otherwise.
  Files::SetWriteWatcher(nullptr);
  Restart();
  EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("The disk is full")));
}

}  // namespace
}  // namespace server
