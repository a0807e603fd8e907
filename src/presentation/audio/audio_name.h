/*
 * Gives the sound names one spelling that callers share, so that a mistyped constant fails to
 * compile where a mistyped string would silently play nothing. GameAudioManager uses the text as a
 * key and looks it up among the names of its child objects. A constant therefore does not ensure
 * that the scene at hand has the sound. Being inline, the constants can be included from many
 * source files without duplicate definitions.
 */
#pragma once

/// The sounds that code asks GameAudioManager for. Each is a file of content/sounds.
namespace presentation::AudioName {

// Menus and buttons
inline constexpr const char* Choose = "Choose";
inline constexpr const char* Confirm = "Confirm";
inline constexpr const char* Install = "Install";
inline constexpr const char* Interaction = "Interaction";
inline constexpr const char* Invalid = "Invalid";
inline constexpr const char* Page = "Page";
inline constexpr const char* SignIn = "SignIn";

// A run
inline constexpr const char* Arrow = "Arrow";
// The capitals inside the word are part of the key. Renaming the constant alone is harmless to the
// lookup, but a change of the string must be matched by the child object's name.
inline constexpr const char* BagUnLocked = "BagUnLocked";
inline constexpr const char* Battle = "Battle";
inline constexpr const char* Boomb = "Boomb";
inline constexpr const char* BOSS = "BOSS";
inline constexpr const char* BOSSSkillBullet = "BOSSSkillBullet";
// A key of its own beside BOSSSkillBullet. The manager gives no meaning to a suffix and does not
// fall back to the shorter name.
inline constexpr const char* BOSSSkillBullet_D = "BOSSSkillBullet_D";
inline constexpr const char* BOSSSkillRush = "BOSSSkillRush";
inline constexpr const char* BOSSSkillShootBullet = "BOSSSkillShootBullet";
inline constexpr const char* BOSSSkillSword = "BOSSSkillSword";
inline constexpr const char* Bought = "Bought";
inline constexpr const char* Breaken = "Breaken";
inline constexpr const char* BulletSingle = "BulletSingle";
inline constexpr const char* BulletString = "BulletString";
inline constexpr const char* Charge = "Charge";
inline constexpr const char* Coin = "Coin";
inline constexpr const char* CtoDEnd = "CtoDEnd";
inline constexpr const char* DownStair = "DownStair";
inline constexpr const char* FireBall = "FireBall";
inline constexpr const char* Gulp = "Gulp";
inline constexpr const char* HeroInjured = "HeroInjured";
inline constexpr const char* Injured = "Injured";
inline constexpr const char* IntoWater = "IntoWater";
inline constexpr const char* Jet = "Jet";
inline constexpr const char* LockedDoor = "LockedDoor";
inline constexpr const char* MonsterBorn = "MonsterBorn";
inline constexpr const char* Newachive = "Newachive";
inline constexpr const char* OpenBox = "OpenBox";
inline constexpr const char* OpenDoor = "OpenDoor";
inline constexpr const char* OutWater = "OutWater";
inline constexpr const char* Recover = "Recover";
// Separate from Recover, so each of the two has its own list of copies and its own limit on
// overlap.
inline constexpr const char* Recover1 = "Recover1";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* SkillBomb = "SkillBomb";
inline constexpr const char* SkillDash = "SkillDash";
inline constexpr const char* SkillGodsface = "SkillGodsface";
inline constexpr const char* SkillLance = "SkillLance";
inline constexpr const char* SkillPage = "SkillPage";
inline constexpr const char* SkillQuake = "SkillQuake";
inline constexpr const char* SkillQuake_Boom = "SkillQuake_Boom";
// The name does not make the sound loop, since the manager passes no loop setting when it plays a
// sound. Stopping SkillQuake does not stop this one either, as each key is stopped by itself.
inline constexpr const char* SkillQuake_Loop = "SkillQuake_Loop";
inline constexpr const char* SkillReflect = "SkillReflect";
inline constexpr const char* SkillRetreat = "SkillRetreat";
inline constexpr const char* SkillRise = "SkillRise";
inline constexpr const char* SkillShock = "SkillShock";
inline constexpr const char* SkillStealth = "SkillStealth";
// Distinct from both SkillLance and SummonLance; the three are looked up independently.
inline constexpr const char* SkillSummonLance = "SkillSummonLance";
inline constexpr const char* SkillZomb = "SkillZomb";
inline constexpr const char* Smash = "Smash";
inline constexpr const char* SummonLance = "SummonLance";
inline constexpr const char* Tornado = "Tornado";
inline constexpr const char* TtoTEnd = "TtoTEnd";
inline constexpr const char* TtoTStart = "TtoTStart";
inline constexpr const char* Wave = "Wave";
inline constexpr const char* WaveAxe = "WaveAxe";
inline constexpr const char* WaveLance = "WaveLance";
inline constexpr const char* WaveSword = "WaveSword";
inline constexpr const char* WizardFireball = "WizardFireball";

// The hub
inline constexpr const char* CommpandSuccess = "CommpandSuccess";
// Its counterpart CtoDEnd is listed with the sounds of a run. The grouping is only for readers and
// has no effect on the lookup.
inline constexpr const char* CtoDStart = "CtoDStart";
inline constexpr const char* Elec = "Elec";
inline constexpr const char* HeroWithMask = "HeroWithMask";
inline constexpr const char* TalentUPG = "TalentUPG";
inline constexpr const char* UpgradeSuccess = "UpgradeSuccess";

}  // namespace presentation::AudioName
