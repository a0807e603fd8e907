/*
 * Sends JSON documents through the message bodies and back: a document is written as BSON, read
 * into a body, written again and compared with the start. One pair of tests covers the bodies of
 * the game and of the online service, and the last one feeds a value of the wrong kind.
 */
#include <gtest/gtest.h>

#include "data/bodies/game_bodies.h"
#include "data/bodies/online_bodies.h"
#include "foundation/messages/net_buffer_extension.h"

namespace data {
namespace {

/// `document` is the whole body as a peer sends it, and must come out of ours the same.
template <class Body>
void ExpectBody(std::string_view document) {
  NetBuffer sent, echoed;
  NetBufferExtension::WriteBson(sent, Json::Parse(document));
  NetBufferExtension::WriteValue(echoed, NetBufferExtension::ReadValue<std::shared_ptr<Body>>(sent));
  // The BSON document starts after the first two bytes of the written value. Both sides are
  // compared as dumps, so the spacing of the literals does not matter.
  EXPECT_EQ(Json::FromBson(ByteView(echoed.Data()).subspan(2)).Dump(), Json::Parse(document).Dump());
}

TEST(Bodies, TheGamesBodiesKeepTheirMembersInOrder) {
  ExpectBody<ItemListMessage>(R"({"itemList": [{"itemID": "a", "itemType": 2, "instanceID": 3, "number": 4}]})");
  // A list without entries must come back as an empty array, not disappear from the body.
  ExpectBody<KPIListMessage>(R"({"itemList": []})");
  ExpectBody<KPIListMessage>(R"({"itemList": [{"type": 7, "value": 8}]})");
  ExpectBody<ConsumeFragmentMessage>(
      R"({"fragmentList": [{"itemID": "a", "itemType": 4, "number": 2, "instanceID": 0}]})");
  ExpectBody<GachaReplyMessage>(R"({"gachaboxType": 1, "gachaboxEntries": [
      {"Weight": 1, "ItemType": 8, "ItemID": "a", "Amount": 2, "FxColor": "Rare", "TotalWeight": 3}]})");
  // Unlike 0.5 and 1.5, 0.1 has no exact binary form, so it is the value that would show a loss of
  // precision on the way.
  ExpectBody<WeaponAdditionMessage>(R"({"weaponID": "a", "instanceID": 1, "composeType": 1, "extraDurability": 2,
      "oldAffixs": {}, "newAffixs": {"Hp": {"ItemID": "Hp", "BaseValue": 0.5, "UpgradeValue": 1.5}},
      "oldCharacteristic": {"ItemID": "", "BaseValue": 0.0}, "newCharacteristic": {"ItemID": "b", "BaseValue": 0.1}})");
}

TEST(Bodies, TheOnlineBodiesKeepTheirMembersInOrder) {
  ExpectBody<RewardReplyMessage>(R"({"Rewards": [{"ItemType": 1, "ItemID": "a", "Amount": 2}]})");
  ExpectBody<LoginReplyMessage>(R"({"loginToken": "a", "id": "b"})");
  // The score of 5000000000 is above 4294967295, the largest unsigned 32-bit number, so it
  // survives only in a wider member.
  ExpectBody<LeaderboardReplyMessage>(
      R"({"entryList": [{"userID": "a", "userName": "b", "icon": "c", "rank": 1, "score": 5000000000}]})");
  ExpectBody<FriendListMessage>(R"({"list": [{"InstanceID": 1, "UserID": "a", "UserName": "b", "Icon": "c",
      "PlayerLevel": 2, "LadderGroup": 30, "LadderScore": 3}]})");
  ExpectBody<LevelScoreMessage>(R"({"list": [{"LevelID": 1, "BestScore": 2}]})");
  // The key is formatted from the enum value, so the document follows whatever text KPIType is
  // written as.
  ExpectBody<LadderTournamentEndMessage>(
      fmt::format(R"({{"token": "a", "valueDictionary": {{"{}": 2}}}})", KPIType(1)));
  ExpectBody<NoticeboardMessage>(R"({"enabled": true, "title": "a", "contentType": 2, "content": "b"})");
  ExpectBody<SystemEventMessage>(R"({"type": 0, "args": "a"})");
}

TEST(Bodies, AMemberOfTheWrongKindIsAMessageError) {
  // The document itself is valid JSON, so the fault shows only when the body is read, before
  // anything is compared.
  EXPECT_THROW(ExpectBody<ItemListMessage>(R"({"itemList": 5})"), MessageError);
}

}  // namespace
}  // namespace data
