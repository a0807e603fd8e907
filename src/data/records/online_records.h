#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/record.h"

// The records of the features that need a game server.
namespace data {

enum class FriendNotificationState { None, Received, Accepted, Rejected, Deleted };

// clang-format off
enum class LadderTournamentGroup {
  Bronze5, Bronze4, Bronze3, Bronze2, Bronze1,
  Silver5, Silver4, Silver3, Silver2, Silver1,
  Gold5, Gold4, Gold3, Gold2, Gold1,
  Platinum5, Platinum4, Platinum3, Platinum2, Platinum1,
  Diamond5, Diamond4, Diamond3, Diamond2, Diamond1,
  Master5, Master4, Master3, Master2, Master1,
  Ace
};
// clang-format on

/// Another player, as the friend lists show them.
class Friend : public SilentRecord<Friend> {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, UserID);
  MARKED_FIELD(2, std::string, UserName);
  MARKED_FIELD(3, std::string, Icon);
  MARKED_FIELD(4, int, PlayerLevel);
  MARKED_FIELD(5, LadderTournamentGroup, LadderGroup);
  MARKED_FIELD(6, int64_t, LadderScore);
};

/// A request for friendship and what became of it.
class FriendNotification : public SilentRecord<FriendNotification> {
  MARKED_FIELD(0, int, InstanceID);
  MARKED_FIELD(1, std::string, UserID);
  MARKED_FIELD(2, std::string, UserName);
  MARKED_FIELD(3, DateTime, Time);
  MARKED_FIELD(4, FriendNotificationState, State);
};

/// The best score on one level.
class LevelScore : public SilentRecord<LevelScore> {
  MARKED_FIELD(0, int, LevelID);
  MARKED_FIELD(1, int, BestScore);
};

/// Who the player is to the game server.
class AccountMessage : public Record<AccountMessage> {
  MARKED_FIELD(0, std::string, UserID);
  MARKED_FIELD(1, std::string, Username);
  MARKED_FIELD(2, std::string, Icon);
};

/// The player's standing on the ladder.
class GameStateMessage : public Record<GameStateMessage> {
  MARKED_FIELD(0, LadderTournamentGroup, LadderGroup);
  MARKED_FIELD(1, int64_t, LadderScore);
  MARKED_FIELD(2, int, PlayerLevel);
};

}  // namespace data
