#pragma once

#include "data/config/item_enums.h"

/// The fixed numbers and rich-text formats of the game's rules.
namespace data::Config {

inline constexpr int SequenceGachaBoxCount = 10;
inline constexpr int UnlockCrushStoryLevel = 8;
inline constexpr char defaultIcon[] = "Icon_juese_touxiang_1";
inline constexpr int LadderGroupRankEnd = 49;
inline constexpr int MaxMailCapacity = 30;
inline constexpr int DefaultHeartBuyCount = 3;
inline constexpr int MaxDailyRewardDays = 7;
inline constexpr int MaxEndlessGachabox = 4;
inline constexpr int MaxOpenGachaboxAmount = 1;
inline constexpr int EndlessUseHesrt = 30;
inline constexpr float BackButtonAdsP = 0.5f;
inline constexpr int AccountMinLength = 6;
inline constexpr int PasswordMinLength = 8;
inline constexpr int MaxSkillConfigCount = 7;
inline constexpr int FragmentStackNumber = 10;
inline constexpr int MaxInventoryCellCount = 30;
inline constexpr int AlchemyGlodCost = 20;
inline constexpr int CostContainer = 45;
/// {0}: the weapon's name.
inline constexpr char NewWeaponComposeMessageDes[] = "你解锁了{0}的掉落！";
/// {0}: icon.
inline constexpr char IconFormat[] = R"(<color="#00000000"><quad name={0} size=60 />)";
/// {0}: icon, {1}: amount.
inline constexpr char CurrencyCostFormat[] = R"(<color="#00000000"><quad name={0} size=60 /></color>{1})";
/// {0}: icon, {1}: colour, {2}: amount.
inline constexpr char InShopIconDes[] = R"(<color="#00000000"><quad name={0} size=70 /></color><color={1}>{2}</color>)";
/// {0}: icon, {1}: colour, {2}: amount held, {3}: amount needed.
inline constexpr char CurrencyIconDes[] =
    R"(<color="#00000000"><quad name={0} size=70 /></color><color={1}>{2}</color>/{3})";
/// Purchases in the starting shop before one run.
inline constexpr int MaxBoughtCount = 5;
inline constexpr int InvalidInstanceID = -1;
inline constexpr int gachaBoxPrice = 150;
inline constexpr CurrencyType ReviveCurrencyType = CurrencyType::Soul;
inline constexpr CurrencyType UpgradeTalentCurrencyType = CurrencyType::Gold;
/// The time span between free starting weapons.
inline constexpr char FreeWeaponTime[] = "00:10:00";
inline constexpr char CurrencyEnoughColor[] = "#27E809FF";
inline constexpr char CurrencyNotEnoughColor[] = "#FF0000FF";
inline constexpr char OrangeColor[] = "#FF7E00FF";
inline constexpr char TutorialWeaponID[] = "HeavySword_A";
/// What a hero wields in a hand whose own weapon is gone; the start needs their rows.
inline constexpr char DefaultMainWeaponID[] = "Sword_A";
inline constexpr char DefaultSecondWeaponID[] = "HeavySword_A";
inline constexpr char DefaultFirearmID[] = "SubmachineGun_B";

}  // namespace data::Config
