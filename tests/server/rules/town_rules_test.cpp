/*
 * Sends the town requests to the offline server one at a time, awaits each answer's result code,
 * and then reads the stored state to see what the request really changed. Most tests walk through
 * the refusals first and the success last, so a refusal that charged or granted something would
 * upset the exact totals checked at the end. SetPurse takes gold first and soul second, and prices
 * come from the tables, so purses can be set to the exact price or one below it. The order of
 * requests within a test matters, since later answers depend on what earlier ones bought, spent or
 * claimed.
 */
#include "data/bodies/online_bodies.h"
#include "server/rules_test.h"

namespace server {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Large enough that a refusal after SetPurse(kRich, ...) comes from some rule other than the
// price.
constexpr int64_t kRich = 1'000'000;

class TownRulesTest : public RulesTest {
 protected:
  // Wraps the materials in the shared message that UpgradeWeapon takes. Using({}) sends a message
  // with an empty list, which is a different case from sending nullptr.
  static std::shared_ptr<ConsumeFragmentMessage> Using(std::vector<ConsumeFragementItem> materials) {
    const auto message = std::make_shared<ConsumeFragmentMessage>();
    message->fragmentList = std::move(materials);
    return message;
  }

  // Looked up afresh on each call, so a test sees the current entry after every request. The entry
  // must exist.
  static CharacterItem& Hero() { return *Home().CharacterItems().At("CharacterA"); }
  static MissionItem& Achievement(int missionID) { return *Progress().AchivementMissionItems().At(missionID); }
};

// The account requests all succeed, yet the snapshot taken before them must equal the one taken
// after them.
TEST_F(TownRulesTest, AnOfflineAccountSucceedsAndStoresNothing) {
  const std::string before = Snapshot();
  ANSWERS(CreateAccount, ("name", "word"), Success);
  EXPECT_TRUE(std::get<1>(ANSWERS(Login, ("name", "word"), Success)));
  ANSWERS(SetUsername, ("name"), Success);
  ANSWERS(SetUserIcon, ("icon"), Success);
  ANSWERS(Logout, (), Success);
  Server().GetVersion();
  EXPECT_EQ(Await(Facade().ReplyGetVersionEvent), std::tuple(1));
  Server().GetServerTime();
  const auto [time] = Await(Facade().ReplyGetServerTimeEvent);
  // An exact comparison, so it holds only while the clock stands still between the answer and this
  // line.
  EXPECT_EQ(time, Time::Now());
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(TownRulesTest, EquippingTheOtherHandsWeaponSwapsThem) {
  ANSWERS(ChangeWeapon, (77, WeaponPosition::MainPosition), InvalidInstanceID);
  // Weapon 2 goes to the main hand and weapon 1 moves to the other, so neither hand is left empty
  // and no weapon is held twice. The request for the second position below undoes it.
  ANSWERS(ChangeWeapon, (2, WeaponPosition::MainPosition), Success);
  EXPECT_EQ(std::pair(Me().MainWeaponID(), Me().SecondWeaponID()), std::pair(2, 1));
  ANSWERS(ChangeWeapon, (2, WeaponPosition::SecondPosition), Success);
  EXPECT_EQ(std::pair(Me().MainWeaponID(), Me().SecondWeaponID()), std::pair(1, 2));
  const int cloak = Home().AddWeapon(*Tables().GetWeaponItemData("Cloak_A"))->InstanceID();
  ANSWERS(ChangeWeapon, (cloak, WeaponPosition::CloakPosition), Success);
  // The cloak's instance ID is kept in two places, and both must follow the change.
  EXPECT_EQ(std::pair(Me().BackEquipmentID(), Me().BackUpEquipments()->backEquipmentID), std::pair(cloak, cloak));
}

// Materials are added up over the whole list before anything is spent. Checking entries one by one
// would let a repeated entry pass.
TEST_F(TownRulesTest, AnUpgradeNeedsTheSumOfWhatItLists) {
  SetPurse(0, 30);
  Home().AddFragment("Fragment_Iron", 5);
  const ConsumeFragementItem iron{"Fragment_Iron", ItemType::Fragment, 3}, soul{"Soul_One", ItemType::Currency, 30};
  ANSWERS(UpgradeWeapon, (77, Using({})), InvalidInstanceID);
  // Either entry of 3 is covered by the 5 held, but together they ask for 6. The soul entries
  // below do the same with 30 + 30 against a purse of 30.
  ANSWERS(UpgradeWeapon, (1, Using({iron, iron})), NotEnoughFragment);
  ANSWERS(UpgradeWeapon, (1, Using({soul, soul})), NotEnoughFragment);
  // A negative count must be refused, because subtracting it would hand out fragments.
  ANSWERS(UpgradeWeapon, (1, Using({{"Fragment_Iron", ItemType::Fragment, -9}})), NotEnoughFragment);
  ANSWERS(UpgradeWeapon, (1, Using({{"", ItemType::Weapon, 1, 77}})), NotEnoughFragment);
  // With a run under way the weapon is also in the bag, so the upgrade has to show in both the
  // home inventory and the bag.
  StartRun();
  // Takes 3 of 5 iron and 30 of 30 soul, leaving 2 and 0. The four refusals above therefore took
  // nothing.
  ANSWERS(UpgradeWeapon, (1, Using({iron, soul})), Success);
  EXPECT_EQ(Home().GetWeaponItem(1)->Level(), 2);
  EXPECT_EQ(Bag().WeaponItems().At(1)->Level(), 2);
  EXPECT_EQ(Fragments("Fragment_Iron"), 2);
  EXPECT_EQ(Me().Soul(), 0);
  // At the highest level the answer is ReachMaxLevel even for a null list, so the level has to be
  // settled before the materials are read.
  Bag().WeaponItems().At(1)->SetLevel(Tables().GetWeaponItemData("Sword_A")->MaxLevel);
  ANSWERS(UpgradeWeapon, (1, nullptr), ReachMaxLevel);
}

TEST_F(TownRulesTest, ABlueprintMakesItsWeaponOnce) {
  const int price = Tables().GetWeaponItemData("Sword_B")->Payments.Price;
  // One soul short, so the price alone still blocks the weapon once the blueprint is there.
  SetPurse(0, price - 1);
  ANSWERS(ComposeWeapon, ("Nothing"), InvalidItemID);
  // Soul is short here too, but the missing blueprint is what gets reported: fragments are checked
  // before the price.
  ANSWERS(ComposeWeapon, ("Sword_B"), NotEnoughFragment);
  ANSWERS(GenerateFragmentItem, ("Blueprint_Sword_B", 1, false), Success);
  // A blueprint already held cannot be generated a second time.
  ANSWERS(GenerateFragmentItem, ("Blueprint_Sword_B", 1, false), InvalidItemID);
  ANSWERS(ComposeWeapon, ("Sword_B"), NotEnoughSoul);
  SetPurse(0, price);
  ANSWERS(ComposeWeapon, ("Sword_B"), Success);
  // The blueprint and the soul are both gone by now, so ownership must be checked before either of
  // them.
  ANSWERS(ComposeWeapon, ("Sword_B"), AlreadyBought);
  // With neither amount below zero, a sum of 0 means that both were used up.
  EXPECT_EQ(Me().Soul() + Fragments("Blueprint_Sword_B"), 0);
  EXPECT_EQ(Achievement(209).CurrentValue(), 4);
}

// Passing true composes the weapon from its blueprint, and passing false rolls new additions for
// soul. A roll is only an offer: the weapon keeps its additions until ReplaceWeaponAddition
// accepts it.
TEST_F(TownRulesTest, ReforgedAdditionsWaitForAcceptanceAndAFailureLeavesNone) {
  using enum WeaponAdditionMessage::ComposeType;
  SetPurse(0, 0);
  Home().AddFragment("Blueprint_HeavySword_A", 3);
  ANSWERS(SelectableComposeWeapon, ("Nothing", true), InvalidItemID);
  ANSWERS(SelectableComposeWeapon, ("Sword_B", true), NotEnoughFragment);
  EXPECT_EQ(std::get<1>(ANSWERS(SelectableComposeWeapon, ("HeavySword_A", true), Success))->composeType, NewComposed);
  const auto weapon = Home().GetWeaponItemByItemID("HeavySword_A");
  ASSERT_THAT(weapon->AttributeAffix().Keys(), ElementsAre("DamagePointAffix"));
  // Kept for comparison after the roll, to show that the offer alone does not touch the weapon.
  const auto gift = weapon->AttributeAffix().Values();
  EXPECT_EQ(gift[0]->BaseValue(), 2);

  ANSWERS(SelectableComposeWeapon, ("HeavySword_A", false), NotEnoughSoul);
  // The roll refused for lack of soul must leave no offer behind that could be accepted for free.
  ANSWERS(ReplaceWeaponAddition, ("HeavySword_A"), InvalidItemID);
  SetPurse(0, Tables().GetWeaponItemData("HeavySword_A")->Payments.Price);
  // The price is taken at the roll and not at acceptance, so soul is 0 while the old additions are
  // still in place.
  const auto rolled = std::get<1>(ANSWERS(SelectableComposeWeapon, ("HeavySword_A", false), Success));
  EXPECT_EQ(rolled->composeType, RepeatComposed);
  EXPECT_EQ(weapon->AttributeAffix().Values(), gift);
  EXPECT_EQ(Me().Soul(), 0);
  // Naming another weapon is refused and does not use up the offer, since accepting it for the
  // right weapon still works next.
  ANSWERS(ReplaceWeaponAddition, ("Sword_A"), InvalidItemID);
  ANSWERS(ReplaceWeaponAddition, ("HeavySword_A"), Success);
  EXPECT_EQ(weapon->AttributeAffix().Values(), rolled->newAffixs.Values());
  // Accepting consumes the offer, so it cannot be applied twice.
  ANSWERS(ReplaceWeaponAddition, ("HeavySword_A"), InvalidItemID);
}

TEST_F(TownRulesTest, ASkillRisesWithSpareCardsAndItsPrice) {
  // Copying the row onto its own key gives an editable row, which fixes the costs that the numbers
  // below rely on.
  auto& row = CopyRow(EditTables().skillItemDataDictionary, "Crash", "Crash");
  row.MaxLevel = 3;
  // One entry per step: level 1 to 2 costs 2 cards and 10 soul, level 2 to 3 costs 4 cards and 20
  // soul.
  row.CostCount = {2, 4};
  row.CurrencyCount = {10, 20};
  // Pays the first step and leaves 19, one short of the second.
  SetPurse(0, 29);
  ANSWERS(UpgradeSkill, ("Crash"), InvalidItemID);
  ANSWERS(GenerateSkillCard, ("Crash", 4, false), Success);
  ANSWERS(UpgradeSkill, ("Crash"), Success);
  // Cards are checked before soul: what is left falls short of 4, and the 19 soul would not do
  // either. Three more cards below leave only the soul missing.
  ANSWERS(UpgradeSkill, ("Crash"), NotEnoughSkillCount);
  ANSWERS(GenerateSkillCard, ("Crash", 3, false), Success);
  ANSWERS(UpgradeSkill, ("Crash"), NotEnoughSoul);
  SetPurse(0, 20);
  // Sent without awaiting an answer. Its effect is checked only after the later requests have been
  // answered.
  Server().RemoveSkillNewFlag("Crash");
  ANSWERS(UpgradeSkill, ("Crash"), Success);
  ANSWERS(UpgradeSkill, ("Crash"), ReachMaxLevel);
  EXPECT_FALSE(Home().GetSkillItem("Crash")->IsNew());
}

// A skill must be owned and the loadout must exist. Numbers 0 and 6 are accepted here, while -1, 7
// and 8 are refused.
TEST_F(TownRulesTest, LoadoutsHoldOwnedSkills) {
  using enum SkillPosition;
  ANSWERS(EquipSkill, ("Crash", FirstSkill, 0), InvalidItemID);
  ANSWERS(EquipSkill, ("CobwebBomb", FirstSkill, 8), InvalidItemID);
  ANSWERS(EquipSkill, ("CobwebBomb", SecondSkill, 6), Success);
  // Equipping into a loadout also makes it the current one, without a SelectSkillConfig request.
  EXPECT_EQ(Me().SkillConfigID(), 6);
  // Unequipping is answered on the equip event, so the event has to be named explicitly.
  ANSWERS_ON(ReplyEquipSkillEvent, UnequipSkill, (SecondSkill, -1), InvalidItemID);
  EXPECT_EQ(std::get<1>(ANSWERS_ON(ReplyEquipSkillEvent, UnequipSkill, (ThirdSkill, 0), Success)), "");
  EXPECT_EQ(Home().GetSkillConfigItem(0)->ThirdSkill(), "");
  ANSWERS(SelectSkillConfig, (7), InvalidItemID);
  EXPECT_EQ(std::get<2>(ANSWERS(SelectSkillConfig, (6), Success))->SecondSkill(), "CobwebBomb");
}

TEST_F(TownRulesTest, LevelsAreBoughtWholeOrByExperienceUpToTheHighest) {
  // The cost of leaving the given level: step(2) + step(3) leads from level 2 to level 4.
  const auto step = [](int level) { return Tables().GetPlayerLevelData(level)->Experience; };
// The reply event cannot be derived from the request's name. The arguments stay in parentheses so
// that their commas do not split the macro call.
#define INFUSE(arguments, Result) \
  ANSWERS_ON(ReplayInfuseExpUpgradePlayerLevelEvent, InfuseExpUpgradePlayerLevel, arguments, Result)
  ANSWERS(UpgradePlayerLevel, ("CharacterB"), InvalidItemID);
  ANSWERS(UpgradePlayerLevel, ("CharacterA"), NotEnoughGold);
  INFUSE(("CharacterB", 1), InvalidItemID);
  INFUSE(("CharacterA", -1), InvalidAmount);
  INFUSE(("CharacterA", 1), NotEnoughGold);
  SetPurse(kRich, 0);
  ANSWERS(UpgradePlayerLevel, ("CharacterA"), Success);
  EXPECT_EQ(Achievement(211).CurrentValue(), 2);
  // Level 2 plus two full steps gives level 4, and the remaining 7 stays as progress towards the
  // next level.
  INFUSE(("CharacterA", step(2) + step(3) + 7), Success);
  EXPECT_EQ(std::pair(Hero().Level(), Hero().CurrentLevelExp()), std::pair(4, 7));
  // The amount far exceeds the gold held and still succeeds, so it must be cut to what the highest
  // level needs before the purse is checked. Adding it to the 7 already there must not overflow
  // either.
  INFUSE(("CharacterA", std::numeric_limits<int>::max()), Success);
  INFUSE(("CharacterA", 1), ReachMaxLevel);
  int64_t total = 0;
  // Stops below maxLevel, because the highest level has no step to pay for. Gold must have fallen
  // by exactly this sum, with no charge for the surplus.
  for (int level = 1; level < Tables().maxLevel; ++level) total += step(level);
  EXPECT_EQ(Me().Gold(), kRich - total);
  ANSWERS(UpgradePlayerLevel, ("CharacterA"), ReachMaxLevel);
}

// The hero's level is the number of talent points, and the starting talent S1 uses one of them.
// Asking for a distant talent also buys the untaken ones before it, or nothing if the points do
// not reach.
TEST_F(TownRulesTest, ATalentFillsTheWayToItAndCancellingRefundsWhatFollows) {
  const auto cost = [](std::string_view id) { return Tables().GetTalentData(id)->TalentPointCost; };
  // Covers S1, A1 and A2, so at this level nothing is left for A3.
  const int needed = cost("CharacterA.A1") + cost("CharacterA.A2") + 1;
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterA.A1"), NotEnoughTalent);
  Hero().SetLevel(needed);
  ANSWERS(UseTalentPoint, ("CharacterB", "CharacterB.A1"), InvalidItemID);
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterB.A1"), InvalidItemID);
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterA.S1"), AlreadyBought);
  // The refusal must not buy part of the way: A1 can still be bought afterwards instead of being
  // AlreadyBought.
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterA.A3"), NotEnoughTalent);
  // One more point is exactly what A3 costs, which is why used points equal the level once it is
  // taken.
  Hero().SetLevel(needed + 1);
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterA.A1"), Success);
  EXPECT_EQ(Hero().Talents().At("CharacterA.A1")->State(), MissionState::Uncompleted);
  ANSWERS(UseTalentPoint, ("CharacterA", "CharacterA.A3"), Success);
  EXPECT_EQ(Hero().UsedTalentPoint(), Hero().Level());
  // A2 was never asked for. It was filled in on the way to A3 and counts as completed, whereas A1
  // was still uncompleted when it was the last one taken.
  EXPECT_EQ(Hero().Talents().At("CharacterA.A2")->State(), MissionState::Completed);

  ANSWERS(CancelTalent, ("CharacterA", "CharacterA.B1"), InvalidItemID);
  // A3 depends on A2 and goes with it, while A1 comes before and stays.
  ANSWERS(CancelTalent, ("CharacterA", "CharacterA.A2"), Success);
  EXPECT_THAT(Hero().Talents().Keys(), UnorderedElementsAre("CharacterA.S1", "CharacterA.A1"));
  // Cancelling the starting talent clears what follows it but keeps the talent itself, so one
  // point remains in use.
  ANSWERS(CancelTalent, ("CharacterA", "CharacterA.S1"), Success);
  EXPECT_THAT(Hero().Talents().Keys(), ElementsAre("CharacterA.S1"));
  EXPECT_EQ(Hero().UsedTalentPoint(), 1);
}

TEST_F(TownRulesTest, HeroesAndSkinsAreBoughtOnce) {
  ANSWERS(BuyCharacterItem, (""), InvalidItemID);
  ANSWERS(BuyCharacterItem, ("CharacterB"), NotEnoughSoul);
  ANSWERS(BuyCharacterSkin, ("Nothing"), InvalidItemID);
  ANSWERS(BuyCharacterSkin, ("CharacterB_Skin2"), NotEnoughSoul);
  ANSWERS(ChangeCharacterSkin, ("CharacterB_Skin1"), InvalidItemID);
  SetPurse(0, kRich);
  ANSWERS(BuyCharacterItem, ("CharacterB"), Success);
  ANSWERS(BuyCharacterItem, ("CharacterB"), AlreadyBought);
  // The first skin comes with the hero: the same request was refused before the purchase.
  ANSWERS(ChangeCharacterSkin, ("CharacterB_Skin1"), Success);
  ANSWERS(ChangeCharacterSkin, ("CharacterB_Skin2"), InvalidItemID);
  ANSWERS(BuyCharacterSkin, ("CharacterB_Skin2"), Success);
  ANSWERS(BuyCharacterSkin, ("CharacterB_Skin2"), AlreadyBought);
  ANSWERS(ChangeCharacterSkin, ("CharacterB_Skin2"), Success);
  // The hero is already current here, although ChangeCharacter has not been called.
  EXPECT_EQ(Me().CurrentCharacter(), "CharacterB");
  ANSWERS(ChangeCharacter, (""), InvalidItemID);
  ANSWERS(ChangeCharacter, ("Nothing"), InvalidItemID);
  ANSWERS(ChangeCharacter, ("CharacterA"), Success);
  EXPECT_EQ(Me().CurrentCharacter(), "CharacterA");
  // One price for the hero and one for the skin. The repeated purchases cost nothing.
  EXPECT_EQ(Me().Soul(), kRich - Tables().GetCharacterItemData("CharacterB")->CharacterPrice.Price -
                             Tables().GetCharacterSkinItemData("CharacterB_Skin2")->CharacterPrice.Price);
  EXPECT_EQ(Achievement(213).State(), MissionState::Completed);
  EXPECT_EQ(Achievement(214).State(), MissionState::Completed);
}

TEST_F(TownRulesTest, TheShopAndTheBoxesChargeWhatTheyName) {
  SetPurse(0, 0);
  // A copy under a new key that differs only in its currency, so that the diamond check can be
  // reached.
  CopyRow(EditTables().shopDataDic, "Shop_GoldPurse", "ForDiamonds").Currency = CurrencyType::Diamond;
  ANSWERS(BuyShopItem, ("Nothing"), InvalidItemID);
  ANSWERS(BuyShopItem, ("Shop_GoldPurse"), NotEnoughSoul);
  ANSWERS(BuyShopItem, ("Shop_SoulLantern"), NotEnoughGold);
  ANSWERS(BuyShopItem, ("ForDiamonds"), NotEnoughDiamond);
  ANSWERS(BuyShopItem, ("Shop_FreeSoul"), Success);
  // A number that names no box must be answered and not looked up blindly.
  ANSWERS(OpenGachaBox, (GachaboxType{9}), InvalidGachaboxType);
  ANSWERS(OpenGachaBox, (GachaboxType::Middle), NotEnoughSoul);
  SetPurse(0, Tables().GetShopItemData("Shop_GoldPurse")->IntPrice());
  ANSWERS(BuyShopItem, ("Shop_GoldPurse"), Success);
  EXPECT_EQ(Me().Gold(), Tables().GetCurrencyItemData("Gold_Purse")->Amount);
  EXPECT_EQ(Me().Soul(), 0);

  const GachaboxConfig box = Tables().GetGachabox(GachaboxType::Middle)->Config();
  // Exactly one opening's price. It also puts gold back to 0 after the purse bought above, so the
  // gold counted below comes from the box alone.
  SetPurse(0, box.OncePrice.Price);
  const auto drawn = std::get<1>(ANSWERS(OpenGachaBox, (GachaboxType::Middle), Success))->gachaboxEntries;
  ASSERT_EQ(std::ssize(drawn), box.EntryCount);
  // The same item can be drawn more than once, so amounts are added per item before they are
  // compared with the holdings.
  std::map<std::string, int> sums;
  for (const GachaboxEntry& entry : drawn) sums[entry.ItemID] += entry.Amount;
  // Gold_One lands in the purse as gold, and the other draws are kept as fragments.
  for (const auto& [itemID, sum] : sums) EXPECT_EQ(itemID == "Gold_One" ? Me().Gold() : Fragments(itemID), sum);
  EXPECT_EQ(Me().Soul(), 0);
  // The normal box opens even though no soul is left.
  ANSWERS(OpenGachaBox, (GachaboxType::Normal), Success);
}

TEST_F(TownRulesTest, OnlyWhatIsHeldIsSoldAndAlwaysForItsPrice) {
  Home().AddFragment("Fragment_Iron", 3);
  ANSWERS(SellItem, (ItemType::Fragment, "Fragment_Iron", -1), InvalidAmount);
  ANSWERS(SellItem, (ItemType::Fragment, "Fragment_Iron", 4), InvalidAmount);
  ANSWERS(SellItem, (ItemType::Fragment, "Nothing", 1), InvalidFragmentID);
  ANSWERS(SellItem, (ItemType::Weapon, "Nothing", 1), InvalidWeaponID);
  // A known weapon that is not held gives InvalidAmount, while an unknown ID gives
  // InvalidWeaponID.
  ANSWERS(SellItem, (ItemType::Weapon, "Axe_A", 1), InvalidAmount);
  ANSWERS(SellItem, (ItemType::Weapon, "Spear_A", 0), InvalidAmount);
  ANSWERS(SellItem, (ItemType::Weapon, "Spear_A", 2), InvalidAmount);
  ANSWERS(SellItem, (ItemType::Firearm, "SubmachineGun_B", 1), InvalidItemType);
  ANSWERS(SellItem, (ItemType::Fragment, "Fragment_Iron", 3), Success);
  ANSWERS(SellItem, (ItemType::Weapon, "Spear_A", 1), Success);
  // Selling the last piece removes the entry instead of leaving a count of 0.
  EXPECT_FALSE(Home().FragmentItems().Contains("Fragment_Iron"));
  EXPECT_FALSE(Home().GetWeaponItem(2));
  // There is no SetPurse in this test, so the sum also relies on the hero starting without gold.
  EXPECT_EQ(Me().Gold(), 3 * Tables().GetFragmentItemData("Fragment_Iron")->SellPrice +
                             Tables().GetWeaponItemData("Spear_A")->SellPrice);
}

// For the crate, true takes the free one, which is bound to the clock, and false pays in gold.
TEST_F(TownRulesTest, ProvisionsAreLimitedAndAFreeCrateComesEveryTenMinutes) {
  SetPurse(0, 0);
  ANSWERS(BuyInitialShopItem, ("Nothing", 1), InvalidItemID);
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", -1), InvalidAmount);
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", 1), NotEnoughSoul);
  ANSWERS(BuyInitialWeaponItem, ("Nothing", true), InvalidItemID);
  ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", false), NotEnoughGold);
  // With p at 0 the second draw yields no weapon, which makes the crate's contents predictable. An
  // instance ID of -1 marks such an entry, and only the first one reaches the bought weapons.
  CopyRow(EditTables().initialWeaponConfigDictionary, "SmithsCrate", "SmithsCrate").Selectors.at(1).p = 0;
  const auto crate = std::get<2>(ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", true), Success))->itemList;
  EXPECT_THAT(Home().BoughtWeaponItems().Keys(), ElementsAre(crate.at(0).instanceID));
  EXPECT_EQ(crate.at(1).instanceID, -1);
  Sleep(TimeSpan::FromMinutes(9));
  ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", true), InvalidTimestamp);
  // Nine minutes were too few and ten are enough, so the boundary itself counts. The refused
  // attempt in between does not restart the wait.
  Sleep(TimeSpan::FromMinutes(1));
  ANSWERS(BuyInitialWeaponItem, ("SmithsCrate", true), Success);

  SetPurse(0, kRich);
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", 4), Success);
  // 4 + 3 = 7 is the limit, counted over separate purchases. One more is refused although the
  // purse could pay for it.
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", 3), Success);
  ANSWERS(BuyInitialShopItem, ("Provision_PowerUp10", 1), InvalidAmount);
  EXPECT_EQ(Me().Soul(), kRich - 7 * Tables().GetPowerUpShopItemData("Provision_PowerUp10")->IntPrice());
}

TEST_F(TownRulesTest, AMissionCompletesAtItsTargetAndPaysOnce) {
  const auto row = Tables().GetAchivementMissionData(206);
  SetPurse(0, 0);
  // One short of the target, so the reward is still refused.
  ANSWERS(UpdateObjectiveState, (row->Type, row->TargetValue - 1), Success);
  ANSWERS(GetMissionReward, (206, MissionType::Activity), UncompletedMission);
  ANSWERS(UpdateObjectiveState, (row->Type, 3), Success);
  // The first 3 lifts the value to target - 1 + 3 = target + 2. This second 3 adds nothing,
  // because a completed mission stops counting.
  ANSWERS(UpdateObjectiveState, (row->Type, 3), Success);
  EXPECT_EQ(Achievement(206).CurrentValue(), row->TargetValue + 2);
  // A mission is found only under its own type, so a wrong type cannot claim the reward.
  ANSWERS(GetMissionReward, (206, MissionType::Storyline), InvalidMissionID);
  ANSWERS(GetMissionReward, (206, MissionType::Daily), InvalidMissionID);
  ANSWERS(GetMissionReward, (206, MissionType::Activity), Success);
  ANSWERS(GetMissionReward, (206, MissionType::Activity), AlreadyClaimed);
  EXPECT_EQ(Me().Soul(), row->SoulCount);

  // The daily missions are read from the progress, so the test does not depend on which ones are
  // present.
  const auto daily = Tables().GetDailyMissionData(Progress().DailyMissionItems().Keys().back());
  ANSWERS(UpdateObjectiveState, (daily->Type, daily->TargetValue), Success);
  ANSWERS(GetMissionReward, (daily->MissionID, MissionType::Daily), Success);

  ANSWERS(UpdateObjectiveState, (KPIType::ReachDamage, 9), Success);
  // ReachDamage keeps the best value: 9 and then 5 stays at 9 and does not become 14.
  ANSWERS(UpdateObjectiveState, (KPIType::ReachDamage, 5), Success);
  EXPECT_EQ(Achievement(212).CurrentValue(), 9);
  ANSWERS(SetTriggerTutorialState, (5), Success);
  EXPECT_EQ(Achievement(201).State(), MissionState::Completed);
  // The tutorial state is simply replaced, so a lower value overwrites a higher one.
  ANSWERS(SetTriggerTutorialState, (2), Success);
  Server().GetTriggerTutorialState();
  EXPECT_EQ(Await(Facade().ReplyGetTriggerTutorialStateEvent), std::tuple(2u));
}

// Mission 101 can be bought, while 102 has to be earned through its objective. Claimed is the
// final state in both cases.
TEST_F(TownRulesTest, AnUnlockIsBoughtOrEarnedAndThenStaysClaimed) {
  const auto state = [](int missionID) { return Progress().UnlockMissionItems().At(missionID)->State(); };
  SetPurse(0, 0);
  ANSWERS(UnlockItem, (77), InvalidItemID);
  ANSWERS(UnlockItem, (101), NotEnoughSoul);
  SetPurse(kRich, kRich);
  ANSWERS(UnlockItem, (101), Success);
  // Progress that arrives after the purchase must not move the unlock back from Claimed.
  ANSWERS(UpdateObjectiveState, (KPIType::GoldCollect, kRich), Success);
  EXPECT_EQ(state(101), MissionState::Claimed);

  ANSWERS(UpdateObjectiveState, (KPIType::KillAnyBoss, 99), Success);
  ANSWERS(UnlockItem, (102), InvalidItemID);
  // Removing the new flag from the unlocked power-up is what turns 102 from earned into claimed.
  ANSWERS(RemoveItemNewFlag, (List({{"PowerUp27", ItemType::PowerUp}}), false), Success);
  EXPECT_EQ(state(102), MissionState::Claimed);
}

TEST_F(TownRulesTest, TheHandbookCountsWhatIsNewOnceAndAChapterPaysOnce) {
  Server().StatisticsHandbookItems("Rune_Vigour", ItemType::Rune, 1);
  Server().StatisticsHandbookItems("Rune_Vigour", ItemType::Rune, 2);
  Server().RemoveHandbookItemRedPointFlag("Rune_Vigour");
  // The three calls above have no awaited answers, so this step comes before their results are
  // read.
  Step();
  // Two reports of the same rune add up to a count of 3 but make only one new discovery.
  EXPECT_EQ(Achievement(210).CurrentValue(), 1);
  EXPECT_EQ(Progress().GetHandbookItem("Rune_Vigour")->Count(), 3);
  EXPECT_FALSE(Progress().GetHandbookItem("Rune_Vigour")->IsNew());

  // Three kinds of reward in one chapter. The totals below expect the lantern's 7 as soul and the
  // 2 fragments, while the gold entry leaves gold at 0.
  CopyRow(EditTables().stelaChapterDataDictionary, "Chapter_Prison", "Chapter_Prison").RewardIDList = {
      {ItemType::Currency, "Gold_One", 9},
      {ItemType::Currency, "Soul_Lantern", 7},
      {ItemType::Fragment, "Fragment_Iron", 2}};
  SetPurse(0, 0);
  ANSWERS(CollectStelaItem, ("Nothing"), InvalidItemID);
  ANSWERS(CollectStelaItem, ("Stela_Prison1"), Success);
  // One of the two stelae is not enough. An incomplete chapter is answered with InvalidMissionID.
  ANSWERS(CollectStelaChapterRewards, ("Chapter_Prison"), InvalidMissionID);
  ANSWERS(CollectStelaItem, ("Stela_Prison2"), Success);
  ANSWERS(CollectStelaChapterRewards, ("Chapter_Prison"), Success);
  // Collecting a stela again succeeds, but it must not reopen the chapter's reward.
  ANSWERS(CollectStelaItem, ("Stela_Prison2"), Success);
  ANSWERS(CollectStelaChapterRewards, ("Chapter_Prison"), AlreadyClaimed);
  EXPECT_EQ(std::tuple(Me().Gold(), Me().Soul(), Fragments("Fragment_Iron")), std::tuple(0, 7, 2));
}

}  // namespace
}  // namespace server
