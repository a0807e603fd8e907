/*
 * Buys and unlocks power-ups in the shop that sells them for souls, and checks the number on
 * offer, the purchase state and the purse after each step. SpawnShop must come first in a test,
 * because it sets the purse, fills the shop member and opens the menu that selects the first row.
 * Run and Select then act as the buttons do, while some calls go straight to the server to see its
 * own answer.
 */
#include "screens/meta/initial_shops/initial_shop_view_model.h"

#include "data/mirrors/player_character.h"
#include "data/texts/localization.h"
#include "game_support/game_test.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/hints/toast_view_model.h"
#include "shell/menus/screen_manager_ex.h"

namespace screens {
namespace {

class InitialShopTest : public foundation::GameTest {
 protected:
  void SpawnShop() {
    // Leaves 1000 souls to spend, which the sums below start from.
    SetPurse(0, 1000);
    Spawn(R"({
      "/UI": {
        "base": "Shell/Root", "/ViewModels": {"InitialShopViewModel": {}},
        "/#Panels": {"ScreenManagerEx": {"startState": "Hub"}, "/Hub": {"base": "Shell/Page"}, "/InitialPowerUpMenu": {"base": "Shop/InitialPowerUp"},
                      "/UnlockItemMessageBox": {"base": "Shop/UnlockItemBox"}}
      }
    })");
    Step(2);
    shop = InitialShopViewModel::Instance();
    shell::ScreenManagerEx::Instance()->PushState("InitialPowerUpMenu");
    Step(2);
  }
  // A command that cannot run is passed over, so a second ConfirmBuy on a sold-out row is harmless
  // to call. The two frames let the answer reach the view model.
  void Run(const char* command) {
    Value(shop).Get(command).As<std::shared_ptr<ICommand>>()->ExecuteIfAble();
    Step(2);
  }
  bool CanRun(const char* command) const {
    return Value(shop).Get(command).As<std::shared_ptr<ICommand>>()->CanExecute();
  }
  // Goes through the row's own command. An id that is not in the list selects nothing and leaves
  // the earlier row chosen.
  void Select(const char* powerUpID) {
    for (const auto& row : shop->ShopItemList()) {
      if (row->PowerUpItemID() == powerUpID) row->SelectCommand()->Execute();
    }
    Step();
  }

  Ref<InitialShopViewModel> shop;
};

TEST_F(InitialShopTest, TheNumberToBuyNeverPassesTheRowsLimitOrTheFiveThatMayBeHeld) {
  SpawnShop();
  ASSERT_EQ(shop->Selected()->PowerUpItemID(), "PowerUp1") << "entering selects the first row";
  while (CanRun("AddNumber")) Run("AddNumber");
  EXPECT_EQ(shop->BuyNumber(), 3) << "the draught's own limit";
  Run("ConfirmBuy");
  EXPECT_EQ(shop->TotalHeld(), 3);
  EXPECT_EQ(shop->BuyNumber(), 0) << "nothing of the draught is left to buy";
  EXPECT_EQ(shop->PurchaseState(), ShopPurchaseState::SoldOut);
  Run("ConfirmBuy");
  EXPECT_EQ(shop->TotalHeld(), 3);

  Select("PowerUp2");
  // A row that can still be bought starts at one, where a sold-out row shows zero.
  EXPECT_EQ(shop->BuyNumber(), 1);
  EXPECT_EQ(shop->PurchaseState(), ShopPurchaseState::Normal);
  while (CanRun("AddNumber")) Run("AddNumber");
  // Three draughts are already held, so 5 - 3 leaves 2, whatever the row's own limit would allow.
  EXPECT_EQ(shop->BuyNumber(), 2) << "two more make five";
  Run("ConfirmBuy");
  EXPECT_EQ(shop->TotalHeld(), 5);
  EXPECT_EQ(shop->BuyNumber(), 0);
  Select("PowerUp3");
  EXPECT_EQ(shop->PurchaseState(), ShopPurchaseState::SoldOut);
  EXPECT_EQ(shop->BuyNumber(), 0);
  // 3 at 15 and 2 at 10 come to 65, which leaves 935.
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 1000 - 3 * 15 - 2 * 10);

  // Goes past the view model, whose number is already 0, to show that the server keeps the limit
  // of five by itself and takes no souls for the refusal.
  Server().BuyInitialShopItem(shop->Selected()->ItemID(), 1);
  Step(2);
  EXPECT_EQ(shell::ToastViewModel::Instance()->Description(), data::Localize(data::TranslationID::InvalidAmount))
      << "a sixth is refused as an amount that is not possible";
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 1000 - 3 * 15 - 2 * 10);
}

TEST_F(InitialShopTest, ALockedCharmIsOfferedForItsUnlockPrice) {
  SpawnShop();
  Select("PowerUp13");
  EXPECT_EQ(shop->PurchaseState(), ShopPurchaseState::Lock);
  EXPECT_THAT(shop->UnlockPriceDesc(), testing::HasSubstr("150"));
  // The server is asked for the mission that unlocks the charm, not for the charm's own item id.
  Server().UnlockItem(shop->Selected()->PowerUpData().UnlockMission);
  EXPECT_EQ(std::get<0>(Await(Facade().ReplyUnlockItemEvent)), server::InventoryResult::Success);
  Step(2);
  EXPECT_EQ(shell::MessageBoxManager::Instance()->CurrentOpenMSG(), "UnlockItemMessageBox");
  // Unlocking only puts the charm on sale at its normal state. The unlock price of 150 is all that
  // has left the purse, 1000 to 850.
  EXPECT_EQ(shop->PurchaseState(), ShopPurchaseState::Normal);
  EXPECT_EQ(data::PlayerCharacter::Instance().Soul(), 850);
}

}  // namespace
}  // namespace screens
