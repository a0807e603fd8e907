/*
 * Exercises the shop over a spawned hub: the list it shows, buying with soul, rewards for videos,
 * and the ways to open its box. Purchases go through taps on the real buttons, and the results are
 * read from the player's mirror. OpenShop fills the shop pointer; the quick shop tests set it
 * themselves, because they need the box to be still closed.
 */
#include "screens/meta/shop/shop_view_model.h"

#include "data/mirrors/player_character.h"
#include "screens/hero/hub_screens_test.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

using data::CurrencyType;
using shell::MessageBoxManager;

class ShopTest : public HubScreensTest {
 protected:
  void OpenShop() {
    SpawnHub();
    shop = hub->GetComponentInChildren<ShopViewModel>();
    shop->EnterShopMenu();
    RunFor(0.5f);
  }
  /// The buy button of the shown row for that entry.
  SceneObject& BuyButton(std::string_view shopItemID) {
    // The row's index in the view model's list is used as its child index under Wares, so this
    // holds only while the view lays out its children in list order. An id that is not listed
    // throws, which fails the test with a clear message.
    const auto& rows = shop->ShopItemList();
    for (int index = 0; index < rows.Count(); ++index) {
      if (rows[index]->ShopItemID() != shopItemID) continue;
      return *Find("UI/Canvas/Panels/SoulProductMenu")->FindDescendant("Wares")->Children().at(index)->Find("Buy");
    }
    throw std::runtime_error(fmt::format("{} is not shown", shopItemID));
  }
  bool ShopIsOpen() const {
    const auto& open = MessageBoxManager::Instance()->MsgboxNameStack();
    return std::ranges::count(open, "SoulProductMenu") > 0;
  }
  static int64_t Gold() { return data::PlayerCharacter::Instance().Gold(); }
  static int64_t Soul() { return data::PlayerCharacter::Instance().Soul(); }

  Ref<ShopViewModel> shop;
};

TEST_F(ShopTest, ItShowsTheNormalPacksAndVideoOffersInTableOrder) {
  OpenShop();
  std::vector<std::string> shown;
  for (const auto& row : shop->ShopItemList()) shown.push_back(row->ShopItemID());
  EXPECT_EQ(shown, (std::vector<std::string>{"Shop_FreeSoul", "Shop_FreeGold", "Shop_GoldPurse", "Shop_GoldSack",
                                             "Shop_SoulLantern"}));
  EXPECT_EQ(shop->ShopAdsRewardItemList().Count(), 2);

  // Index 3 is Shop_GoldSack in the order checked above. Its total is the base plus the extra, 300
  // + 45 = 345.
  const auto sack = std::dynamic_pointer_cast<data::ShopCurrencyItemModel>(shop->ShopItemList()[3]);
  EXPECT_EQ(sack->SellAmount(), 300);
  EXPECT_EQ(sack->ExtraAmount(), 45);
  EXPECT_EQ(sack->AllAmount(), "345");
  EXPECT_EQ(sack->PaymentFormat(), R"(<color="#00000000"><quad name=Icon_hun size=60 /></color>240)");
  const auto& freeSoul = *shop->ShopAdsRewardItemList()[0];
  EXPECT_EQ(freeSoul.SellAmount(), 40);
  EXPECT_EQ(freeSoul.RewardType(), data::FlyTargetType::Soul);
  EXPECT_TRUE(freeSoul.AdValid());
}

TEST_F(ShopTest, APackIsBoughtByATapAndKeptAfterARestart) {
  // SetPurse takes gold first, then soul. The purse costs 80 soul, so 100 leaves 20, and the
  // second tap finds too little to pay with.
  SetPurse(0, 100);
  OpenShop();
  bool flew = false;
  Object listener;
  // The row hands out its event as const, so the cast is needed to subscribe. Index 2 is the gold
  // purse that is tapped next.
  const_cast<BooleanEvent&>(shop->ShopItemList()[2]->FlyEvent()).Add(&listener, [&](bool value) { flew = value; });
  Tap(BuyButton("Shop_GoldPurse"));
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Soul(), 20);
  EXPECT_TRUE(flew);

  Tap(BuyButton("Shop_GoldPurse"));
  EXPECT_EQ(Soul(), 20) << "The rules refuse what the player cannot pay";

  Relaunch();
  EXPECT_EQ((std::pair{Gold(), Soul()}), (std::pair<int64_t, int64_t>{100, 20}));
}

TEST_F(ShopTest, AVideoGivesItsCurrencyAndThenCountsDown) {
  SetPurse(0, 0);
  OpenShop();
  Tap(BuyButton("Shop_FreeSoul"));
  // Gives the video time to run to its end before the reward is checked.
  RunFor(4);
  EXPECT_EQ(Soul(), 40);
  const auto& offer = *shop->ShopAdsRewardItemList()[0];
  EXPECT_TRUE(offer.InCountDown());
  EXPECT_FALSE(offer.AdValid());
  EXPECT_FALSE(offer.BuyCommand()->CanExecute());
  // Only the first four characters are compared, because the rest moves on with the clock.
  EXPECT_EQ(offer.CountDownDesc().substr(0, 4), "00:0");
}

TEST_F(ShopTest, TheQuickShopOpensTheShopAndOnlyTellsOnceItIsOpen) {
  SpawnHub();
  shop = hub->GetComponentInChildren<ShopViewModel>();
  shop->OpenQuicklyAdShop(CurrencyType::Diamond);
  Step();
  EXPECT_TRUE(ShopIsOpen());
  // Asking again, for the same currency or another, must not stack a second box, so the count of
  // its name stays at 1.
  shop->OpenQuicklyAdShop(CurrencyType::Diamond);
  shop->OpenQuicklyAdShop(CurrencyType::Soul);
  Step();
  EXPECT_EQ(std::ranges::count(MessageBoxManager::Instance()->MsgboxNameStack(), "SoulProductMenu"), 1);
  EXPECT_TRUE(shop->IsOpen());
}

// The view's quick shop opens the same box as the hub, over the menu that shows; pushed as a menu, it was refused.
TEST_F(ShopTest, TheViewsQuickShopOpensTheShopBoxOverTheMenuThatShows) {
  SpawnHub();
  shop = hub->GetComponentInChildren<ShopViewModel>();
  // Drops the warnings of the spawn, so that the later check sees only those raised by opening the
  // shop.
  TakeWarnings();
  shop->QuicklyOpenShopMenu(static_cast<int>(CurrencyType::Soul));
  RunFor(0.5f);
  EXPECT_TRUE(ShopIsOpen());
  EXPECT_TRUE(shop->IsOpen());
  // The menu on top is still Hub, which proves that the shop came up as a box and not as a pushed
  // menu.
  EXPECT_EQ(shell::ScreenManagerEx::Instance()->GetPeekStateName(), "Hub");
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
  Tap("UI/Canvas/Panels/SoulProductMenu/Window/Close");
  RunFor(0.5f);
  EXPECT_FALSE(ShopIsOpen());
}

}  // namespace
}  // namespace screens
