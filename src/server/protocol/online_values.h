#pragma once

#include <string>

#include "data/records/online_records.h"
#include "engine/reflect/type.h"
#include "foundation/messages/message_body.h"

// The arguments and results that only a game server knows. The enumerations travel as numbers, so their order is fixed.
namespace server {

enum class DailyRewardResult { Success, AlreadyClaimed, NeedOnline };
enum class MailResult { Success, InvalidMailID };
enum class RankResult { Success, InvalidScore, InvalidRankIndex, InvalidLevelScore, InvalidLevelScoreMessage };
enum class FriendResult {
  Success,
  Failed,
  InvalidFriendID,
  InvalidNotificationID,
  InvalidNotificationState,
  AlreadyBeenFriends,
};
enum class LadderTournamentResult { Success, Failed, InvalidToken, NoScore };
enum class GameStateResult { Success, Failed, InvalidPlayerLevel };
enum class GiftResult { Success, InvalidCode, ExpiredCode, AlreadyRedeemed };

enum class LoginType { DeviceID, GameAccount, Wechat, QQ };
enum class AuthThirdParty { WeiXin, QQ };
enum class DevicePlatform { Android, iOS };

/// The same groups as the records keep, so that a group asked for is the one the player has.
using data::LadderTournamentGroup;

/// Takes up an earlier session on a new connection. The token is never to be logged.
struct ReconnectArgs : MessageBody {
  static void Describe(Type<ReconnectArgs>& type);

  LoginType loginType = LoginType::DeviceID;
  std::string loginToken;
  std::string deviceID;
  std::string accountID;
  std::string accountPassword;
};

/// Which build on which kind of device has logged in.
struct PlatformInfo : MessageBody {
  static void Describe(Type<PlatformInfo>& type);

  DevicePlatform devicePlatform = DevicePlatform::Android;
  std::string dataEyeID;
  std::string channelID;
  std::string clientVersionCode;
};

}  // namespace server
