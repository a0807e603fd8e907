/*
 * Runs three things for the in-run interface: the blend of the grey screen, a pool of flying
 * reward objects, and the late step of the minimaps. The grey effect is a small state machine:
 * StartGrayEffect and StopGrayEffect switch its state and restart a shared timer, and OnFrame
 * moves the blend until that timer ends. StartFlyItem looks up the tag in a map filled on waking,
 * takes an object from the pool and launches it, and Recycle puts it back for a later flight.
 */
#include "screens/run/hud/game_gui_instance.h"

#include "dungeon/run/dungeon_room_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderers/particle_system.h"
#include "engine/render/renderers/ribbon.h"
#include "engine/scene/templates.h"
#include "presentation/camera/camera_effect_controller.h"
#include "presentation/color/color_setter.h"
#include "presentation/screen/screen_gray_effect.h"
#include "screens/run/minimap/minimap_player_controller.h"

namespace screens {

REGISTER_TYPE(GameGUIInstance, Component, presentation::IInstanceContainer);

void GameGUIInstance::FlyItemConfig::Describe(Type<FlyItemConfig>& type) {
  type.Fields<&FlyItemConfig::tag, &FlyItemConfig::target, &FlyItemConfig::fx, &FlyItemConfig::startColor>();
}

void GameGUIInstance::Describe(Type<GameGUIInstance>& type) {
  using T = GameGUIInstance;
  type.Fields<&T::collectFlyTemplate, &T::mainUIPlaneDistance, &T::mainUICamera, &T::topUICamera, &T::pickupPopPoint>();
  type.Fields<&T::pauseButton, &T::screenGrayEffect, &T::grayEffectLerp, &T::grayInCurve, &T::grayOutLerp>();
  type.Fields<&T::grayOutCurve, &T::summerHintFx, &T::winterHintFx, &T::minimapPlayer, &T::targets>();
  type.Methods<&T::StartGrayEffect, &T::StopGrayEffect>();
}

void GameGUIInstance::OnWake() {
  grayEffectLerpTimer = Timer(grayEffectLerp);
  if (screenGrayEffect) screenGrayEffect->Init();
  // The map holds its own copies, so a change to targets after waking does not reach StartFlyItem.
  for (const FlyItemConfig& config : targets) flyConfigDictionary.TryAdd(config.tag, config);
}

void GameGUIInstance::StartGrayEffect() {
  // A start is taken only from rest; while the effect is entering, holding or leaving, the call
  // does nothing and the timer runs on.
  if (grayEffectState != GrayEffectState::None) return;
  if (screenGrayEffect) screenGrayEffect->ChangeToGray();
  grayEffectLerpTimer = Timer(grayEffectLerp);
  grayEffectState = GrayEffectState::Enter;
}

void GameGUIInstance::StopGrayEffect() {
  // Leaving may begin before the screen is fully grey, but a second call during the exit is
  // ignored, so it cannot restart the timer.
  if (grayEffectState != GrayEffectState::Enter && grayEffectState != GrayEffectState::Hold) return;
  if (screenGrayEffect) screenGrayEffect->ResumeColor();
  grayEffectLerpTimer = Timer(grayOutLerp);
  grayEffectState = GrayEffectState::Exit;
}

void GameGUIInstance::OnFrame() { StepGrayEffect(); }

void GameGUIInstance::StepGrayEffect() {
  // None and Hold have nothing to move; in Hold the last blend written on entering stays in place.
  if (grayEffectState != GrayEffectState::Enter && grayEffectState != GrayEffectState::Exit) return;
  grayEffectLerpTimer.Update();
  const float time = grayEffectLerpTimer.NormalizedTime();
  const bool entering = grayEffectState == GrayEffectState::Enter;
  // Coming back, the colour returns in a circle that grows from the middle, so the blend runs from -1 to 1.
  const float blend = entering ? grayInCurve.Evaluate(time) : Lerp(-1.0f, 1.0f, Clamp01(grayOutCurve.Evaluate(time)));
  // With an exit curve value of 0.25, for example, the blend is -0.5; a value of 0.5 gives 0.
  if (screenGrayEffect) screenGrayEffect->blend = blend;
  if (!grayEffectLerpTimer.IsEnd()) return;
  // The last blend is written before the state changes, so the curve's end value is applied.
  // Entering then rests in Hold until StopGrayEffect, while leaving returns to None and switches
  // the effect off.
  grayEffectState = entering ? GrayEffectState::Hold : GrayEffectState::None;
  if (!entering && screenGrayEffect) screenGrayEffect->SetEnabled(false);
}

void GameGUIInstance::StartFlyItem(const std::string& tag, Vec3 worldPosition) {
  const FlyItemConfig* config = flyConfigDictionary.Find(tag);
  if (!config || !config->target) return;
  const Ref<Camera> gameCamera = presentation::CameraEffectController::Instance()->MainCamera();
  if (!gameCamera || !mainUICamera) return;
  const Vec3 onUI = mainUICamera->ScreenToWorldPoint(gameCamera->WorldToScreenPoint(worldPosition));
  // The depth comes from the target, so the flight starts on the same depth as its goal and moves
  // only across the interface.
  const Vec3 start{onUI.x, onUI.y, config->target->Position().z};

  const Ref<SceneObject> instance = GetInstance();
  // A pooled object may still carry the trail of its last flight, which would be drawn as a streak
  // to the new start. Inactive children are included because they may be shown later.
  for (const Ref<TrailRenderer>& trail : instance->GetComponentsInChildren<TrailRenderer>(Inactive::Include)) {
    trail->Clear();
  }
  if (const auto colors = instance->GetComponent<presentation::EffectColorSetter>()) {
    colors->SetColor(config->startColor, config->startColor, tag, *instance);
  }
  // The callback captures its own reference to the effect, so it does not depend on the config
  // pointer into the map.
  const Ref<ParticleSystem> arrivalFx = config->fx;
  instance->GetComponent<presentation::ViewFlyItem>()->StartFlying(
      Ref<presentation::IInstanceContainer>(this), start, config->target->Position(), Callback<>(this, [arrivalFx] {
        if (arrivalFx) arrivalFx->Play();
      }));
}

Ref<SceneObject> GameGUIInstance::GetInstance() {
  if (instanceContainer.empty()) return Instantiate(collectFlyTemplate, Self());
  const Ref<SceneObject> instance = instanceContainer.front();
  instanceContainer.pop_front();
  instance->SetActive(true);
  return instance;
}

// An object should come back once per flight: the queue does not look for duplicates, and an entry
// held twice would be handed to two flights.
void GameGUIInstance::Recycle(const Ref<SceneObject>& instance) {
  if (!instance) return;
  instance->SetActive(false);
  instanceContainer.push_back(instance);
}

void GameGUIInstance::OnLateFrame() {
  for (const Ref<MinimapPlayerController>& minimap : minimapPlayer) {
    if (minimap) minimap->OnLateUpdate();
  }
  // The pending items are cleared after the loop, so whatever was added during the frame is still
  // there while the minimaps take their step.
  if (const auto run = dungeon::DungeonRoomManager::Existing()) run->pendingMinimapItems.clear();
}

}  // namespace screens
