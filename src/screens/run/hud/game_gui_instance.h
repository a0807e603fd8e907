#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/core/curve.h"
#include "engine/core/ordered_map.h"
#include "foundation/singletons.h"
#include "foundation/time/timer.h"
#include "presentation/flights/view_fly_item.h"

namespace engine {
class Camera;
class ParticleSystem;
}  // namespace engine
namespace presentation {
class ScreenGrayEffect;
}

namespace screens {

class MinimapPlayerController;

/// The root of the in-run interface: its cameras and anchors, the grey screen of a fallen hero, the rewards that fly
/// from the world to their counters, and the minimap's step after every frame.
class GameGUIInstance : public Component,
                        public SceneSingleton<GameGUIInstance>,
                        public presentation::IInstanceContainer {
 public:
  enum class GrayEffectState { None, Enter, Hold, Exit };

  /// Where a reward of one tag flies to, and how it looks on the way.
  struct FlyItemConfig {
    static void Describe(Type<FlyItemConfig>& type);

    std::string tag;
    Ref<SceneObject> target;
    /// Played on arrival.
    Ref<ParticleSystem> fx;
    Color startColor = kWhite;
  };

  static void Describe(Type<GameGUIInstance>& type);

  void StartGrayEffect();
  void StopGrayEffect();
  GrayEffectState GetGrayEffectState() const { return grayEffectState; }

  /// A tag without a configuration sends nothing.
  void StartFlyItem(const std::string& tag, Vec3 worldPosition);
  /// An idle flying object, or a new one.
  Ref<SceneObject> GetInstance();
  void Recycle(const Ref<SceneObject>& instance) override;
  int IdleFlyItemCount() const { return static_cast<int>(instanceContainer.size()); }

  Ref<SceneObject> collectFlyTemplate;
  /// The depth of the main interface plane before its camera.
  float mainUIPlaneDistance = 10;
  Ref<Camera> mainUICamera, topUICamera;
  Ref<SceneObject> pickupPopPoint;
  Ref<SceneObject> pauseButton;
  Ref<presentation::ScreenGrayEffect> screenGrayEffect;
  /// Screen hints of two of a boss's attacks.
  Ref<ParticleSystem> summerHintFx, winterHintFx;

 private:
  void OnWake() override;
  void OnFrame() override;
  void OnLateFrame() override;

  void StepGrayEffect();

  float grayEffectLerp = 1;
  Curve grayInCurve = Curve::Linear();
  float grayOutLerp = 1;
  Curve grayOutCurve = Curve::Linear();
  std::vector<Ref<MinimapPlayerController>> minimapPlayer;
  std::vector<FlyItemConfig> targets;

  Timer grayEffectLerpTimer;
  GrayEffectState grayEffectState = GrayEffectState::None;
  OrderedMap<std::string, FlyItemConfig> flyConfigDictionary;
  std::deque<Ref<SceneObject>> instanceContainer;
};

}  // namespace screens
