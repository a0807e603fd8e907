#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/config/item_values.h"
#include "data/config/mission_enums.h"
#include "data/records/online_records.h"
#include "foundation/messages/message_body.h"

// The composite arguments of what only a game server offers. They travel as BSON, under their members' names.
namespace data {

/// What a mail or a gift code gave.
struct RewardReplyMessage : MessageBody {
  static void Describe(Type<RewardReplyMessage>& type);

  std::vector<Reward> Rewards;
};

/// The session's token, which is never to be logged, and the account's id.
struct LoginReplyMessage : MessageBody {
  static void Describe(Type<LoginReplyMessage>& type);

  std::string loginToken;
  std::string id;
};

/// One line of a leaderboard.
struct LeaderboardEntry {
  static void Describe(Type<LeaderboardEntry>& type);

  std::string userID;
  std::string userName;
  std::string icon;
  int64_t rank = 0;
  int64_t score = 0;
};

/// A page of any of the leaderboards.
struct LeaderboardReplyMessage : MessageBody {
  static void Describe(Type<LeaderboardReplyMessage>& type);

  std::vector<LeaderboardEntry> entryList;
};

/// Players who are recommended as friends.
struct FriendListMessage : MessageBody {
  static void Describe(Type<FriendListMessage>& type);
  void DropNulls() { DropNullRecords(list); }

  std::vector<std::shared_ptr<Friend>> list;
};

/// The player's best scores.
struct LevelScoreMessage : MessageBody {
  static void Describe(Type<LevelScoreMessage>& type);
  void DropNulls() { DropNullRecords(list); }

  std::vector<std::shared_ptr<LevelScore>> list;
};

/// The counters of the tournament run that `token` names.
struct LadderTournamentEndMessage : MessageBody {
  static void Describe(Type<LadderTournamentEndMessage>& type);

  std::string token;
  OrderedMap<KPIType, int> valueDictionary;
};

enum class NoticeboardContentType { RichText, Html, URL };

/// The operator's notice to all players.
struct NoticeboardMessage : MessageBody {
  static void Describe(Type<NoticeboardMessage>& type);

  bool enabled = false;
  std::string title;
  NoticeboardContentType contentType = NoticeboardContentType::RichText;
  std::string content;
};

enum class SystemEventType { ForceLogout };

/// An order from the game server.
struct SystemEventMessage : MessageBody {
  static void Describe(Type<SystemEventMessage>& type);

  SystemEventType type = SystemEventType::ForceLogout;
  std::string args;
};

}  // namespace data
