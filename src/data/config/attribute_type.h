/*
 * Keeps the attribute ids in a single macro list and expands it twice: first into one string
 * constant per id, then into kAll, an array of views on those constants. Code can thus name an id
 * and have the compiler check it, while an id that is held only as text can be looked up in kAll.
 * The two can't drift apart, as both come from the same list, and kAll keeps the list's order. The
 * helper macros and the list itself are undefined after use, so an includer works with the
 * constants and the array and can't expand the list again.
 */
#pragma once

#include <string_view>

// clang-format off
#define WYRMVALE_ATTRIBUTE_IDS(X) \
  X(ActSkillCDTime) X(ActSkillMagicCostP) X(AddHpPR) X(AddHpValue) X(AddMpPR) X(AddMpValue) X(AequipDrop) \
  X(ArcaneMissilesDamage) X(ArcaneMissilesPR) X(Armor) X(ArmorPercent) X(ArrowCompoundV) X(ArrowCompoundVP) \
  X(ArrowUpgradeV) X(ArrowUpgradeVP) X(AttackArmor) X(AttackBuff) X(AweaponDrop) X(AxeCompoundV) X(AxeCompoundVP) \
  X(AxeUpgradeV) X(AxeUpgradeVP) X(BadgeCompoundV) X(BadgeCompoundVP) X(BadgeUpgradeV) X(BadgeUpgradeVP) \
  X(BeAttackedDamageUpV) X(BladeCyclonePassiveSkill) X(BladeCycloneSkillLV1) X(BladeCycloneSkillLV2) \
  X(BladeCycloneSkillLV3) X(BladeCycloneSkillLV4) X(BlastDamage) X(BlastPR) X(BlastRangeDamage) X(BloodCriticalP) \
  X(BloodDamageV) X(BloodFaster) X(BloodMagicReturnV) X(BloodReduce) X(BrokenTenacityUpValue) X(BulletCount) \
  X(BulletCountScale) X(BulletNum) X(CallSkillCDTime) X(CallSkillMagicCostP) X(ClaymoreCompoundV) \
  X(ClaymoreCompoundVP) X(ClaymoreUpgradeV) X(ClaymoreUpgradeVP) X(CloakCompoundV) X(CloakCompoundVP) \
  X(CloakUpgradeV) X(CloakUpgradeVP) X(CollectGoldPR) X(CollectGoldValue) X(CollectSoulPR) X(CollectSoulValue) \
  X(ConetralTime) X(ControlEnemyPR) X(ControlEnemyTime) X(CostTotalPoint) X(CriticalDamagePoint) \
  X(CriticalDamageScale) X(CriticalDamageUp) X(CriticalPropability) X(CrossBowCompoundV) X(CrossBowCompoundVP) \
  X(CrossBowUpgradeV) X(CrossBowUpgradeVP) X(CurseTime) X(DamagePoint) X(DamagePointScale) X(DamegePointP) \
  X(Deceleration) X(DecreaseBulletCD_PR) X(DecreaseBulletCDValue) X(DiscountShop) X(DiscountTeleport) X(DizzyPR) \
  X(DizzyTime) X(DotDamagePR) X(DotDamageTime) X(DotDamageValue) X(DotDamageValueP) X(DotDamageValueV) \
  X(DualBladeCompoundV) X(DualBladeCompoundVP) X(DualBladeUpgradeV) X(DualBladeUpgradeVP) X(DurabilityValue) \
  X(EnemyLowHPCritical) X(EnergyBallsShootPassiveSkill) X(EnergyBallsShootSkillLV1) X(EnergyBallsShootSkillLV2) \
  X(EnergyBallsShootSkillLV3) X(EnergyBallsShootSkillLV4) X(ExpScale) X(FearPR) X(FearTime) X(FinalCriticalPR) \
  X(FinalFrozenPR) X(FirearmCriticalDamageScale) X(FirearmCriticalPropability) X(FirearmDamage) \
  X(FirearmDamageDistance) X(FirearmDamageP) X(Fivediscount) X(FrozenPR) X(FrozenTime) X(FrozenTimeP) X(GoldScale) \
  X(GunCompoundV) X(GunCompoundVP) X(GunTenacityBrokenP) X(GunTenacityBrokenV) X(GunUpgradeV) X(GunUpgradeVP) \
  X(HarmReductionP) X(HarmReductionV) X(HighHP) X(HighHPDamageUp) X(Hp) X(HpPercent) X(HPReturnV) X(HurtBeSlowedP) \
  X(HurtBossFireArmV) X(HurtBossFireArmVP) X(HurtBossValue) X(HurtBossValueP) X(HurtBotanyFireArmV) \
  X(HurtBotanyFireArmVP) X(HurtBotanyValue) X(HurtBotanyValueP) X(HurtCthulhuFireArmV) X(HurtCthulhuFireArmVP) \
  X(HurtCthulhuValue) X(HurtCthulhuValueP) X(HurtElitesFireArmV) X(HurtElitesFireArmVP) X(HurtElitesValue) \
  X(HurtElitesValueP) X(HurtFlyingFireArmV) X(HurtFlyingFireArmVP) X(HurtFlyingValue) X(HurtFlyingValueP) \
  X(HurtGoblinFireArmV) X(HurtGoblinFireArmVP) X(HurtGoblinValue) X(HurtGoblinValueP) X(HurtHumanFireArmV) \
  X(HurtHumanFireArmVP) X(HurtHumanValue) X(HurtHumanValueP) X(HurtReptileFireArmV) X(HurtReptileFireArmVP) \
  X(HurtReptileValue) X(HurtReptileValueP) X(HurtSlimeFireArmV) X(HurtSlimeFireArmVP) X(HurtSlimeValue) \
  X(HurtSlimeValueP) X(IntensifySkillCDTime) X(IntensifySkillMagicCostP) X(KillDamageRaiseValue) \
  X(KillEnemyHPReviveV) X(KillSlowerAddSoulV) X(LessBulletGetFarDamageP) X(LessDizzyTime) X(LessPoisonDamageP) \
  X(LessTrapHurtP) X(LowHP) X(LowHPAddArmorV) X(LowHPArmor) X(LowHPCriticalP) X(LowHPDamage) X(LowHPRevive) \
  X(LowHPReviveT) X(LowHPReviveV) X(LowHPSpeed) X(LowMPCriticalScale) X(LowSpeedArmor) X(LuckyPDamage) \
  X(LuckyValue) X(MagicPoint) X(MagicPointPercent) X(MaskCompoundV) X(MaskCompoundVP) X(MaskUpgradeV) \
  X(MaskUpgradeVP) X(MaterialsTransferVP) X(MissilePassiveSkill) X(MissileSkillLV1) X(MissileSkillLV2) \
  X(MissileSkillLV3) X(MissileSkillLV4) X(MoneyValue) X(MoreGoldValue) X(MoveSpeed) X(MoveSpeedDown) \
  X(MPCriticalScale) X(MPRecoveryPercent) X(MPRecoveryPR) X(MPRecoveryValue) X(NoMoveArmor) X(NoRune) \
  X(NoTrapHurtPR) X(NumbnessTime) X(OutSkillCDTime) X(OutSkillMagicCostP) X(PenetrationRate) X(PiratePassiveSkill) \
  X(PirateSkillLV1) X(PirateSkillLV2) X(PirateSkillLV3) X(PirateSkillLV4) X(PoisenValue) X(PoisonShootDamage) \
  X(ReduceBulletP) X(ResurrectionPR) X(Revive) X(SelfDamageP) X(ShieldPR) X(ShieldTime) X(ShootSpeed) \
  X(SkillCDTimeP) X(SkillCDTimeRetunePR) X(SkillCost) X(SkillCostP) X(SkillCountDownTime) X(SkillDamage) \
  X(SkillDamageIncreaseScale) X(SkillDamageScale) X(SkillDrop) X(SkillMagicCost) X(SkillTime) X(SkillUpgradeSoulV) \
  X(SkillUpgradeSoulVP) X(SlowPR) X(SoulScale) X(SoulValue) X(SpearCompoundV) X(SpearCompoundVP) X(SpearUpgradeV) \
  X(SpearUpgradeVP) X(SpeedArmor) X(SpeedDamageUp) X(SuckBlood) X(SwordCompoundP) X(SwordCompoundV) \
  X(SwordUpgradeV) X(SwordUpgradeVP) X(Tenacity) X(TenacityBrokenPR) X(TenacityBrokenValue) X(VikingPassiveSkill) \
  X(VikingPassiveSkillLV1) X(VikingPassiveSkillLV2) X(VikingPassiveSkillLV3) X(VikingPassiveSkillLV4) \
  X(WhiteSpeedV)
// clang-format on

/// The ids by which rows, affixes, talents and buffs name an attribute. Each constant holds its own name.
namespace data::AttributeType {

// Turns X(Armor) into a char array named Armor that holds "Armor": the bare id becomes the name,
// and #id makes the text from the same letters. An id's spelling is therefore its value, and
// renaming a constant also changes its text, so data that still has the old spelling no longer
// matches. As the constants are arrays, == between two of them compares addresses; comparing text
// takes a string_view or std::string on one side. The semicolon belongs to the macro because the
// list puts nothing between its entries.
#define WYRMVALE_DECLARE(id) inline constexpr char id[] = #id;
// An id listed twice stops the build here as a redefinition. A new one is added as X(Name), with a
// backslash ending each line of the list but the last. A // comment within the list would swallow
// the entries after it, because the lines are joined before comments are removed. This expansion
// has to come before kAll, whose initializer names the constants; each view there gets the length
// of its text without the closing zero.
WYRMVALE_ATTRIBUTE_IDS(WYRMVALE_DECLARE)
#undef WYRMVALE_DECLARE

#define WYRMVALE_LIST(id) id,
inline constexpr std::string_view kAll[] = {WYRMVALE_ATTRIBUTE_IDS(WYRMVALE_LIST)};
#undef WYRMVALE_LIST

}  // namespace data::AttributeType

#undef WYRMVALE_ATTRIBUTE_IDS
