/*
 * Answers version, clock and account requests by raising the reply event at once with a fixed or
 * freshly read value; the text arguments are ignored. The four data requests raise no reply here:
 * each syncs one document of the offline game instead.
 */
#include "client/client_service.h"
#include "data/bodies/online_bodies.h"
#include "foundation/time/time_utility.h"
#include "server/rules/rules.h"

// Offline there is no account, so these succeed and store nothing.
namespace server::rules {

constexpr int kVersionCode = 1;

void GetVersion(OfflineGame&) { Facade().ReplyGetVersionEvent.Raise(kVersionCode); }
void GetServerTime(OfflineGame&) { Facade().ReplyGetServerTimeEvent.Raise(TimeUtility::Now()); }

void CreateAccount(OfflineGame&, TextArg, TextArg) {
  Facade().ReplyCreateAccountEvent.Raise(AccountResult::Success, "");
}

// The reply carries a default-built message rather than a null pointer, so a listener can read its
// fields.
void Login(OfflineGame&, TextArg, TextArg) {
  Facade().ReplyLoginEvent.Raise(LoginResult::Success, std::make_shared<LoginReplyMessage>());
}

void Logout(OfflineGame&) { Facade().ReplyLogoutEvent.Raise(LoginResult::Success); }
void SetUsername(OfflineGame&, TextArg) { Facade().ReplySetUsernameEvent.Raise(AccountResult::Success); }
void SetUserIcon(OfflineGame&, TextArg) { Facade().ReplySetUserIconEvent.Raise(AccountResult::Success); }

void GetPlayerData(OfflineGame& game) { game.Sync(Doc::Player); }
void GetInventoryData(OfflineGame& game) { game.Sync(Doc::Inventory); }
void GetStateData(OfflineGame& game) { game.Sync(Doc::State); }
void GetCacheInventoryData(OfflineGame& game) { game.Sync(Doc::RunBag); }

}  // namespace server::rules
