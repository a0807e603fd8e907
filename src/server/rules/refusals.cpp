/*
 * Answers shop, gacha box and heart operations with a failure and touches no documents, so that a
 * caller waiting for the reply event still gets one.
 */
#include "client/client_service.h"
#include "server/rules/rules.h"

namespace server::refusals {

// Shared by the item replies. The box and heart events carry result types of their own, so those
// functions name a refusal themselves.
constexpr InventoryResult kNoGame = InventoryResult::InvalidGameState;

void BuyShopItem(TextArg itemID) { Facade().ReplyBuyShopItemEvent.Raise(kNoGame, itemID, 0, ""); }

void BuyBusinessmanItem(TextArg itemID, int number, bool) {
  Facade().ReplyBuyBusinessmanItemEvent.Raise(kNoGame, itemID, number, 0);
}

void OpenGachaBox(GachaboxType) { Facade().ReplyOpenGachaBoxEvent.Raise(GachaboxResult::InvalidGachaboxType, nullptr); }

void UseHeart(int) { Facade().ReplyUseHeartEvent.Raise(HeartResult::InvalidAmount); }

void BuyHeart(TextArg) { Facade().ReplyBuyHeartEvent.Raise(HeartResult::InvalidAmount); }

void GetHeartRefillCountdown() { Facade().ReplyHeartRefillCountdownEvent.Raise(false, {}); }

void SellItem(ItemType itemType, TextArg itemID, int amount) {
  Facade().ReplySellItemEvent.Raise(kNoGame, itemType, itemID, amount);
}

}  // namespace server::refusals
