/*
 * Gathers the strings by which menus and boxes are asked for, so that a mistyped name at a call
 * fails to compile instead of failing a lookup. ScreenManagerEx matches state names exactly, case
 * included, and refuses an unknown one with a warning, so each state string has to agree with the
 * scene's content. The constants are char arrays: they convert to std::string when passed on, but
 * == between two of them compares addresses, not text. Being inline, they and the shared empty
 * arguments at the end are one object across the program.
 */
#pragma once

#include "shell/boxes/message_box_args.h"

/// The names by which code asks for menu states and message boxes.
namespace shell::ScreenPanelsContainer {

// A state string may be a key of screenStates or just a panel's name, since
// ScreenManagerEx::OnWake gives a panel without the message box tag a state of its own name.
inline constexpr char GameMenu[] = "GameMenu";
inline constexpr char GameCharacterMenu[] = "GameCharacterMenu";
inline constexpr char BossBattleHintMenu[] = "BossBattleHintMenu";
inline constexpr char ChangeWeaponMenu[] = "ChangeWeaponMenu";
inline constexpr char MainMenu[] = "MainMenu";
inline constexpr char WeaponMainMenu[] = "WeaponMainMenu";
inline constexpr char WeaponComposeMenu[] = "WeaponComposeMenu";
inline constexpr char WeaponUpgradeMenu[] = "WeaponUpgradeMenu";
inline constexpr char WeaponSelectMenu[] = "WeaponSelectMenu";
inline constexpr char SkillMainMenu[] = "SkillMainMenu";
inline constexpr char SkillUpgradeMenu[] = "SkillUpgradeMenu";
inline constexpr char SkillCollocateMenu[] = "SkillCollocateMenu";
inline constexpr char CharacterTalentMenu[] = "CharacterTalentMenu";
// The lookup uses the string, which ends in Panel here, so a search of the content for the
// constant's name finds nothing.
inline constexpr char WareHouseMenu[] = "WareHousePanel";
inline constexpr char AlchemyMenu[] = "AlchemyMenu";
// The string again differs from the constant: "HandBookPanel", without "Main".
inline constexpr char HandBookMainMenu[] = "HandBookPanel";
inline constexpr char InitialPowerUpMenu[] = "InitialPowerUpMenu";
inline constexpr char CharacterSelectedMenu[] = "CharacterSelectedMenu";
inline constexpr char InitialWeaponMenu[] = "InitialWeaponMenu";
// Here too the string ends in Panel and the constant in Menu.
inline constexpr char SelectLevelDifficultyMenu[] = "SelectLevelDifficultyPanel";
inline constexpr char SoulProductMenu[] = "SoulProductMenu";
inline constexpr char GachaBoxMenu[] = "GachaBoxMenu";
inline constexpr char GachaBoxMainMenu[] = "GachaBoxMainMenu";
// These five constants end in Menu and their strings in Panel; a new page should be checked
// against its string, not its constant.
inline constexpr char HandBookEquipmentMenu[] = "HandBookEquipmentPanel";
inline constexpr char HandBookWeaponMenu[] = "HandBookWeaponPanel";
inline constexpr char HandBookStoneMenu[] = "HandBookStonePanel";
inline constexpr char HandBookEnemyMenu[] = "HandBookEnemyPanel";
inline constexpr char HandBookStelaMenu[] = "HandBookStelaPanel";

// ScreenManagerEx makes no state for a panel tagged as a message box, so pushing such a panel's
// name as a state is refused unless screenStates lists it.
inline constexpr char RevivePanel[] = "RevivePanel";
inline constexpr char ConfirmTalentMessageBox[] = "ConfirmTalentMessageBox";
inline constexpr char TalentIntroduceMessageBox[] = "TalentIntroduceMessageBox";
inline constexpr char GamePauseMessageBox[] = "GamePauseMessageBox";
// The string has a "Game" in front that the constant lacks.
inline constexpr char OptionMessageBox[] = "GameOptionMessageBox";
inline constexpr char SettingMessageBox[] = "SettingMessageBox";
inline constexpr char GameFailedMessageBox[] = "GameFailedMessageBox";
// Has the same string as GameFailedMessageBox, so a lookup cannot tell the two constants apart.
inline constexpr char CompleteGameMessageBox[] = "GameFailedMessageBox";
inline constexpr char AlchemyMessageBox[] = "AlchemyMessageBox";
inline constexpr char ChangeWeaponMessageBox[] = "ChangeWeaponMessageBox";
inline constexpr char HintMessageBox[] = "HintMessageBox";
inline constexpr char ToastMessageBox[] = "ToastMessageBox";
inline constexpr char GeneralMessageBox[] = "GeneralMessageBox";
inline constexpr char GeneralTwoWayMessageBox[] = "GeneralTwoWayMessageBox";
inline constexpr char FilmPlayMessageBox[] = "FilmPlayMessageBox";
inline constexpr char InGameCharacterDetailMessageBox[] = "InGameCharacterDetailMessageBox";
inline constexpr char SaveSkillConfigMessageBox[] = "SaveSkillConfigMessageBox";
inline constexpr char ConfirmPurchaseMessageBox[] = "ConfirmPurchaseMessageBox";
inline constexpr char UnlockItemMessageBox[] = "UnlockItemMessageBox";
inline constexpr char UnlockConfirmMessageBox[] = "UnlockConfirmMessageBox";
inline constexpr char CutSceneMessageBox[] = "CutSceneMessageBox";
inline constexpr char ChooseRuneMessageBox[] = "ChooseRuneMessageBox";
inline constexpr char RoomChallengeMessageBox[] = "RoomChallengeMessageBox";
inline constexpr char DungeonEventMessageBox[] = "DungeonEventMessageBox";
inline constexpr char NetworkMessageBox[] = "NetworkMessageBox";
inline constexpr char UnlockEndingMessageBox[] = "UnlockEndingMessageBox";
inline constexpr char ThanksMessageBox[] = "ThanksMessageBox";
inline constexpr char RewardsMessageBox[] = "RewardsMessageBox";
inline constexpr char UnlockLevelDiffcultyMessageBox[] = "UnlockLevelDiffcultyMessageBox";
inline constexpr char FollowingNPCMessageBox[] = "FollowingNPCMessageBox";
// The string leaves out the "MainMenu" of the constant.
inline constexpr char MainMenuMissionMessageBox[] = "MissionMessageBox";
inline constexpr char ComposedWeaponMessageBox[] = "ComposedWeaponMessageBox";
inline constexpr char AdShopMessageBox[] = "AdShopMessageBox";
inline constexpr char HeartShopMessageBox[] = "HeartShopMessageBox";
inline constexpr char YesNoMessageBox[] = "YesNoMessageBox";
inline constexpr char SellItemMessageBox[] = "SellItemMessageBox";

/// For a box that its own view model fills.
inline const MessageBoxArgs DummyMsgBoxArgs;

}  // namespace shell::ScreenPanelsContainer
