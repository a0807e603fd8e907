/*
 * Plays a boss fight's opening as a chain of timed camera states and feeds the bound boss bars
 * from fills that the boss reports. StartBossBattle hooks the bars to the boss and sets off the
 * chain: zoom out, move to the boss, hold on it, idle. EndBossBattle eases the camera back, while
 * OnFrame calls AbandonBossBattle if the boss vanishes during a fight. The states share
 * currentEnemy, cameraConfig and normalCameraSize; a value in the last means that the camera still
 * has a size to return to.
 */
#include "bosses/encounter/boss_battle_controller.h"

#include "bosses/encounter/boss_theme.h"
#include "data/config/game_data_set.h"
#include "enemies/body/pluggable_enemy.h"
#include "engine/render/camera.h"
#include "player/input/game_input.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/camera/camera_follow_controller.h"
#include "shell/menus/screen_manager_ex.h"
#include "shell/menus/screen_panels_container.h"

namespace bosses {
namespace {

constexpr float kMusicFadeSeconds = 3;

/// The opening takes the controls and the camera from the player.
void SetPlayerInCharge(bool inCharge) {
  if (const auto input = player::GameInput::Existing()) input->SetEnableInput(inCharge);
  if (const auto follow = presentation::CameraFollowController::Existing()) follow->stopFollow = !inCharge;
}

// The machine rests here between fights and also during the fight once the opening is done.
// AbandonBossBattle takes any other state for an interrupted shot.
struct IdleState : State<BossBattleController> {
  using State::State;
};

}  // namespace

REGISTER_TYPE(BossTheme, Component);

void BossTheme::Describe(Type<BossTheme>& type) {
  type.Fields<&BossTheme::bgmName>();
  type.MainField<&BossTheme::bgmName>();
}

/// One timed shot of the opening.
class BossBattleController::OpeningState : public State<BossBattleController> {
 public:
  using State::State;

 protected:
  /// Tells how far the shot has come. Closing a box gives the controls back, so they are taken again every frame.
  float Advance(std::string_view nextState) {
    timer.Update();
    SetPlayerInCharge(false);
    if (timer.IsEnd()) hsm->ChangeState(nextState);
    return timer.NormalizedTime();
  }

  Timer timer;
};

class BossBattleController::CameraZoomOutState : public OpeningState {
 public:
  using OpeningState::OpeningState;

 private:
  void OnEnter() override {
    timer = Timer(owner->cameraConfig.zoomOutDuration);
    startSize = owner->mainCamera->OrthographicSize();
    // Keeps a size that is already stored: if a fight starts while the camera is still drawn back
    // from another, startSize is the wide view and must not become the normal one.
    if (!owner->normalCameraSize) owner->normalCameraSize = startSize;
  }
  void OnUpdate() override {
    // Returns without calling Advance, which would take the controls away again just after
    // EndOpening gave them back.
    if (owner->ignore) {
      owner->EndOpening();
      return hsm->ChangeState("IdleState");
    }
    const CameraConfig& config = owner->cameraConfig;
    const float share = config.zoomOutCurve.Evaluate(Advance("CameraMoveState"));
    owner->mainCamera->SetOrthographicSize(Lerp(startSize, config.targetCameraSize, share));
  }

  float startSize = 0;
};

class BossBattleController::CameraMoveState : public OpeningState {
 public:
  using OpeningState::OpeningState;

 private:
  void OnEnter() override {
    timer = Timer(owner->cameraConfig.moveDuration);
    startPosition = owner->cameraPivot->Position();
    // Worked out once, so the shot heads for where the boss stood at its start and does not chase
    // a boss that moves.
    targetPosition = owner->currentEnemy->TargetPosition() + owner->cameraConfig.focusOffset;
  }
  void OnUpdate() override {
    const float share = owner->cameraConfig.moveCurve.Evaluate(Advance("CameraFocusBossState"));
    owner->cameraPivot->SetPosition(Lerp(startPosition, targetPosition, share));
  }

  Vec3 startPosition{};
  Vec3 targetPosition{};
};

class BossBattleController::CameraFocusBossState : public OpeningState {
 public:
  using OpeningState::OpeningState;

 private:
  void OnEnter() override {
    timer = Timer(owner->focusDuration);
    shell::ScreenManagerEx::Instance()->PushState(shell::ScreenPanelsContainer::BossBattleHintMenu);
    owner->FocusEnemyAction.Raise();
  }
  void OnUpdate() override {
    Advance("IdleState");
    // Only a shot that runs its full time shows the bars; one cut short goes straight to OnExit.
    if (timer.IsEnd()) owner->SetEnableBossHp(true);
  }
  void OnExit() override {
    owner->EndOpening();
    shell::ScreenManagerEx::Instance()->PopState();
  }
};

/// After the fight, the camera comes back as near as it was, at the pace that it drew back.
class BossBattleController::CameraZoomInState : public State<BossBattleController> {
 public:
  using State::State;

 private:
  void OnEnter() override {
    timer = Timer(owner->cameraConfig.zoomOutDuration);
    // Read from the camera rather than from the config, so a fight that ends during the opening
    // eases back from whatever size was reached.
    startSize = owner->mainCamera->OrthographicSize();
  }
  void OnUpdate() override {
    timer.Update();
    const float share = owner->cameraConfig.zoomOutCurve.Evaluate(timer.NormalizedTime());
    owner->mainCamera->SetOrthographicSize(Lerp(startSize, owner->normalCameraSize.value_or(startSize), share));
    if (timer.IsEnd()) hsm->ChangeState("IdleState");
  }
  void OnExit() override {
    // Sets the exact size even when the state is left early or the curve does not end at 1.
    // Emptying the optional lets the next fight record its own size.
    if (const std::optional<float> size = std::exchange(owner->normalCameraSize, std::nullopt))
      owner->mainCamera->SetOrthographicSize(*size);
  }

  Timer timer;
  float startSize = 0;
};

REGISTER_TYPE(BossBattleController, BindableBehaviour);

void BossBattleController::CameraConfig::Describe(Type<CameraConfig>& type) {
  using T = CameraConfig;
  type.Fields<&T::zoomOutDuration, &T::targetCameraSize, &T::zoomOutCurve, &T::moveDuration, &T::moveCurve,
              &T::focusOffset>();
}

void BossBattleController::Describe(Type<BossBattleController>& type) {
  using T = BossBattleController;
  DeclareSource(type);
  type.Fields<&T::cameraPivot, &T::mainCamera, &T::cameraConfig, &T::focusDuration, &T::slowFillDuration,
              &T::enableDebug, &T::ignore, &T::bossRoomBgmName, &T::normalBgm>();
  type.Getters<&T::EnableBossHp, &T::HpFill, &T::SlowHpFill, &T::TenacityFill, &T::SlowTenacityFill, &T::BossName,
               &T::BossIconName, &T::BlackShadowName, &T::TransparentShadowName, &T::WhiteShadowName>();
}

void BossBattleController::OnWake() {
  hsm.SetEnableDebug(enableDebug);
  hsm.Init(
      MakeStates<IdleState, CameraFocusBossState, CameraZoomOutState, CameraMoveState, CameraZoomInState>(*this, hsm),
      "IdleState");
}

void BossBattleController::OnFrame() {
  // The director outlives the floors, and the boss's handle reads as null once its floor is gone.
  if (inBattle && !currentEnemy) AbandonBossBattle();
  // Follows the check above because the move shot reads the boss's position on entry and needs a
  // live handle.
  hsm.Update();
  Trail(hp);
  Trail(tenacity);
}

void BossBattleController::StartBossBattle(enemies::PluggableEnemy& enemy) {
  hsm.ChangeState("CameraZoomOutState");
  SetPlayerInCharge(false);
  currentEnemy = enemy;
  inBattle = true;
  const enemies::PluggableEnemy* boss = &enemy;
  // The captured pointer serves only for comparison with currentEnemy, so reports from the boss of
  // an earlier fight leave the bars alone.
  enemy.bossBars = {.health = {this, [this, boss](float fill) { NotifyEnemyHpInfoChanged(*boss, fill); }},
                    .tenacity = {this, [this, boss](float fill) { NotifyEnemyTenacityChanged(*boss, fill); }}};
  for (Bar* bar : {&hp, &tenacity}) {
    Fill(*bar, 1);
    // Fill does not touch the trailing value, so it is set here too; otherwise a bar left at 0.2
    // by the last fight would be seen creeping up to 1.
    SetProperty(bar->slowFill, 1.0f, bar->slowFillName);
  }
  ShowCard(enemy);
  const auto theme = enemy.GetComponent<BossTheme>();
  bossBgm = theme ? theme->BgmName() : bossRoomBgmName;
  if (const auto audio = presentation::GameAudioManager::Instance()) {
    // If the boss's theme is already playing, the earlier value stays; storing the theme would
    // make the fight's end fade back to it.
    if (audio->CurrentBgm() != bossBgm) interruptedBgm = audio->CurrentBgm();
    audio->FadeBgm(kMusicFadeSeconds, bossBgm);
  }
}

std::string BossBattleController::BossName() const {
  const auto row = bossItemID.empty() ? nullptr : data::GameDataSet::Instance().GetEnemyData(bossItemID);
  return row ? row->BossName : "";
}

void BossBattleController::ShowCard(const enemies::PluggableEnemy& enemy) {
  const auto row = data::GameDataSet::Instance().GetEnemyData(enemy.EnemyItemID());
  if (!row) return;
  SetProperty(bossItemID, enemy.EnemyItemID(), "BossName");
  if (!SetProperty(bossIconName, row->IntroIconName, "BossIconName")) return;
  for (const char* form : {"BlackShadowName", "TransparentShadowName", "WhiteShadowName"}) NotifyPropertyChanged(form);
}

// Reached from the skipped opening and from the focus shot's exit. When a forced exit leads here
// the boss may already be gone, hence the null test before the camera is told to frame it.
void BossBattleController::EndOpening() {
  BattlePrepareEnd.Raise();
  SetPlayerInCharge(true);
  // The boss keeps to the far side of its hall, where it would stand under its own bars: the camera frames both.
  if (const auto follow = presentation::CameraFollowController::Existing(); follow && currentEnemy) {
    follow->KeepInView(currentEnemy->Self());
  }
}

void BossBattleController::EndBossBattle() {
  // Cleared so that OnFrame does not take the boss's removal after its death for an abandoned
  // fight.
  inBattle = false;
  hsm.ChangeState(normalCameraSize ? "CameraZoomInState" : "IdleState");
  if (const auto follow = presentation::CameraFollowController::Existing()) follow->KeepInView(nullptr);
  SetEnableBossHp(false);
  if (const auto audio = presentation::GameAudioManager::Instance()) {
    audio->FadeBgm(kMusicFadeSeconds, normalBgm.empty() ? interruptedBgm : normalBgm);
  }
}

void BossBattleController::AbandonBossBattle() {
  inBattle = false;
  // An opening that was cut short gives the controls back, which it had taken.
  if (hsm.CurrentStateName() != "IdleState") SetPlayerInCharge(true);
  // Ends a shot of the opening at once, and with it the name card.
  hsm.ForceChangeState("IdleState");
  if (const auto follow = presentation::CameraFollowController::Existing()) follow->KeepInView(nullptr);
  if (const std::optional<float> size = std::exchange(normalCameraSize, std::nullopt)) {
    mainCamera->SetOrthographicSize(*size);
  }
  SetEnableBossHp(false);
  // The next floor starts its own music, unless it was stored: then the boss's must not go on.
  const auto audio = presentation::GameAudioManager::Instance();
  if (audio && audio->CurrentBgm() == bossBgm) audio->FadeBgm(kMusicFadeSeconds, interruptedBgm);
}

void BossBattleController::NotifyEnemyHpInfoChanged(const enemies::PluggableEnemy& enemy, float fill) {
  if (currentEnemy == &enemy) Fill(hp, fill);
}

void BossBattleController::NotifyEnemyTenacityChanged(const enemies::PluggableEnemy& enemy, float fill) {
  if (currentEnemy == &enemy) Fill(tenacity, fill);
}

void BossBattleController::Fill(Bar& bar, float value) {
  SetProperty(bar.fill, value, bar.fillName);
  bar.timer = 0;
}

void BossBattleController::Trail(Bar& bar) {
  bar.timer += Time::Delta();
  const bool hasCaughtUp = bar.timer >= slowFillDuration;
  // Each frame starts from the value last shown, with a share that grows with the timer. With
  // slowFillDuration 1 and frames of 0.25 s, a drop from 1 to 0.5 shows 0.875, 0.6875, about
  // 0.547, then 0.5. A duration of 0 counts as caught up at once, so the division is not reached.
  SetProperty(bar.slowFill, hasCaughtUp ? bar.fill : Lerp(bar.slowFill, bar.fill, bar.timer / slowFillDuration),
              bar.slowFillName);
}

}  // namespace bosses
