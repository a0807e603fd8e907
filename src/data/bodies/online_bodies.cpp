/*
 * Describes the message bodies exchanged with a game server and registers them under MessageBody,
 * so that reflection can read and write them. LeaderboardEntry is described without being
 * registered, since it is only an element of a reply's list. Bodies whose lists hold shared
 * pointers also hook in a step after loading that removes null entries.
 */
#include "data/bodies/online_bodies.h"

namespace data {

REGISTER_TYPE(RewardReplyMessage, MessageBody);
REGISTER_TYPE(LoginReplyMessage, MessageBody);
REGISTER_TYPE(LeaderboardReplyMessage, MessageBody);
REGISTER_TYPE(FriendListMessage, MessageBody);
REGISTER_TYPE(LevelScoreMessage, MessageBody);
REGISTER_TYPE(LadderTournamentEndMessage, MessageBody);
REGISTER_TYPE(NoticeboardMessage, MessageBody);
REGISTER_TYPE(SystemEventMessage, MessageBody);

// The capital R is part of the name under which the list travels, so it can't be changed on one
// side alone.
void RewardReplyMessage::Describe(Type<RewardReplyMessage>& type) { type.Fields<&RewardReplyMessage::Rewards>(); }

void LoginReplyMessage::Describe(Type<LoginReplyMessage>& type) {
  type.Fields<&LoginReplyMessage::loginToken, &LoginReplyMessage::id>();
}

void LeaderboardEntry::Describe(Type<LeaderboardEntry>& type) {
  using T = LeaderboardEntry;
  type.Fields<&T::userID, &T::userName, &T::icon, &T::rank, &T::score>();
}

void LeaderboardReplyMessage::Describe(Type<LeaderboardReplyMessage>& type) {
  type.Fields<&LeaderboardReplyMessage::entryList>();
}

void FriendListMessage::Describe(Type<FriendListMessage>& type) {
  type.Fields<&FriendListMessage::list>();
  // The elements are pointers, so a null in the message would otherwise reach code that walks the
  // list.
  type.AfterLoad<&FriendListMessage::DropNulls>();
}

void LevelScoreMessage::Describe(Type<LevelScoreMessage>& type) {
  type.Fields<&LevelScoreMessage::list>();
  type.AfterLoad<&LevelScoreMessage::DropNulls>();
}

void LadderTournamentEndMessage::Describe(Type<LadderTournamentEndMessage>& type) {
  type.Fields<&LadderTournamentEndMessage::token, &LadderTournamentEndMessage::valueDictionary>();
}

void NoticeboardMessage::Describe(Type<NoticeboardMessage>& type) {
  using T = NoticeboardMessage;
  type.Fields<&T::enabled, &T::title, &T::contentType, &T::content>();
}

void SystemEventMessage::Describe(Type<SystemEventMessage>& type) {
  type.Fields<&SystemEventMessage::type, &SystemEventMessage::args>();
}

}  // namespace data
