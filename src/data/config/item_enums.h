#pragma once

#include "engine/core/flags.h"

// Saves hold these by name and messages by number, so neither a name nor a number may change.
namespace data {

enum class ItemType {
  None,
  Currency,
  Weapon,
  Firearm,
  Fragment,
  WeaponTemplate,
  Attribute,
  Equipment,
  Skill,
  PowerUp,
  Rune,
  Chest,
  Enemy,
  Buff,
  Stela,
  StelaChapter,
  DungeonNpc,
  Character,
  Package,
  Boss,
  Advertisement,
  Heart,
};

enum class CurrencyType { Gold, Diamond, CNY, Soul };

enum class WeaponQuality { Normal, Rarity, Legend, Initial, Craft };

/// The grade of a weapon or a fragment, best first.
enum class WeaponSlot { SS, S, A, B, C };

enum class FragmentType { WeaponBlueprint, FirearmBlueprint, Normal };

enum class EquipmentType { Mask, Cloak, Stamp };

/// Bit flags: the kinds of gear that an affix fits.
enum class AttributeAffixType { None = 0, Weapon = 1, Firearm = 4, Equipment = 8 };
FLAG_OPERATORS(AttributeAffixType);

enum class CharacterSkinUnlockType { NoUnlock, Payment, AD };

enum class SkillType { None, Attack, Assist, Summon };

enum class RuneType { Assitant, AttributeEnhance, Fighting };

enum class RuneEffect {
  None,
  Attribute,
  DragonTooth,
  FireBracelet,
  CurseRing,
  MagicMirror,
  Hourglass,
  Magnifier,
  GoblinEar,
  BrokenTail,
  Interphone,
  Besom,
  Ironpant,
  CthlhuCurse,
  MagicPage,
  FellingAxe,
};

enum class PowerUpType { Hp, Energy, BoxKey, DoorKey, Attribute };

/// The corner flag on a power-up's cell.
enum class FlagType { None, Icon, Label };

enum class NpcType { FollowNpc, RewardNpc, MissionNpc, EffectNpc, BuffNpc };

enum class RewardValueOperation { Add, Sub };

}  // namespace data
