#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace combat {

/// Ends whatever can be ended that enters it, unless its tags spare it.
class KillZone : public Component {
 public:
  static void Describe(Type<KillZone>& type);

 private:
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Enter; }
  void OnTriggerEnter(Collider& other) override;

  bool enableDebug = false;
  /// Empty: any tag.
  std::vector<std::string> targetTag;
  std::vector<std::string> ignoreTag;
};

/// Makes a copy of its template at its place every `interval` seconds, the first after `interval` − `startTime`.
class TimeSpawner : public Component {
 public:
  static void Describe(Type<TimeSpawner>& type);

 private:
  void OnStart() override { timer = startTime; }
  void OnFrame() override;

  Ref<SceneObject> objectTemplate;
  Ref<SceneObject> parentNode;
  float startTime = 0;
  float interval = 1;
  float timer = 0;
};

/// A pooled zone that, now and then for a while, drags the hero toward its centre; the pull weakens with distance.
class ModifyPosationInterval : public Component {
 public:
  static void Describe(Type<ModifyPosationInterval>& type);

  bool Pulling() const { return togglel; }

 private:
  void OnStart() override;
  void OnEnable() override { timer = 0; }
  void OnFrame() override;
  TriggerPhases TriggerPhasesTaken() const override { return TriggerPhase::Stay; }
  void OnTriggerStay(Collider& other) override;
  void ShowFx(bool shown) const;

  /// Its life from each enabling.
  float during = 30;
  std::vector<std::string> targetTag;
  Ref<SceneObject> debuffFx;
  float interval = 5;
  float enableDurtion = 2;
  bool playOnAwake = false;
  float speed = 3;
  Ref<SceneObject> tagertTransform;
  float timer = 0;
  float intervalTimer = 0;
  float enableTimer = 0;
  bool togglel = false;
};

}  // namespace combat
