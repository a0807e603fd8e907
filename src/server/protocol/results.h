/*
 * Numbers the server's answers, and the weapon and skill slots that requests refer to. The enums
 * declared here count up from zero with no explicit values, so a new entry belongs at the end,
 * where it leaves the existing numbers alone. The result enums among them put Success at 0, so a
 * zeroed result reads as success and a refusal has to be set explicitly.
 */
#pragma once

#include "data/config/mission_enums.h"
#include "foundation/namespaces.h"

// How the server answers, and the slots that requests name. These travel as numbers, so their order is fixed.
// "Ruble" is the diamond.
namespace server {

using data::MissionResult;

// Numbers do not carry over between enums, even under the same name: NotEnoughGold is 8 here, 5 in
// GachaboxResult, 1 in ReviveResult and 4 in HeartResult. Convert by name, not by cast.
enum class InventoryResult {
  Success,
  InvalidInstanceID,
  InvalidItemType,
  InvalidItemID,
  InvalidAmount,
  InvalidPayment,
  InvalidWeaponID,
  InvalidFragmentID,
  NotEnoughGold,
  NotEnoughDiamond,
  NotEnoughFragment,
  NeedStarUpgrade,
  AlreadyBought,
  ReachItemMaxCount,
  ReachMaxLevel,
  ReachMaxStarLevel,
  NeedOnline,
  NotEnoughSoul,
  NotEnoughDurability,
  NotEnoughSkillCount,
  PreviousNotArchieved,
  NotEnoughTalent,
  PurchaseCanceled,
  InvalidGameState,
  InvalidTimestamp,
};

enum class LevelResult {
  Success,
  Failed,
  InvalidLevelID,
  InvalidCount,
  LockedLevelChapter,
  LockedLevel,
  NotEnoughChallengeCount,
  NotEnoughHeart,
  NotEnoughStarNumber,
  NotEnoughLevelTicket,
  NotStarted,
  ChallengeCountReachMax,
  ResetChallengeCountReachUpperLimit,
  InvalidToken,
  NoScore,
  AlreadyComplate,
};

enum class GachaboxResult {
  Success,
  InvalidGachaboxType,
  InvalidItemType,
  InvalidItemID,
  InvalidAmount,
  NotEnoughGold,
  NotEnoughSoul,
  NeedOnline,
};

enum class ReviveResult { Success, NotEnoughGold, NotEnoughRuble, NotEnoughSoul };

enum class HeartResult {
  Success,
  InvalidShopItem,
  InvalidItemID,
  InvalidAmount,
  NotEnoughGold,
  NotEnoughRuble,
  NotEnoughHeart,
  ReachMaxContainerCapacity,
  ReachHeartDailyBuyMaxNumber,
  ReachContainerDailyBuyMaxNumber,
};

enum class UpdateObjectiveResult { Success, InvalidKpiType, AlreadyCompleted };

enum class AccountResult {
  Success,
  UsernameAlreadyExists,
  DeviceAlreadyExists,
  InvalidUsername,
  InvalidPassword,
  InvalidDeviceID,
  InvalidIcon,
  InvalidDeviceToken,
  InvalidPlatform,
  InvalidDataEyeID,
  InvalidChannelID,
  InvalidPlatformInfo,
};

enum class LoginResult { Success, InvalidUsername, InvalidPassword, PasswordNotMatch, AlreadyLogin, InvalidAuthCode };

enum class TutorialResult { Success };

enum class ServerError { None, InvalidSession };

enum class WeaponPosition { MainPosition, SecondPosition, GunPosition, MaskPosition, StampPosition, CloakPosition };

// The slots are 0 to 2 and None follows as 3, so a zeroed value means the first skill and not an
// empty choice.
enum class SkillPosition { FirstSkill, SecondSkill, ThirdSkill, None };

}  // namespace server
