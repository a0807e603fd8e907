#pragma once

#include <cstdint>

namespace shell {

enum class GuideStageType {
  None,
  DungeonTutorialRoom,
  SkillCollocatePanel,
  CharacterTalentPanel,
  MainMenuIntroduce,
  MainMenuTelepoter,
  MapScene,
  ComposeWeapon,
  SelectWeapon,
};

/// The events that start steps. A step with None follows the one before it.
enum class GuideStepType {
  None,
  Dungeon_Button_Move,
  Dungeon_Button_Attack,
  Dungeon_Button_RollBack,
  Dungeon_DisplayObject_Firearm,
  Dungeon_Button_Firearm,
  Dungeon_DisplayObject_ChangeWeapon,
  Dungeon_Button_ChangeWeapon,
  Dungeon_DisplayObject_TakeSpecialSkill,
  Dungeon_Button_TakeSpecialSkill,
  Dungeon_Model_TreasureBox,
  Dungeon_Text_DropItem,
  Dungeon_Button_Drop,
  Dungeon_Model_EnterTeleportRoom,
  Dungeon_Button_SelectTeleportItem,
  Dungeon_Model_RuneStone,
  Dungeon_Button_SelectRune,
  Dungeon_Model_LevelTelepotor,
  MainMenu_Text_Global,
  MainMenu_Text_EnterDungeon,
  Talent_Button_Upgrade,
  Talent_Button_SwitchType,
  Talent_Button_TalentItem,
  Skill_Button_Posation,
  Skill_Button_SelectSkill,
  Dungeon_Button_ConfirmTelepot,
  Dungeon_Button_ExitTelepot,
  MapScene_Button_SelectLevel,
  MapScene_Button_EnterGame,
  EnterWeaponMenu,
  ComposedSuccess,
  ChangeWeaponSuccess,
  Dungeon_DropAllItem,
};

/// How a step shows.
enum class TutorialType { Text, Button, Image, DisplayObject, ModelPosition, None };

/// The bits of the player's saved word.
enum class TutorialStorageFlag : uint32_t {
  DungeonTutorial = 1,
  SkillCollocate = 2,
  CharacterTalentUpgrade = 4,
  CharacterTalentEquip = 8,
  MainMenuIntroduce = 16,
  MainMenuTelepoter = 32,
  MapSceneIntroduce = 64,
  ComposeWeapon = 128,
  SelectWeapon = 256,
};

/// The buttons that a step can lift above the shade.
enum class ButtonConfig {
  None,
  Dungeon_MoveButton,
  Dungeon_AttackButton,
  Dungeon_RollBackButton,
  Dungeon_FirearmButton,
  Dungeon_ChangeWeaponButton,
  Dungeon_TakeSpecialSkillButton,
  Dungeon_DropButton,
  Dungeon_SelectTeleportItemButton,
  Dungeon_SelectRuneButton,
  Talent_UpgradeButton,
  Talent_SwitchTypeButton,
  Talent_TalentItemButton,
  Skill_PosationButton,
  Skill_SelectSkillButton,
  Dungeon_ConfirmTelepotButton,
  Dungeon_ExitTelepotButton,
  MapScene_SelectLevelButton,
  MapScene_EnterGame,
  Dungeon_MagicPowerUp,
  WeaponCompose_EnterWeaponCompose,
  WeaponSelect_EnterWeaponSelect,
  WeaponCompose_BackWeaponCompose,
  WeaponCompose_ComposeButton,
  WeaponCompose_BlueprintItem,
  WeaponSelect_TutorialWeaponItem,
  WeaponSelect_EquiqButton,
  WeaponSelect_ChangeWeaponButton,
};

/// The things in the world that a step can point at.
enum class TutorialModelConfig { None, RuneStone, LevelTelepotor, GameTelepotor, TreasureBox, TelepotItem, DropItem };

/// The parts of a screen that stay hidden until their step.
enum class DisplayObjectConfig {
  None,
  Dungeon_FirearmButton,
  Dungeon_ChangeWeaponButton,
  Dungeon_TakeSpecialSkillButton,
  Dungeon_Telepoter,
  Dungeon_RollBack,
};

/// What opens a barrier of the tutorial's room.
enum class ConditionConfig { None, DropAll, TelepoterItem };

}  // namespace shell
