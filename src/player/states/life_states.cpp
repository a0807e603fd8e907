/*
 * Carries the player from death to a revival or the end of the run, and also plays the level-up.
 * DeadState ends in a rescue or in DeadWaitState, whose Fate picks between the revive panel, a
 * request to the server and game over. ReviveState restores health and detection only as it exits.
 * It shares with LevelUpState a base that switches an attack box on for part of the animation. The
 * owner's reviveConfig and its revive lock carry decisions from one state to the next.
 */
#include "client/client_service.h"
#include "client/session/network_hold_manager.h"
#include "combat/attacks/attack_box.h"
#include "combat/buffs/buff_controller.h"
#include "combat/characteristics/weapon_characteristic_controller.h"
#include "combat/skills/skill_controller.h"
#include "data/config/attribute_type.h"
#include "dungeon/run/dungeon_room_manager.h"
#include "engine/physics/character_controller.h"
#include "platform/analytics/events.h"
#include "player/attributes/game_attribute_container.h"
#include "player/states/player_state.h"
#include "player/states/player_states.h"
#include "screens/run/hud/game_gui_instance.h"
#include "screens/run/pause/game_resume_view_model.h"
#include "screens/run/revive/game_revive_view_model.h"
#include "shell/boxes/message_box_manager.h"
#include "shell/level/game_play_state_controller.h"

namespace player {

/// Falls down. A characteristic may yet bring the player back with one point of health.
class DeadState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->deadConfig.deadDuration);
    Figure().SetTrigger("Dead");
    // Detection stays off through all the states of death, until ReviveState exits.
    owner->CharacterController()->SetDetectable(false);
    fxEnabled = false;
    if (const Ref<combat::SkillController> skills = combat::SkillController::Existing()) {
      skills->CancelSkill();
      skills->ResetAllSkill();
    }
    owner->buffController->ClearBuff();
    owner->characteristicController->ClearState("HurtDamageUp");
    owner->characteristicController->ClearState("KillEnemyDamageUp");
  }

  void OnUpdate() override {
    const DeadConfig& config = owner->deadConfig;
    Tick("DeadWaitState");
    // The order of the two tests matters: the flag may be set only once the point has passed, or
    // the effect would never play.
    if (timer.Exceed(config.weakFxPoint) && !std::exchange(fxEnabled, true)) PlayFx(config.weakFx);
    if (!timer.IsEnd()) return;
    // Tick has already asked for DeadWaitState by now. If no characteristic saves the player, that
    // request is left to stand.
    const bool saved = owner->ApplyCharacteristics(combat::CharacteristicCondition::Dead);
    // ReviveState reads 0 as a call for the full Hp attribute. Writing it at every death keeps the
    // single point of an earlier rescue from carrying over.
    owner->reviveConfig.overrideHp = saved ? 1 : 0;
    if (!saved) return;
    StopFx(config.weakFx);
    owner->Revive();
  }

  bool fxEnabled = false;
};

/// Lies while the world turns grey, and then learns whether there is a way back.
class DeadWaitState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->deadConfig.debugRevieTime);
    if (const auto hud = screens::GameGUIInstance::Existing()) hud->StartGrayEffect();
  }

  void OnUpdate() override {
    // The timer is updated directly because Tick would need the next state's name before Fate has
    // chosen it.
    timer.Update();
    if (!timer.IsEnd()) return;
    const std::string_view fate = Fate();
    // The panel comes once a run; at a later fall the result box says that the way back has been spent.
    if (fate == "GameOverState") {
      if (const auto results = screens::GameResumeViewModel::Existing()) results->SetPropertyOnReviveSpent();
    }
    hsm->ChangeState(fate);
  }
  // DeadState starts this effect but leaves it running, so it is stopped here.
  void OnExit() override { StopFx(owner->deadConfig.weakFx); }

  // The order decides. In the tutorial room the panel comes whatever else holds. Elsewhere, a
  // player with one revival spends it at the first fall, sees the panel at the second and gets
  // game over at the third.
  std::string_view Fate() const {
    if (const auto run = dungeon::DungeonRoomManager::Existing(); run && run->tutarialRoom) return "DeadViewState";
    if (owner->ReviveTime() > 0) return "WaitPowerUpReviveState";
    return owner->LockRevivePanel() ? "GameOverState" : "DeadViewState";
  }
};

/// Offers a revival, once in a run. The panel answers with Revive or GameOver.
class DeadViewState final : public PlayerState {
 public:
  using PlayerState::PlayerState;

 private:
  void OnEnter() override {
    screens::GameReviveViewModel::EnterRevivePanel();
    // Fate reads this lock at a later fall. Nothing in this state leaves it, so it lasts until
    // something outside changes it.
    owner->SetLockRevivePanel(true);
  }
};

/// Asks the server to spend a revival that the player carries.
class WaitPowerUpReviveState final : public PlayerState {
 public:
  using PlayerState::PlayerState;

 private:
  void OnEnter() override {
    client::NetworkHoldManager::Instance()->OpenNetworkMessageBox();
    // The handler is added before the request goes out, so that the reply cannot arrive unheard.
    client::ClientService::Instance().ReplyReviveGameEvent.Add(this, &WaitPowerUpReviveState::OnReplyReviveGame);
    client::Server().ReviveGame();
  }

  void OnReplyReviveGame(server::ReviveResult result) {
    client::NetworkHoldManager::Instance()->CloseNetworkMessageBox();
    // Each entry adds the handler again, so without this removal a second revival would be handled
    // twice.
    client::ClientService::Instance().ReplyReviveGameEvent.RemoveAll(this);
    if (result != server::ReviveResult::Success) return owner->GameOver();
    owner->Revive();
    // The carried count drops only after the server reports success; on failure it is left as it
    // was.
    owner->attributeContainer->SetAttributeValue(data::AttributeType::Revive, owner->ReviveTime() - 1);
  }
};

/// The end of the run.
class GameOverState final : public TimedState {
 public:
  using TimedState::TimedState;

 private:
  void OnEnter() override {
    Begin(owner->deadConfig.deadDownTime);
    exit = false;
    Figure().SetTrigger("ExitDead");
  }

  void OnUpdate() override {
    timer.Update();
    // The flag is touched only once the timer has ended, and then lets the rest run a single time,
    // although the state goes on updating.
    if (!timer.IsEnd() || std::exchange(exit, true)) return;
    if (const auto play = shell::GamePlayStateController::Existing()) play->EndGame();
    if (const auto boxes = shell::MessageBoxManager::Existing()) boxes->Open("GameFailedMessageBox");
  }

  bool exit = false;
};

/// A flourish that throws back whoever stands near.
class BlastState : public TimedState {
 public:
  using TimedState::TimedState;

 protected:
  void BeginBlast(float duration, combat::AttackBox& box) {
    Begin(duration);
    attackState = AttackState::Prepare;
    box.damage.sender = owner->Self();
  }

  // Moves at most one phase per frame, so even a long frame leaves the box enabled once. With a
  // range of 0.3 to 0.5, a jump from 0.2 to 0.6 enables it, and the next frame ends it.
  void UpdateBlast(combat::AttackBox& box, Vec2 range) {
    if (attackState == AttackState::Prepare && timer.Exceed(range.x)) {
      attackState = AttackState::Attack;
    } else if (attackState == AttackState::Attack && timer.Exceed(range.y)) {
      attackState = AttackState::End;
    }
    box.SetEnable(attackState == AttackState::Attack);
  }

 private:
  AttackState attackState = AttackState::Prepare;
};

/// Gets up again. The player counts as dead until it ends.
class ReviveState final : public BlastState {
 public:
  using BlastState::BlastState;

 private:
  void OnEnter() override {
    ReviveConfig& config = owner->reviveConfig;
    BeginBlast(config.duration, *config.attackBox);
    // The flag is added to the effects already set on the box and is not taken off again on exit.
    config.attackBox->damage.additionalEffect |= combat::AdditionalEffect::AllArea;
    config.effectConfigs.ResetAction();
    PlayFromStart("Revive", AnimatorLayer::kHelpless);
    if (const auto hud = screens::GameGUIInstance::Existing()) hud->StopGrayEffect();
    platform::SendAnalytics(platform::Analytic::ReviveData{.Count = 1});
  }

  void OnUpdate() override {
    ReviveConfig& config = owner->reviveConfig;
    Tick();
    config.effectConfigs.OnUpdate(Elapsed());
    UpdateBlast(*config.attackBox, config.attackRange);
  }

  void OnExit() override {
    const ReviveConfig& config = owner->reviveConfig;
    config.effectConfigs.ExitAction();
    // UpdateBlast may not have reached its last phase if the state was cut short, so the box is
    // switched off here in any case.
    config.attackBox->SetEnable(false);
    // Health returns on exit and not on entry, so a revival that is cut short still leaves the
    // player alive. An overrideHp of 1 gives one point; 0 gives the Hp attribute.
    owner->ReturnToLife(config.overrideHp != 0 ? config.overrideHp : owner->Attribute(data::AttributeType::Hp));
    owner->CharacterController()->SetDetectable(true);
    Figure().SetTrigger("RedEffect");
    owner->SetPlayerInvicinble(config.invicinbleTime);
    owner->buffController->ClearBuff();
    owner->AcceptInput();
    Motor().ForgetDirections();
  }
};

/// Celebrates a new level, untouchable.
class LevelUpState final : public BlastState {
 public:
  using BlastState::BlastState;

 private:
  void OnEnter() override {
    LevelUpConfig& config = owner->levelUpConfig;
    BeginBlast(config.duration, *config.attackBox);
    // Exit stops only the looping effects, so others from an earlier level-up may still be playing
    // when the next one begins.
    presentation::ConfigurableFxUtility::StopFx(config.effectConfigs);
    PlayFromStart("Upgrade", AnimatorLayer::kAction);
  }

  void OnUpdate() override {
    LevelUpConfig& config = owner->levelUpConfig;
    Tick();
    presentation::ConfigurableFxUtility::UpdateAttackFx(timer, config.effectConfigs);
    UpdateBlast(*config.attackBox, config.attackRange);
  }

  void OnExit() override {
    presentation::ConfigurableFxUtility::StopLoopFx(owner->levelUpConfig.effectConfigs);
    owner->levelUpConfig.attackBox->SetEnable(false);
  }
};

OwnedStates MakeLifeStates(PlayerController& player) {
  // Fate and the Tick calls refer to these classes by strings, so renaming one means changing the
  // strings too.
  return MakeStates<DeadState, DeadWaitState, DeadViewState, WaitPowerUpReviveState, GameOverState, ReviveState,
                    LevelUpState>(player, player.hsm);
}

}  // namespace player
