#pragma once

namespace data {

/// The counters that missions and challenges follow. The numbers, 0 to 113, travel in messages.
enum class KPIType {
  UseFirearm = 0,
  SwitchWeapon = 1,
  TakeRoll = 2,
  GotDebuff = 3,
  CollectFragment = 4,
  TakeSkill = 5,
  LevelUp = 6,
  /// Gold picked up, as the server counts it for missions; `CollectGold` is the run's own counter.
  GoldCollect = 7,
  CollectGold = 11,
  Useweapon = 12,
  MonsterHurt = 13,
  GetHurt = 14,
  Hp = 15,
  Mp = 16,
  HpLine = 17,
  MpLine = 18,
  GPEHurt = 19,
  GPEDestroy = 20,
  OutTime = 21,
  CollectSoul = 25,
  KillEnemy = 26,
  ExploreRoom = 27,

  // A mission that names an enemy and a difficulty is advanced through its counter, so each such pair has its own.
  KillBookNormal = 28,
  KillBookRarity = 29,
  KillBookLegend = 30,

  KillAnyBoss = 98,
  CollectGear = 99,
  FinishTutorial = 100,
  LevelTo = 101,
  ReachAttribute = 102,
  ReachDamage = 103,
  ColletRune = 104,
  BuySkin = 106,
  BuyChampion = 107,
  KillDisable = 108,
  PotHasta = 110,
  GunKill = 111,
  MeleeKill = 112,
  SkillKill = 113,
};

/// How a reported value changes a counter. `OverTop` keeps the highest.
enum class KPIValueOperation { Add, Overwrite, OverTop };

/// How a counter is tested against its target.
enum class KPICompleteFunction { Never, Less, LessEqual, Greater, GreaterEqual, Equal, NotEqual, Always };

enum class KPICategory { Game, Level, Character, Pet, Weapon, Equipment, Fragment, Gachabox, Shop, Player };

enum class MissionType { Storyline, Level, Daily, Star, Activity };

enum class MissionState { Uncompleted, Completed, Claimed };

enum class MissionResult { Success, InvalidMissionID, UncompletedMission, AlreadyClaimed, NeedOnline, GetMission };

enum class RewardType { None, Soul, UnlockNpc };

/// How the conditions of an ending combine.
enum class Condition { Or, And };

enum class HandbookCategory { None, Equipment, Weapon, Stone, Enemy, StelaChapter };

}  // namespace data
