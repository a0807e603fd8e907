/*
 * Extends the local message tables to what passes between this process and a game server, and
 * derives from them two wire enumerations and the abstract IServerNetworkService.
 * NETWORK_OPERATIONS joins the FORWARDED rows with the online requests, and NETWORK_ANSWERS joins
 * the LINKED rows with the online answers. Rows of the other routes are skipped; where a game
 * server knows such a name too, the online table lists it with the server's own parameters. A new
 * row reaches its enumeration by itself, and a request also becomes a method to implement.
 */
#pragma once

#include "server/protocol/online_values.h"
#include "server/protocol/operations.h"

namespace data {
// A declaration is enough for these types, because the rows take them only as BodyArg, a reference
// to a shared_ptr. Code that builds or reads a body needs its definition.
struct FriendListMessage;
// Sent with EndLadderTournament, whose answer brings back only a result.
struct LadderTournamentEndMessage;
// Shared by four answers: the general, friend, level and ladder leaderboards, each beside a
// RankResult.
struct LeaderboardReplyMessage;
struct LevelScoreMessage;
struct NoticeboardMessage;
// Comes with both ReplyClaimMailReward and ReplyRedeemGift, after the result.
struct RewardReplyMessage;
struct SystemEventMessage;
}  // namespace data

// The rows that a game server adds to the tables of operations.h, in the same form.
// clang-format off

/// The first five share a name and an id with a local operation, but not its parameters.
#define ONLINE_OPERATIONS(X) \
  X(SelectableComposeWeapon, 29990, (TextArg itemID), (itemID)) \
  X(BuyShopItem, 20507, (TextArg itemID, int number, bool free), (itemID, number, free)) \
  X(SaveDungeonData, 54990, (TextArg runJson), (runJson)) \
  X(AutoSaveDungeonData, 13798, (TextArg runJson, bool save), (runJson, save)) \
  X(OpenGachaBox, 22151, (bool isFree), (isFree)) \
  X(AuthLogin, 7893, (AuthThirdParty authType, TextArg authCode), (authType, authCode)) \
  X(Reconnect, 50356, (BodyArg<ReconnectArgs> args), (args)) \
  X(GetAccountData, 49181, (), ()) \
  X(GetMailboxData, 16075, (), ()) \
  X(GetSocialData, 50008, (), ()) \
  X(ClaimDailyReward, 20124, (), ()) \
  X(ReadMail, 38304, (int mailID), (mailID)) \
  X(ClaimMailReward, 11975, (int mailID), (mailID)) \
  X(SetEndlessScore, 21118, (int64_t score), (score)) \
  X(GetLeaderboard, 47374, (int64_t start, int64_t end), (start, end)) \
  X(GetRank, 5026, (), ()) \
  X(GetFriendLeaderboard, 26522, (), ()) \
  X(GetNoticeboard, 3955, (), ()) \
  X(InviteFriend, 55506, (TextArg friendID), (friendID)) \
  X(DeleteFriend, 39534, (TextArg friendID), (friendID)) \
  X(AcceptFriendInvitation, 13202, (int invitationID, bool accept), (invitationID, accept)) \
  X(DeleteFriendNotification, 29630, (int instanceID), (instanceID)) \
  X(GetRecommendedFriendList, 48015, (), ()) \
  X(SetLevelScores, 56108, (BodyArg<data::LevelScoreMessage> msg), (msg)) \
  X(SetLevelScore, 60758, (int levelID, int score), (levelID, score)) \
  X(GetLevelLeaderboard, 50246, (int levelID, int count), (levelID, count)) \
  X(StartLadderTournament, 13395, (), ()) \
  X(EndLadderTournament, 18742, (BodyArg<data::LadderTournamentEndMessage> message), (message)) \
  X(GetLadderRank, 35230, (), ()) \
  X(GetLadderLeaderboard, 16623, (LadderTournamentGroup group, int64_t start, int64_t end), (group, start, end)) \
  X(SetPlayerLevel, 27444, (int level), (level)) \
  X(SetDeviceToken, 29208, (TextArg deviceToken), (deviceToken)) \
  X(GetNoticeboardEx, 34391, (TextArg channelID, int versionCode), (channelID, versionCode)) \
  X(SetDevicePlatform, 52669, (DevicePlatform platfrom), (platfrom)) \
  X(SetDataEyeID, 18787, (TextArg uid), (uid)) \
  X(SetPlatformInfo, 5729, (BodyArg<PlatformInfo> info), (info)) \
  X(RedeemGift, 5964, (TextArg code), (code))

/// None of these is passed on to the screens.
#define ONLINE_ANSWERS(X) \
  X(ReplyBuyShopItem, 39359, (InventoryResult result, TextArg itemID, int number, int instanceID)) \
  X(ResetDailyMission, 23685, ()) \
  X(PushAcountData, 28900, (NetBuffer& buffer)) \
  X(PushMailboxData, 18766, (NetBuffer& buffer)) \
  X(PushSocialData, 18156, (NetBuffer& buffer)) \
  X(PushSystemEvent, 58754, (BodyArg<data::SystemEventMessage> msg)) \
  X(ReplyClaimDailyReward, 3026, (DailyRewardResult result)) \
  X(ReplyClaimMailReward, 8244, (MailResult result, BodyArg<data::RewardReplyMessage> reply)) \
  X(ReplyReadMail, 55693, (MailResult result, int mailID)) \
  X(ReplySetEndlessScore, 23693, (RankResult result)) \
  X(ReplyGetLeaderboard, 2585, (RankResult result, BodyArg<data::LeaderboardReplyMessage> reply)) \
  X(ReplyGetRank, 48716, (int64_t rank)) \
  X(ReplyGetFriendLeaderboard, 39580, (RankResult result, BodyArg<data::LeaderboardReplyMessage> reply)) \
  X(ReplyGetNoticeboard, 48228, (BodyArg<data::NoticeboardMessage> msg)) \
  X(ReplyInviteFriend, 25370, (FriendResult result)) \
  X(ReplyDeleteFriend, 8614, (FriendResult result)) \
  X(ReplyAcceptFriendInvitation, 4688, (FriendResult result)) \
  X(ReplyDeleteFriendNotification, 2863, (FriendResult result)) \
  X(ReplyGetRecommendedFriendList, 49950, (BodyArg<data::FriendListMessage> reply)) \
  X(ReplySetLevelScores, 26683, (RankResult result)) \
  X(ReplySetLevelScore, 31724, (RankResult result)) \
  X(ReplyGetLevelLeaderboard, 17172, (RankResult result, BodyArg<data::LeaderboardReplyMessage> reply)) \
  X(ReplyStartLadderTournament, 13870, (LadderTournamentResult result, TextArg token)) \
  X(ReplyEndLadderTournament, 52836, (LadderTournamentResult result)) \
  X(ReplyGetLadderRank, 7972, (int64_t rank)) \
  X(ReplyGetLadderLeaderboard, 48617, (RankResult result, BodyArg<data::LeaderboardReplyMessage> reply)) \
  X(ReplySetPlayerLevel, 55331, (GameStateResult result)) \
  X(ReplySetDeviceToken, 49423, (AccountResult result)) \
  X(ReplyGetNoticeboardEx, 49945, (BodyArg<data::NoticeboardMessage> reply)) \
  X(ReplySetDevicePlatform, 63864, (AccountResult result)) \
  X(ReplySetDataEyeID, 62123, (AccountResult result)) \
  X(ReplySetPlatformInfo, 6290, (AccountResult result)) \
  X(ReplyRedeemGift, 45648, (GiftResult result, BodyArg<data::RewardReplyMessage> reply)) \
  X(ReplyBuyWeaponItem, 48453, (InventoryResult result, int instanceID))
// clang-format on

/// All that a game server can be asked, and all that it may send.
#define NETWORK_OPERATIONS(X) SERVER_OPERATIONS_BY_ROUTE(X, SKIP_ROW, SKIP_ROW) ONLINE_OPERATIONS(X)
// ReplyBuyShopItem shows why the UNLINKED rows are skipped: the local row ends in an instanceID
// and an error text, the online one in a number and an instanceID. Keeping both would define one
// enumerator twice, which does not compile.
#define NETWORK_ANSWERS(X) SERVER_ANSWERS_BY_ROUTE(X, SKIP_ROW) ONLINE_ANSWERS(X)

namespace server {

// Uses only the name and the id, so it fits the four-part request rows and the three-part answer
// rows alike. The GetRank row becomes GetRank = 5026.
#define MESSAGE_ID(Name, id, ...) Name = id,
// An id above 65535 is rejected by the compiler, but two names with the same id are not, so ids
// have to be kept distinct by hand.
enum class ServerNetworkServiceMsgType : uint16_t { NETWORK_OPERATIONS(MESSAGE_ID) };
// Numbered apart from the requests, so an id has a meaning only together with its direction.
enum class ClientNetworkServiceMsgType : uint16_t { NETWORK_ANSWERS(MESSAGE_ID) };
#undef MESSAGE_ID
/// Taken by the operator's tools; the game sends none of them.
enum class ServerNetworkAdminServiceMsgType : uint16_t { AdminRPC0 = 13126, AdminRPC1 = 62343, AdminRPC2 = 62151 };

/// A game server. Each call is answered later, by an event of ClientNetworkService.
class IServerNetworkService {
 public:
  virtual ~IServerNetworkService() = default;

// A request returns nothing: the ReadMail row becomes virtual void ReadMail(int mailID) = 0. The
// arguments column goes unused here; it serves code that passes the parameters on.
#define DECLARE(Name, id, parameters, arguments) virtual void Name parameters = 0;
  // Adapted requests appear in the server's form, so SaveDungeonData takes JSON text here.
  NETWORK_OPERATIONS(DECLARE)
#undef DECLARE
};

}  // namespace server
