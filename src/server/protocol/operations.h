/*
 * Spells out the protocol as two macro tables and numbers their rows in two enumerations. A user
 * passes one macro for each route, and the preprocessor calls it once per row of that route;
 * SKIP_ROW leaves a route out. The parameter types TextArg and BodyArg are declared below the
 * tables, which works because a row's names are looked up only where the table is expanded.
 * Changing a row therefore changes the code at each expansion, among them the method bodies of
 * LocalServerService and, for the rows shared with a game server, IServerNetworkService.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/config/economy_enums.h"
#include "data/config/item_enums.h"
#include "engine/core/date_time.h"
#include "server/protocol/results.h"

namespace foundation {
// Needed only by name, since the rows take it by reference. PushPlayerData, PushInventoryData,
// PushStateData and PushInventoryCacheData hand the buffer itself to the listener instead of a
// finished message, so whoever handles a push has to read the changes out of it.
class NetBuffer;
}

namespace data {
// The types declared here stay incomplete, which is enough because the rows pass them as BodyArg.
// Code that creates one with std::make_shared, or looks inside, must include its definition. This
// one comes back with ReplySelectSkillConfig, beside a configID.
class SkillConfigItem;
// Carried by ReplyGenerateWeaponItem, whose request names just an itemID.
class WeaponItem;
// The second argument of UpgradeWeapon; the answer returns only the result and the instanceID.
struct ConsumeFragmentMessage;
// ReplyOpenGachaBox has this body on both routes, though the local request takes a GachaboxType
// and the network one a bool.
struct GachaReplyMessage;
// The one body that changes form on its way out. SaveDungeonData and AutoSaveDungeonData are
// ADAPTED: LocalServerService turns the run into JSON text for a game server, while the local
// rules receive the object itself.
struct GameStorageMessage;
// Used in both directions: RemoveItemNewFlag, TransportItemInGame and ClearCacheWeapons take one,
// and ReplyBuyInitialWeaponItem returns one. A change to it touches all four rows.
struct ItemListMessage;
// Goes with EndGameLevel; a single value goes through UpdateObjectiveState instead, as a KPIType
// and an int.
struct KPIListMessage;
// Arrives with ReplyLogin next to the LoginResult; ReplyReconnect has the result alone.
struct LoginReplyMessage;
// Returned for SelectableComposeWeapon, where the answer to ComposeWeapon names just the itemID.
struct WeaponAdditionMessage;
}  // namespace data

// Every request and every answer, listed once. The interface, the queue, the forwarding, the proxies, the events and
// their readers are all made from these two tables. A message on the wire is its id and then its parameters in order.
// clang-format off

/// Rows are (name, id, (parameters), (arguments)). When a game server is configured, it is sent the FORWARDED ones as
/// they are and the ADAPTED ones in a form of its own; the LOCAL ones never leave this process.
#define SERVER_OPERATIONS_BY_ROUTE(FORWARDED, ADAPTED, LOCAL) \
  FORWARDED(GetVersion, 62531, (), ()) \
  FORWARDED(CreateAccount, 3795, (TextArg username, TextArg password), (username, password)) \
  FORWARDED(Login, 47378, (TextArg username, TextArg password), (username, password)) \
  FORWARDED(Logout, 56275, (), ()) \
  FORWARDED(SetUsername, 24157, (TextArg username), (username)) \
  FORWARDED(SetUserIcon, 36278, (TextArg icon), (icon)) \
  FORWARDED(GetPlayerData, 41605, (), ()) \
  FORWARDED(GetInventoryData, 18886, (), ()) \
  FORWARDED(GetStateData, 24355, (), ()) \
  FORWARDED(GenerateWeaponItem, 8439, (TextArg itemID), (itemID)) \
  FORWARDED(StartGame, 60045, (TextArg levelID), (levelID)) \
  FORWARDED(ChangeWeapon, 24550, (int instanceID, WeaponPosition position), (instanceID, position)) \
  FORWARDED(UpgradeWeapon, 9646, \
      (int instanceID, BodyArg<data::ConsumeFragmentMessage> message), (instanceID, message)) \
  FORWARDED(ComposeWeapon, 192, (TextArg itemID), (itemID)) \
  ADAPTED(SelectableComposeWeapon, 29990, (TextArg itemID, bool free), (itemID, free)) \
  FORWARDED(ReplaceWeaponAddition, 2817, (TextArg itemID), (itemID)) \
  FORWARDED(GenerateSkillCard, 41764, (TextArg itemID, int number, bool isGamePlay), (itemID, number, isGamePlay)) \
  FORWARDED(UpgradeSkill, 1318, (TextArg itemID), (itemID)) \
  FORWARDED(EquipSkill, 41514, \
      (TextArg itemID, SkillPosition skillPosition, int configID), (itemID, skillPosition, configID)) \
  FORWARDED(UnequipSkill, 60717, (SkillPosition skillPosition, int configID), (skillPosition, configID)) \
  FORWARDED(SelectSkillConfig, 33095, (int configID), (configID)) \
  FORWARDED(UpgradePlayerLevel, 7301, (TextArg characterItemID), (characterItemID)) \
  FORWARDED(InfuseExpUpgradePlayerLevel, 13245, (TextArg characterItemID, int expCount), (characterItemID, expCount)) \
  FORWARDED(UseTalentPoint, 17594, (TextArg characterItemID, TextArg talentID), (characterItemID, talentID)) \
  FORWARDED(CancelTalent, 31450, (TextArg characterItemID, TextArg talentID), (characterItemID, talentID)) \
  FORWARDED(GenerateFragmentItem, 46288, (TextArg itemID, int number, bool inGamePlay), (itemID, number, inGamePlay)) \
  FORWARDED(GeneratePowerUpItem, 35506, (TextArg itemID, int number, bool inGamePlay), (itemID, number, inGamePlay)) \
  FORWARDED(GetCacheInventoryData, 11595, (), ()) \
  FORWARDED(RemoveItemNewFlag, 42760, \
      (BodyArg<data::ItemListMessage> message, bool inGamePlay), (message, inGamePlay)) \
  FORWARDED(GetCurrencyInGame, 47587, (TextArg itemID, int number), (itemID, number)) \
  FORWARDED(DestroyInventoryItem, 62376, (int instanceID), (instanceID)) \
  FORWARDED(BuyInventoryCell, 43922, (), ()) \
  FORWARDED(TransportItemInGame, 34607, (BodyArg<data::ItemListMessage> message, bool isFree), (message, isFree)) \
  LOCAL(BuyShopItem, 20507, (TextArg itemID), (itemID)) \
  LOCAL(BuyBusinessmanItem, 32511, (TextArg itemID, int number, bool free), (itemID, number, free)) \
  FORWARDED(EndGameLevel, 12325, \
      (bool isClearLevel, BodyArg<data::KPIListMessage> message, bool forceExit), (isClearLevel, message, forceExit)) \
  FORWARDED(UsePowerUpItem, 29303, (int instanceID), (instanceID)) \
  FORWARDED(ReviveGame, 24229, (), ()) \
  FORWARDED(StatisticsHandbookItems, 64736, \
      (TextArg itemID, data::ItemType itemType, int count), (itemID, itemType, count)) \
  FORWARDED(RemoveHandbookItemRedPointFlag, 56878, (TextArg itemID), (itemID)) \
  FORWARDED(RemoveSkillNewFlag, 48747, (TextArg itemID), (itemID)) \
  FORWARDED(SetTriggerTutorialState, 42097, (uint32_t triggerState), (triggerState)) \
  FORWARDED(GetTriggerTutorialState, 23438, (), ()) \
  ADAPTED(SaveDungeonData, 54990, (BodyArg<data::GameStorageMessage> run), (run)) \
  FORWARDED(LoadDungeonData, 1110, (), ()) \
  FORWARDED(ClearCacheWeapons, 62273, (BodyArg<data::ItemListMessage> message), (message)) \
  ADAPTED(AutoSaveDungeonData, 13798, (BodyArg<data::GameStorageMessage> run, bool save), (run, save)) \
  FORWARDED(AchieveDungeonEventReward, 2762, (TextArg selectionID), (selectionID)) \
  FORWARDED(BuyInitialShopItem, 29068, (TextArg itemID, int number), (itemID, number)) \
  FORWARDED(BuyInitialWeaponItem, 849, (TextArg itemID, bool isFree), (itemID, isFree)) \
  FORWARDED(UnlockItem, 59902, (int missionID), (missionID)) \
  FORWARDED(CollectStelaItem, 26447, (TextArg itemID), (itemID)) \
  FORWARDED(CollectStelaChapterRewards, 35599, (TextArg itemID), (itemID)) \
  FORWARDED(BuyDungeonNpcTask, 34700, (TextArg itemID), (itemID)) \
  FORWARDED(GetDungeonNpcRewards, 32870, (TextArg itemID, data::ItemType type, int count), (itemID, type, count)) \
  FORWARDED(BuyCharacterItem, 58084, (TextArg characterID), (characterID)) \
  FORWARDED(ChangeCharacter, 32359, (TextArg characterID), (characterID)) \
  LOCAL(OpenGachaBox, 22151, (data::GachaboxType gachaboxType), (gachaboxType)) \
  FORWARDED(BuyCharacterSkin, 15767, (TextArg characterSkinID), (characterSkinID)) \
  FORWARDED(ChangeCharacterSkin, 18608, (TextArg characterSkinID), (characterSkinID)) \
  FORWARDED(GetMissionReward, 19105, (int missionID, data::MissionType missionType), (missionID, missionType)) \
  FORWARDED(UpdateObjectiveState, 40212, (data::KPIType type, int value), (type, value)) \
  FORWARDED(GetServerTime, 46382, (), ()) \
  FORWARDED(SyncViewAdState, 36629, (data::AdCategory category), (category)) \
  LOCAL(UseHeart, 43525, (int amount), (amount)) \
  LOCAL(BuyHeart, 7201, (TextArg itemID), (itemID)) \
  LOCAL(GetHeartRefillCountdown, 57625, (), ()) \
  LOCAL(SellItem, 45397, (data::ItemType itemType, TextArg itemID, int amount), (itemType, itemID, amount))

/// Rows are (name, id, (parameters)). A game server's LINKED answers are passed on to the screens; it does not send the
/// UNLINKED ones, or not in this form. A push carries the changes of one record since its previous push.
#define SERVER_ANSWERS_BY_ROUTE(LINKED, UNLINKED) \
  LINKED(ReplyGetVersion, 20831, (int versionCode)) \
  LINKED(NotifyError, 12565, (ServerError error)) \
  LINKED(ReplyCreateAccount, 39017, (AccountResult result, TextArg uid)) \
  LINKED(ReplyLogin, 60295, (LoginResult result, BodyArg<data::LoginReplyMessage> message)) \
  LINKED(ReplyReconnect, 55608, (LoginResult result)) \
  LINKED(ReplyLogout, 46145, (LoginResult result)) \
  LINKED(ReplySetUsername, 38905, (AccountResult result)) \
  LINKED(ReplySetUserIcon, 17426, (AccountResult result)) \
  LINKED(PushPlayerData, 10033, (NetBuffer& buffer)) \
  LINKED(PushInventoryData, 65508, (NetBuffer& buffer)) \
  LINKED(PushStateData, 27345, (NetBuffer& buffer)) \
  LINKED(PushInventoryCacheData, 25838, (NetBuffer& buffer)) \
  LINKED(ReplyGenerateWeaponItem, 29443, (InventoryResult result, BodyArg<data::WeaponItem> item)) \
  LINKED(ReplyStartGame, 63233, (LevelResult result, TextArg levelID)) \
  LINKED(ReplyChangeWeapon, 58414, (InventoryResult result, int instanceID, WeaponPosition position)) \
  LINKED(ReplyUpgradeWeapon, 45844, (InventoryResult result, int instanceID)) \
  LINKED(ReplyComposeWeapon, 38522, (InventoryResult result, TextArg itemID)) \
  LINKED(ReplySelectableComposeWeapon, 58502, (InventoryResult result, BodyArg<data::WeaponAdditionMessage> message)) \
  LINKED(ReplyReplaceWeaponAddition, 2428, (InventoryResult result)) \
  LINKED(ReplyGenerateSkillCard, 38881, (InventoryResult result, TextArg itemID, int number)) \
  LINKED(ReplyUpgradeSkill, 48878, (InventoryResult result, TextArg itemID)) \
  LINKED(ReplyEquipSkill, 1846, (InventoryResult result, TextArg itemID, SkillPosition skillPosition, int configID)) \
  LINKED(ReplyUnequipSkill, 22245, (InventoryResult result, SkillPosition skillPosition, int configID)) \
  LINKED(ReplySelectSkillConfig, 46466, \
      (InventoryResult result, int configID, BodyArg<data::SkillConfigItem> skillConfigItem)) \
  LINKED(ReplyUpgradePlayerLevel, 20337, (InventoryResult result, TextArg characterItemID)) \
  LINKED(ReplayInfuseExpUpgradePlayerLevel, 17610, (InventoryResult result, TextArg characterItemID)) \
  LINKED(ReplyUseTalentPoint, 63405, (InventoryResult result, TextArg characterItemID, TextArg talentID)) \
  LINKED(ReplyCancelTalent, 49426, (InventoryResult result, TextArg characterItemID, TextArg talentID)) \
  LINKED(ReplyGenerateFragmentItem, 18902, (InventoryResult result, TextArg itemID, int number)) \
  LINKED(ReplyGeneratePowerUpItem, 3552, (InventoryResult result, TextArg itemID, int number)) \
  LINKED(ReplyRemoveItemNewFlag, 37837, (InventoryResult result)) \
  LINKED(ReplyGetCurrencyInGame, 36134, (InventoryResult result, TextArg itemID, int number)) \
  LINKED(ReplyDestroyInventoryItem, 3758, (InventoryResult result, int instanceID)) \
  LINKED(ReplyBuyInventoryCell, 61148, (InventoryResult result)) \
  LINKED(ReplyTransportItemInGame, 125, (InventoryResult result)) \
  UNLINKED(ReplyBuyShopItem, 39359, (InventoryResult result, TextArg id, int instanceID, TextArg error)) \
  UNLINKED(ReplyBuyBusinessmanItem, 11531, (InventoryResult result, TextArg itemID, int number, int instanceID)) \
  LINKED(ReplyEndGameLevel, 35821, ()) \
  LINKED(ReplyUsePowerUpItem, 49504, (InventoryResult result, int instanceID)) \
  LINKED(ReplyReviveGame, 64441, (ReviveResult result)) \
  LINKED(ReplySetTriggerTutorialState, 13777, (TutorialResult result, uint32_t triggerState)) \
  LINKED(ReplyGetTriggerTutorialState, 51758, (uint32_t triggerState)) \
  LINKED(ReplySaveDungeonData, 55357, (LevelResult result)) \
  LINKED(ReplyLoadDungeonData, 2725, (LevelResult result)) \
  LINKED(ReplyAutoSaveDungeonData, 45748, (LevelResult result)) \
  LINKED(ReplyAchieveDungeonEventReward, 42611, (InventoryResult result, TextArg selectionID)) \
  LINKED(ReplyBuyInitialShopItem, 8824, (InventoryResult result, TextArg itemID, int number)) \
  LINKED(ReplyBuyInitialWeaponItem, 65111, \
      (InventoryResult result, TextArg itemID, BodyArg<data::ItemListMessage> message)) \
  LINKED(ReplyUnlockItem, 19682, (InventoryResult result, int missionID)) \
  LINKED(ReplyCollectStelaItem, 8705, (InventoryResult result, TextArg itemID)) \
  LINKED(ReplyCollectStelaChapterRewards, 14690, (MissionResult result, TextArg itemID)) \
  LINKED(ReplyBuyDungeonNpcTask, 45897, (InventoryResult result, TextArg itemID)) \
  LINKED(ReplyGetDungeonNpcRewards, 32096, (InventoryResult result)) \
  LINKED(ReplyBuyCharacterItem, 42922, (InventoryResult result, TextArg characterID)) \
  LINKED(ReplyChangeCharacter, 28820, (InventoryResult result, TextArg characterID)) \
  LINKED(ReplyOpenGachaBox, 60751, (GachaboxResult result, BodyArg<data::GachaReplyMessage> rewards)) \
  LINKED(ReplyBuyCharacterSkin, 30937, (InventoryResult result, TextArg characterSkinID)) \
  LINKED(ReplyChangeCharacterSkin, 53218, (InventoryResult result, TextArg characterSkinID)) \
  LINKED(ReplyGetMissionReward, 4079, (MissionResult result)) \
  LINKED(ReplyUpdateObjectiveState, 24594, (UpdateObjectiveResult result)) \
  LINKED(ReplyGetServerTime, 9108, (DateTime time)) \
  UNLINKED(ResetDailyMission, 23685, ()) \
  UNLINKED(ReplyBuyHeart, 20492, (HeartResult result)) \
  UNLINKED(ReplyUseHeart, 58920, (HeartResult result)) \
  UNLINKED(ReplyHeartRefillCountdown, 39808, (bool result, TimeSpan timeSpan)) \
  UNLINKED(ReplySellItem, 64888, (InventoryResult result, data::ItemType itemType, TextArg itemID, int amount))
// clang-format on

#define SERVER_OPERATIONS(X) SERVER_OPERATIONS_BY_ROUTE(X, X, X)
// Gives both kinds of answer to one macro, so the route is lost; code that treats them differently
// calls SERVER_ANSWERS_BY_ROUTE, as LocalServerService does to link only the LINKED ones. The
// macro gets three arguments per row, against four from SERVER_OPERATIONS. ReplyUnlockItem arrives
// as its name, 19682 and (InventoryResult result, int missionID), the last being a single argument
// in spite of its comma. A macro meant for both tables has to end in an ellipsis.
#define SERVER_ANSWERS(X) SERVER_ANSWERS_BY_ROUTE(X, X)
/// Stands for the rows that a user of the tables leaves out.
#define SKIP_ROW(...)

namespace server {

/// An absent text is the empty one.
using TextArg = const std::string&;
/// May be null.
template <class T>
using BodyArg = const std::shared_ptr<T>&;

// Turns a row into an enumerator: the GetVersion row becomes GetVersion = 62531, and the ellipsis
// swallows the rest. The comma left after the last row is allowed in an enum. The name is
// undefined again below, so that online_operations.h can define it for its own tables.
#define MESSAGE_ID(Name, id, ...) Name = id,
// Holds the requests of all three routes, so a LOCAL one such as UseHeart has an id, 43525,
// although it is not sent. Renumbering a FORWARDED row also changes the id that a game server is
// sent. A name listed twice does not compile, nor does an id above 65535, but two names with one
// id do, so check a new id against the existing rows. LocalServerService also uses the enumerators
// within the process, to pick out requests about no item.
enum class ServerServiceMsgType : uint16_t { SERVER_OPERATIONS(MESSAGE_ID) };
// Not interchangeable with ClientNetworkServiceMsgType. In both, 39359 is ReplyBuyShopItem, but
// here its parameters are result, id, instanceID and error, and there result, itemID, number and
// instanceID, so an id must be read with the table it belongs to. An answer need not have a
// request: ResetDailyMission is raised by the mission code once a new day's missions are drawn.
enum class ClientServiceMsgType : uint16_t { SERVER_ANSWERS(MESSAGE_ID) };
#undef MESSAGE_ID

}  // namespace server

// The client speaks the same protocol, and expands the same tables.
namespace client {
using namespace server;
}
